// The loose, positional options with which tables and links ask for a screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tables {
class Cell;
}

namespace gm {

/// Nothing, a whole number, a text, or a list of whole numbers.
using ViewOption = std::variant<std::monostate, int, std::string, std::vector<int>>;

/// Positions count from 1; one beyond the end holds nothing.
class ViewOptions {
public:
    ViewOptions() = default;
    ViewOptions(std::initializer_list<ViewOption> values) : _values(values) {}
    explicit ViewOptions(std::vector<ViewOption> values) : _values(std::move(values)) {}

    /// From a table's cell: a list gives its items, any other cell one option.
    static ViewOptions from(const tables::Cell& cell);
    static ViewOptions from(const std::vector<tables::Cell>& cells);

    ViewOption at(int position) const;
    /// The number there, also when it is written as a text.
    std::optional<int> number(int position) const;
    std::optional<std::string> text(int position) const;
    /// The list there; a single number is a list of one.
    std::vector<int> list(int position) const;
    /// Every option that is a number, in order.
    std::vector<int> numbers() const;

    bool operator==(const ViewOptions&) const = default;

private:
    std::vector<ViewOption> _values;
};

}  // namespace gm
