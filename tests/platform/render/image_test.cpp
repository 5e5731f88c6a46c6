/*
 * Encodes small PNG and JPEG pictures in memory with libpng and libjpeg and checks what the image
 * functions make of them. A PngLayout and raw rows go through encodePng, or one colour through
 * encodeJpeg, and the bytes then go to decodeImage directly or by way of a file in a temporary
 * folder. Decoded pixels are expected as four bytes each, RGBA, with the colours already
 * multiplied by alpha and rounded down. Broken, cut, oversized or missing input has to end in an
 * Error, never in a partial picture.
 */
#include "platform/render/image.h"

#include <gmock/gmock.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <optional>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace pf {
namespace {

using testing::ElementsAreArray;

using Bytes = std::vector<std::uint8_t>;

/// How a studio's tool might have stored a picture.
struct PngLayout {
    // The defaults describe plain RGBA of eight bits, so `{}` is the common case. The tests also
    // fill this struct by position, so a new field belongs at the end.
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    std::vector<png_color> palette;
    // One alpha for each palette entry, from the first on; PNG takes entries past its end as
    // opaque.
    Bytes transparency;
    // For pictures without a palette: pixels of exactly this colour are clear, the others opaque.
    std::optional<png_color_16> transparentColour;
    bool interlaced = false;
    int compressionLevel = 6;  ///< 0 stores the rows as they are.
};

// libpng calls this for each piece it writes; the pointer it hands back is the string given to
// png_set_write_fn.
void appendTo(png_structp png, png_bytep bytes, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), length);
}

// Each row must hold all the bytes that `width` pixels take at the layout's depth and colour type,
// as libpng gets bare pointers and cannot check their length.
std::string encodePng(const PngLayout& layout, const std::vector<Bytes>& rows, int width) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so the failure is recorded, the structs are
    // freed and whatever was written so far is returned.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "the fixture did not encode";
        png_destroy_write_struct(&png, &info);
        return file;
    }
    png_set_write_fn(png, &file, appendTo, nullptr);
    png_set_compression_level(png, layout.compressionLevel);
    png_set_IHDR(png, info, width, static_cast<int>(rows.size()), layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty()) {
        png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
    }
    if (!layout.transparency.empty()) {
        png_set_tRNS(png, info, layout.transparency.data(), static_cast<int>(layout.transparency.size()), nullptr);
    }
    if (layout.transparentColour) png_set_tRNS(png, info, nullptr, 0, &*layout.transparentColour);
    std::vector<png_bytep> starts;
    // libpng asks for mutable pointers though writing only reads the rows; the pointers and the
    // rows have to live until png_write_png is done.
    for (const auto& row : rows) starts.push_back(const_cast<png_bytep>(row.data()));
    png_set_rows(png, info, starts.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// A JPEG of the best quality, of one colour.
std::string encodeJpeg(J_COLOR_SPACE space, const Bytes& colour, int width, int height) {
    // Starting from null and zero makes jpeg_mem_dest allocate the buffer itself, and leaves
    // freeing it to this function.
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &file, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = static_cast<int>(colour.size());
    encoder.in_color_space = space;
    // The defaults depend on the input colour space, so that is set before, and the quality after,
    // as the defaults would overwrite it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    Bytes row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), colour.begin(), colour.end());
    // The same row serves for every line; jpeg_write_scanlines moves next_scanline on, which ends
    // the loop.
    for (JSAMPROW start = row.data(); encoder.next_scanline < encoder.image_height;) {
        jpeg_write_scanlines(&encoder, &start, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Only after jpeg_finish_compress do the pointer and size describe the whole file, since the
    // buffer may be replaced as it grows.
    std::string bytes(reinterpret_cast<char*>(file), size);
    std::free(file);
    return bytes;
}

TEST(Image, EveryKindOfPngComesAsRgbaWithColoursMultipliedByAlphaRoundedDown) {
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}, {1, 2, 3}};
    // Each case is one row of three pixels. With alpha 128, 200 becomes 200 * 128 / 255 = 100.4,
    // so 100, and 50 becomes 25. Samples under eight bits are packed from the high end:
    // 0b10'00'01'00 holds the palette indices 2, 0 and 1, then two bits of padding.
    const struct {
        const char* kind;
        PngLayout layout;
        Bytes stored;
        Bytes decoded;
    } cases[] = {
        {"RGBA", {}, {200, 100, 50, 128, 255, 255, 255, 0, 7, 8, 9, 255}, {100, 50, 25, 128, 0, 0, 0, 0, 7, 8, 9, 255}},
        {"RGB",
         {PNG_COLOR_TYPE_RGB},
         {200, 100, 50, 1, 2, 3, 0, 0, 0},
         {200, 100, 50, 255, 1, 2, 3, 255, 0, 0, 0, 255}},
        {"a palette with translucent entries",
         {PNG_COLOR_TYPE_PALETTE, 8, palette, {255, 128, 0}},
         {1, 0, 2},
         {100, 50, 25, 128, 10, 20, 30, 255, 0, 0, 0, 0}},
        {"RGB with a transparent colour",
         {PNG_COLOR_TYPE_RGB, 8, {}, {}, png_color_16{0, 1, 2, 3, 0}},
         {200, 100, 50, 1, 2, 3, 1, 2, 4},
         {200, 100, 50, 255, 0, 0, 0, 0, 1, 2, 4, 255}},
        {"a palette of two bits",
         {PNG_COLOR_TYPE_PALETTE, 2, palette},
         {0b10'00'01'00},
         {1, 2, 3, 255, 10, 20, 30, 255, 200, 100, 50, 255}},
        {"grey", {PNG_COLOR_TYPE_GRAY}, {0, 90, 255}, {0, 0, 0, 255, 90, 90, 90, 255, 255, 255, 255, 255}},
        {"grey of one bit", {PNG_COLOR_TYPE_GRAY, 1}, {0b010'00000}, {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey with alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA},
         {200, 128, 9, 255, 5, 0},
         {100, 100, 100, 128, 9, 9, 9, 255, 0, 0, 0, 0}},
        {"16-bit RGBA, cut to its high bytes",
         {PNG_COLOR_TYPE_RGB_ALPHA, 16},
         {200, 9, 100, 9, 50, 9, 128, 9, 1, 0, 2, 0, 3, 0, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255},
         {100, 50, 25, 128, 1, 2, 3, 255, 0, 0, 0, 255}},
    };
    for (const auto& [kind, layout, stored, decoded] : cases) {
        const Pixels pixels = decodeImage(encodePng(layout, {stored}, 3));
        EXPECT_EQ(pixels.width, 3) << kind;
        EXPECT_EQ(pixels.height, 1) << kind;
        EXPECT_THAT(pixels.rgba, ElementsAreArray(decoded)) << kind;
    }
}

TEST(Image, EveryColourByEveryAlphaIsMultipliedAndRoundedDownExactly) {
    std::vector<Bytes> rows;
    for (int alpha = 0; alpha < 256; ++alpha) {
        Bytes row;
        for (int value = 0; value < 256; ++value) {
            // Row is alpha and column is value, and each of the three colour bytes runs through
            // all 256 values within a row, so every channel meets every pair of colour and alpha.
            row.insert(row.end(), {std::uint8_t(value), std::uint8_t(255 - value), std::uint8_t(value ^ alpha),
                                   std::uint8_t(alpha)});
        }
        rows.push_back(row);
    }
    const Pixels pixels = decodeImage(encodePng({}, rows, 256));
    // Stops here on a wrong size, as the loop below would index past `rows` if more bytes came
    // back.
    ASSERT_EQ(pixels.rgba.size(), 256U * 256 * 4);
    for (size_t i = 0; i < pixels.rgba.size(); ++i) {
        const size_t row = i / (256 * 4);
        // A row is 1024 bytes and its number is its alpha. In row 128, byte 800 is the red of
        // column 200: 200 * 128 / 255 gives 100. Every fourth byte is alpha itself and stays as
        // stored.
        const unsigned expected = i % 4 == 3 ? rows[row][i % 1024] : rows[row][i % 1024] * unsigned(row) / 255;
        ASSERT_EQ(pixels.rgba[i], expected) << "byte " << i % 1024 << " of row " << row;
    }
}

TEST(Image, AnInterlacedPngDecodesAsTheSamePictureStoredInOnePass) {
    std::vector<Bytes> rows;
    // Adam7 works in blocks of eight by eight, so a side of nine also tries blocks that are cut
    // off at the right and the bottom.
    for (std::uint8_t y = 0; y < 9; ++y) {
        Bytes row;
        for (std::uint8_t x = 0; x < 9; ++x) row.insert(row.end(), {x, y, std::uint8_t(x * y), 255});
        rows.push_back(row);
    }
    const Pixels interlaced = decodeImage(encodePng({.interlaced = true}, rows, 9));
    const Pixels plain = decodeImage(encodePng({}, rows, 9));
    EXPECT_EQ(interlaced.height, 9);
    EXPECT_EQ(interlaced.rgba, plain.rgba);
}

TEST(Image, JpegsComeOpaqueAndCmykOnesAsRgb) {
    const Pixels rgb = decodeImage(encodeJpeg(JCS_RGB, {200, 100, 50}, 16, 8));
    ASSERT_EQ(rgb.width, 16);
    ASSERT_EQ(rgb.height, 8);
    // Adobe's CMYK is stored inverted: 255 is no ink.
    const Pixels cmyk = decodeImage(encodeJpeg(JCS_CMYK, {255, 128, 0, 255}, 8, 8));
    ASSERT_EQ(cmyk.width, 8);
    // With no black ink, each RGB channel equals the stored cyan, magenta or yellow: 255, 128, 0.
    for (const auto& [pixels, expected] : {std::pair{&rgb, Bytes{200, 100, 50}}, {&cmyk, Bytes{255, 128, 0}}}) {
        // JPEG loses a little even at the best quality, hence the tolerance of 2.
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixels->rgba[channel], expected[channel], 2);
        EXPECT_EQ(pixels->rgba[3], 255);
        // The last pixel's red matches the first's, as the picture is of one colour.
        EXPECT_EQ(pixels->rgba[pixels->rgba.size() - 4], pixels->rgba[0]);
    }
}

TEST(Image, BrokenOrTooLargePicturesThrow) {
    const std::string png = encodePng({}, {{1, 2, 3, 4}}, 1);
    // Of rows stored as they are, only the chunk's checksum finds a damaged byte.
    std::string damaged = encodePng({.compressionLevel = 0}, {{1, 2, 3, 4}}, 1);
    // From the chunk's name on come 4 bytes of name, 2 of zlib header, 5 of stored-block header
    // and 1 of row filter, so pixels start at 12 and 13 is the second byte.
    damaged[damaged.find("IDAT") + 13] ^= 1;  // its second byte of pixels
    // Encodes without complaint, so only its width can make the decoder refuse it.
    const std::string tooWide = encodePng({}, {Bytes(9000 * 4)}, 9000);
    const std::string jpeg = encodeJpeg(JCS_RGB, {1, 2, 3}, 8, 8);
    const std::string cases[] = {png.substr(0, 40), damaged,  tooWide, "\xFF\xD8 no JPEG",
                                 jpeg.substr(0, 2), "GIF89a", ""};
    for (const auto& bytes : cases) EXPECT_THROW(decodeImage(bytes), Error) << bytes.size() << " bytes";
}

TEST(Image, AFileDecodesAsItsBytesDoAndABrokenOneThrows) {
    const TemporaryFolder folder;
    std::vector<Bytes> rows(40, Bytes(40 * 4, 0));
    // Every row has a value of its own, used for alpha too, so a misplaced row or a skipped
    // multiplication shows: row 39 holds 195 and decodes to 195 * 195 / 255 = 149.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].assign(rows[i].size(), static_cast<std::uint8_t>(i * 5));
    const std::string files[] = {encodePng({}, rows, 40), encodePng({.compressionLevel = 0}, rows, 40),
                                 encodeJpeg(JCS_RGB, {200, 100, 50}, 40, 24)};
    for (const auto& bytes : files) {
        writeFileAtomically(folder.path() + "picture", bytes);
        EXPECT_EQ(decodeImageFile(folder.path() + "picture").rgba, decodeImage(bytes).rgba) << bytes.size();
        // The header survives the cut, so the decoder has to notice the missing rows; libjpeg by
        // itself only warns of an early end and fills in the rest.
        writeFileAtomically(folder.path() + "picture", bytes.substr(0, bytes.size() / 2));
        EXPECT_THROW(decodeImageFile(folder.path() + "picture"), Error) << bytes.size() << " cut in half";
    }
    EXPECT_THROW(decodeImageFile(folder.path() + "missing"), Error);
}

TEST(Image, AFileIsMeasuredAsItsBytesAreAndACutOneThrows) {
    const TemporaryFolder folder;
    const std::string png = encodePng({}, std::vector<Bytes>(30, Bytes(50 * 4, 9)), 50);
    // Bytes after a PNG's end must not change its measure.
    const std::string files[] = {png, png + "more after its end", encodeJpeg(JCS_RGB, {1, 2, 3}, 40, 24)};
    for (const auto& bytes : files) {
        writeFileAtomically(folder.path() + "picture", bytes);
        EXPECT_EQ(measureImageFile(folder.path() + "picture"), measureImage(bytes)) << bytes.size();
    }
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 of the chunk
    // before it. The size in the header is still readable, yet measuring has to fail.
    writeFileAtomically(folder.path() + "picture", png.substr(0, png.size() - 20));
    EXPECT_THROW(measureImageFile(folder.path() + "picture"), Error);
    EXPECT_THROW(measureImageFile(folder.path() + "missing"), Error);
}

TEST(Image, ASavedPngReadsBackAsTheSamePixels) {
    const TemporaryFolder folder;
    // Alpha is 255 throughout, so multiplying on decoding changes nothing and the bytes can be
    // compared exactly.
    const Pixels pixels{2, 2, {1, 2, 3, 255, 40, 50, 60, 255, 7, 8, 9, 255, 0, 0, 0, 255}};
    // The folder "shot" does not exist yet; saving has to make it.
    savePng(pixels, folder.path() + "shot/square.png");
    const Pixels read = decodeImage(readFile(folder.path() + "shot/square.png").value_or(""));
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.rgba, pixels.rgba);
    // Here a file stands where a folder would be needed, so the save cannot succeed.
    EXPECT_THROW(savePng(pixels, folder.path() + "shot/square.png/inside.png"), Error);
}

}  // namespace
}  // namespace pf
