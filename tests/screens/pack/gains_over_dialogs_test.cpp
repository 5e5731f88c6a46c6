/*
 * Checks that the floating text for a gained item is held back while a dialog is open and released
 * when it goes. The first test takes five kinds of dialog through the same round: open, gain, see
 * nothing, close, see the text. The second removes a box by a change of state instead of a button.
 */
#include <functional>

#include "framework/game/game_plugin.h"
#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/prompts.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/gift/gift_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/pack/check_item.h"
#include "model/target/target_routes.h"
#include "model/task/task_routes.h"
#include "model/unlock/unlock_routes.h"
#include "pilot/driver/hand.h"
#include "support/app/town_test.h"
#include "tables/t_target_table.h"

namespace gm {
namespace {

constexpr int GEM = 400071;
constexpr int GIFT_PACK = 800017;

struct GainsOverDialogs : test::TownTest {
    GainsOverDialogs() { player().level = 20; }
};

// The floating gains would cover a dialog's rows, names and text: they wait until it has gone.
TEST_F(GainsOverDialogs, GainedItemsFloatOnlyAfterTheDialogHasGone) {
    const std::string tip = "获得" + Pack::CheckItem::checkName(GEM);
    // Each case brings its own way to close, because the dialogs share no button; the chest's is
    // empty.
    const struct {
        const char* dialog;
        std::function<void()> open;
        std::function<void()> close;
    } dialogs[] = {
        {"gift", [] { USE_GIFT_VIEW.open({.templateId = GIFT_PACK, .amount = 1}); }, [] { pilot::tap("取消"); }},
        {"task reward", [] { TASK_REWARD_TIP_VIEW.open(); },
         [] {
             pilot::tapAt({100, 100});
         }},
        {"costume",
         [] {
             TARGET_SUIT_DETAIL_VIEW.open(
                 {&tables::get(&tables::Target::id, 1), TargetState{1, TARGET_STATUS::NEW, 1, 0}});
         },
         [] { pilot::tap("buttonClose"); }},
        {"message box", [] { prompts().ask("确定要离开矿区吗？", [] {}); }, [] { pilot::tap("btn_ok"); }},
        {"chest",
         [] {
             EXTRACT_BOX_VIEW.open({{{2, 20}}});
         },
         [] {}},
    };
    for (const auto& dialog : dialogs) {
        dialog.open();
        step(0.5);
        featureLinks().showGain(GEM, 1);
        step(2);
        EXPECT_FALSE(showsText(tip)) << dialog.dialog;
        dialog.close();  // the chest closes by itself
        bool floated = false;
        // Looks every tenth of a second for up to 5 seconds. The chest closes in its own time and
        // the text shows only for a while, so a single look could come too early or too late.
        for (int tenth = 0; tenth < 50 && !floated; ++tenth) {
            step(0.1);
            floated = showsText(tip);
        }
        EXPECT_TRUE(floated) << dialog.dialog;
        // Lets the text fade before the next round, whose first check would otherwise find the old
        // one.
        step(2);
    }
}

// A box that goes with its state, as the game restarts under it, holds nothing any more.
TEST_F(GainsOverDialogs, ABoxThatGoesWithItsStateLetsTheGainsGo) {
    prompts().ask("确定要离开矿区吗？", [] {});
    step(0.5);
    // The box goes without an answer. If only its buttons ended the hold, the gain below would
    // wait for good.
    fw::GamePlugin::getInstance().changeState(STATE_NAME::STATE_MAIN);
    step(1);
    featureLinks().showGain(GEM, 1);
    step(1.2);
    EXPECT_TRUE(showsText("获得" + Pack::CheckItem::checkName(GEM)));
}

}  // namespace
}  // namespace gm
