#include "platform/render/pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/free_memory.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/pictures_ahead.h"
#include "platform/render/sheet_file.h"
#include "platform/render/texture.h"

namespace pf {
namespace {

/// A page whose shown pictures fill less than this gives up all its pictures at a purge, unless it is the fullest.
constexpr double SCATTERED_PAGE = 0.25;
/// How much of a page the pictures placed afresh may be counted on to fill.
constexpr double FULL_PAGE = 0.75;
/// How much more or less of a page the shown pictures must take before they are placed afresh again for fewer pages
/// in as many, once that left them in as many: about what a figure's sheets or a screen's few pictures take.
constexpr double CHANGE_TO_PLACE_AFRESH_AGAIN = 0.05;

constexpr char SHEET_INDEX[] = "sheet_index.txt";

double shareOfPage(const Texture& texture) {
    return texture.size().width * texture.size().height / (static_cast<double>(AtlasPage::SIDE) * AtlasPage::SIDE);
}

}  // namespace

std::shared_ptr<Texture> Pictures::readTexture(const std::string& name) {
    // A picture of the writable folder is decoded whole once: one cut after its header would otherwise be found
    // broken only at its first draw, and drawn blank, while the pack's copy stood unused.
    return loadFirstSound(_files, name, [&](const std::string& path) {
        if (path.starts_with(_files.writablePath())) (void)decodeImage(readWhole(path));
        return Texture::fromFile(name, path, _ahead.get());
    });
}

Pictures::Pictures(const FileSystem& files) : _files(files) {}

Pictures::~Pictures() = default;

void Pictures::decodeAheadWith(std::shared_ptr<PicturesAhead> ahead) {
    _ahead = std::move(ahead);
}

FramePtr Pictures::get(std::string_view name) {
    FramePtr frame = find(name);
    if (!frame && !_files.exists(name)) report("missing picture: " + std::string(name));
    return frame;
}

FramePtr Pictures::find(std::string_view name) {
    if (FramePtr frame = cached(name)) return frame;
    if (const auto* entry = indexedSheetOf(name); entry && loadIndexedSheet(*entry, name)) {
        if (FramePtr frame = cached(name)) return frame;
    }
    if (!_files.exists(name)) return nullptr;
    // A kept picture that the cache forgot while only the parts cut out of it held it, as a skeleton's bones do.
    if (const auto kept = std::ranges::find(_kept, name, &Texture::name); kept != _kept.end()) {
        return addTexture(std::string(name), *kept);
    }
    std::shared_ptr<Texture> texture;
    const bool loaded = guarded(name, [&] { texture = readTexture(std::string(name)); });
    if (!loaded) return nullptr;
    keepTrackOfLooseFile(texture);
    return addTexture(std::string(name), texture);
}

void Pictures::keepTrackOfLooseFile(const std::shared_ptr<Texture>& texture) {
    // A texture that is gone keeps its memory while a weak pointer names it. The first frame drawn after a purge also
    // prunes the list, but a run that draws nothing never reaches one: it is pruned whenever it would grow.
    if (_looseFiles.size() == _looseFiles.capacity()) {
        std::erase_if(_looseFiles, [](const auto& loose) { return loose.expired(); });
    }
    _looseFiles.push_back(texture);
}

FramePtr Pictures::cached(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

FramePtr Pictures::addFromBytes(const std::string& name, std::string bytes) {
    std::shared_ptr<Texture> texture;
    if (!guarded(name, [&] { texture = std::make_shared<Texture>(name, std::move(bytes)); })) return nullptr;
    return addTexture(name, texture);
}

FramePtr Pictures::addTexture(const std::string& name, const std::shared_ptr<Texture>& texture) {
    return _frames[name] = std::make_shared<SpriteFrame>(SpriteFrame{texture, {0, 1, 1, -1}, texture->size()});
}

SheetIndex Pictures::readSheetIndex() {
    if (!_files.exists(SHEET_INDEX)) return {};
    SheetIndex index;
    const bool whole = guarded(SHEET_INDEX, [&] {
        index = loadFirstSound(_files, SHEET_INDEX, [&](const std::string& path) {
            SheetIndex parsed = SheetIndex::parse(readWhole(path));
            _indexFolder = path.substr(0, path.size() - std::string_view(SHEET_INDEX).size());
            return parsed;
        });
    });
    // An index refused with no other copy still serves the lines it holds.
    return whole ? std::move(index) : SheetIndex::parse(_files.read(SHEET_INDEX).value_or(""), true);
}

const SheetIndex::Entry* Pictures::indexedSheetOf(std::string_view frameName) {
    if (!_index) _index = readSheetIndex();
    return _index->find(frameName);
}

bool Pictures::loadIndexedSheet(const SheetIndex::Entry& entry, std::string_view frameName) {
    // A sheet loaded before may still hold its picture, which its frames then take again.
    if (!entry.frame || _sheets.contains(entry.sheet)) return loadSheet(entry.sheet);
    // The index describes the files of its own folder: a sheet or a picture found elsewhere, as in the writable
    // folder, is read.
    const std::string pictureFile = SheetIndex::pictureOf(entry.sheet);
    const auto besideTheIndex = [&](const std::string& name) {
        const auto path = _files.find(name);
        return !_indexFolder.empty() && path == _indexFolder + name;
    };
    if (!besideTheIndex(entry.sheet) || !besideTheIndex(pictureFile) || (_ahead && _ahead->has(pictureFile))) {
        return loadSheet(entry.sheet);
    }
    const std::string picturePath = _indexFolder + pictureFile;
    return guarded(entry.sheet, [&] {
        const auto texture = Texture::fromFile(pictureFile, picturePath, nullptr, entry.pictureSize);
        const std::string textureFileName = pictureFile.substr(pictureFile.rfind('/') + 1);
        addSheet(entry.sheet, SheetFile{textureFileName, 1, {{std::string(frameName), *entry.frame}}}, texture);
    });
}

bool Pictures::loadSheet(std::string_view file) {
    if (const auto sheet = _sheets.find(file); sheet != _sheets.end() && sheet->second.complete) return true;
    return guarded(file, [&] { readSheet(std::string(file)); });
}

namespace {

/// The name of a frame that does not fit in a texture of that size, if any.
std::optional<std::string> frameOutside(const SheetFile& source, Size size) {
    const Rect bounds({}, size);
    for (const auto& frame : source.frames) {
        if (!bounds.contains({frame.pixels.right(), frame.pixels.top()})) return frame.name;
    }
    return std::nullopt;
}

}  // namespace

void Pictures::readSheet(const std::string& file) {
    // A sheet and its texture that disagree are refused together: either may be at fault, so whichever of them
    // came from the writable folder is set aside, and the pair is read again from the other search paths.
    while (true) {
        std::string sheetPath;
        const SheetFile source = loadFirstSound(_files, file, [&](const std::string& path) {
            SheetFile parsed = parseSheet(readWhole(path));
            sheetPath = path;
            return parsed;
        });
        const std::string textureFile = file.substr(0, file.rfind('/') + 1) + source.textureFileName;
        auto texture = _sheets.contains(file) ? _sheets[file].texture.lock() : nullptr;
        if (!texture) {
            texture = readTexture(textureFile);
        }
        const auto outside = frameOutside(source, texture->size());
        if (!outside) return addSheet(file, source, texture);
        const std::string why = "frame " + *outside + " lies outside the texture";
        const bool sheetSetAside = setAside(_files, file, sheetPath, why);
        const bool textureSetAside = setAside(_files, textureFile, texture->filePath(), why);
        if (!sheetSetAside && !textureSetAside) throw Error(why);
        if (textureSetAside) _sheets.erase(file);
    }
}

void Pictures::addSheet(const std::string& file, const SheetFile& source, const std::shared_ptr<Texture>& texture) {
    Sheet& sheet = _sheets[file] = {texture};
    for (const auto& frame : source.frames) {
        sheet.frameNames.push_back(frame.name);
        const Size size = frame.pixels.size() * (1 / source.scale);
        SpriteFrame picture{texture, texture->uvOf(frame.pixels), size, frame.insets};
        if (const auto& ink = frame.ink) {
            const Rect fromBelow(ink->x, frame.pixels.height - ink->top(), ink->width, ink->height);
            picture.ink = Rect(fromBelow.origin() * (1 / source.scale), fromBelow.size() * (1 / source.scale));
        }
        _frames.try_emplace(frame.name, std::make_shared<SpriteFrame>(std::move(picture)));
    }
}

std::vector<std::string> Pictures::frameNames(std::string_view sheetFile) const {
    const auto sheet = _sheets.find(sheetFile);
    return sheet == _sheets.end() ? std::vector<std::string>() : sheet->second.frameNames;
}

void Pictures::unloadSheet(std::string_view file) {
    for (const std::string& name : frameNames(file)) remove(name);
}

void Pictures::remove(std::string_view name) {
    const auto found = _frames.find(name);
    if (found == _frames.end() || _pinned.contains(name)) return;
    for (auto& [file, sheet] : _sheets) {
        if (sheet.texture.lock() == found->second->texture) sheet.complete = false;
    }
    _frames.erase(found);
}

void Pictures::trackPainted(const std::shared_ptr<Texture>& page) {
    std::erase_if(_painted, [](const auto& texture) { return texture.expired(); });
    _painted.push_back(page);
}

bool Pictures::pin(std::string_view name) {
    FramePtr frame = cached(name);
    if (frame) _pinned.insert_or_assign(std::string(name), frame);
    return frame != nullptr;
}

void Pictures::purgeUnused() {
    _kept = recentlyShown();
    const auto isKept = [&](const std::shared_ptr<Texture>& texture) {
        return std::ranges::find(_kept, texture) != _kept.end();
    };
    std::erase_if(_frames,
                  [&](const auto& entry) { return entry.second.use_count() == 1 && !isKept(entry.second->texture); });
    std::erase_if(_sheets, [](const auto& entry) { return entry.second.texture.expired(); });
    // A kept sheet keeps all its frames, so a screen shown again finds it whole without reading it.
    for (auto& [file, sheet] : _sheets) sheet.complete = sheet.complete && isKept(sheet.texture.lock());
    _releaseAfterFrame = true;
}

std::vector<std::shared_ptr<Texture>> Pictures::recentlyShown() const {
    std::vector<std::shared_ptr<Texture>> recent;
    const auto add = [&](const std::shared_ptr<Texture>& texture) {
        if (!texture || !(texture->isAlone() || texture->page()) || texture->filePath().empty()) return;
        if (texture->needsUpload() || _lastFrame - texture->lastDrawnItself() > KEPT_FRAMES) return;
        if (std::ranges::find(recent, texture) == recent.end()) recent.push_back(texture);
    };
    for (const auto& [name, picture] : _frames) add(picture->texture);
    for (const auto& loose : _looseFiles) add(loose.lock());
    return recent;
}

void Pictures::keepTheLatestNotShownIn(std::int64_t frame) {
    std::erase_if(_kept, [&](const auto& texture) { return texture->lastDrawnItself() == frame; });
    std::ranges::stable_sort(_kept, std::greater{}, &Texture::lastDrawnItself);
    double bytes = 0;
    std::erase_if(_kept, [&](const std::shared_ptr<Texture>& texture) {
        if (!texture->isAlone()) return false;
        bytes += texture->size().width * texture->size().height * 4;
        return bytes > MOST_KEPT_BYTES;
    });
}

void Pictures::releaseKeptOfPagesThatGo(const std::set<const AtlasPage*>& shownPages) {
    _keptInHiddenPages.clear();
    std::erase_if(_kept, [&](const std::shared_ptr<Texture>& texture) {
        const AtlasPage* page = texture->page();
        if (!page || (shownPages.contains(page) && !page->isRetired())) return false;
        if (!page->isRetired()) {
            _keptInHiddenPages.push_back(texture);
            return false;
        }
        texture->releasePixels();
        return true;
    });
}

void Pictures::releaseKeptOfPagesStillHidden() {
    // A page drawn from again since the purge is one that shows something: what it keeps stays as in any such page.
    std::erase_if(_keptInHiddenPages, [&](const std::shared_ptr<Texture>& texture) {
        const AtlasPage* page = texture->page();
        if (!page || page->lastDrawn() > _judgedFrame) return true;
        if (_lastFrame - page->lastDrawn() < Gpu::KEPT_FRAMES) return false;
        texture->releasePixels();
        std::erase(_kept, texture);
        return true;
    });
}

bool Pictures::givesUpRoom(const Texture& texture, const AtlasPage* in) const {
    // Until the frame after a purge is judged, what it keeps includes what is shown; those that a frame has drawn
    // since are shown again, and so are those that the frame being drawn shows further on: given up, a battle's HUD
    // decoded its sheet again on the main thread.
    return !_releaseAfterFrame && texture.page() && (!in || texture.page() == in) &&
           texture.lastDrawnItself() < _judgedFrame && texture.shownAhead() <= _lastFrame;
}

std::vector<Rect> Pictures::keptRoomIn(const AtlasPage* page) const {
    std::vector<Rect> room;
    for (const auto& texture : _kept) {
        if (givesUpRoom(*texture, page)) room.emplace_back(texture->place()->at, texture->size());
    }
    return room;
}

bool Pictures::giveUpKeptRoom(const AtlasPage* in) {
    const auto givesRoom = [&](const std::shared_ptr<Texture>& texture) { return givesUpRoom(*texture, in); };
    const auto oldest = std::ranges::min_element(_kept, {}, [&](const std::shared_ptr<Texture>& texture) {
        return givesRoom(texture) ? texture->lastDrawnItself() : std::numeric_limits<std::int64_t>::max();
    });
    if (oldest == _kept.end() || !givesRoom(*oldest)) return false;
    (*oldest)->releasePixels();
    _kept.erase(oldest);
    return true;
}

bool Pictures::afterFrame(std::int64_t frame, int pageSwitches) {
    _lastFrame = frame;
    if (_ahead) rememberFilesShownIn(frame);
    // What the frame after the purge did not draw lets go of the page that it left, which can then go. What the
    // purge freed goes back to the system then: the allocator would keep it, and a second round of the run grew.
    if (std::exchange(_freedByPurge, false)) {
        for (Texture* texture : texturesInMemory()) texture->forgetPlaceLeft();
        returnFreePages();
    }
    if (_placedAfresh && frame > _judgedFrame) judgePlacingAfresh(frame);
    const bool placedAfresh = std::exchange(_releaseAfterFrame, false) && releasePixelsNotShownIn(frame, pageSwitches);
    if (!_keptInHiddenPages.empty()) releaseKeptOfPagesStillHidden();
    return placedAfresh;
}

bool Pictures::fitInFewerPages(double shown, size_t pages) const {
    if (const auto& vain = _placedAfreshInVain;
        vain && pages >= vain->pages && std::abs(shown - vain->shown) < CHANGE_TO_PLACE_AFRESH_AGAIN) {
        return false;
    }
    return std::ceil(shown / FULL_PAGE) < static_cast<double>(pages);
}

void Pictures::judgePlacingAfresh(std::int64_t frame) {
    std::set<const AtlasPage*> pages;
    for (const Texture* texture : texturesInMemory()) {
        if (texture->page() && texture->lastDrawnItself() == frame) pages.insert(texture->page());
    }
    _placedAfreshInVain = pages.size() < _placedAfresh->pages ? std::nullopt : _placedAfresh;
    _placedAfresh.reset();
}

void Pictures::rememberFilesShownIn(std::int64_t frame) {
    std::vector<std::string> files;
    for (const auto& [name, picture] : _frames) {
        const Texture* texture = picture->texture.get();
        if (texture && texture->lastDrawnItself() == frame && !texture->filePath().empty()) {
            files.push_back(texture->name());
        }
    }
    guarded("the pictures of the first frame", [&] { _ahead->rememberFirstFrame(std::move(files)); });
    _ahead.reset();
}

std::set<Texture*> Pictures::texturesInMemory() {
    // Those that are held but no longer cached count too: a skeleton keeps only the parts that it cut out of its own.
    std::set<Texture*> textures;
    for (const auto& [name, picture] : _frames) textures.insert(picture->texture.get());
    for (const auto& [file, sheet] : _sheets) {
        if (const auto texture = sheet.texture.lock()) textures.insert(texture.get());
    }
    std::erase_if(_looseFiles, [](const auto& texture) { return texture.expired(); });
    for (const auto& loose : _looseFiles) textures.insert(loose.lock().get());
    std::erase_if(_painted, [](const auto& texture) { return texture.expired(); });
    for (const auto& painted : _painted) textures.insert(painted.lock().get());
    return textures;
}

std::map<const AtlasPage*, double> Pictures::sharesShownIn(const std::set<Texture*>& textures,
                                                           std::int64_t frame) const {
    // A page that holds only pictures kept for later goes with them, and one that is left takes no picture more, so
    // neither counts.
    const auto stays = [&](const Texture* texture) { return texture->lastDrawnItself() >= frame || !isKept(*texture); };
    std::map<const AtlasPage*, double> shown;
    for (const Texture* texture : textures) {
        const AtlasPage* page = texture->page();
        if (page && !page->isRetired() && stays(texture)) shown.try_emplace(page, page->filled());
    }
    for (const Texture* texture : textures) {
        const auto page = shown.find(texture->page());
        if (page != shown.end() && texture->lastDrawnItself() < frame) page->second -= shareOfPage(*texture);
    }
    return shown;
}

bool Pictures::releasePixelsNotShownIn(std::int64_t frame, int pageSwitches) {
    _freedByPurge = true;
    _judgedFrame = frame;
    keepTheLatestNotShownIn(frame);
    const std::set<Texture*> textures = texturesInMemory();
    for (Texture* texture : textures) {
        if (texture->lastDrawnItself() < frame && !isKept(*texture)) texture->releasePixels();
    }
    const std::map<const AtlasPage*, double> kept = sharesShownIn(textures, frame);
    double total = 0;
    for (const auto& [page, share] : kept) total += share;
    // Pictures that came and went leave holes that later ones do not fit: when what is shown would fit in fewer
    // pages, the shown pictures of the others move to the fullest if they all fit in its room, and else every
    // picture is placed afresh when next drawn. So too when the frame drew from pages by turns: pictures that came
    // back after a purge that a screen's frame judged had found room wherever some was left. Placed in the order of
    // the draws, the pictures of a page nearly three quarters full can take two pages again: placed afresh at every
    // purge all the same, they were all copied in the frame after each closed panel, 15 to 20 ms of CPU and of real
    // time, so that is not tried again in as many pages for as much.
    const bool fewerPages = fitInFewerPages(total, kept.size());
    const bool byTurns = pageSwitches > MOST_PAGE_SWITCHES && kept.size() > 1;
    const bool afresh = fewerPages || byTurns;
    const auto fullestShare = std::ranges::max_element(kept, {}, [](const auto& page) { return page.second; });
    const AtlasPage* fullest = fullestShare == kept.end() ? nullptr : fullestShare->first;
    std::vector<Texture*> leaving, staying;
    std::set<const AtlasPage*> shownPages;
    std::shared_ptr<AtlasPage> fullestPage;
    for (Texture* texture : textures) {
        // A page that would keep few pictures would stay for them alone: they move to a fuller one when next drawn.
        if (texture->lastDrawnItself() < frame) continue;
        const AtlasPage* page = texture->page();
        const auto share = kept.find(page);
        const bool scattered = page && page != fullest && (share == kept.end() || share->second < SCATTERED_PAGE);
        if (page) shownPages.insert(page);
        if (page == fullest) fullestPage = texture->place()->page;
        if (scattered || (page && afresh && page != fullest)) {
            leaving.push_back(texture);
        } else if (page && afresh) {
            staying.push_back(texture);
        }
    }
    // Scattered pictures that the fullest page has no room for stay where they are: placed where a draw finds room,
    // they went to a new page at every purge, and took the pictures shown next with them.
    const bool intoTheFullest = fullestPage && !leaving.empty() && moveAllInto(fullestPage, leaving);
    const bool placedAfresh = afresh && !intoTheFullest;
    if (placedAfresh) {
        leaving.insert(leaving.end(), staying.begin(), staying.end());
        for (Texture* texture : leaving) move(*texture, std::nullopt);
        if (fewerPages && !byTurns) _placedAfresh = PlacedAfresh{kept.size(), total};
    }
    // Pictures kept in a page that their shown neighbours leave would keep it alive for nothing that is shown.
    releaseKeptOfPagesThatGo(shownPages);
    return placedAfresh && !leaving.empty();
}

bool Pictures::isKept(const Texture& texture) const {
    return std::ranges::any_of(_kept, [&](const auto& each) { return each.get() == &texture; });
}

bool Pictures::moveAllInto(const std::shared_ptr<AtlasPage>& page, const std::vector<Texture*>& textures) {
    // The tallest first, as the skyline packs best.
    std::vector<Texture*> tallestFirst = textures;
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Texture* texture) {
        return std::pair(texture->size().height, texture->size().width);
    });
    // Fewer pages come before pictures kept for a screen shown again, but only where giving up their room lets every
    // picture in: given up for nothing, they were decoded again when the screen was.
    std::vector<Size> sizes;
    for (const Texture* texture : tallestFirst) sizes.push_back(texture->size());
    if (!Atlas::wouldPlaceAll(*page, sizes, {}) && !Atlas::wouldPlaceAll(*page, sizes, keptRoomIn(page.get()))) {
        return false;
    }
    std::vector<Atlas::Place> places;
    for (const Texture* texture : tallestFirst) {
        auto place = Atlas::placeIn(page, texture->size());
        while (!place && giveUpKeptRoom(page.get())) place = Atlas::placeIn(page, texture->size());
        if (!place) {
            for (size_t each = 0; each < places.size(); ++each) places[each].release(tallestFirst[each]->size());
            return false;
        }
        places.push_back(std::move(*place));
    }
    for (size_t each = 0; each < places.size(); ++each) move(*tallestFirst[each], std::move(places[each]));
    return true;
}

void Pictures::move(Texture& texture, std::optional<Atlas::Place> to) {
    // Shown pictures are copied on the GPU where they move to: decoding them again took the next frame's time.
    if (!texture.moveWhenNextDrawn(std::move(to))) texture.releasePixels();
}

}  // namespace pf
