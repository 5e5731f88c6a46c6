/*
 * Holds one value whose kind is known only at run time, in a field of its own for each kind, with
 * `_kind` telling which one counts. Parsing goes through the `read` overloads of the codec.
 * Lookups by position or name answer a miss with one shared absent cell, so they can be chained
 * without a check at each step, while number and text throw.
 */
#include "tables/cell.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/error.h"
#include "tables/codec.h"

namespace tables {
namespace {

const Cell& absentCell() {
    static const Cell absent;
    return absent;
}

}  // namespace

Cell::Cell() = default;
Cell::Cell(double number) : _kind(Kind::Number), _number(number) {}
Cell::Cell(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Cell::Cell(std::vector<Cell> items) : _kind(Kind::List), _items(std::move(items)) {}
Cell::Cell(Record<Cell> members) : _kind(Kind::Record), _members(std::move(members)) {}
Cell::Cell(const Cell&) = default;
Cell::Cell(Cell&&) noexcept = default;
Cell& Cell::operator=(const Cell&) = default;
Cell& Cell::operator=(Cell&&) noexcept = default;
Cell::~Cell() = default;

Cell Cell::parse(std::string_view text) {
    CellReader reader(text);
    Cell cell;
    read(reader, cell);
    // Without this, `5]` would pass as 5.
    if (!reader.atEnd()) reader.fail("the end of the cell");
    return cell;
}

// A text counts only if the number fills it: "12" gives 12, "12a" nothing. A list, record or
// absent cell has an empty `_text`, which from_chars refuses.
std::optional<double> Cell::toNumber() const {
    if (isNumber()) return _number;
    double value = 0;
    const char* end = _text.data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double Cell::number() const {
    if (const auto value = toNumber()) return *value;
    throw fw::Error("tables::Cell: the cell holds no number");
}

int Cell::integer() const {
    const double value = number();
    // Checked before the cast, which is undefined beyond int's range; within it, 2.9 becomes 2.
    if (std::abs(value) > std::numeric_limits<int>::max()) throw fw::Error("tables::Cell: the number is too large");
    return static_cast<int>(value);
}

const std::string& Cell::text() const {
    if (!isText()) throw fw::Error("tables::Cell: the cell holds no text");
    return _text;
}

const Cell& Cell::at(int position) const {
    return position >= 1 && position <= std::ssize(_items) ? _items[position - 1] : absentCell();
}

const Cell& Cell::member(std::string_view name) const {
    for (const auto& member : _members) {
        // The first of two members with the same name wins.
        if (member.name == name) return member.value;
    }
    return absentCell();
}

}  // namespace tables
