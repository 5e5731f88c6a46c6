#include "platform/render/image.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <memory>

#include "platform/io/file_system.h"

namespace pf {
namespace {

using testing::ElementsAreArray;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Encodes a picture of one row in the given layout, as a studio's tool might have saved it.
std::string encodeRow(Uint32 format, const std::vector<std::uint8_t>& bytes, int width) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, format), SDL_FreeSurface);
    if (format == SDL_PIXELFORMAT_INDEX8) {
        const SDL_Color colours[] = {{10, 20, 30, 255}, {200, 100, 50, 128}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    }
    std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(surface->pixels));
    const TemporaryFolder folder;
    const std::string file = folder.path() + "row.png";
    EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << SDL_GetError();
    return readFile(file).value_or("");
}

TEST(Image, ColoursComeMultipliedByAlphaRoundedDownAndOpaquePicturesGetFullAlpha) {
    const struct {
        Uint32 format;
        std::vector<std::uint8_t> stored;
        int width;
        std::vector<std::uint8_t> decoded;
    } cases[] = {
        {SDL_PIXELFORMAT_RGBA32,
         {200, 100, 50, 128, 255, 255, 255, 0, 7, 8, 9, 255},
         3,
         {100, 50, 25, 128, 0, 0, 0, 0, 7, 8, 9, 255}},
        {SDL_PIXELFORMAT_RGB24, {200, 100, 50, 1, 2, 3}, 2, {200, 100, 50, 255, 1, 2, 3, 255}},
        {SDL_PIXELFORMAT_INDEX8, {1, 0}, 2, {100, 50, 25, 128, 10, 20, 30, 255}},
    };
    for (const auto& [format, stored, width, decoded] : cases) {
        const Pixels pixels = decodeImage(encodeRow(format, stored, width));
        EXPECT_EQ(pixels.width, width);
        EXPECT_EQ(pixels.height, 1);
        EXPECT_THAT(pixels.rgba, ElementsAreArray(decoded)) << SDL_GetPixelFormatName(format);
    }
}

}  // namespace
}  // namespace pf
