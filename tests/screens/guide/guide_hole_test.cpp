// The shade of a guide step, and the hole in it that closes in on the target.
#include <cmath>

#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "pilot/driver/screen.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct GuideHole : test::TownTest {
    static constexpr int ROUND = 9101;  // a dark mask with a round hole over the first stage

    GuideHole() {
        writeFile("res/tables/t_guide_table.tsv",
                  "cfg_guide_id\tcfg_step_id\tcfg_next_step_id\tcfg_guide_index\tcfg_view_name\t"
                  "cfg_guide_arrow_type\tcfg_guide_pic_desc\tcfg_mode\tcfg_dialog_desc\tcfg_delay\t"
                  "cfg_guide_target_desc\tcfg_guide_frame\tcfg_build_id\tcfg_guide_target_original_point\t"
                  "cfg_transmit_mouse_event\tcfg_stencil_shape\tcfg_has_circle\n"
                  "9101\t1\t0\t1\t\"HuntersHallView\"\t\"handRight\"\t\"\"\t1\t\"\"\t0\t\"20101\"\t0\t-1\t"
                  "\"center\"\t1\t1\t0\n");
    }

    /// Whether a panel of the shade lies over the point.
    static bool shaded(pf::Vec2 point) {
        const auto shade = pilot::findOnScreen("guide_mask");
        if (!shade) return false;
        for (const auto& piece : shade->children()) {
            const pf::Rect box = piece->worldBox();
            if (piece->isVisible() && box.width > 0 && box.height > 0 && box.contains(point)) return true;
        }
        return false;
    }

    /// From the middle, how far the hole reaches along the screen's axes: its cross, as a box.
    static pf::Rect crossOfTheHole(pf::Vec2 middle) {
        const auto reach = [&](pf::Vec2 way, double limit) {
            double along = 0;
            while (along + 1 < limit && !shaded(middle + way * (along + 1))) ++along;
            return along;
        };
        const pf::Size screen = pf::DESIGN_SIZE;
        const double left = reach({-1, 0}, middle.x), right = reach({1, 0}, screen.width - middle.x);
        const double down = reach({0, -1}, middle.y), up = reach({0, 1}, screen.height - middle.y);
        return {{middle.x - left, middle.y - down}, pf::Size{left + right, down + up}};
    }
};

// A round step's hole closes in as a circle, as its rule draws it, not as a square that lays the screen's corners bare
// for its first frames; it ends square on its target.
TEST_F(GuideHole, ARoundStepsHoleClosesInRoundAndEndsOnItsTarget) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {ROUND}});
    const pf::Rect target = pilot::findOnScreen("level_20101/area")->worldBox();
    for (int frame = 1; frame <= 3; ++frame) {
        step(1.0 / 30);
        ASSERT_FALSE(shaded(target.center()));
        const pf::Rect cross = crossOfTheHole(target.center());
        const pf::Vec2 corners[] = {{cross.x + 1, cross.y + 1},
                                    {cross.right() - 1, cross.y + 1},
                                    {cross.x + 1, cross.top() - 1},
                                    {cross.right() - 1, cross.top() - 1}};
        EXPECT_TRUE(std::ranges::any_of(corners, [](pf::Vec2 corner) { return shaded(corner); }))
            << "frame " << frame << ": the hole is as square as its cross";
    }
    step(1);
    for (const pf::Vec2 corner : {target.origin(), pf::Vec2{target.right(), target.top()}}) {
        EXPECT_FALSE(shaded(corner));
    }
    EXPECT_TRUE(shaded({target.x - 10, target.center().y}));
    EXPECT_TRUE(shaded({target.center().x, target.top() + 10}));
}

}  // namespace
}  // namespace gm
