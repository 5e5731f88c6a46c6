// Reading PNG and JPEG bytes, and writing PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

/// Red, green, blue and alpha bytes, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The size in pixels, without decoding. Throws when the bytes are no PNG or JPEG, are cut short or are too large.
Size measureImage(std::string_view bytes);
/// Colours come multiplied by their alpha. Throws when the bytes are broken.
Pixels decodeImage(std::string_view bytes);
/// As `decodeImage`, from the file at that path, read a little at a time as it is decoded: no copy of the whole file
/// is made, which for a picture stored uncompressed took a third as long as decoding it. Throws when the file cannot
/// be read, or as `decodeImage`.
Pixels decodeImageFile(const std::string& path);
/// Throws when the file cannot be written.
void savePng(const Pixels& pixels, const std::string& file);

}  // namespace pf
