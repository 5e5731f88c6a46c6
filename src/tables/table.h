// One loaded table: its typed rows in stored order, and an index for each set of columns that it is asked by.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/cell.h"
#include "tables/schema.h"

namespace tables {

class Table {
public:
    /// A part of the data file, `size` bytes from `offset`, read again from the same file; throws when it cannot be.
    using ReadPart = std::function<std::string(std::size_t offset, std::size_t size)>;

    /// Parses a data file, every row of it. Throws at the first fault, naming table, row and column. A large table
    /// makes each typed row again when it is first asked for, since a feature often reads a few rows of it; a small
    /// one keeps its rows. Given `readAgain`, it lets go of the text once every row is made: only a cell asked for by
    /// position needs it then, and `readAgain` brings it back, for good. Given `readPart` too, a large table lets go
    /// of its text at once, and reads a row's line again to make the row.
    Table(const Schema& schema, std::string text, std::function<std::string()> readAgain = {}, ReadPart readPart = {});
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const Schema& schema() const { return _schema; }
    std::size_t size() const { return _size; }
    /// Made at the first call; the same row for as long as the table lasts.
    const void* row(std::size_t index) const { return rowBytes(index); }
    /// A copy of a cell, whatever its column's type; both indices count from 0.
    Cell cell(std::size_t row, std::size_t column) const;

    /// Calls `visit` with the index of each matching row, in stored order, for as long as it returns true.
    template <class Visit>
    void forEachMatch(std::span<const Criterion> criteria, Visit visit) {
        const Query query = prepare(criteria);
        for (std::uint32_t row = query.first; row != NO_ROW; row = query.index->next[row]) {
            if (matches(row, criteria) && !visit(row)) return;
        }
    }

    /// Says what the criteria ask for, as in `id = 5, star = 2`.
    std::string describe(std::span<const Criterion> criteria) const;

private:
    static constexpr std::uint32_t NO_ROW = UINT32_MAX;
    using ColumnSet = std::uint64_t;

    /// Chains the rows whose cells in `columns` hash to the same bucket.
    struct Index {
        ColumnSet columns = 0;
        std::vector<std::uint32_t> buckets;
        std::vector<std::uint32_t> next;
    };

    struct Query {
        const Index* index;
        std::uint32_t first;
    };

    /// A typed row of its own, made and destroyed by the schema.
    using OwnRow = std::unique_ptr<void, void (*)(void*)>;

    /// Its lines after the first, which names the columns.
    static std::vector<std::string_view> rowLines(std::string_view text);
    const std::vector<std::string_view>& lines() const;
    void checkHeader(std::string_view line) const;
    OwnRow makeRow() const;
    /// Reads the first `columns` cells of a line into a row.
    void parseRow(std::size_t index, std::string_view line, char* row, std::size_t columns) const;
    char* rowBytes(std::size_t index) const {
        return _rows ? static_cast<char*>(_rows.get()) + index * _schema.rowSize : madeRow(index);
    }
    /// A large table's row, made from its line if it is not yet.
    char* madeRow(std::size_t index) const;
    /// A row's line, from the text or read again into `buffer`.
    std::string_view lineOf(std::size_t index, std::string& buffer) const;
    /// The text of a table that let go of it, as far as its last line, for the moment.
    std::string textReadAgain() const;
    /// Lets go of the text of a large table that can read its lines again.
    void keepOnlyWhereLinesAre();
    /// Lets go of the text once every row is made, when it can be read again.
    void noteRowMade() const;
    Key keyAt(std::size_t row, std::size_t column) const;
    Query prepare(std::span<const Criterion> criteria);
    const Index& indexOf(ColumnSet columns);
    bool matches(std::size_t row, std::span<const Criterion> criteria) const;

    const Schema& _schema;
    std::function<std::string()> _readAgain;
    std::size_t _size = 0;
    mutable std::string _text;                     ///< Let go of once every row is made, if it can be read again.
    mutable std::vector<std::string_view> _lines;  ///< In `_text`.
    /// The rows of a small table, made at once; null for a large one.
    OwnRow _rows;
    /// Where each line lies in the file, for a large table that reads them again.
    struct LineSpan {
        std::uint32_t offset;
        std::uint32_t size;
    };
    mutable ReadPart _readPart;
    mutable std::vector<LineSpan> _lineSpans;
    /// The rows of a large table that are made so far; null for those that are not.
    mutable std::vector<OwnRow> _madeRows;
    mutable std::size_t _madeCount = 0;
    std::vector<std::uint8_t> _columnAtOffset;
    std::vector<std::unique_ptr<Index>> _indices;
};

}  // namespace tables
