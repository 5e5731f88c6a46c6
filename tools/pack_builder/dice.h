// Repeatable chance: the same recipe gives the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a; passing an earlier result as `hash` continues it over further bytes. The cast makes
// bytes above 127 count alike whether char is signed or not.
inline std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = 14695981039346656037ULL) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    double between(double low, double high) {
        // Each draw moves the state on, so an added or removed draw changes all later ones.
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15ULL;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9ULL;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111ebULL;
        return low + (high - low) * static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }
    // Gives 0 to count - 1.
    int below(int count) { return static_cast<int>(between(0, count)); }

private:
    std::uint64_t _state;
};

}  // namespace art
