// The bytes of PNG and JPEG files turned into rows of pixels and back, through libpng and libjpeg.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// Red, green and blue bytes, and alpha when `channels` is 4, top row first. Colours are as stored, not multiplied.
struct StoredRows {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> bytes;
};

/// Palettes, grey levels, 16-bit channels and transparent colours become 8-bit RGB, or RGBA where the file has any
/// transparency. Throws when the bytes are broken or either side is longer than `longestSide`.
StoredRows readPng(std::string_view bytes, int longestSide);
/// RGB; CMYK files are turned to RGB. Throws as `readPng`.
StoredRows readJpeg(std::string_view bytes, int longestSide);
/// An 8-bit RGBA PNG of RGBA rows, top row first.
std::string writePng(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace pf
