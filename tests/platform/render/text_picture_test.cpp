// Draws texts through a real, offscreen GL context, glyph by glyph and as one picture, and reads the pixels back.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/nodes/scene.h"
#include "platform/nodes/text.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/text/glyph_atlas.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

struct Offscreen {
    Window window{{.offscreen = true}};
};

class TextPictureTest : public testing::Test, public Offscreen, public test::EngineRig {
protected:
    TextPictureTest() : EngineRig(&window) {}

    std::vector<std::uint8_t> drawnPixels() {
        engine.draw();
        const Rect& viewport = window.gpu().viewport();
        const double scale = viewport.height / DESIGN_SIZE.height;
        return window.gpu().read({viewport.origin() + AREA.origin() * scale, AREA.size() * scale}).rgba;
    }

    /// The largest difference of a channel between the text drawn glyph by glyph and drawn whole.
    int differenceOfTheWholeText(Text& text) {
        text.setDrawnWhole(false);
        const auto glyphs = drawnPixels();
        text.setDrawnWhole(true);
        const auto whole = drawnPixels();
        int most = 0;
        for (size_t each = 0; each < glyphs.size(); ++each) most = std::max(most, std::abs(glyphs[each] - whole[each]));
        return most;
    }

    static constexpr Rect AREA{{0, 0}, {240, 80}};
};

// The picture lays the outlines under the fills as two draws would, within a step of rounding, wherever the text
// stands and however it is tinted or coloured, and through a purge of the glyph atlas. Scaled, one picture is sampled
// between its texels where the glyphs and outlines were each sampled apart: their edges then differ by a few steps.
TEST_F(TextPictureTest, AWholeTextShowsWhatItsGlyphsAndOutlinesShowInOneQuad) {
    scene->add<ColorLayer>(Color{40, 90, 160});
    const auto text = scene->add<Text>("星岚 Ag12", 18, Color{250, 220, 60});
    text->setOutline({40, 24, 12}, 1.5);
    text->setAnchor(anchor::BottomLeft);
    text->setPosition(20, 20);

    EXPECT_LE(differenceOfTheWholeText(*text), 2);
    EXPECT_EQ(engine.draw().quads, 2) << "the layer and the text";
    text->setDrawnWhole(false);
    EXPECT_GT(engine.draw().quads, 10) << "a glyph and an outline each";

    const auto changes = std::vector<std::function<void()>>{
        [&] { text->setPosition(20.4, 31.7); },
        [&] {
            text->setColor({200, 255, 255});
        },
        [&] {
            text->setTextColor({120, 255, 120});
        },
        [&] { text->setText("晚风 Qy9"); },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        changes[change]();
        EXPECT_LE(differenceOfTheWholeText(*text), 2) << "after change " << change;
    }

    const auto before = drawnPixels();
    engine.service<GlyphAtlas>().startAfresh();
    EXPECT_EQ(drawnPixels(), before);

    text->setScale(1.6);
    EXPECT_LE(differenceOfTheWholeText(*text), 24);
}

}  // namespace
}  // namespace pf
