// The cache of textures, sheets and sprite frames.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/sheet_index.h"
#include "platform/render/sprite_frame.h"

namespace pf {

class FileSystem;
struct SheetFile;
class PicturesAhead;

/// Reached by `Engine::pictures()`. Loading learns a picture's size; its pixels are decoded when it is first drawn.
class Pictures {
public:
    /// A minute of frames.
    static constexpr std::int64_t KEPT_FRAMES = 60 * 30;
    static constexpr double MOST_KEPT_BYTES = 8 << 20;
    /// The town switches pages 3 to 7 times a frame between its figures and its HUD; a crowd whose figures lie on
    /// two pages, 26 to 32 times.
    static constexpr int MOST_PAGE_SWITCHES = 12;

    explicit Pictures(const FileSystem& files);
    ~Pictures();

    /// Files loaded from now on take their pixels from `ahead` where it decoded them; once the first frame is drawn,
    /// the files that it showed become its list for the next launch, and it is let go.
    void decodeAheadWith(std::shared_ptr<PicturesAhead> ahead);

    /// The picture of that name: a frame of a loaded sheet, else a frame that the pack's sheet index lists (its sheet
    /// is loaded), else a PNG or JPEG file. Reports a missing or broken one and answers null.
    FramePtr get(std::string_view name);
    /// As `get`, but a missing picture is no fault.
    FramePtr find(std::string_view name);
    /// Only what is in the cache now.
    FramePtr cached(std::string_view name) const;
    /// Decodes PNG or JPEG bytes and caches them under the name, in place of what it held. Null, reported, if broken.
    FramePtr addFromBytes(const std::string& name, std::string bytes);

    /// Adds a sheet's frames; quick when they are all there. Reports a missing or broken sheet and answers false.
    bool loadSheet(std::string_view file);
    /// The frames of a loaded sheet.
    std::vector<std::string> frameNames(std::string_view sheetFile) const;
    /// Forgets a sheet's frames, or one picture; nodes that show them go on showing them.
    void unloadSheet(std::string_view file);
    void remove(std::string_view name);

    /// A page painted elsewhere, such as glyphs, that a purge may move like a picture while something holds it.
    void trackPainted(const std::shared_ptr<Texture>& page);

    /// Keeps a cached picture for the whole run; false when there is none of that name.
    bool pin(std::string_view name);
    /// Drops every picture that is neither pinned nor held, and with the last of its pictures a texture. Then, once
    /// the next frame is drawn, a texture that it did not show gives up its pixels until it is drawn again, held or
    /// not: pinned sheets and hidden nodes keep their pictures, and a page of the atlas goes once nothing in it is
    /// shown. The pictures of a page that would keep few move into the fullest page where they all fit in its room,
    /// and stay where they are otherwise; when what is shown would fit in fewer pages, the pictures of the others
    /// move into the fullest page, or where they do not all fit there, every picture is placed afresh. Shown pictures
    /// that move are copied to their new place on the GPU when next drawn; the pages that they leave go once the frame
    /// after is drawn.
    ///
    /// Where that frame drew from two pages by turns more than `MOST_PAGE_SWITCHES` times, as figures of one pass
    /// whose pictures lie on two pages do, every shown picture is placed afresh too: in the order of the next frame's
    /// draws, pictures drawn together then share a page.
    ///
    /// Pictures drawn within the last `KEPT_FRAMES` are kept through it for a screen opened again soon, or another
    /// that shows them too, held and on the GPU: those too large for a page, which keep a texture of their own, the
    /// latest first and up to `MOST_KEPT_BYTES` in all; those of a page that stays for what is shown, in their place,
    /// until another picture needs the room.
    void purgeUnused();
    /// Called by the engine once a frame is drawn, with the renderer's count of that frame and its calls that
    /// switched from one shared page to another. Answers whether a purge placed shown pictures afresh, which the
    /// pages that hold them now have no room for: their next draw opens a page for them.
    bool afterFrame(std::int64_t frame, int pageSwitches = 0);
    /// Gives up the room of the oldest picture that the last purge kept in a page, or in that page, and that no frame
    /// has drawn since, for a picture that finds no room: opening a page costs more than decoding it
    /// again. False when none is left.
    bool giveUpKeptRoom(const AtlasPage* in = nullptr);

private:
    FramePtr addTexture(const std::string& name, const std::shared_ptr<Texture>& texture);
    void keepTrackOfLooseFile(const std::shared_ptr<Texture>& texture);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Sheet {
        std::weak_ptr<Texture> texture;
        std::vector<std::string> frameNames;
        bool complete = true;
    };

    /// The texture of that file, from the first search path whose copy loads.
    std::shared_ptr<Texture> readTexture(const std::string& name);
    /// The index of sheets, from the first search path whose copy is whole.
    SheetIndex readSheetIndex();
    const SheetIndex::Entry* indexedSheetOf(std::string_view frameName);
    /// Loads the sheet that the index names for the frame: a sheet of one frame of the pack as the index describes it.
    bool loadIndexedSheet(const SheetIndex::Entry& entry, std::string_view frameName);
    void readSheet(const std::string& file);
    void addSheet(const std::string& file, const SheetFile& source, const std::shared_ptr<Texture>& texture);
    /// Every texture that is cached, and every one of a file or painted page that something still holds.
    std::set<Texture*> texturesInMemory();
    /// The share of each page that stays that the pictures shown in that frame take: a page stays for a picture that
    /// it shows or that it cannot give up, not for one that it keeps.
    std::map<const AtlasPage*, double> sharesShownIn(const std::set<Texture*>& textures, std::int64_t frame) const;
    bool isKept(const Texture& texture) const;
    /// Whether a kept picture may give up its room, in that page or in any.
    bool givesUpRoom(const Texture& texture, const AtlasPage* in) const;
    /// The places and sizes of the kept pictures that may give up their room in that page.
    std::vector<Rect> keptRoomIn(const AtlasPage* page) const;
    /// Answers whether it placed shown pictures afresh.
    bool releasePixelsNotShownIn(std::int64_t frame, int pageSwitches);
    /// Moves all of the shown pictures into the room of that page, or none: false when they do not all fit.
    bool moveAllInto(const std::shared_ptr<AtlasPage>& page, const std::vector<Texture*>& textures);
    /// To that place, or to one that its next draw finds.
    void move(Texture& texture, std::optional<Atlas::Place> to);
    void rememberFilesShownIn(std::int64_t frame);
    /// The pictures of files, on the GPU, drawn within the last `KEPT_FRAMES`.
    std::vector<std::shared_ptr<Texture>> recentlyShown() const;
    /// Of those, keeps what the frame after the purge did not show: of the textures of their own, the latest within
    /// `MOST_KEPT_BYTES`.
    void keepTheLatestNotShownIn(std::int64_t frame);
    /// Lets go of kept pictures whose page is left. Those of a page that shows nothing wait as long as the driver
    /// would keep its texture for another page anyway, for a screen opened again at once.
    void releaseKeptOfPagesThatGo(const std::set<const AtlasPage*>& shownPages);
    /// Lets go of those kept in a page that has shown nothing since the purge for `Gpu::KEPT_FRAMES`.
    void releaseKeptOfPagesStillHidden();
    /// Whether the shown pictures would fit in fewer pages than they take, placed afresh.
    bool fitInFewerPages(double shown, size_t pages) const;
    /// Once the frame after a purge that placed the shown pictures afresh to fit them in fewer pages has drawn them
    /// in their new places: whether they are in fewer pages than were held before.
    void judgePlacingAfresh(std::int64_t frame);

    const FileSystem& _files;
    ByName<FramePtr> _frames;
    ByName<FramePtr> _pinned;
    ByName<Sheet> _sheets;
    std::vector<std::weak_ptr<Texture>> _looseFiles;
    std::vector<std::weak_ptr<Texture>> _painted;
    std::optional<SheetIndex> _index;
    /// Where the index was read, ending in a slash; empty when it was refused.
    std::string _indexFolder;
    bool _releaseAfterFrame = false;
    /// Set by a purge's release until the frame after is drawn: pictures that move wait for it to copy them.
    bool _freedByPurge = false;
    std::shared_ptr<PicturesAhead> _ahead;
    /// Kept through the last purge, held and on the GPU: from the purge, those that may be; from the frame after it,
    /// those that are.
    std::vector<std::shared_ptr<Texture>> _kept;
    /// Of those, the ones in a page that the frame after the purge showed nothing of.
    std::vector<std::shared_ptr<Texture>> _keptInHiddenPages;
    std::int64_t _lastFrame = 0;
    /// The frame that the last purge judged: kept pictures drawn since are shown again.
    std::int64_t _judgedFrame = 0;
    /// When the last purge placed the shown pictures afresh to fit them in fewer pages: the pages that held any
    /// picture then, and the share of a page that the shown ones took.
    struct PlacedAfresh {
        size_t pages = 0;
        double shown = 0;
    };
    std::optional<PlacedAfresh> _placedAfresh;
    /// The last that left the shown pictures in as many pages, placed in the order of the draws: placed afresh again
    /// in as many pages and for about as much, they would all move for nothing.
    std::optional<PlacedAfresh> _placedAfreshInVain;
};

}  // namespace pf
