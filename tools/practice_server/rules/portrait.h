// A small head picture, as a player uploads one: the bytes of a PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// A woman's head and shoulders, with long dark hair, on a light ground, `side` pixels square; the ground's and the
/// shirt's hues follow `seed`.
std::string portraitPng(std::uint32_t seed, int side = 64);

}  // namespace practice
