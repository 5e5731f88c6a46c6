#include "encoding.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs the declarations of <cstdio>.
#include <jpeglib.h>

namespace art {
namespace {

/// A picture of at least this many bytes of pixels that deflate shrinks by less than `STORED_BELOW_RATIO` is stored
/// uncompressed, as the icon sheets are, whose detail leaves deflate little to find: inflating them took four fifths
/// of their decoding, in the first frame of every screen that shows an icon. Only the few that are so large: the pack
/// grows by 8.6 MB.
constexpr std::size_t STORED_FROM_BYTES = 2 << 20;
constexpr std::size_t STORED_BELOW_RATIO = 5;

void appendTo(png_structp png, png_bytep bytes, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), length);
}

/// False when libpng fails, which jumps back here, past no destructor.
bool writeStored(png_structp png, png_infop info, std::string& bytes, png_bytepp rows, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &bytes, appendTo, nullptr);
    png_set_compression_level(png, 0);
    png_set_compression_buffer_size(png, 1 << 20);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

/// The same pixels and chunks as the compressed file, in deflate's stored blocks: reading it copies every byte once,
/// and sums only each chunk's checksum.
std::string storedPng(const std::vector<unsigned char>& rgba, int width, int height) {
    std::string bytes;
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && writeStored(png, info, bytes, rows.data(), width, height);
    png_destroy_write_struct(&png, &info);
    if (!written) throw RecipeError("cannot store the picture as PNG");
    return bytes;
}

}  // namespace

std::string encodePng(const Canvas& picture) {
    const std::size_t count = static_cast<std::size_t>(picture.width()) * picture.height();
    std::vector<unsigned char> rgba(4 * count);
    const std::uint32_t* pixels = picture.pixels();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t alpha = pixels[i] >> 24;
        for (int channel = 0; channel < 3 && alpha != 0; ++channel) {
            const std::uint32_t value = pixels[i] >> (16 - 8 * channel) & 255;
            rgba[4 * i + channel] = alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
        }
        rgba[4 * i + 3] = alpha;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
        throw RecipeError(image.message);
    }
    bytes.resize(size);
    if (rgba.size() >= STORED_FROM_BYTES && bytes.size() * STORED_BELOW_RATIO > rgba.size()) {
        return storedPng(rgba, picture.width(), picture.height());
    }
    return bytes;
}

std::string encodeJpeg(const Canvas& picture) {
    constexpr int QUALITY = 90;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = picture.width();
    jpeg.image_height = picture.height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(picture.pixels() + static_cast<std::size_t>(y) * picture.width());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace art
