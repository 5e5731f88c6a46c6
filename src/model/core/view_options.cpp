/*
 * Turns table cells into positional options and reads them back as numbers, texts or lists.
 * Building runs cell by cell through `optionOf`, which calls back into `from` for a nested list.
 * The readers reach the values through `at`, which does the range check, so a bad position ends in
 * an empty result.
 */
#include "model/core/view_options.h"

#include "framework/util/math.h"
#include "tables/cell.h"

namespace gm {
namespace {

ViewOption optionOf(const tables::Cell& cell) {
    if (cell.isNumber()) return cell.integer();
    if (cell.isText()) return cell.text();
    // A nested list keeps just its numbers: items 3 and "4" become {3, 4}. A list nested deeper is
    // dropped, since `number` finds neither an int nor a text there.
    if (cell.isList()) return ViewOptions::from(cell.items()).numbers();
    return {};
}

}  // namespace

ViewOptions ViewOptions::from(const tables::Cell& cell) {
    // A cell that is not a list gives exactly one option, even when that option holds nothing.
    return cell.isList() ? from(cell.items()) : ViewOptions{optionOf(cell)};
}

ViewOptions ViewOptions::from(const std::vector<tables::Cell>& cells) {
    ViewOptions options;
    for (const tables::Cell& cell : cells) options._values.push_back(optionOf(cell));
    return options;
}

ViewOption ViewOptions::at(int position) const {
    // Position 1 reads `_values[0]`; 0 and negative positions give an empty option too.
    return position >= 1 && position <= std::ssize(_values) ? _values[position - 1] : ViewOption();
}

std::optional<int> ViewOptions::number(int position) const {
    const ViewOption option = at(position);
    if (const int* number = std::get_if<int>(&option)) return *number;
    const std::optional<double> written = fw::toNumber(text(position).value_or(""));
    return written ? std::optional(fw::toInt(*written)) : std::nullopt;
}

std::optional<std::string> ViewOptions::text(int position) const {
    const ViewOption option = at(position);
    const std::string* text = std::get_if<std::string>(&option);
    return text ? std::optional(*text) : std::nullopt;
}

std::vector<int> ViewOptions::list(int position) const {
    const ViewOption option = at(position);
    if (const auto* list = std::get_if<std::vector<int>>(&option)) return *list;
    // Reached by texts as well, so "7" gives {7}.
    if (const auto single = number(position)) return {*single};
    return {};
}

std::vector<int> ViewOptions::numbers() const {
    std::vector<int> numbers;
    for (int position = 1; position <= std::ssize(_values); ++position) {
        // Gaps close up: 5, nothing, "8" gives {5, 8}, so indexes in the result need not match
        // positions.
        if (const auto found = number(position)) numbers.push_back(*found);
    }
    return numbers;
}

}  // namespace gm
