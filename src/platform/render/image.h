// Reading PNG and JPEG bytes, and writing PNG files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

/// Where a picture's decoded rows go: the start of its top row, and the bytes from the start of one row to the next,
/// each row `width * 4` bytes of colours multiplied by their alpha.
struct RowPlace {
    std::uint8_t* top;
    std::size_t stride;
};
/// Gives the rows for a picture of that size once its size is known, before any row is decoded.
using PlaceRows = std::function<RowPlace(int width, int height)>;

/// The size in pixels, without decoding. Throws when the bytes are no PNG or JPEG, are cut short or are too large.
Size measureImage(std::string_view bytes);
/// As `measureImage`, of the file at that path: of a PNG that ends as it should, only its first and last bytes are
/// read. Throws as `measureImage`, and when the file cannot be read.
Size measureImageFile(const std::string& path);
/// Colours come multiplied by their alpha. Throws when the bytes are broken.
Pixels decodeImage(std::string_view bytes);
/// As `decodeImage`, from the file at that path, read a little at a time as it is decoded: no copy of the whole file
/// is made, which for a picture stored uncompressed took a third as long as decoding it. Throws when the file cannot
/// be read, or as `decodeImage`.
Pixels decodeImageFile(const std::string& path);
/// As above, into the rows that `place` gives, so that pixels can be decoded where they are to be kept.
void decodeImageFile(const std::string& path, const PlaceRows& place);
/// Throws when the file cannot be written.
void savePng(const Pixels& pixels, const std::string& file);

}  // namespace pf
