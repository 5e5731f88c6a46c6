// Keeps rendered glyphs of every size on shared texture pages.
#pragma once

#include <map>
#include <tuple>

#include "platform/engine.h"
#include "platform/render/sprite_frame.h"

namespace pf {

struct GlyphBitmap;

/// Measured in pixels. A blank glyph has no texture.
struct Glyph {
    SpriteFrame picture;
    Vec2 offset;  ///< From the pen to the picture's lower left corner.
};

class GlyphAtlas : public Service {
public:
    static constexpr double LARGEST_PIXEL_SIZE = 200;

    explicit GlyphAtlas(Engine& engine) : _font(engine.font()) {}

    /// The reference holds until the next call.
    const Glyph& glyph(char32_t character, double pixelSize, double outline);

private:
    Glyph store(const GlyphBitmap& bitmap);
    void makeRoom(int width, int height);

    Font& _font;
    std::map<std::tuple<char32_t, long, long>, Glyph> _glyphs;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _x = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace pf
