// The bytes of PNG and JPEG files turned into rows of pixels and back, through libpng and libjpeg.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace pf {

/// Palettes, grey levels, 16-bit channels and transparent colours become 8-bit RGBA, each row's colours multiplied by
/// their alpha as it is read, into the pixels that are answered: a picture is decoded in one pass over its memory.
/// Throws when the bytes are broken or either side is longer than `longestSide`.
Pixels readPng(std::string_view bytes, int longestSide);
/// As above, from a file open for reading at the picture's start, read as the rows are decoded, into the rows that
/// `place` gives.
void readPng(std::FILE* file, int longestSide, const PlaceRows& place);
/// Opaque RGBA; CMYK files are turned to RGB. Throws as `readPng`.
Pixels readJpeg(std::string_view bytes, int longestSide);
void readJpeg(std::FILE* file, int longestSide, const PlaceRows& place);
/// Rows that fill the pixels, made of the size that the picture turns out to have.
PlaceRows intoPixels(Pixels& pixels);
/// An 8-bit RGBA PNG of RGBA rows, top row first.
std::string writePng(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace pf
