// Quads that the opaque ones of later calls hide whole are left out, through a real, offscreen GL context.
#include <gmock/gmock.h>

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
    EXPECT_EQ(hiddenQuads, 2) << "the background and the panel";
    mover->setVisible(false);
    EXPECT_EQ(drawn().second, hidden);

    // A pixel beyond the panel's edge shows.
    mover->setVisible(true);
    mover->setPosition({568, 320 + 200 - 20 + 1});
    const auto [showingQuads, showing] = drawn();
    EXPECT_EQ(showingQuads, 3);
    EXPECT_NE(showing, hidden);
}

TEST_F(HiddenQuadsTest, APanelWithClearTexelsHidesNothing) {
    coverWith("holed.png");
    mover->setPosition({568, 320});
    EXPECT_EQ(drawn().first, 3);
}

}  // namespace
}  // namespace pf
