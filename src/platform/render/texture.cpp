#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <utility>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/pictures_ahead.h"
#include "platform/render/sprite_frame.h"

namespace pf {

SpriteFrame SpriteFrame::part(const Rect& rect) const {
    const Vec2 perPoint(uv.width / size.width, uv.height / size.height);
    SpriteFrame part{
        texture,
        {uv.x + rect.x * perPoint.x, uv.y + rect.y * perPoint.y, rect.width * perPoint.x, rect.height * perPoint.y},
        rect.size()};
    if (ink) {
        const Rect inPart = ink->intersection(rect);
        part.ink = Rect(inPart.origin() - rect.origin(), inPart.size());
    }
    return part;
}

Texture::Texture(std::string name, std::string encoded)
    : _name(std::move(name)), _encoded(std::move(encoded)), _size(measureImage(_encoded)) {}

Texture::Texture(std::string name, Size size) : _name(std::move(name)), _size(size) {}

Texture::Texture(int width, int height) : _size(width, height), _page(static_cast<size_t>(width) * height) {}

Texture::Texture(std::string name, Pixels made)
    : _name(std::move(name)), _made(std::move(made.rgba)), _size(made.width, made.height) {}

std::shared_ptr<Texture> Texture::fromFile(std::string name, const std::string& path, PicturesAhead* ahead,
                                           std::optional<Size> size) {
    if (!ahead || !ahead->has(name)) {
        // Only measured: a sheet stored uncompressed is megabytes, which its first draw reads again anyway.
        if (!std::filesystem::is_regular_file(path)) throw Error("missing file: " + name);
        auto texture = std::shared_ptr<Texture>(new Texture(std::move(name), size ? *size : measureImageFile(path)));
        texture->_path = path;
        return texture;
    }
    auto bytes = readFile(path);
    if (!bytes) throw Error("missing file: " + name);
    auto texture = std::make_shared<Texture>(std::move(name), std::move(*bytes));
    if (auto picture = ahead->take(texture->_name, texture->_encoded)) {
        // Taken as a worker's decoding that is done, bordered or with its rows read as its place needs.
        std::promise<std::optional<DecodedPicture>> done;
        done.set_value(std::move(picture));
        texture->_decoding = done.get_future();
    }
    texture->_encoded.clear();
    texture->_encoded.shrink_to_fit();
    texture->_path = path;
    return texture;
}

Texture::~Texture() {
    if (_shared) _shared->release(_size);
    forgetPlaceLeft();
}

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
    const bool changed = _changedToRow > 0;
    _changedFromRow = changed ? std::min(_changedFromRow, y) : y;
    _changedToRow = std::max(_changedToRow, y + height);
    _changedFromColumn = changed ? std::min(_changedFromColumn, x) : x;
    _changedToColumn = changed ? std::max(_changedToColumn, x + width) : x + width;
    _paintedToRow = std::max(_paintedToRow, y + height);
}

std::vector<std::uint8_t> Texture::takePainting() {
    std::vector<std::uint8_t> painted(_page.size());
    std::swap(painted, _page);
    // What it held below the rows painted next is sampled by nothing: only those rows go up.
    _paintedToRow = 0;
    _changedToRow = 0;
    _coverageUploadedToRow = 0;
    return painted;
}

std::string Texture::encodedPixels() {
    if (_path.empty()) return std::exchange(_encoded, {});
    auto bytes = readFile(_path);
    if (!bytes) throw Error("the file has gone");
    if (measureImage(*bytes) != _size) throw Error("the file has changed since it was loaded");
    return std::move(*bytes);
}

void Texture::findPlace(Atlas& atlas, const AtlasPage* besides) {
    if (std::exchange(_placeFound, true)) return;
    _shared = atlas.place(_size, besides);
}

void Texture::noteDrawn(std::int64_t frame) {
    _lastDrawn = frame;
    _keptUntilDrawn = false;
    if (_shared) _shared->page->noteDrawn(frame);
}

namespace {
std::atomic<bool> decodesAtOnce = false;

/// Frees the pixels' memory: assigning `{}` would only empty them and keep it, a whole picture's worth, for as long as
/// the texture lives.
void giveBack(std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t>().swap(pixels);
}
}  // namespace

void Texture::decodeAheadAtOnce(bool atOnce) {
    decodesAtOnce = atOnce;
}

bool Texture::decodesAheadAtOnce() {
    return decodesAtOnce;
}

bool Texture::decodeAhead() {
    // A picture too large for a page of the atlas keeps a texture of its own, whose draws need its rows' coverage.
    if (decodesWhenDrawn()) {
        _decoding = decodeOnWorker(_path, isTooLargeForTheAtlas() ? DecodedFor::ItsOwnTexture : DecodedFor::APage);
    }
    if (!_decoding.valid()) return true;
    if (decodesAtOnce) _decoding.wait();
    return _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::releasePixels() {
    if (_keptUntilDrawn) return false;
    _decoding = {};             // What a worker decoded for a draw that has not come.
    if (!_unwritten.empty()) {  // and what was being written ahead of it
        giveBack(_unwritten);
        _writtenToRow = 0;
        _uploaded.reset();
        _placeFound = false;
    }
    // Pixels made in memory are kept, and written again when next drawn: a hidden name held a left page of 16 MiB.
    if (_path.empty() && _page.empty() && _made.empty()) return false;
    // A place that a move found, which no draw has written since, goes as well: it kept its page alive.
    if (!_uploadedOnce && !_shared) return false;
    // A painted page keeps its coverage: all of it that was painted goes up again.
    if (_paintedToRow > 0) {
        _changedFromRow = 0;
        _changedToRow = _paintedToRow;
        _changedFromColumn = 0;
        _changedToColumn = static_cast<int>(_size.width);
    }
    if (_shared) _shared->release(_size);
    _shared.reset();
    forgetPlaceLeft();
    _uploaded.reset();
    _placeFound = false;
    _uploadedOnce = false;
    return true;
}

bool Texture::moveWhenNextDrawn(std::optional<Atlas::Place> to) {
    if (!_shared || !_uploadedOnce) {
        if (to) to->release(_size);
        return false;
    }
    forgetPlaceLeft();
    _shared->page->retire();
    _left = std::exchange(_shared, std::move(to));
    _placeFound = _shared.has_value();
    _uploadedOnce = false;
    return true;
}

void Texture::forgetPlaceLeft() {
    if (_left) _left->release(_size);
    _left.reset();
}

bool Texture::copyFromPlaceLeft(Gpu& gpu) {
    if (!_left) return false;
    _shared->page->copyPicture(gpu, *_left->page, _left->at, _shared->at, _size);
    forgetPlaceLeft();
    return true;
}

bool Texture::isTooLargeForTheAtlas() const {
    return placeFor(_size) == DecodedFor::ItsOwnTexture;
}

bool Texture::isReadyAhead() const {
    if (decodesWhenDrawn()) return false;
    if (_decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    return isWrittenAhead();
}

bool Texture::isWrittenAhead() const {
    return _uploadedOnce || !isTooLargeForTheAtlas() || !_page.empty() || (_path.empty() && !_uploaded);
}

bool Texture::writeAhead(Gpu& gpu, int pixels) {
    if (isWrittenAhead()) return true;
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    if (!_uploaded) {
        if (!decodeAhead()) return false;
        _unwritten = decodedPixels(gpu);
        _rows = _rowsAhead ? *_rowsAhead : coverageOfRows(_unwritten, width, height);
        _rowsAhead.reset();
        _placeFound = true;  // As a picture of this size is given no place.
        _uploaded = gpu.makeTexture(PixelFormat::Rgba, width, height, nullptr);
    }
    writeBand(decodesAtOnce ? height : std::max(1, pixels / width));
    return _uploadedOnce;
}

void Texture::writeBand(int rowCount) {
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    const int rows = std::min(rowCount, height - _writtenToRow);
    _uploaded->replaceRows(_writtenToRow, rows, &_unwritten[static_cast<size_t>(_writtenToRow) * width * 4]);
    _writtenToRow += rows;
    if (_writtenToRow < height) return;
    giveBack(_unwritten);
    _writtenToRow = 0;
    _uploadedOnce = true;
}

Rect Texture::uvInTexture(const Rect& uv) const {
    if (!_shared) return uv;
    constexpr double SIDE = AtlasPage::SIDE;
    const double rows = _shared->page->rows();
    return {(_shared->at.x + uv.x * _size.width) / SIDE, (_shared->at.y + uv.y * _size.height) / rows,
            uv.width * _size.width / SIDE, uv.height * _size.height / rows};
}

std::optional<BorderedPixels> Texture::takeDecoding() {
    if (!_decoding.valid()) return std::nullopt;
    auto decoded = _decoding.get();
    if (!decoded) return std::nullopt;
    if (decoded->bordered) return std::move(decoded->bordered);
    _decodedAhead = std::move(decoded->pixels);
    _rowsAhead = decoded->rows;
    return std::nullopt;
}

void Texture::writeDecodedTo(AtlasPage& page, Gpu& gpu) {
    // A worker reads the file as it is then, as a decode here would: of another size, it is decoded here, which
    // reports the change.
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    if (const auto bordered = takeDecoding(); bordered && Size(bordered->width, bordered->height) == _size) {
        gpu.noteDecoded();
        const std::size_t bytes = static_cast<std::size_t>(width + 2) * (height + 2) * 4;
        const std::span inside =
            std::span(bordered->rgba.get(), bytes).subspan(static_cast<std::size_t>(width + 3) * 4);
        _opaqueBlocks = OpaqueBlocks(inside, width, height, width + 2);
        page.write(gpu, _shared->at, *bordered);
        return;
    }
    auto rgba = decodedPixels(gpu);
    _opaqueBlocks = OpaqueBlocks(rgba, width, height, width);
    page.write(gpu, _shared->at, width, height, rgba);
}

std::vector<std::uint8_t> Texture::decodedPixels(Gpu& gpu) {
    if (!_made.empty()) return _made;
    Pixels pixels;
    takeDecoding();  // Pixels bordered for a page are of no use to a texture of its own: they are decoded again.
    if (_decodedAhead) {
        pixels = std::move(*std::exchange(_decodedAhead, std::nullopt));
        // A worker reads the file as it is then, as a decode here would, and is held to the same size.
        if (Size(pixels.width, pixels.height) != _size) {
            _rowsAhead.reset();
            guarded(_name, [] { throw Error("the file has changed since it was loaded"); });
        }
    } else {
        guarded(_name, [&] { pixels = decodeImage(encodedPixels()); });
    }
    gpu.noteDecoded();
    if (Size(pixels.width, pixels.height) != _size) {
        pixels.rgba.assign(static_cast<size_t>(_size.width) * static_cast<size_t>(_size.height) * 4, 0);
    }
    return std::move(pixels.rgba);
}

void Texture::uploadCoverageRows(AtlasPage& page, Gpu& gpu) {
    // The painted rows, and below them the empty margin of the lowest pictures and the row that a linear sample at
    // its outer edge reads: what lies further down is neither shown nor sampled until it is painted. Rows passed over
    // since the last upload go too, whole.
    constexpr int ROWS_READ_BELOW = 2;
    const int width = static_cast<int>(_size.width), height = static_cast<int>(_size.height);
    const int uploaded = _coverageUploadedToRow;
    // Of rows already there, only the columns painted since: the calls that draw the glyphs beside them, which the
    // frame cache may hold back, draw the same pixels after the write.
    if (_changedToRow > 0 && _changedFromRow < uploaded) {
        const Rect painted{static_cast<double>(_changedFromColumn), static_cast<double>(_changedFromRow),
                           static_cast<double>(_changedToColumn - _changedFromColumn),
                           static_cast<double>(std::min(_changedToRow, uploaded) - _changedFromRow)};
        page.writeCoverage(gpu, _shared->at, width, height, painted, _page);
    }
    const int to = std::max(std::min(_changedToRow + ROWS_READ_BELOW, height), uploaded);
    if (to > uploaded) {
        const Rect below{0, static_cast<double>(uploaded), static_cast<double>(width),
                         static_cast<double>(to - uploaded)};
        page.writeCoverage(gpu, _shared->at, width, height, below, _page);
    }
    _coverageUploadedToRow = to;
}

GpuTexture& Texture::upload(Gpu& gpu) {
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    if (_shared) {
        AtlasPage& page = *_shared->page;
        if (!std::exchange(_uploadedOnce, true)) {
            if (copyFromPlaceLeft(gpu)) {
                if (_changedToRow > 0) uploadCoverageRows(page, gpu);
            } else if (_page.empty()) {
                writeDecodedTo(page, gpu);
            } else {
                _coverageUploadedToRow = 0;
                uploadCoverageRows(page, gpu);
            }
        } else if (_changedToRow > 0) {
            uploadCoverageRows(page, gpu);
        }
        _changedToRow = 0;
        return page.texture(gpu);
    }
    forgetPlaceLeft();
    if (!_uploaded && _page.empty()) {
        const auto rgba = decodedPixels(gpu);
        _rows = _rowsAhead ? *_rowsAhead : coverageOfRows(rgba, width, height);
        _rowsAhead.reset();
        _uploaded = gpu.makeTexture(PixelFormat::Rgba, width, height, rgba.data());
    } else if (!_unwritten.empty()) {
        writeBand(height);
    } else if (!_uploaded) {
        _uploaded = gpu.makeTexture(PixelFormat::Coverage, width, height, _page.data());
    } else if (_changedToRow > 0) {
        _uploaded->replaceRows(_changedFromRow, _changedToRow - _changedFromRow, &_page[_changedFromRow * width]);
    }
    _uploadedOnce = true;
    _changedToRow = 0;
    return *_uploaded;
}

}  // namespace pf
