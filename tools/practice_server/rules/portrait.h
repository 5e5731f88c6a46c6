// A small head picture, as a player uploads one: the bytes of a PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// A round face on a coloured ground, `side` pixels square; the hue follows `seed`.
std::string portraitPng(std::uint32_t seed, int side = 64);

}  // namespace practice
