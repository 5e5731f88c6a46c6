// Small texts kept between runs, one file a key under "cachelog/": per player, or for everyone on the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime.h"

namespace fw {

class CacheManager : public Singleton<CacheManager> {
public:
    /// A text, a number or a truth value, in the text form in which it is stored.
    struct Value {
        Value(std::string value) : text(std::move(value)) {}
        Value(std::string_view value) : text(value) {}
        Value(const char* value) : text(value) {}
        Value(bool value) : text(value ? "true" : "false") {}
        Value(int value) : text(std::to_string(value)) {}
        Value(std::int64_t value) : text(std::to_string(value)) {}
        Value(double value);

        std::string text;
    };

    /// Selects the player by an id with `high` and `low` halves. Until then the per-player calls only warn.
    template <class Id>
    void init(const Id& userId) {
        _playerPrefix = std::to_string(userId.high) + '_' + std::to_string(userId.low) + '_';
    }

    std::optional<std::string> getData(std::string_view key) const;
    void setData(std::string_view key, const Value& value);
    void delData(std::string_view key);

    std::optional<std::string> getNoIdData(std::string_view key) const;
    void setNoIdData(std::string_view key, const Value& value);
    void delNoIdData(std::string_view key);

private:
    bool hasPlayer(std::string_view operation) const;

    std::string _playerPrefix;
};

}  // namespace fw
