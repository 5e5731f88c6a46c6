// What the lookup knows of a table: its name, its columns, and how its typed rows lie in memory.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace tables {

class CellReader;

/// A value that rows are looked up by. A number never equals a text, and a list or an absent cell equals nothing.
struct Key {
    enum class Kind { None, Number, Text };

    Key() = default;

    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    Key(T value) : kind(Kind::Number), number(static_cast<double>(value)) {}

    template <class T>
        requires std::is_convertible_v<const T&, std::string_view>
    Key(const T& value) : kind(Kind::Text), text(value) {}

    Kind kind = Kind::None;
    double number = 0;
    std::string_view text;
};

/// How a cell of one C++ type is read from a data file, and compared.
struct Codec {
    void (*read)(CellReader& reader, void* cell);
    Key (*key)(const void* cell);
};

struct Column {
    std::string_view name;
    std::size_t offset;
    const Codec* codec;
};

struct Schema {
    std::string_view name;
    std::size_t index;  ///< In allSchemas().
    bool registered;    ///< A table that is not ships with the game, but cannot be looked up.
    std::span<const Column> columns;
    std::size_t rowSize;
    void* (*makeRows)(std::size_t count);
    void (*destroyRows)(void* rows);
};

/// Every table, in the order of their names.
std::span<const Schema* const> allSchemas();

/// The registered table of that name, or null.
const Schema* findSchema(std::string_view name);

/// Asks that the cell at `offset` in a row equal `value`.
struct Criterion {
    std::size_t offset = 0;
    Key value;
};

}  // namespace tables
