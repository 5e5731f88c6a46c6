// Quads that the opaque ones of later calls hide whole are left out, through a real, offscreen GL context.
#include <gmock/gmock.h>

#include <cstring>

#include "platform/nodes/scene.h"
#include "platform/nodes/sprite.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;

struct OffscreenWindow {
    Window window{{.width = int(DESIGN_SIZE.width), .height = int(DESIGN_SIZE.height), .offscreen = true}};
};

class HiddenQuadsTest : public testing::Test, public OffscreenWindow, public test::EngineRig {
protected:
    HiddenQuadsTest() : EngineRig(&window) {
        scene->add<ColorLayer>(Color(0, 0, 200));
        writePicture("mover.png", 4, 4, {Red, Green});
        mover = scene->add<Sprite>("mover.png");
        mover->setScale(10);
        writePicture("paper.png", 10, 10, {White, Yellow});
        writePicture("holed.png", 10, 10, {White, Yellow, Transparent, White});
    }

    /// Puts a panel of that picture, 400 points a side, over the middle of the screen.
    void coverWith(const std::string& picture) {
        const auto panel = scene->add<Sprite>(picture);
        panel->setPosition({568, 320});
        panel->setScale(40);
    }

    /// The quads drawn, and the window's pixels.
    std::pair<int, std::vector<std::uint8_t>> drawn() {
        const int quads = engine.draw().quads;
        return {quads, window.gpu().read({0, 0, DESIGN_SIZE.width, DESIGN_SIZE.height}).rgba};
    }

    std::shared_ptr<Sprite> mover;
};

TEST_F(HiddenQuadsTest, AQuadUnderAnOpaquePanelIsLeftOutAndOneThatShowsIsNot) {
    coverWith("paper.png");
    mover->setPosition({568, 320});
    const auto [hiddenQuads, hidden] = drawn();
    EXPECT_EQ(hiddenQuads, 5) << "the background's four parts around the panel, and the panel";
    mover->setVisible(false);
    EXPECT_EQ(drawn().second, hidden);

    // A pixel beyond the panel's edge shows.
    mover->setVisible(true);
    mover->setPosition({568, 320 + 200 - 20 + 1});
    const auto [showingQuads, showing] = drawn();
    EXPECT_EQ(showingQuads, 6);
    EXPECT_NE(showing, hidden);
}

TEST_F(HiddenQuadsTest, APanelWithClearTexelsHidesNothing) {
    coverWith("holed.png");
    mover->setPosition({568, 320});
    EXPECT_EQ(drawn().first, 3);
}

// A modal screen's dimming, a plain rectangle of one colour over the whole screen, is drawn only around the opaque
// panel over it, in four rectangles, and blends the same pixels there as where it is drawn whole.
TEST_F(HiddenQuadsTest, ADimmingUnderAPanelIsDrawnOnlyAroundIt) {
    mover->setPosition({100, 100});
    scene->add<ColorLayer>(Color(0, 0, 0, 128));
    coverWith("paper.png");
    const auto panel = scene->children().back();
    panel->setVisible(false);
    const auto [wholeQuads, whole] = drawn();
    EXPECT_EQ(wholeQuads, 3) << "the background, the mover and the dimming";
    panel->setVisible(true);
    const auto [coveredQuads, covered] = drawn();
    EXPECT_EQ(coveredQuads, 4 + 4 + 1 + 1) << "the background's and the dimming's four parts, the mover and the panel";

    int differing = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 1136; ++x) {
            const bool inPanel = x >= 368 && x < 768 && y >= 120 && y < 520;
            const size_t at = (static_cast<size_t>(y) * 1136 + x) * 4;
            if (!inPanel && std::memcmp(&covered[at], &whole[at], 4) != 0) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "around the panel";
}

// A backdrop too large for a page, as a screen's is, or a tile of a map, under an opaque panel of more than a quarter
// of the screen that hides a sixteenth of the screen of it or more, is drawn in the parts around the panel, each a
// call of its own, and the window shows the same pixels as where it is drawn whole: a smaller panel leaves it whole.
TEST_F(HiddenQuadsTest, ABackdropOrATileUnderALargePanelIsDrawnOnlyAroundIt) {
    struct Case {
        const char* what;
        Size size;
        Vec2 centre;
        int calls;
    };
    const Case cases[] = {{"a backdrop", {1136, 640}, {568, 320}, 4 + 4 + 1},
                          {"a tile along the foot, a picture of its own", {1100, 200}, {568, 100}, 4 + 4 + 1}};
    writePicture("panel.png", 10, 10, {White, Yellow});
    mover->setVisible(false);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        writePicture(each.what + std::string(".png"), static_cast<int>(each.size.width),
                     static_cast<int>(each.size.height), {Red, Green, Blue, Yellow});
        const auto backdrop = scene->add<Sprite>(each.what + std::string(".png"));
        backdrop->setPosition(each.centre);
        const auto panel = scene->add<Sprite>("panel.png");
        panel->setPosition({560.25, 300.25});  // Its edges off whole pixels and off their middles.
        panel->setScale(70.3, 45.1);

        panel->setVisible(false);
        const std::vector<std::uint8_t> whole = drawn().second;
        panel->setVisible(true);
        const std::vector<std::uint8_t> covered = drawn().second;
        EXPECT_EQ(engine.draw().drawCalls, each.calls) << "the colour layer's four parts, its parts and the panel";

        const Rect panelBox{560.25 - 351.5, 300.25 - 225.5, 703, 451};
        const auto index = [](int x, int y) { return (static_cast<size_t>(y) * 1136 + x) * 4; };
        int differing = 0;
        for (int y = 0; y < 640; ++y) {
            const double up = 640 - (y + 0.5);  // The rows come from the top.
            for (int x = 0; x < 1136; ++x) {
                const bool inPanel =
                    x + 0.5 > panelBox.x && x + 0.5 < panelBox.right() && up > panelBox.y && up < panelBox.top();
                if (!inPanel && std::memcmp(&covered[index(x, y)], &whole[index(x, y)], 4) != 0) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "around the panel";

        panel->setScale(40, 20);
        EXPECT_EQ(engine.draw().drawCalls, 3) << "a smaller panel";
        backdrop->removeFromParent();
        panel->removeFromParent();
    }
}

}  // namespace
}  // namespace pf
