// The one way to read the game data tables. Each is loaded, and indexed by the columns asked for, at its first use.
#pragma once

#include <limits>
#include <memory>

#include "tables/query.h"

namespace pf {
class FileSystem;
}

namespace fw {
class Runtime;
}

namespace tables {

class Table;

/// Rows in stored order. The list is the caller's own; the rows last as long as their ConfigDataManager.
template <class Row>
using Rows = std::vector<const Row*>;

/// A row of a table that is known only by its name.
class AnyRow {
public:
    AnyRow(const Table& table, std::size_t index) : _table(&table), _index(index) {}

    /// Absent for a name that is no column.
    Cell operator[](std::string_view column) const;
    /// By a position that counts from 1.
    Cell at(int position) const;

private:
    const Table* _table;
    std::size_t _index;
};

struct NamedKey {
    std::string_view column;
    Key value;
};

inline constexpr int EVERY_ROW = std::numeric_limits<int>::max();

}  // namespace tables

namespace fw {

/// The game uses the short forms of tables/lookup.h; a program without a Runtime makes a manager of its own.
class ConfigDataManager {
public:
    /// `files` must outlive the manager.
    explicit ConfigDataManager(const pf::FileSystem& files);
    explicit ConfigDataManager(Runtime& runtime);
    ~ConfigDataManager();

    static ConfigDataManager& getInstance();

    /// Reads those tables on a worker of their own, for their first use to take instead of reading them then: a
    /// screen that opens later need not read a large table in its first frame. One read already, or missing, is left.
    void readAhead(std::span<const tables::Schema* const> schemas);

    /// The first `count` rows, and at least one, whose cells equal the keys. A key that names no column is ignored.
    std::vector<tables::AnyRow> getConfig(std::string_view tableName, const std::vector<tables::NamedKey>& keys = {},
                                          int count = 1);

    // The typed forms, described in tables/lookup.h.
    template <class Row, class T, class... More>
    const Row* find(T Row::*column, const More&... more) {
        return static_cast<const Row*>(firstRow(Row::SCHEMA, tables::detail::criteria<Row>(column, more...)));
    }

    template <class Row, class T, class... More>
    const Row& get(T Row::*column, const More&... more) {
        return *static_cast<const Row*>(requireRow(Row::SCHEMA, tables::detail::criteria<Row>(column, more...)));
    }

    template <class Row, class T, class... More>
    tables::Rows<Row> where(T Row::*column, const More&... more) {
        return typed<Row>(everyRow(Row::SCHEMA, tables::detail::criteria<Row>(column, more...)));
    }

    template <class Row>
    tables::Rows<Row> all() {
        return typed<Row>(everyRow(Row::SCHEMA, {}));
    }

private:
    using Criteria = std::span<const tables::Criterion>;

    template <class Row>
    static tables::Rows<Row> typed(const std::vector<const void*>& rows) {
        tables::Rows<Row> result(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) result[i] = static_cast<const Row*>(rows[i]);
        return result;
    }

    tables::Table& table(const tables::Schema& schema);
    const void* firstRow(const tables::Schema& schema, Criteria criteria);
    const void* requireRow(const tables::Schema& schema, Criteria criteria);
    std::vector<const void*> everyRow(const tables::Schema& schema, Criteria criteria);

    /// The table read ahead for that one, if there is one; null when it was not, or failed to be.
    std::unique_ptr<tables::Table> takeReadAhead(const tables::Schema& schema);

    struct Ahead;

    const pf::FileSystem& _files;
    std::vector<std::unique_ptr<tables::Table>> _tables;
    std::unique_ptr<Ahead> _ahead;
};

}  // namespace fw
