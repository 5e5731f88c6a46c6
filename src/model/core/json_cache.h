// Lists of flat records in the player's cache, each stored as a JSON array of objects.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protocol/id64.h"

namespace gm::JsonCache {

struct Record {
    /// An id is stored as an object of `high` and `low`.
    using Value = std::variant<bool, int, std::string, Id64>;

    std::map<std::string, Value> members;

    /// Nothing when the member is missing or of another kind.
    template <class T>
    std::optional<T> get(const std::string& name) const {
        const auto found = members.find(name);
        const T* value = found == members.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    template <class T>
    T valueOf(const std::string& name) const {
        return get<T>(name).value_or(T{});
    }

    template <class T>
    void setIfPresent(const std::string& name, const std::optional<T>& value) {
        if (value) members[name] = *value;
    }
};

using Records = std::vector<Record>;

/// Nothing unless an array is stored. Elements that are no objects are skipped.
std::optional<Records> load(std::string_view key);
void save(std::string_view key, const Records& records);

}  // namespace gm::JsonCache
