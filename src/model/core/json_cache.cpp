/*
 * Turns records into JSON text for the cache manager and back. `load` passes each member through
 * `readValue`, and `save` passes each through `ValueWriter`, so a kind added to `Record::Value`
 * needs both.
 */
#include "model/core/json_cache.h"

#include <nlohmann/json.hpp>

#include "framework/cache_manager.h"

namespace gm::JsonCache {
namespace {

using Json = nlohmann::json;

// Whatever fits no kind, such as 1.5, null or an object without both halves, gives nothing, and
// `load` then leaves that member out but keeps the rest of the record.
std::optional<Record::Value> readValue(const Json& json) {
    const auto hasHalf = [&](const char* name) { return json.contains(name) && json[name].is_number_unsigned(); };
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_string()) return json.get<std::string>();
    if (!hasHalf("high") || !hasHalf("low")) return std::nullopt;
    return Id64{json["high"].get<std::uint32_t>(), json["low"].get<std::uint32_t>()};
}

struct ValueWriter {
    // Preferred over the template below for an id, since a plain function wins a tie. The two
    // pairs become a JSON object.
    Json operator()(Id64 id) const { return {{"high", id.high}, {"low", id.low}}; }
    Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

std::optional<Records> load(std::string_view key) {
    // Exceptions are off, so unreadable text becomes a discarded value, which fails the array test
    // below.
    const Json stored = Json::parse(fw::CacheManager::getInstance().getData(key).value_or(""), nullptr, false);
    if (!stored.is_array()) return std::nullopt;
    Records records;
    for (const Json& object : stored) {
        if (!object.is_object()) continue;
        Record& record = records.emplace_back();
        for (const auto& member : object.items()) record.setIfPresent(member.key(), readValue(member.value()));
    }
    return records;
}

void save(std::string_view key, const Records& records) {
    Json array = Json::array();
    for (const Record& record : records) {
        // Starts as an object, because a record without members would otherwise be written as null
        // and skipped by `load`.
        Json& object = array.emplace_back(Json::object());
        for (const auto& [name, value] : record.members) object[name] = std::visit(ValueWriter(), value);
    }
    // Other players' words need not be valid UTF-8.
    fw::CacheManager::getInstance().setData(key, array.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace gm::JsonCache
