// Keeps rendered glyphs of every size on shared texture pages.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine.h"
#include "platform/render/sprite_frame.h"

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

    explicit GlyphAtlas(Engine& engine) : _font(engine.font()), _pictures(engine.pictures()) {}

    /// The reference holds until the next call.
    const Glyph& glyph(char32_t character, double pixelSize, double outline);

    /// An empty run for a text's glyphs at that density, which `startAfresh` may empty again.
    std::shared_ptr<GlyphRun> newRun(double density);
    /// Forgets every glyph and empties every run, so that each text places its glyphs anew when next drawn, on pages
    /// that hold only what is still shown: the glyphs of screens that have closed go with their pages. Not while a
    /// frame is drawn, since its draws still read the pages.
    void startAfresh();

private:
    Glyph store(const GlyphBitmap& bitmap);
    void makeRoom(int width, int height);

    Font& _font;
    Pictures& _pictures;
    std::map<std::tuple<char32_t, long, long>, Glyph> _glyphs;
    std::vector<std::weak_ptr<GlyphRun>> _runs;
    size_t _runsAfterLastSweep = 0;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _x = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace pf
