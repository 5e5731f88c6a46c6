// Reads each kind of cell into its C++ type; the generated registry builds its columns from these.
#pragma once

#include "tables/cell.h"
#include "tables/cell_reader.h"
#include "tables/schema.h"

namespace tables {

void read(CellReader& reader, int& value);
void read(CellReader& reader, double& value);
void read(CellReader& reader, std::string& value);
void read(CellReader& reader, Cell& value);

/// Specialized for each tuple by the generated registry.
template <class Tuple>
void read(CellReader& reader, Tuple& value);
// `tuple` must be of the type that the columns' offsets describe, as the codecs cast their parts
// unchecked.
void readTuple(CellReader& reader, std::span<const Column> columns, void* tuple);

// Appends to `list`. For `[4,7]`, enter is true, 4 is read, next passes the comma, 7 is read, then
// next passes the bracket and ends the loop; `[]` reads nothing.
template <class T>
void read(CellReader& reader, std::vector<T>& list) {
    for (bool more = reader.enter('[', ']'); more; more = reader.next(']')) read(reader, list.emplace_back());
}

// A Record is itself a vector, but this overload is more specialized and so wins over the one for
// lists.
template <class T>
void read(CellReader& reader, Record<T>& record) {
    for (bool more = reader.enter('{', '}'); more; more = reader.next('}')) {
        record.emplace_back().name = reader.memberName();
        read(reader, record.back().value);
    }
}

template <class T>
void read(CellReader& reader, std::optional<T>& value) {
    // For `_`, or at the end of the text, the value stays as it came.
    if (!reader.atEnd() && !reader.take('_')) read(reader, value.emplace());
}

Key keyOf(const Cell& cell);

// A type that cannot become a Key yields the default one instead of failing to compile.
template <class T>
Key keyOf(const T& value) {
    if constexpr (std::is_constructible_v<Key, const T&>) {
        return value;
    } else {
        return {};
    }
}

template <class T>
Key keyOf(const std::optional<T>& value) {
    return value ? keyOf(*value) : Key();
}

// Hides T behind void pointers, so columns of different types share one Codec type; the pointer
// must lead to exactly a T.
template <class T>
inline constexpr Codec CODEC{
    [](CellReader& reader, void* cell) { read(reader, *static_cast<T*>(cell)); },
    [](const void* cell) { return keyOf(*static_cast<const T*>(cell)); },
};

/// The first element of a labelled pair, which holds no value.
inline constexpr Codec LABEL_CODEC{
    [](CellReader& reader, void*) { reader.expect('_'); },
    [](const void*) { return Key(); },
};

// The two row functions belong together: delete[] needs the true type, so rows from makeRows must
// go back through destroyRows of the same Row.
template <class Row>
constexpr Schema makeSchema(std::string_view name, std::size_t index, bool registered,
                            std::span<const Column> columns) {
    return {
        .name = name,
        .index = index,
        .registered = registered,
        .columns = columns,
        .rowSize = sizeof(Row),
        .makeRows = [](std::size_t count) -> void* { return new Row[count]; },
        .destroyRows = [](void* rows) { delete[] static_cast<Row*>(rows); },
    };
}

}  // namespace tables
