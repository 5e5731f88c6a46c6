#include "platform/render/image_files.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/base/error.h"

// Both libraries report a fault by calling back, and the callback must not return: it jumps back to the call that
// set up the decoding, which then throws. Nothing of ours with a destructor lives between the two.

namespace pf {
namespace {

/// The libraries' messages are cut to this length.
constexpr size_t MESSAGE_LENGTH = 200;

/// Bytes in memory, or a file read as the picture is decoded when `file` is set.
struct PngStream {
    std::string_view bytes;
    size_t at = 0;
    std::string* written = nullptr;
    std::FILE* file = nullptr;
    char fault[MESSAGE_LENGTH] = "";
};

void readPngBytes(png_structp png, png_bytep target, size_t length) {
    auto& stream = *static_cast<PngStream*>(png_get_io_ptr(png));
    if (stream.file) {
        if (std::fread(target, 1, length, stream.file) != length) png_error(png, "the picture is cut short");
        return;
    }
    if (length > stream.bytes.size() - stream.at) png_error(png, "the picture is cut short");
    std::memcpy(target, stream.bytes.data() + stream.at, length);
    stream.at += length;
}

void writePngBytes(png_structp png, png_bytep bytes, size_t length) {
    static_cast<PngStream*>(png_get_io_ptr(png))->written->append(reinterpret_cast<const char*>(bytes), length);
}

void flushNothing(png_structp) {}

[[noreturn]] void keepPngFault(png_structp png, png_const_charp message) {
    auto& stream = *static_cast<PngStream*>(png_get_error_ptr(png));
    std::snprintf(stream.fault, sizeof stream.fault, "%s", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// `value / 255` rounded down, exactly, for every product of two bytes, in each 16-bit lane that `lanes` selects.
constexpr std::uint32_t dividedBy255(std::uint32_t value, std::uint32_t lanes) {
    return ((value + lanes + ((value >> 8) & lanes * 0xFF)) >> 8) & lanes * 0xFF;
}

/// What SDL_PremultiplyAlpha makes, with the division rounded down: a pixel at a time, red and blue side by side in
/// one word, four times as fast as a channel at a time.
void premultiply(std::uint8_t* rgba, int width) {
    static_assert(std::endian::native == std::endian::little, "a pixel's red byte is the low byte of its word");
    for (int x = 0; x < width; ++x, rgba += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, rgba, 4);
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t redAndBlue = dividedBy255((pixel & 0x00FF00FF) * alpha, 0x00010001);
        const std::uint32_t green = dividedBy255((pixel >> 8 & 0xFF) * alpha, 1);
        pixel = (pixel & 0xFF000000) | redAndBlue | green << 8;
        std::memcpy(rgba, &pixel, 4);
    }
}

/// Every kind of PNG as 8-bit RGBA, opaque where it has neither an alpha channel nor transparent colours. Answers the
/// number of passes over the rows.
int askForEightBitRgba(png_structp png, png_infop info) {
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

bool hasTransparency(png_structp png, png_infop info) {
    return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
}

/// Reads the rows in place, multiplying each row's colours by its alpha while it is still in the cache. An interlaced
/// picture's rows are complete only after the last pass.
void readRows(png_structp png, int passes, bool multiplies, std::span<std::uint8_t*> starts, int width) {
    if (passes > 1) png_read_image(png, starts.data());
    for (std::uint8_t* row : starts) {
        if (passes == 1) png_read_row(png, row, nullptr);
        if (multiplies) premultiply(row, width);
    }
}

/// Where each row starts. libpng takes the rows that it writes as writable ones, and does not change them.
void pointAtRows(const std::uint8_t* bytes, size_t rowLength, int height, std::vector<std::uint8_t*>& starts) {
    starts.resize(height);
    for (int row = 0; row < height; ++row) starts[row] = const_cast<std::uint8_t*>(bytes) + row * rowLength;
}

/// False, with the fault kept in the stream, when libpng finds one.
bool readPngInto(PngStream& stream, int longestSide, const PlaceRows& place, std::vector<std::uint8_t*>& starts) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, keepPngFault, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(stream.fault, sizeof stream.fault, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, longestSide, longestSide);
    png_set_read_fn(png, &stream, readPngBytes);
    // Each chunk's checksum covers every byte of the compressed stream already, so the stream's own is not summed
    // again: for a picture stored uncompressed, that second sum took as long as the rest of the decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const bool multiplies = hasTransparency(png, info);
    const int passes = askForEightBitRgba(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    const RowPlace rows = place(width, height);
    pointAtRows(rows.top, rows.stride, height, starts);
    readRows(png, passes, multiplies, starts, width);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct JpegFault {
    jpeg_error_mgr manager;  // First, so that the library's pointer to it points at this.
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void keepJpegFault(j_common_ptr decoder) {
    auto* fault = reinterpret_cast<JpegFault*>(decoder->err);
    decoder->err->format_message(decoder, fault->message);
    std::longjmp(fault->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

/// Adobe's CMYK, stored inverted, as opaque RGBA, in place.
void cmykToRgba(std::uint8_t* pixels, int width) {
    for (int i = 0; i < width * 4; i += 4) {
        const unsigned black = pixels[i + 3];
        for (int channel = 0; channel < 3; ++channel) pixels[i + channel] = pixels[i + channel] * black / 255;
        pixels[i + 3] = 255;
    }
}

/// False, with the fault kept, when libjpeg finds one. Reads `file` as it decodes when it is set, else `bytes`.
bool readJpegInto(std::string_view bytes, std::FILE* file, int longestSide, const PlaceRows& place, JpegFault& fault) {
    jpeg_decompress_struct decoder;
    decoder.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = keepJpegFault;
    fault.manager.output_message = ignoreJpegMessage;
    if (setjmp(fault.jump)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    if (file) {
        jpeg_stdio_src(&decoder, file);
    } else {
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    jpeg_read_header(&decoder, TRUE);
    const bool isCmyk = decoder.num_components == 4;
    // Both of four bytes a pixel, as the pixels are kept: the rows need no second pass to widen them.
    decoder.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    decoder.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&decoder);
    const int width = static_cast<int>(decoder.output_width);
    const int height = static_cast<int>(decoder.output_height);
    if (width > longestSide || height > longestSide) {
        std::snprintf(fault.message, sizeof fault.message, "the picture is too large");
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    const RowPlace rows = place(width, height);
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW target = rows.top + decoder.output_scanline * rows.stride;
        jpeg_read_scanlines(&decoder, &target, 1);
        if (isCmyk) cmykToRgba(target, width);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

void readPngFrom(PngStream stream, int longestSide, const PlaceRows& place) {
    std::vector<std::uint8_t*> starts;
    if (!readPngInto(stream, longestSide, place, starts)) throw Error(std::string("broken PNG: ") + stream.fault);
}

void readJpegFrom(std::string_view bytes, std::FILE* file, int longestSide, const PlaceRows& place) {
    JpegFault fault;
    if (!readJpegInto(bytes, file, longestSide, place, fault)) {
        throw Error(std::string("broken JPEG: ") + fault.message);
    }
}

}  // namespace

PlaceRows intoPixels(Pixels& pixels) {
    return [&pixels](int width, int height) {
        pixels = {width, height};
        pixels.rgba.resize(static_cast<size_t>(width) * height * 4);
        return RowPlace{pixels.rgba.data(), static_cast<size_t>(width) * 4};
    };
}

Pixels readPng(std::string_view bytes, int longestSide) {
    Pixels pixels;
    readPngFrom(PngStream{bytes}, longestSide, intoPixels(pixels));
    return pixels;
}

void readPng(std::FILE* file, int longestSide, const PlaceRows& place) {
    readPngFrom(PngStream{.file = file}, longestSide, place);
}

Pixels readJpeg(std::string_view bytes, int longestSide) {
    Pixels pixels;
    readJpegFrom(bytes, nullptr, longestSide, intoPixels(pixels));
    return pixels;
}

void readJpeg(std::FILE* file, int longestSide, const PlaceRows& place) {
    readJpegFrom({}, file, longestSide, place);
}

std::string writePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width) * height * 4) throw Error("the rows do not fill the picture");
    std::string written;
    PngStream stream{{}, 0, &written};
    std::vector<std::uint8_t*> starts;
    pointAtRows(rgba.data(), static_cast<size_t>(width) * 4, height, starts);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, keepPngFault, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw Error("out of memory");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw Error(std::string("cannot make a PNG: ") + stream.fault);
    }
    png_set_write_fn(png, &stream, writePngBytes, flushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, starts.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return written;
}

}  // namespace pf
