#include "encoding.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs the declarations of <cstdio>.
#include <jpeglib.h>

namespace art {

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
