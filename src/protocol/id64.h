// The one value type for the 64-bit ids of players, heroes, items and guilds.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace gm {

/// Two unsigned halves, as on the wire. Every message group declares its own `MInt64`; `from` and `writeTo` serve all.
struct Id64 {
    std::uint32_t high = 0;
    std::uint32_t low = 0;

    template <class MInt64>
    static Id64 from(const MInt64& wire) {
        return {static_cast<std::uint32_t>(wire.high()), static_cast<std::uint32_t>(wire.low())};
    }

    template <class MInt64>
    void writeTo(MInt64& wire) const {
        wire.set_high(high);
        wire.set_low(low);
    }

    /// Large amounts (gold, experience, damage) travel in the same record as ids.
    static constexpr Id64 fromNumber(std::uint64_t number) {
        return {static_cast<std::uint32_t>(number >> 32), static_cast<std::uint32_t>(number)};
    }

    constexpr std::uint64_t toNumber() const { return std::uint64_t{high} << 32 | low; }

    /// The server's way to say "nobody".
    constexpr bool isZero() const { return high == 0 && low == 0; }

    /// The halves joined by an underscore: "1_42".
    std::string toString() const { return std::to_string(high) + '_' + std::to_string(low); }

    friend constexpr auto operator<=>(const Id64&, const Id64&) = default;
};

}  // namespace gm

template <>
struct std::hash<gm::Id64> {
    std::size_t operator()(const gm::Id64& id) const noexcept { return std::hash<std::uint64_t>{}(id.toNumber()); }
};
