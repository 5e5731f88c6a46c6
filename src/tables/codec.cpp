/*
 * Fills values in place from the reader, choosing by type or, for a Cell, by the first character.
 * Nested lists and records come back to `read` for their items, so cells nest as deep as the
 * reader allows.
 */
#include "tables/codec.h"

namespace tables {
namespace {

template <class T>
Cell readAs(CellReader& reader) {
    T value{};
    read(reader, value);
    return Cell(std::move(value));
}

Cell readAny(CellReader& reader) {
    if (reader.take('_')) return {};
    if (reader.peek() == '"') return readAs<std::string>(reader);
    if (reader.peek() == '[') return readAs<std::vector<Cell>>(reader);
    if (reader.peek() == '{') return readAs<Record<Cell>>(reader);
    // Also takes whatever fits no other kind, so a stray character is reported as a missing
    // number.
    return readAs<double>(reader);
}

}  // namespace

void read(CellReader& reader, int& value) {
    value = reader.integer();
}
void read(CellReader& reader, double& value) {
    value = reader.number();
}
void read(CellReader& reader, std::string& value) {
    value = reader.text();
}
void read(CellReader& reader, Cell& value) {
    value = readAny(reader);
}

void readTuple(CellReader& reader, std::span<const Column> columns, void* tuple) {
    for (const Column& column : columns) {
        // The first column follows the opening bracket, the later ones a comma, as in `[5,7]`.
        reader.expect(&column == columns.data() ? '[' : ',');
        column.codec->read(reader, static_cast<char*>(tuple) + column.offset);
    }
    reader.expect(']');
}

Key keyOf(const Cell& cell) {
    if (cell.isNumber()) return cell.number();
    if (cell.isText()) return cell.text();
    return {};
}

}  // namespace tables
