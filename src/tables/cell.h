// A table cell of any kind, for the few columns whose cells differ in shape from row to row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

template <class T>
struct Member {
    std::string name;
    T value{};
};

/// Named members, in stored order.
template <class T>
using Record = std::vector<Member<T>>;

class Cell {
public:
    enum class Kind { Absent, Number, Text, List, Record };

    Cell();
    explicit Cell(double number);
    explicit Cell(std::string text);
    explicit Cell(std::vector<Cell> items);
    explicit Cell(Record<Cell> members);
    Cell(const Cell&);
    Cell(Cell&&) noexcept;
    Cell& operator=(const Cell&);
    Cell& operator=(Cell&&) noexcept;
    ~Cell();

    /// Reads a cell as the data files write it, such as `["v",0.5,_]`. Throws on a syntax error.
    static Cell parse(std::string_view text);

    Kind kind() const { return _kind; }
    bool isAbsent() const { return _kind == Kind::Absent; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isText() const { return _kind == Kind::Text; }
    bool isList() const { return _kind == Kind::List; }
    bool isRecord() const { return _kind == Kind::Record; }

    /// The number, or the number that a text holds.
    std::optional<double> toNumber() const;
    /// Like toNumber, but these throw for any other cell.
    double number() const;
    int integer() const;
    /// Throws unless the cell is a text.
    const std::string& text() const;

    /// Empty unless the cell is a list.
    const std::vector<Cell>& items() const { return _items; }
    std::size_t size() const { return _items.size(); }
    /// The item at a position that counts from 1; an absent cell outside the list.
    const Cell& at(int position) const;

    /// Empty unless the cell is a record.
    const Record<Cell>& members() const { return _members; }
    /// An absent cell when there is no such member.
    const Cell& member(std::string_view name) const;

private:
    Kind _kind = Kind::Absent;
    double _number = 0;
    std::string _text;
    std::vector<Cell> _items;
    Record<Cell> _members;
};

}  // namespace tables
