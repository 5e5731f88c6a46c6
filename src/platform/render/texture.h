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
    /// From the PNG or JPEG file at a full path, which is read again when the texture is first drawn: a sheet that
    /// waits to be drawn holds no bytes. Throws when the file is missing or plainly broken.
    static std::shared_ptr<Texture> fromFile(std::string name, const std::string& path);
    /// A clear page to `paint` on.
    Texture(int width, int height);
    ~Texture();

    /// In pixels.
    Size size() const { return _size; }
    /// The `SpriteFrame::uv` of a pixel rectangle that is counted from the top left.
    Rect uvOf(const Rect& pixels) const;

    /// Writes white with the given rows of alpha values, which must fit, at a pixel counted from the top left.
    void paint(int x, int y, int width, std::span<const std::uint8_t> coverage);

    /// Painted pages hold only coverage.
    bool isCoverage() const { return !_page.empty(); }

    /// Uploads what is new. Pixels that turn out broken are reported once and drawn clear.
    const GpuTexture& upload(Gpu& gpu);

private:
    /// Hands over the bytes, reading them again if they were not kept.
    std::string encodedPixels();

    std::string _name;
    std::string _encoded;
    std::string _path;  ///< Where the bytes are read again, if they were not kept.
    Size _size;
    std::vector<std::uint8_t> _page;  ///< Coverage, drawn as white.
    int _changedFromRow = 0;
    int _changedToRow = 0;
    std::unique_ptr<GpuTexture> _uploaded;
};

}  // namespace pf
