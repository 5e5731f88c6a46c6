#include "platform/render/pictures_ahead.h"

#include <SDL_thread.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/io/file_system.h"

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
std::optional<PicturesAhead::Decoded> decodeFile(const std::string& path) {
    try {
        auto bytes = isPlainFileOfAPictureSize(path) ? readFile(path) : std::nullopt;
        if (!bytes) return std::nullopt;
        measureImage(*bytes);  // Refuses what is too large to decode.
        Pixels pixels = decodeImage(*bytes);
        return PicturesAhead::Decoded{std::move(*bytes), std::move(pixels)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string writeList(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += name + "\n";
    return text;
}

}  // namespace

std::future<std::optional<DecodedPicture>> decodeOnWorker(const std::string& path, DecodedFor place) {
    return std::async(std::launch::async, [path, place]() -> std::optional<DecodedPicture> {
        auto decoded = decodeFile(path);
        SDL_TLSCleanup();
        if (!decoded) return std::nullopt;
        DecodedPicture picture{std::move(decoded->pixels)};
        Pixels& pixels = picture.pixels;
        if (place == DecodedFor::ItsOwnTexture) {
            picture.rows = coverageOfRows(pixels.rgba, pixels.width, pixels.height);
        } else {
            picture.bordered = BorderedPixels::of(pixels.rgba, pixels.width, pixels.height);
            pixels.rgba = {};
        }
        return picture;
    });
}

PicturesAhead::PicturesAhead(std::string listFile, FileSystem files)
    : _listFile(std::move(listFile)), _listed(readList(_listFile)) {
    for (const auto& name : _listed) {
        _decoding.emplace(name, std::async(std::launch::async, [name, files] {
                              const auto path = files.find(name);
                              auto decoded = path ? decodeFile(*path) : std::nullopt;
                              SDL_TLSCleanup();  // What a fault left in SDL's error message for this thread.
                              return decoded;
                          }));
    }
}

PicturesAhead::~PicturesAhead() = default;

std::optional<Pixels> PicturesAhead::take(const std::string& name, std::string_view bytes) {
    const auto found = _decoding.find(name);
    if (found == _decoding.end()) return std::nullopt;
    auto decoded = found->second.get();
    _decoding.erase(found);
    if (!decoded || decoded->bytes != bytes) return std::nullopt;
    return std::move(decoded->pixels);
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

}  // namespace pf
