// Pixels for the GPU, which reach it only when they are first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

class Gpu;
class GpuTexture;

class Texture {
public:
    /// From PNG or JPEG bytes; throws when they are plainly broken.
    Texture(std::string name, std::string encoded);
    /// A clear page to `paint` on.
    Texture(int width, int height);
    ~Texture();

    /// In pixels.
    Size size() const { return _size; }
    /// The `SpriteFrame::uv` of a pixel rectangle that is counted from the top left.
    Rect uvOf(const Rect& pixels) const;

    /// Writes white with the given rows of alpha values, which must fit, at a pixel counted from the top left.
    void paint(int x, int y, int width, std::span<const std::uint8_t> coverage);

    /// Uploads what is new. Pixels that turn out broken are reported once and drawn clear.
    const GpuTexture& upload(Gpu& gpu);

private:
    std::string _name;
    std::string _encoded;
    Size _size;
    std::vector<std::uint8_t> _page;  ///< Brightness and alpha.
    int _changedFromRow = 0;
    int _changedToRow = 0;
    std::unique_ptr<GpuTexture> _uploaded;
};

}  // namespace pf
