// Pixels for the GPU, which reach it only when they are first drawn.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"
#include "platform/render/atlas.h"
#include "platform/render/image.h"
#include "platform/render/picture_bands.h"
#include "platform/render/pictures_ahead.h"

namespace pf {

class Gpu;
class GpuTexture;

class Texture {
public:
    /// From PNG or JPEG bytes; throws when they are plainly broken.
    Texture(std::string name, std::string encoded);
    /// From the PNG or JPEG file at a full path, which is read again when the texture is first drawn: a sheet that
    /// waits to be drawn holds no bytes. Throws when the file is missing or plainly broken. Pixels that `ahead`
    /// decoded from the same bytes are kept for the first upload instead. A `size` that the caller knows, as the pack's
    /// sheet index gives it, spares measuring the file.
    static std::shared_ptr<Texture> fromFile(std::string name, const std::string& path, PicturesAhead* ahead = nullptr,
                                             std::optional<Size> size = std::nullopt);
    /// A clear page to `paint` on.
    Texture(int width, int height);
    /// From pixels made in memory, colours multiplied by their alpha, which it keeps to write them again.
    Texture(std::string name, Pixels made);
    ~Texture();

    /// In pixels.
    Size size() const { return _size; }
    /// The `SpriteFrame::uv` of a pixel rectangle that is counted from the top left.
    Rect uvOf(const Rect& pixels) const;

    /// Writes white with the given rows of alpha values, which must fit, at a pixel counted from the top left.
    void paint(int x, int y, int width, std::span<const std::uint8_t> coverage);

    /// What `paint` wrote, row after row.
    const std::vector<std::uint8_t>& painting() const { return _page; }
    /// Hands over what was painted and starts clear where it lies, so that what is painted next replaces it there.
    std::vector<std::uint8_t> takePainting();

    /// A texture of its own that holds only coverage: painted pages. In a shared page, coverage becomes white.
    bool isCoverage() const { return !_page.empty() && !_shared; }

    /// Asks for room in a shared page when it is first drawn, once; pictures too large keep a texture of their own.
    void findPlace(Atlas& atlas, const AtlasPage* besides = nullptr);
    /// Its place in a shared page, if it has one.
    const std::optional<Atlas::Place>& place() const { return _shared; }
    /// The shared page that holds its pixels now, or null.
    const AtlasPage* page() const { return _shared ? _shared->page.get() : nullptr; }
    /// What draws of it bind: the shared page, or itself.
    const void* textureKey() const { return _shared ? static_cast<const void*>(_shared->page.get()) : this; }
    /// `uv` as in `SpriteFrame`, in fractions of what `upload` binds.
    Rect uvInTexture(const Rect& uv) const;

    bool needsUpload() const { return !_uploadedOnce || _changedToRow > 0; }
    /// Whether its next draw decodes its file, which no worker has started on.
    bool decodesWhenDrawn() const {
        return !_path.empty() && _page.empty() && !_uploadedOnce && !_uploaded && !_decodedAhead && !_left &&
               !_decoding.valid();
    }
    /// Whether its next draw gives it a place, in a shared page or a texture of its own: it has none yet, and is no
    /// painted page, whose rows go up as they are painted.
    bool isPlacedWhenDrawn() const { return !_placeFound && _page.empty(); }
    /// Starts decoding its file on a worker thread when its next draw would decode it, so that the draw finds the
    /// pixels waiting. Answers whether that draw can go without decoding: call it again until it can.
    bool decodeAhead();
    /// A picture too large for the atlas, which keeps a texture of its own, is written to it ahead of its first draw,
    /// a band of about that many pixels a call, once its worker has decoded it. Answers whether that draw can go
    /// without writing or decoding: call it again until it can. Other pictures are placed when first drawn.
    bool writeAhead(Gpu& gpu, int pixels);
    /// What `decodeAhead` and then `writeAhead` would answer, without starting or writing anything.
    bool isReadyAhead() const;
    /// Made ahead of the screens that show it, it keeps its pixels, decoded or on the GPU, through every purge until it
    /// is first drawn: a purge comes before it is wanted, as the one after the log-in comes in the town's first frame.
    void keepUntilDrawn() { _keptUntilDrawn = true; }
    /// With `atOnce`, `decodeAhead` waits for its worker, so that what waits on it shows in the same frame whatever
    /// the machine's load: for pictures that must come out the same from run to run.
    static void decodeAheadAtOnce(bool atOnce);
    static bool decodesAheadAtOnce();
    /// Gives up the pixels that reached the GPU, and the place in a shared page, when they can be read again from
    /// their file or a painted page holds them: the next draw uploads them anew. False, and nothing changes, for
    /// pixels that cannot.
    bool releasePixels();
    /// Leaves its place in a shared page, which then takes no new picture, for `to`, or with none for one that its
    /// next draw finds: that draw copies its pixels there on the GPU from the place left, which it keeps until then.
    /// False, and nothing changes but that `to` is given back, for pixels that are not in a shared page.
    bool moveWhenNextDrawn(std::optional<Atlas::Place> to);
    /// Gives up the place that a move has not yet copied from, so that the page left can go: the next draw uploads
    /// the pixels anew instead.
    void forgetPlaceLeft();
    /// The renderer's count of the frame that last drew it or, in a shared page, any picture of the page; 0 if none.
    std::int64_t lastDrawn() const { return _shared ? _shared->page->lastDrawn() : _lastDrawn; }
    /// As `lastDrawn`, but only this picture.
    std::int64_t lastDrawnItself() const { return _lastDrawn; }
    /// The frame that a walk over the shown tree last found it in before its draw: one that the frame's own new
    /// pictures may not take the room of, though it is not drawn yet.
    std::int64_t shownAhead() const { return _shownAhead; }
    void noteShownAhead(std::int64_t frame) { _shownAhead = frame; }
    /// The full path of its file; empty for pixels that came otherwise.
    const std::string& name() const { return _name; }
    const std::string& filePath() const { return _path; }
    void noteDrawn(std::int64_t frame);
    /// Uploads what is new, and answers the texture to bind. Pixels that turn out broken are reported once and drawn
    /// clear.
    GpuTexture& upload(Gpu& gpu);
    /// Whether draws of it bind a texture of its own, not a shared page.
    bool isAlone() const { return _placeFound && !_shared; }
    /// Whether every pixel of a texture of its own is opaque, as its upload found; false before then.
    bool isOpaque() const { return _rows && _rows->isOpaque(); }
    /// Of a texture of its own in colour, once uploaded.
    const RowCoverage* rows() const { return _rows ? &*_rows : nullptr; }
    /// Of a picture in a shared page, once written there; none else.
    const OpaqueBlocks& opaqueBlocks() const { return _opaqueBlocks; }

private:
    /// Of a file measured, not read.
    Texture(std::string name, Size size);
    /// Copies what it showed at the place it left into its new place, or else answers false.
    bool copyFromPlaceLeft(Gpu& gpu);
    /// Writes what a coverage page painted since to its shared page, as far down as pictures on it can be sampled.
    void uploadCoverageRows(AtlasPage& page, Gpu& gpu);
    /// Hands over the bytes, reading them again if they were not kept.
    std::string encodedPixels();
    /// What a worker decoded for the next upload: pixels bordered for a page are answered, others are kept for
    /// `decodedPixels`.
    std::optional<BorderedPixels> takeDecoding();
    /// Writes its pixels to its place in that page, bordered on a worker where one decoded them.
    void writeDecodedTo(AtlasPage& page, Gpu& gpu);
    /// Decoded, or a clear picture of the same size if the bytes are broken.
    std::vector<std::uint8_t> decodedPixels(Gpu& gpu);
    bool isTooLargeForTheAtlas() const;
    /// Whether `writeAhead` has nothing left to write.
    bool isWrittenAhead() const;
    /// Writes the next rows of those that wait to be written ahead.
    void writeBand(int rowCount);

    std::string _name;
    std::string _encoded;
    std::string _path;                                     ///< Where the bytes are read again, if they were not kept.
    std::optional<Pixels> _decodedAhead;                   ///< For the first upload.
    std::optional<RowCoverage> _rowsAhead;                 ///< Of those pixels, where a worker read them.
    std::future<std::optional<DecodedPicture>> _decoding;  ///< On a worker, for the next upload.
    std::vector<std::uint8_t> _made;                       ///< Pixels that no file holds.
    std::vector<std::uint8_t> _unwritten;                  ///< Decoded rows written ahead, from `_writtenToRow` on.
    int _writtenToRow = 0;
    Size _size;
    std::vector<std::uint8_t> _page;  ///< Coverage, drawn as white.
    int _changedFromRow = 0;
    int _changedToRow = 0;  ///< 0 where nothing changed since the last upload.
    int _changedFromColumn = 0;
    int _changedToColumn = 0;
    int _coverageUploadedToRow = 0;  ///< In a shared page, the rows above it are there.
    int _paintedToRow = 0;           ///< No row below it was painted.
    std::unique_ptr<GpuTexture> _uploaded;
    std::optional<Atlas::Place> _shared;
    std::optional<Atlas::Place> _left;  ///< Where a move copies from.
    bool _placeFound = false;
    bool _uploadedOnce = false;
    bool _keptUntilDrawn = false;
    std::optional<RowCoverage> _rows;
    OpaqueBlocks _opaqueBlocks;
    std::int64_t _lastDrawn = 0;
    std::int64_t _shownAhead = 0;
};

}  // namespace pf
