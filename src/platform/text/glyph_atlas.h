// Keeps rendered glyphs of every size on shared texture pages.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine.h"
#include "platform/render/sprite_frame.h"
#include "platform/text/glyphs_ahead.h"

namespace pf {

struct GlyphBitmap;

/// Measured in pixels. A blank glyph has no texture.
struct Glyph {
    SpriteFrame picture;
    Vec2 offset;  ///< From the pen to the picture's lower left corner.
};

/// A text's glyphs, rendered and placed for one density. The atlas empties it when it starts afresh, which tells its
/// text to place them again.
struct GlyphRun {
    struct Placed {
        SpriteFrame picture;
        Rect rect;
    };

    double density = 0;  ///< 0 once emptied.
    std::vector<Placed> outlines;
    std::vector<Placed> fills;
};

class GlyphAtlas : public Service {
public:
    static constexpr double LARGEST_PIXEL_SIZE = 200;

    explicit GlyphAtlas(Engine& engine) : _engine(engine), _font(engine.font()), _pictures(engine.pictures()) {}
    ~GlyphAtlas() override;

    /// The reference holds until the next call.
    const Glyph& glyph(char32_t character, double pixelSize, double outline);

    /// Whether `renderAhead` renders anything: once the window has shown its first second of frames.
    bool rendersAhead() const { return _ahead != nullptr; }
    /// Starts rendering on a worker those of the glyphs that the pages lack, when they are many, for the draw of this
    /// frame: `glyph` then takes what the worker rendered, in the order in which it is asked for, as if it rendered
    /// it. What the frame does not ask for is let go of in the next step.
    void renderAhead(const std::vector<GlyphOrder>& wanted);

    /// An empty run for a text's glyphs at that density, which `startAfresh` may empty again.
    std::shared_ptr<GlyphRun> newRun(double density);
    /// Forgets every glyph and empties every run, so that each text places its glyphs anew when next drawn, on pages
    /// that hold only what is still shown: the glyphs of screens that have closed go with their pages, and the page
    /// in use starts clear. Not while a frame is drawn, since its draws still read the pages. Until a frame has been
    /// drawn, the glyphs that the page in use held are copied from it, not rendered again.
    void startAfresh();

    /// Starts afresh when the glyphs of closed screens would soon ask for another page: when the page in use is more
    /// than half painted, or there are several. Until then the page, which takes its place in the atlas whatever it
    /// holds, keeps them, and shown texts keep their glyphs.
    void purgeUnused();

    /// Lets go of what the page held once a frame has been drawn after starting afresh.
    void update(double dt) override;

private:
    using Key = std::tuple<char32_t, long, long>;
    /// A glyph and the pixels that it takes in its page, its margin included.
    struct Stored {
        Glyph glyph;
        Rect pixels;
    };
    /// The glyphs of the page in use when the atlas started afresh, and what was painted on it; the page itself goes.
    struct Held {
        struct Place {
            Rect pixels;  ///< Empty for a blank glyph.
            Vec2 offset;
        };
        std::map<Key, Place> glyphs;
        std::vector<std::uint8_t> painting;
        std::int64_t step = 0;  ///< The engine's step in which the atlas started afresh.
    };

    static Key keyOf(char32_t character, double pixelSize, double outline);
    Stored store(const GlyphBitmap& bitmap);
    void holdThePageInUse();
    /// The bitmap of a glyph that the page held when the atlas started afresh, if it held that one.
    std::optional<GlyphBitmap> heldBitmap(const Key& key) const;
    /// The bitmap of a glyph that the worker was asked to render this frame, if it has begun it.
    std::optional<GlyphBitmap> aheadBitmap(const Key& key);
    void makeRoom(int width, int height);

    Engine& _engine;
    Font& _font;
    Pictures& _pictures;
    std::map<Key, Stored> _glyphs;
    std::optional<Held> _held;
    std::unique_ptr<GlyphsAhead> _ahead;
    std::map<Key, std::size_t> _aheadOrders;  ///< Where each glyph asked of the worker stands in its orders.
    std::vector<std::weak_ptr<GlyphRun>> _runs;
    size_t _runsAfterLastSweep = 0;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _x = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace pf
