#include "tables/config_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>

#include "framework/error.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "tables/table.h"

namespace tables {

Cell AnyRow::operator[](std::string_view column) const {
    const auto columns = _table->schema().columns;
    return _table->cell(_index, std::ranges::find(columns, column, &Column::name) - columns.begin());
}

Cell AnyRow::at(int position) const {
    return position >= 1 ? _table->cell(_index, position - 1) : Cell();
}

}  // namespace tables

namespace fw {

using namespace tables;

namespace {

Error missingTable(std::string_view name) {
    return Error(fmt::format("ConfigDataManager【错误】配置表不存在或格式错误:{}.tsv", name));
}

/// Holds the file open for as long as the table lasts, and reads it again from there, whole for cells asked for by
/// position and a line at a time for a large table's rows: they come from the file that was read even once an update
/// has written another in its place.
std::unique_ptr<Table> readTable(const Schema& schema, const std::string& path) {
    auto file = std::make_shared<const pf::OpenFile>(path);
    return std::make_unique<Table>(
        schema, file->read(0, file->size()), [file] { return file->read(0, file->size()); },
        [file](std::size_t offset, std::size_t size) { return file->read(offset, size); });
}

}  // namespace

/// The tables being read ahead, by their index in `allSchemas()`.
struct ConfigDataManager::Ahead {
    std::map<std::size_t, std::future<std::unique_ptr<Table>>> reading;
};

ConfigDataManager::ConfigDataManager(const pf::FileSystem& files)
    : _files(files), _tables(allSchemas().size()), _ahead(std::make_unique<Ahead>()) {}

// The futures of the tables still being read wait for their workers as they go.
ConfigDataManager::~ConfigDataManager() = default;

void ConfigDataManager::readAhead(std::span<const Schema* const> schemas) {
    for (const Schema* schema : schemas) {
        if (_tables[schema->index] || _ahead->reading.contains(schema->index) || !schema->registered) continue;
        // The path is found here, as the search paths are this thread's; the worker only reads and parses.
        const auto path = _files.find(fmt::format("tables/{}.tsv", schema->name));
        if (!path) continue;
        _ahead->reading.emplace(
            schema->index, std::async(std::launch::async, [schema, path = *path] { return readTable(*schema, path); }));
    }
}

std::unique_ptr<Table> ConfigDataManager::takeReadAhead(const Schema& schema) {
    const auto reading = _ahead->reading.find(schema.index);
    if (reading == _ahead->reading.end()) return nullptr;
    std::future<std::unique_ptr<Table>> table = std::move(reading->second);
    _ahead->reading.erase(reading);
    try {
        return table.get();
    } catch (const std::exception&) {
        // Read again where it is used, which reports the fault and sets a damaged copy aside.
        return nullptr;
    }
}

std::vector<AnyRow> ConfigDataManager::getConfig(std::string_view tableName, const std::vector<NamedKey>& keys,
                                                 int count) {
    const Schema* schema = findSchema(tableName);
    if (!schema) throw missingTable(tableName);

    std::vector<Criterion> criteria;
    for (const NamedKey& key : keys) {
        const auto column = std::ranges::find(schema->columns, key.column, &Column::name);
        if (column != schema->columns.end()) criteria.push_back({column->offset, key.value});
    }

    // Each answer is a list of its own, never one handed out before, so a caller that sorts or extends it changes
    // no other caller's answer.
    Table& source = table(*schema);
    std::vector<AnyRow> rows;
    source.forEachMatch(criteria, [&](std::size_t index) {
        rows.emplace_back(source, index);
        return std::ssize(rows) < count;
    });
    return rows;
}

Table& ConfigDataManager::table(const Schema& schema) {
    std::unique_ptr<Table>& slot = _tables[schema.index];
    if (!slot) slot = takeReadAhead(schema);
    if (!slot) {
        const std::string file = fmt::format("tables/{}.tsv", schema.name);
        if (!schema.registered || !_files.exists(file)) throw missingTable(schema.name);
        slot = pf::loadFirstSound(_files, file, [&](const std::string& path) { return readTable(schema, path); });
    }
    return *slot;
}

const void* ConfigDataManager::firstRow(const Schema& schema, Criteria criteria) {
    Table& source = table(schema);
    const void* row = nullptr;
    source.forEachMatch(criteria, [&](std::size_t index) {
        row = source.row(index);
        return false;
    });
    return row;
}

const void* ConfigDataManager::requireRow(const Schema& schema, Criteria criteria) {
    if (const void* row = firstRow(schema, criteria)) return row;
    throw Error(fmt::format("{} has no row with {}", schema.name, table(schema).describe(criteria)));
}

std::vector<const void*> ConfigDataManager::everyRow(const Schema& schema, Criteria criteria) {
    Table& source = table(schema);
    std::vector<const void*> rows;
    source.forEachMatch(criteria, [&](std::size_t index) {
        rows.push_back(source.row(index));
        return true;
    });
    return rows;
}

}  // namespace fw
