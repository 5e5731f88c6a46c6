// Frames that begin as the frame before began, as a scene's background does while only what stands on it moves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/gpu.h"

namespace pf {

/// One draw call as the GPU layer is asked for it: everything that decides the pixels it writes.
struct DrawCall {
    std::vector<Vertex> vertices;
    GpuTexture* texture = nullptr;  ///< Sampled by every quad; null for plain fills.
    /// Of the texture's pixels; a number that no other pixels ever had. A picture kept of the call still stands for it
    /// where the texture changed since only outside the texels that its quads sample.
    std::uint64_t version = 0;
    Pipeline pipeline;
    DrawMode mode;

    bool operator==(const DrawCall& other) const;
    /// Whether a picture of the window may stand for it: it neither tests nor changes the stencil.
    bool keepable() const;
    /// The design area that its quads' boxes cover within its clip.
    double area() const;
    /// The box of all its quads within its clip.
    Rect box() const;
    /// The box of each of its quads within its clip, leaving out those that lie outside it.
    std::vector<Rect> quadBoxes() const;
};

/// Keeps a picture of what a frame's first draws left in the viewport once two frames in a row began with the same
/// ones, and when a later frame begins with them again copies that picture instead of drawing them: one opaque pixel
/// for each of the viewport's, where a map's layers fill each pixel one and a half times, blended in part, and a
/// software driver pays for every pixel. A frame that begins otherwise leaves the pictures as they are, so that the
/// scene a panel covered for a while is copied again as soon as the panel closes. A picture that goes leaves its
/// texture to the next one, so that no more than `PICTURES` textures of the window's size are held, and one more while
/// a second picture of the call after one of them is kept, as told below; one not shown for as long as a texture that
/// went is kept goes with its texture and its calls.
///
/// Calls that differ between those frames, such as clouds drifting between two layers, may lie among the ones kept:
/// they are drawn over the picture in their order, and where later calls of the picture lie over them, everything held
/// is drawn again within boxes around their quads, each from a clear box, which gives the same pixels. A picture keeps
/// the calls alike in both frames up to the first whose boxes would be too many or too large, so that a crowd walking
/// under the HUD leaves the map to the picture. The calls of a frame that begins as a picture's do are held back, not
/// drawn, until all of the picture's have come; if those boxes would be too many or too large, or anything changes a
/// texture or reads the window first, those held are drawn as they were asked for, in their order.
///
/// The calls that come right after a picture's, such as those that hold a town's figures and its HUD, are kept in part
/// in a second picture while few of their quads move: their quads alike in two frames in a row are drawn over the first
/// picture and kept, and later frames copy that one and, within boxes around the quads that moved, copy the first
/// picture and draw the calls' quads that lie in each box. Where more of them moves, as a crowd walks, the calls are
/// drawn whole over the first picture, as before. Only one such picture is kept at a time. Within those boxes, one that
/// a differing call of the first picture's lies in, such as a cloud behind the hills, copies a picture of the calls
/// under that call, kept in a band around its boxes and taken again once the call leaves it, and draws again only the
/// call and what comes after it. Where the window keeps its pixels between frames, a frame that shows the picture above
/// that the one before showed copies it only where the viewport was written since.
class FrameCache {
public:
    /// What draws into the window for the cache.
    struct Window {
        virtual ~Window() = default;
        virtual void draw(const DrawCall& call) = 0;
        /// A picture of the viewport as the draws so far left it: in `into`, a picture that it gave before, unless
        /// that is null.
        virtual std::shared_ptr<void> keep(std::shared_ptr<void> into) = 0;
        /// Covers the viewport with a picture that `keep` gave.
        virtual void show(void* picture) = 0;
        /// Copies that design area of a picture that `keep` gave to the same area of the viewport.
        virtual void showPart(void* picture, const Rect& area) = 0;
        /// Clears that design area of the viewport as a frame that is not covered begins.
        virtual void clear(const Rect& area) = 0;
        /// A picture of that design area of the viewport as the draws so far left it, in `into` where that is one that
        /// it gave before for an area of the same size; null where it cannot copy the window.
        virtual std::shared_ptr<void> keepArea(std::shared_ptr<void> into, const Rect& area) = 0;
        /// Copies `part` of a picture that `keepArea` gave of `area` to the same place of the viewport.
        virtual void showArea(void* picture, const Rect& area, const Rect& part) = 0;
        /// Whether the viewport holds, as a frame begins, what the frame before left in it: so where presenting shows
        /// nothing, as offscreen, and not where a swap hands the next frame another buffer.
        virtual bool keepsPixels() const { return false; }
    };

    /// How many pictures are kept, the least recently shown going first: a scene, and a panel over it.
    static constexpr std::size_t PICTURES = 2;
    /// Draws are kept only when they cover the viewport this many times over: the copy costs about what one opaque
    /// picture over the whole viewport does.
    static constexpr double LEAST_COVER = 1.25;
    /// A frame's first draws compared with the next frame's, at most, and their vertices.
    static constexpr std::size_t MOST_CALLS = 64;
    static constexpr std::size_t MOST_VERTICES = 1 << 14;
    /// The share of the viewport that may be drawn again around the calls that differ, at most, and in how many boxes:
    /// each box draws again every call held that lies in it.
    static constexpr double MOST_REDRAWN = 0.25;
    static constexpr std::size_t MOST_BOXES = 4;
    /// Boxes around the quads that move in the call after a picture's, at most, for its second picture to stand for
    /// the rest: each costs a copy and a call. They may cover `MOST_REDRAWN` of the viewport.
    static constexpr std::size_t MOST_MOVING_BOXES = 12;
    /// Boxes that a frame wrote over its picture above, at most, for the next frame that shows that picture in a
    /// window that keeps its pixels to copy it only there; they may cover `MOST_REDRAWN` of the viewport.
    static constexpr std::size_t MOST_WRITTEN_BOXES = 24;
    /// Calls after a picture's, at most, that its picture above stands for in part: a quad with an effect among the
    /// HUD's, such as a bar, parts its call in three.
    static constexpr std::size_t MOST_CALLS_ABOVE = 8;
    /// Frames at least between two pictures above kept for a call whose texture's pixels changed since the frame
    /// before, such as a page that took a new glyph: one whose pixels change in every frame is drawn whole instead.
    static constexpr std::int64_t ABOVE_LEAST_FRAMES = 15;
    /// How many quads ahead in either call a quad alike is looked for, where two calls part.
    static constexpr std::size_t QUADS_AHEAD = 64;
    /// How far beyond the boxes of a call that a picture does not stand for, such as a gliding cloud, a picture of the
    /// calls under it reaches, across and up and down: a band that the call glides in for a while.
    static constexpr double FLOOR_REACH_ACROSS = DESIGN_SIZE.width / 8;
    static constexpr double FLOOR_REACH_UP = 8;
    /// Frames that a floor is kept at least before another is taken in its place, and that a call lies under later ones
    /// in a row before a floor is taken for it.
    static constexpr std::int64_t FLOOR_LEAST_FRAMES = 30;
    /// Frames in a row in which such a call lies in no box, at most, for the run of frames in which it lies so to go
    /// on.
    static constexpr std::int64_t FLOOR_MOST_GAP = 3;

    explicit FrameCache(Window& window) : _window(window) {}

    /// A frame begins, drawn into a viewport of that many pixels; pictures of another size are given up, and an empty
    /// viewport, one too large for a texture, has none.
    void begin(const Rect& viewport);
    /// Draws the call now, or later, or lets a picture stand for it.
    void draw(DrawCall call);
    /// Draws now what is held back, before a texture changes or the window is read: nothing of this frame is matched
    /// after that, and the pictures stay as they are.
    void release();
    /// Those texels of the texture are about to change: if a call held back samples any of them, what is held is
    /// drawn now, as by `release`. Else it stays held, since it draws the same pixels after the change, as when a
    /// panel's first frame writes its pictures to a free part of a page that the scene under it draws from.
    void changing(const GpuTexture& texture, const Rect& texels);
    /// Something other than the cache wrote to the whole viewport in this frame, such as a clear.
    void viewportWritten();
    /// The frame is drawn: what is still held back is drawn now.
    void end();
    /// Gives up every picture.
    void forget();

    std::size_t picturesKept() const;
    /// Whether a second picture stands for the still part of the call after a picture's.
    bool keepsAPictureAbove() const;
    /// Whether a picture of the calls under one that a picture does not stand for is kept.
    bool keepsAFloor() const;

private:
    struct Entry {
        std::vector<DrawCall> calls;
        std::shared_ptr<void> picture;  ///< Of the viewport after `calls`, once taken.
        std::int64_t shown = 0;         ///< The frame that last matched it.
        /// The calls that came right after `calls` when they were last shown.
        std::vector<DrawCall> after;
        /// The quads of each such call that were alike in two frames in a row, and a picture of the viewport after
        /// `calls` and them; none while no such picture is kept.
        std::vector<DrawCall> still;
        std::shared_ptr<void> above;
        std::int64_t aboveTaken = -ABOVE_LEAST_FRAMES;  ///< The frame in which `above` was last kept.
        std::uint64_t aboveNumber = 0;                  ///< Of all pictures above kept, that one's.
        /// A picture, within `floorArea`, of the first `floorCalls` calls, those under the first call held that the
        /// entry does not stand for: boxes around that call copy it instead of drawing those again.
        std::shared_ptr<void> floor;
        Rect floorArea;
        std::size_t floorCalls = 0;
        std::optional<std::int64_t> floorTaken;  ///< The frame in which a floor was last kept or asked for.
        /// The frames since when, and last in which, a call that the picture does not stand for lay in a box.
        std::int64_t underSince = 0, lastUnder = -2 * FLOOR_LEAST_FRAMES;
    };
    struct Held {
        DrawCall call;
        bool kept;  ///< One of the entry's calls, which its picture stands for.
    };

    /// Areas of the viewport that overlap no other.
    using Boxes = std::vector<Rect>;
    /// Where the viewport differs from a picture above: none while it may differ anywhere.
    struct Written {
        std::uint64_t above = 0;  ///< The picture's number; 0 for none.
        std::optional<Boxes> boxes = Boxes{};
    };
    /// An entry whose calls have all come, with what is drawn over it held until the calls after them have come: its
    /// picture above, which covers the viewport, may then stand for them all in part, and else its picture is shown.
    struct Shown {
        Entry* entry;
        std::vector<Held> held;
        Boxes redrawn;                ///< Where the calls held are drawn again over the entry's picture.
        std::vector<DrawCall> after;  ///< The calls after the entry's so far, held.
    };

    void complete();
    /// Where the calls held that are not the entry's, and those that overlap them, must be drawn again over the
    /// picture: boxes two pixels around the quads of those that a later call of the entry overlaps, and around every
    /// quad of each other call held that lies partly in one; none if no call is overlapped so, and nothing when they
    /// would be too many or too large to draw again.
    std::optional<Boxes> buried() const;
    static std::optional<Boxes> buriedIn(std::span<const Held> held, double pixel);
    /// How many of the calls held, from the first, a picture may stand for: up to the first that would bury too much.
    static std::size_t keepableRun(std::span<const Held> held, double pixel);
    /// Draws over the entry's picture the calls held that it does not stand for, and all within the boxes.
    void drawOver(const std::vector<Held>& held, const Boxes& redrawn);
    /// Shows the entry's picture and draws over it what it does not stand for.
    void finishShowing(const Shown& shown);
    /// Draws the shown entry and the calls that came right after its own, once they have all come.
    void drawAfter(Shown shown);
    /// Takes the shown entry out and draws it and what came after it.
    void finishShown();
    /// Shows the picture above the entry's, with what differs from it drawn again within boxes, if that is cheap.
    bool drawAbove(const Shown& shown);
    /// Copies the entry's picture above into the viewport, but for the boxes, which the frame writes whole: where the
    /// viewport keeps its pixels and the frame before left that picture in it, only where that frame or this one wrote
    /// over it since.
    void showAbove(const Entry& entry, const Boxes& boxes);
    /// Notes where the window is written, for the next frame's `showAbove`, while that may copy it in part.
    bool notesWrites() const;
    void noteWritten(const Rect& area);
    void drawInWindow(const DrawCall& call);
    void clearInWindow(const Rect& area);
    /// Keeps a picture of the entry's calls and of the quads of the calls after them that are alike in the last two
    /// frames, from the first call up to one of which too many moved, if that is at least `least` calls, and answers
    /// whether it did: the window then holds that picture.
    bool keepAbove(Entry& entry, const Shown& shown, std::size_t least = 1);
    /// What differs between calls and others of their kinds, one for one.
    struct Moved {
        Boxes boxes;  ///< Two pixels around every quad that has no pair, and the calls not kept.
        /// Whether each quad of each call, up to the first that moved too much, has one alike in its other.
        std::vector<std::vector<bool>> paired;
    };
    /// Boxes around the quads of the calls held that the entry does not stand for and around those that differ
    /// between each call and its other, from the first call up to one whose boxes would be too many or too large; none
    /// when that is the first, or those of the calls held are.
    std::optional<Moved> movedBetween(const std::vector<Held>& held, std::span<const DrawCall> calls,
                                      std::span<const DrawCall> others) const;
    /// Whether the entry's floor stands for what lies under the calls held within each of those boxes, keeping a new
    /// one where it does not and may.
    bool floorUnder(Entry& entry, const std::vector<Held>& held, const Boxes& boxes);
    std::shared_ptr<void> takeSpare();
    /// Lets spare textures go while more than `PICTURES` are held: a picture above takes the place of one.
    void trimSpares();
    void drawHeld();
    /// Whether a call held back, or held to be drawn over a picture or after it, samples any of those texels.
    bool holdsSampling(const GpuTexture& texture, const Rect& texels) const;
    void dropEntry(Entry& entry);
    /// Keeps the picture's texture for the next one.
    void spare(Entry& entry);
    void keepWhatBeganAsBefore();
    bool worthKeeping(const std::vector<DrawCall>& calls) const;

    Window& _window;
    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<void>> _spares;  ///< Textures of pictures gone, for the next ones.
    Rect _viewport;
    std::int64_t _frame = 0;

    Entry* _matching = nullptr;  ///< Whose first `_matched` calls have come in this frame, held back with the others.
    std::size_t _matched = 0;
    std::vector<Held> _held;
    std::optional<Shown> _shown;
    bool _begun = false;         ///< Whether this frame has drawn anything.
    bool _entryMatched = false;  ///< Whether an entry's first call was this frame's.
    bool _recording = true;      ///< Whether `_current` still holds every call of this frame.
    std::size_t _recorded = 0;   ///< The vertices of the calls in `_current`.
    std::vector<DrawCall> _current;
    std::vector<DrawCall> _previous;  ///< The first calls of the frame before.
    std::uint64_t _abovesKept = 0;
    Written
        _written;  ///< Since the window last showed a picture above whole or in part, in this frame or the one before.
};

}  // namespace pf
