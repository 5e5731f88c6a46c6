// Shared pages of pictures, so that the sprites of a scene share few textures and a draw call samples one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

class Gpu;
class GpuTexture;

/// A picture's RGBA rows as a page of the atlas holds them: each row with its first and last pixel repeated once on
/// either side, and the first and last row repeated above and below. Made where the picture is decoded, so that the
/// thread that writes it to its page only hands it over.
struct BorderedPixels {
    int width = 0;  ///< Of the picture inside its border.
    int height = 0;
    std::unique_ptr<std::uint8_t[]> rgba;  ///< `(width + 2) * (height + 2)` pixels.

    /// Of RGBA rows, top row first.
    static BorderedPixels of(std::span<const std::uint8_t> rgba, int width, int height);
};

/// One texture that holds many pictures, each with a border of one pixel that repeats its edge: a linear sample at
/// the picture's edge then reads what a texture of its own would give, clamped to its edge.
///
/// Pictures are placed in a square of `SIDE`, but the texture holds only the rows written so far, rounded up to a
/// power of two: the driver zeroes all the memory that it gives, and a first screen needs only a strip of a page.
class AtlasPage {
public:
    static constexpr int SIDE = 2048;
    /// The rows of a texture made for pictures that reach no further down: half a page, as much as the log-in
    /// screen writes.
    static constexpr int FIRST_ROWS = SIDE / 2;

    /// `rows`: those of its texture when first made, `FIRST_ROWS` or `SIDE`.
    explicit AtlasPage(int rows = FIRST_ROWS);
    ~AtlasPage();

    /// The top left pixel of a free area of that size, border included, if the page has one: space that a gone
    /// picture left, the smallest that fits, or else room above the pictures placed so far.
    std::optional<Vec2> reserve(int width, int height);
    /// Gives back the area of a picture that has gone, border included, for a later one.
    void release(Vec2 at, int width, int height);
    /// Whether areas of those sizes, borders included, would all find room one after another, were the areas `freed`
    /// given back first. Changes nothing.
    bool wouldReserveAll(std::span<const Size> sizes, std::span<const Rect> freed) const;

    /// The page's texture, made on first use.
    GpuTexture& texture(Gpu& gpu);
    /// The rows of its texture now, which texture coordinates count in: they change as pictures are written lower.
    int rows() const { return _rows; }
    /// Writes a picture of RGBA bytes, top row first, whose top left pixel lies at `at`, and its border.
    void write(Gpu& gpu, Vec2 at, int width, int height, std::span<const std::uint8_t> rgba);
    /// The same, for a picture bordered already.
    void write(Gpu& gpu, Vec2 at, const BorderedPixels& picture);
    /// Writes a rectangle of whole pixels of a picture of coverage, `width` by `height`, as white of that alpha, and
    /// its border with it where it reaches the picture's edge.
    void writeCoverage(Gpu& gpu, Vec2 at, int width, int height, const Rect& part,
                       std::span<const std::uint8_t> coverage);

    /// Gives its texture, once made, all the rows of the page now, keeping what it holds.
    void growWhole(Gpu& gpu);

    /// Copies on the GPU a picture of another page, whose top left pixel lies at `from`, to `at` in this one, its
    /// border with it: as far down as the other page's texture reaches.
    void copyPicture(Gpu& gpu, AtlasPage& source, Vec2 from, Vec2 at, Size size);

    /// A page that is left takes no new picture, and goes once the pictures that it still holds have moved.
    void retire() { _retired = true; }
    bool isRetired() const { return _retired; }

    /// The share of the page that pictures take now, their borders included.
    double filled() const;

    /// The renderer's count of the frame that last drew a picture of this page.
    std::int64_t lastDrawn() const { return _lastDrawn; }
    void noteDrawn(std::int64_t frame) { _lastDrawn = frame; }

private:
    /// A piece of the skyline: what lies below `top` from `x` on, for `width` pixels, is taken.
    struct Span {
        int x;
        int width;
        int top;
    };

    /// An area that a picture takes, or that a gone picture left.
    struct Area {
        int x;
        int y;
        int width;
        int height;
    };

    std::optional<Vec2> reuse(int width, int height);
    std::optional<Vec2> reserveOnSkyline(int width, int height);
    void lowerSkyline();
    /// Adds to `into` the parts of a released area over the columns where a picture lies below it: the skyline gives
    /// the others.
    void keepWhereClosedBelow(const Area& area, std::vector<Area>& into) const;
    /// Makes the texture hold the rows above `bottom`, keeping what it holds.
    void reach(Gpu& gpu, int bottom);

    std::vector<Span> _skyline{{0, SIDE, 0}};
    std::vector<Area> _released;
    std::vector<Area> _placed;
    std::unique_ptr<GpuTexture> _texture;
    int _rows;
    std::int64_t _lastDrawn = 0;
    bool _retired = false;
};

/// Finds room for pictures in a page that lives and is not left, the oldest first, or opens another. A page lives as
/// long as some picture in it, and takes the space of pictures that have gone for new ones.
class Atlas {
public:
    /// The largest picture that a page takes, in either direction.
    static constexpr int LARGEST_SIDE = 1024;

    struct Place {
        std::shared_ptr<AtlasPage> page;
        Vec2 at;  ///< The picture's top left pixel in the page, inside its border.

        /// Gives the area back to the page.
        void release(Size size) const;
    };

    /// What a picture of that size takes in a page, its border included; 0 for one too large for a page.
    static double areaOf(Size size);

    /// Null for a picture that is too large. In `besides`, if it lives, is not left and has room: the page of the
    /// pictures drawn just before it, whose call it can then join.
    std::optional<Place> place(Size size, const AtlasPage* besides = nullptr);
    /// Pictures of about that much area in all are to be placed before the next call: a page opened for them is made
    /// with all its rows at once where they need more than `AtlasPage::FIRST_ROWS`, rather than made and then grown
    /// in the same frame. What is placed meanwhile counts off it.
    void expect(double area) { _expected = area; }
    /// Room in that page only, if it has some.
    static std::optional<Place> placeIn(const std::shared_ptr<AtlasPage>& page, Size size);
    /// Whether pictures of those sizes would all find room in that page, placed in that order, were the pictures
    /// whose places and sizes `freed` gives gone first. Changes nothing.
    static bool wouldPlaceAll(const AtlasPage& page, std::span<const Size> sizes, std::span<const Rect> freed);

    /// Asked for room in the page `besides` when that has none, and, with null, before a page is opened for want of
    /// room: answers whether it gave some up there, for another look. The pictures drawn together then stay in one
    /// page, and one draw call.
    void whenFull(std::function<bool(const AtlasPage*)> giveUpRoom) { _giveUpRoom = std::move(giveUpRoom); }

    /// Opens a page and its texture now, if none lives, and keeps it for the next picture: the driver's memory for it
    /// can then be had while the caller would only wait. Answers the page that the next picture goes to first.
    const AtlasPage* openFirstPage(Gpu& gpu);
    /// Opens a whole page and its texture now, kept for the pictures that find no room in the pages that live: for a
    /// caller that knows that a later frame brings many new pictures, such as a battle's first, so that the driver
    /// gives its memory in an earlier frame. It goes at the end of a frame that placed pictures but none in it.
    void openPageAhead(Gpu& gpu);
    /// At the end of every frame drawn.
    void endFrame();
    /// Once a frame is drawn, with the renderer's count of it. After `STILL_FRAMES` in a row that placed no picture,
    /// the oldest page that it drew from gets all its rows: a screen's first frame would otherwise grow the page that
    /// its pictures go to, and have the driver give, clear and copy a whole page's memory while the player waits.
    void afterFrameDrawn(Gpu& gpu, std::int64_t frame);

    /// A third of a second: a scene places its pictures in the first frames that show it, as the town does in those
    /// after a screen closes.
    static constexpr int STILL_FRAMES = 10;

private:
    /// In the page `besides`, else the oldest with room.
    std::optional<Place> placeInPages(Size size, const AtlasPage* besides) const;
    /// In the page `besides` if it lives and is not left, room given up there if need be.
    std::optional<Place> placeBesides(Size size, const AtlasPage* besides);
    /// Pages that have gone or been left.
    void forgetPagesLeft();

    std::vector<std::weak_ptr<AtlasPage>> _pages;
    std::shared_ptr<AtlasPage> _opened;  ///< Until a picture takes it, or a frame's pictures pass it by.
    bool _openedPassedBy = false;
    std::function<bool(const AtlasPage*)> _giveUpRoom;
    double _expected = 0;
    bool _placedInFrame = false;
    int _stillFrames = 0;  ///< In a row that placed no picture, up to the last drawn.
};

}  // namespace pf
