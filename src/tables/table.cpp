/*
 * Parses tab-separated text into typed rows and finds rows by their cell values through hash
 * chains. The constructor parses each line once, then keeps the rows in one block or leaves a slot
 * per row for madeRow() to fill. prepare() picks a bucket from the index that indexOf() builds
 * once per set of columns, and matches() weeds out collisions. Const calls change the cached text,
 * lines and rows without locking, so calls on one table must not overlap.
 */
#include "tables/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "framework/error.h"
#include "tables/cell_reader.h"

namespace tables {
namespace {

constexpr std::string_view UNREADABLE = "ConfigDataManager【错误】无法解析配置表，格式可能出错：";

/// A table whose typed rows would take this much or more, and more than its text, makes each row when it is first
/// asked for. Below it, the rows cost about what their text does.
constexpr std::size_t ROWS_MADE_WHEN_ASKED_FROM_BYTES = 32 * 1024;

/// Takes what stands before the first separator, and the separator, off `rest`.
std::string_view takeField(std::string_view& rest, char separator) {
    const std::string_view field = rest.substr(0, rest.find(separator));
    // With no separator left the field is all of `rest`, and min() keeps the removal from running
    // past its end.
    rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    return field;
}

std::string_view takeLine(std::string_view& rest) {
    std::string_view line = takeField(rest, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool equal(const Key& a, const Key& b) {
    if (a.kind != b.kind || a.kind == Key::Kind::None) return false;
    return a.kind == Key::Kind::Number ? a.number == b.number : a.text == b.text;
}

/// The hashes of several columns are added, so the order of the criteria does not matter.
std::uint64_t hashOf(const Key& key, std::size_t column) {
    // Adding 0 makes -0 hash as 0.
    std::uint64_t hash = key.kind == Key::Kind::Text ? std::hash<std::string_view>()(key.text)
                                                     : std::bit_cast<std::uint64_t>(key.number + 0.0);
    // Without the column in the mix, a = 1, b = 2 and a = 2, b = 1 would add up to the same hash.
    hash += column;
    hash = (hash ^ (hash >> 32)) * 0x9e3779b97f4a7c15;
    hash = (hash ^ (hash >> 32)) * 0x9e3779b97f4a7c15;
    return hash >> 32;
}

}  // namespace

Table::Table(const Schema& schema, std::string text, std::function<std::string()> readAgain, ReadPart readPart)
    : _schema(schema),
      _readAgain(std::move(readAgain)),
      _text(std::move(text)),
      _rows(nullptr, schema.destroyRows),
      _readPart(std::move(readPart)),
      _columnAtOffset(schema.rowSize) {
    for (std::size_t column = 0; column < schema.columns.size(); ++column) {
        _columnAtOffset[schema.columns[column].offset] = static_cast<std::uint8_t>(column);
    }
    std::string_view rest = _text;
    checkHeader(takeLine(rest));
    _lines = rowLines(_text);
    _size = _lines.size();
    const std::size_t columns = schema.columns.size();
    const std::size_t typedBytes = size() * schema.rowSize;
    // With rows of 200 bytes, 100 rows take 20000, under the limit of 32768, and are made at once.
    // 400 rows take 80000: made at once if the text has 90000 bytes, on demand if it has 50000.
    if (typedBytes < ROWS_MADE_WHEN_ASKED_FROM_BYTES || typedBytes <= _text.size()) {
        _rows.reset(schema.makeRows(size()));
        for (std::size_t row = 0; row < size(); ++row) parseRow(row, _lines[row], rowBytes(row), columns);
        _madeCount = size();
    } else {
        // Every row is read once all the same, so that a fault shows here as it does in a small table.
        _madeRows.reserve(size());
        for (std::size_t row = 0; row < size(); ++row) {
            parseRow(row, _lines[row], static_cast<char*>(makeRow().get()), columns);
            _madeRows.emplace_back(nullptr, schema.destroyRows);
        }
        keepOnlyWhereLinesAre();
    }
    noteRowMade();
}

void Table::keepOnlyWhereLinesAre() {
    // Both readers are needed: madeRow() fetches single lines with _readPart, while cell() gets
    // the whole text back with _readAgain. The size limit keeps offsets within the 32 bits of a
    // LineSpan.
    if (!_readPart || !_readAgain || _text.size() > UINT32_MAX) return;
    _lineSpans.reserve(size());
    for (const std::string_view line : _lines) {
        _lineSpans.push_back(
            {static_cast<std::uint32_t>(line.data() - _text.data()), static_cast<std::uint32_t>(line.size())});
    }
    std::string().swap(_text);
    std::vector<std::string_view>().swap(_lines);
}

std::string Table::textReadAgain() const {
    // Starts at 0 so that the stored spans fit the result unchanged: a last line of 120 bytes at
    // offset 5000 means reading 5120 bytes.
    return _readPart(0, std::size_t{_lineSpans.back().offset} + _lineSpans.back().size);
}

std::string_view Table::lineOf(std::size_t index, std::string& buffer) const {
    if (_lineSpans.empty() || !_text.empty()) return lines()[index];
    buffer = _readPart(_lineSpans[index].offset, _lineSpans[index].size);
    return buffer;
}

Table::OwnRow Table::makeRow() const {
    return {_schema.makeRows(1), _schema.destroyRows};
}

void Table::noteRowMade() const {
    if (_madeCount < size()) return;
    _readPart = nullptr;
    std::vector<LineSpan>().swap(_lineSpans);
    if (!_readAgain) return;
    std::string().swap(_text);
    std::vector<std::string_view>().swap(_lines);
}

char* Table::madeRow(std::size_t index) const {
    OwnRow& made = _madeRows[index];
    if (!made) {
        OwnRow row = makeRow();
        std::string buffer;
        parseRow(index, lineOf(index, buffer), static_cast<char*>(row.get()), _schema.columns.size());
        // The slot is filled only after parsing succeeds, so a throw leaves it null and the count
        // right. noteRowMade() must follow the parsing, as it may free the text that the line
        // points into.
        made = std::move(row);
        ++_madeCount;
        noteRowMade();
    }
    return static_cast<char*>(made.get());
}

std::vector<std::string_view> Table::rowLines(std::string_view text) {
    std::vector<std::string_view> lines;
    takeLine(text);
    while (!text.empty()) {
        if (const auto line = takeLine(text); !line.empty()) lines.push_back(line);
    }
    return lines;
}

const std::vector<std::string_view>& Table::lines() const {
    // Empty text in a table with rows means that it was let go of, which happens only when
    // _readAgain is set. A table without rows needs no second reading.
    if (_text.empty() && _size > 0) {
        _text = _readAgain();
        _lines = rowLines(_text);
    }
    return _lines;
}

void Table::checkHeader(std::string_view line) const {
    const auto fault = [this](std::string_view column, std::string_view problem) {
        return fw::Error(fmt::format("{}{}, column {}: {}", UNREADABLE, _schema.name, column, problem));
    };
    for (const Column& column : _schema.columns) {
        // The names must come in schema order. A header that ends early yields empty fields, so
        // the first absent column is the one reported.
        if (takeField(line, '\t') != column.name) throw fault(column.name, "missing from its place in the first line");
    }
    if (!line.empty()) throw fault(takeField(line, '\t'), "the table has no such column");
}

void Table::parseRow(std::size_t index, std::string_view line, char* row, std::size_t columns) const {
    CellReader reader(line);
    for (const Column& column : _schema.columns.first(columns)) {
        try {
            column.codec->read(reader, row + column.offset);
            // The loop goes on at the end of the line: the codecs of the remaining columns still
            // run on the exhausted reader and decide what a short row means.
            if (reader.atEnd()) continue;
            if (!reader.take('\t')) reader.fail("the end of the cell");
            if (&column == &_schema.columns.back()) reader.fail("the end of the row");
        } catch (const fw::Error& fault) {
            throw fw::Error(fmt::format("{}{}, row {}, column {}: {}", UNREADABLE, _schema.name, index + 1, column.name,
                                        fault.what()));
        }
    }
}

Cell Table::cell(std::size_t row, std::size_t column) const {
    const auto& rows = lines();
    if (column >= _schema.columns.size() || row >= rows.size()) return {};
    std::string_view rest = rows[row];
    for (; column > 0; --column) takeField(rest, '\t');
    return rest.empty() ? Cell() : Cell::parse(takeField(rest, '\t'));
}

Key Table::keyAt(std::size_t row, std::size_t column) const {
    const Column& described = _schema.columns[column];
    return described.codec->key(rowBytes(row) + described.offset);
}

Table::Query Table::prepare(std::span<const Criterion> criteria) {
    ColumnSet columns = 0;
    std::uint64_t hash = 0;
    for (const Criterion& criterion : criteria) {
        const std::size_t column = _columnAtOffset[criterion.offset];
        const ColumnSet bit = ColumnSet{1} << column;
        // The index adds each column once per row, so a repeated column counts once here too. For
        // id = 5, id = 7 the bucket of 5 is walked, and matches() rejects its rows.
        if (!(columns & bit)) hash += hashOf(criterion.value, column);
        columns |= bit;
    }
    const Index& index = indexOf(columns);
    // Without criteria the set and the hash are 0, as is the hash of each row in that index, so
    // the chain holds the whole table.
    return {&index, index.buckets[hash & (index.buckets.size() - 1)]};
}

const Table::Index& Table::indexOf(ColumnSet columns) {
    for (const auto& index : _indices) {
        if (index->columns == columns) return *index;
    }
    // Held by pointer, so that an Index stays in place when _indices grows: a Query refers to it.
    Index& index = *_indices.emplace_back(std::make_unique<Index>());
    index.columns = columns;
    // A power of two, so that a mask can pick the bucket: 100 rows get bit_ceil(200) = 256
    // buckets, and no rows get 1.
    index.buckets.assign(std::bit_ceil(2 * size()), NO_ROW);
    index.next.resize(size());
    // A row not made yet gives its keys from a row of the moment, read up to the last column asked for, from the
    // text; a table that let go of it reads it again for the moment.
    const std::size_t columnsRead = std::bit_width(columns);
    const std::string again = _text.empty() && !_lineSpans.empty() ? textReadAgain() : std::string();
    // Backwards, so that each chain is in stored order.
    for (std::size_t row = size(); row-- > 0;) {
        OwnRow momentary(nullptr, _schema.destroyRows);
        const char* cells = nullptr;
        if (_rows || _madeRows[row]) {
            cells = rowBytes(row);
        } else {
            momentary = makeRow();
            cells = static_cast<const char*>(momentary.get());
            const std::string_view line =
                again.empty() ? lines()[row]
                              : std::string_view(again).substr(_lineSpans[row].offset, _lineSpans[row].size);
            // For columns 0 and 2 the set is 0b101, whose width of 3 has cells 0 to 2 read, enough
            // for both keys.
            parseRow(row, line, static_cast<char*>(momentary.get()), columnsRead);
        }
        std::uint64_t hash = 0;
        for (ColumnSet rest = columns; rest != 0; rest &= rest - 1) {
            const std::size_t column = std::countr_zero(rest);
            const Column& described = _schema.columns[column];
            hash += hashOf(described.codec->key(cells + described.offset), column);
        }
        std::uint32_t& bucket = index.buckets[hash & (index.buckets.size() - 1)];
        // If rows 1 and 4 share a bucket, 4 goes in first and 1 in front of it: the bucket holds
        // 1, next[1] is 4 and next[4] is NO_ROW.
        index.next[row] = bucket;
        bucket = static_cast<std::uint32_t>(row);
    }
    return index;
}

bool Table::matches(std::size_t row, std::span<const Criterion> criteria) const {
    // Rows in one bucket may hold different values, so the cells themselves are compared. In a
    // large table keyAt() makes the row for this, and it is then kept.
    return std::ranges::all_of(criteria, [&](const Criterion& criterion) {
        return equal(keyAt(row, _columnAtOffset[criterion.offset]), criterion.value);
    });
}

std::string Table::describe(std::span<const Criterion> criteria) const {
    std::string text;
    for (const auto& [offset, value] : criteria) {
        text += fmt::format("{}{} = ", text.empty() ? "" : ", ", _schema.columns[_columnAtOffset[offset]].name);
        text += value.kind == Key::Kind::Text ? fmt::format("\"{}\"", value.text) : fmt::format("{}", value.number);
    }
    return text;
}

}  // namespace tables
