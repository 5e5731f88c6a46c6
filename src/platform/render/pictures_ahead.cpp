#include "platform/render/pictures_ahead.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/io/file_system.h"
#include "platform/render/texture.h"

namespace pf {
namespace {

/// A listed file larger than this, or no plain file, is left to be read when drawn.
constexpr std::uintmax_t MOST_BYTES = 32 << 20;

bool isPlainFileOfAPictureSize(const std::string& path) {
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    return !failed && size <= MOST_BYTES;
}

std::vector<std::string> readList(const std::string& listFile) {
    std::vector<std::string> names;
    std::istringstream lines(readFile(listFile).value_or(""));
    for (std::string name; std::getline(lines, name) && names.size() < PicturesAhead::MOST_FILES;) {
        if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

/// Null when the file is missing or does not decode: then it is decoded again when drawn, which reports the fault.
/// A file's bytes and their pixels.
struct FileRead {
    std::string bytes;
    Pixels pixels;
};

std::optional<FileRead> decodeFile(const std::string& path) {
    try {
        auto bytes = isPlainFileOfAPictureSize(path) ? readFile(path) : std::nullopt;
        if (!bytes) return std::nullopt;
        measureImage(*bytes);  // Refuses what is too large to decode.
        Pixels pixels = decodeImage(*bytes);
        return FileRead{std::move(*bytes), std::move(pixels)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// What a draw of the picture needs besides its size, made here rather than in the frame that first shows it.
DecodedPicture prepared(Pixels pixels, DecodedFor place) {
    DecodedPicture picture{std::move(pixels)};
    Pixels& decoded = picture.pixels;
    if (place == DecodedFor::ItsOwnTexture) {
        picture.rows = coverageOfRows(decoded.rgba, decoded.width, decoded.height);
    } else {
        picture.bordered = BorderedPixels::of(decoded.rgba, decoded.width, decoded.height);
        std::vector<std::uint8_t>().swap(decoded.rgba);  // Assigning `{}` would keep its memory.
    }
    return picture;
}

/// Repeats the edges of the rows inside the border around them, as `BorderedPixels` holds them.
void repeatEdges(BorderedPixels& picture) {
    const size_t row = (static_cast<size_t>(picture.width) + 2) * 4;
    std::uint8_t* const rows = picture.rgba.get();
    for (int y = 1; y <= picture.height; ++y) {
        std::uint8_t* start = rows + y * row;
        std::memcpy(start, start + 4, 4);
        std::memcpy(start + row - 4, start + row - 8, 4);
    }
    std::memcpy(rows, rows + row, row);
    std::memcpy(rows + (picture.height + 1) * row, rows + picture.height * row, row);
}

/// A picture for a page, decoded straight into its bordered rows: no copy of it is made.
DecodedPicture decodedBordered(const std::string& path) {
    DecodedPicture picture;
    BorderedPixels& bordered = picture.bordered.emplace();
    decodeImageFile(path, [&](int width, int height) {
        const size_t row = (static_cast<size_t>(width) + 2) * 4;
        bordered = {width, height, std::make_unique_for_overwrite<std::uint8_t[]>(row * (height + 2))};
        picture.pixels = {width, height};
        return RowPlace{bordered.rgba.get() + row + 4, row};
    });
    repeatEdges(bordered);
    return picture;
}

std::string writeList(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += name + "\n";
    return text;
}

}  // namespace

DecodedFor placeFor(Size size) {
    const bool tooLarge = size.width > Atlas::LARGEST_SIDE || size.height > Atlas::LARGEST_SIDE;
    return tooLarge ? DecodedFor::ItsOwnTexture : DecodedFor::APage;
}

std::future<std::optional<DecodedPicture>> decodeOnWorker(const std::string& path, DecodedFor place) {
    return std::async(std::launch::async, [path, place]() -> std::optional<DecodedPicture> {
        std::optional<DecodedPicture> decoded;
        try {
            if (isPlainFileOfAPictureSize(path)) {
                decoded = place == DecodedFor::APage ? decodedBordered(path) : prepared(decodeImageFile(path), place);
            }
        } catch (const std::exception&) {
            // Decoded again when drawn, which reports the fault.
        }
        SDL_TLSCleanup();
        return decoded;
    });
}

PicturesAhead::PicturesAhead(std::string listFile, FileSystem files)
    : _listFile(std::move(listFile)), _listed(readList(_listFile)) {
    for (const auto& name : _listed) {
        _decoding.emplace(
            name, std::async(std::launch::async, [name, files] {
                const auto path = files.find(name);
                auto decoded = path ? decodeFile(*path) : std::nullopt;
                SDL_TLSCleanup();  // What a fault left in SDL's error message for this thread.
                if (!decoded) return std::optional<Decoded>();
                const Pixels& pixels = decoded->pixels;
                const auto place = placeFor(Size(pixels.width, pixels.height));
                return std::optional<Decoded>({std::move(decoded->bytes), prepared(std::move(decoded->pixels), place)});
            }));
    }
}

PicturesAhead::~PicturesAhead() = default;

std::optional<DecodedPicture> PicturesAhead::take(const std::string& name, std::string_view bytes) {
    const auto found = _decoding.find(name);
    if (found == _decoding.end()) return std::nullopt;
    auto decoded = found->second.get();
    _decoding.erase(found);
    if (!decoded || decoded->bytes != bytes) return std::nullopt;
    return std::move(decoded->picture);
}

void PicturesAhead::rememberFirstFrame(std::vector<std::string> names) {
    if (std::exchange(_remembered, true)) return;
    _decoding.clear();
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() > MOST_FILES) names.resize(MOST_FILES);
    auto listed = _listed;
    std::ranges::sort(listed);
    if (names != listed) writeFileAtomically(_listFile, writeList(names));
}

PicturesMadeAhead::PicturesMadeAhead(std::vector<FramePtr> pictures) : _pictures(std::move(pictures)) {
    std::erase_if(_pictures, [](const FramePtr& picture) { return !picture || !picture->texture; });
    for (const FramePtr& picture : _pictures) picture->texture->keepUntilDrawn();
}

PicturesMadeAhead::~PicturesMadeAhead() = default;

bool PicturesMadeAhead::makeNext(Gpu& gpu) {
    bool decoded = true;
    for (const FramePtr& picture : _pictures) decoded = picture->texture->decodeAhead() && decoded;
    // One band a frame in all, of the first picture decoded that is not yet written.
    for (const FramePtr& picture : _pictures) {
        Texture& texture = *picture->texture;
        if (texture.decodeAhead() && !texture.writeAhead(gpu, PIXELS_A_FRAME)) return false;
    }
    return decoded;
}

}  // namespace pf
