#include "platform/render/texture.h"

#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/sprite_frame.h"

namespace pf {

SpriteFrame SpriteFrame::part(const Rect& rect) const {
    const Vec2 perPoint(uv.width / size.width, uv.height / size.height);
    return {texture,
            {uv.x + rect.x * perPoint.x, uv.y + rect.y * perPoint.y, rect.width * perPoint.x, rect.height * perPoint.y},
            rect.size()};
}

Texture::Texture(std::string name, std::string encoded)
    : _name(std::move(name)), _encoded(std::move(encoded)), _size(measureImage(_encoded)) {}

Texture::Texture(int width, int height) : _size(width, height), _page(static_cast<size_t>(width) * height) {}

std::shared_ptr<Texture> Texture::fromFile(std::string name, const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) throw Error("missing file: " + name);
    auto texture = std::make_shared<Texture>(std::move(name), std::move(*bytes));
    texture->_encoded.clear();
    texture->_encoded.shrink_to_fit();
    texture->_path = path;
    return texture;
}

Texture::~Texture() = default;

Rect Texture::uvOf(const Rect& pixels) const {
    return {pixels.x / _size.width, (pixels.y + pixels.height) / _size.height, pixels.width / _size.width,
            -pixels.height / _size.height};
}

void Texture::paint(int x, int y, int width, std::span<const std::uint8_t> coverage) {
    const int height = static_cast<int>(coverage.size()) / width;
    const std::uint8_t* source = coverage.data();
    for (int row = y; row < y + height; ++row) {
        std::copy_n(source, width, &_page[row * static_cast<size_t>(_size.width) + x]);
        source += width;
    }
    _changedFromRow = _changedToRow > 0 ? std::min(_changedFromRow, y) : y;
    _changedToRow = std::max(_changedToRow, y + height);
}

std::string Texture::encodedPixels() {
    if (_path.empty()) return std::exchange(_encoded, {});
    auto bytes = readFile(std::exchange(_path, {}));
    if (!bytes) throw Error("the file has gone");
    if (measureImage(*bytes) != _size) throw Error("the file has changed since it was loaded");
    return std::move(*bytes);
}

const GpuTexture& Texture::upload(Gpu& gpu) {
    const int width = static_cast<int>(_size.width);
    if (!_uploaded && _page.empty()) {
        Pixels pixels{1, 1, {0, 0, 0, 0}};
        guarded(_name, [&] { pixels = decodeImage(encodedPixels()); });
        gpu.noteDecoded();
        _uploaded = gpu.makeTexture(PixelFormat::Rgba, pixels.width, pixels.height, pixels.rgba.data());
    } else if (!_uploaded) {
        _uploaded = gpu.makeTexture(PixelFormat::Coverage, width, static_cast<int>(_size.height), _page.data());
    } else if (_changedToRow > 0) {
        _uploaded->replaceRows(_changedFromRow, _changedToRow - _changedFromRow, &_page[_changedFromRow * width]);
    }
    _changedToRow = 0;
    return *_uploaded;
}

}  // namespace pf
