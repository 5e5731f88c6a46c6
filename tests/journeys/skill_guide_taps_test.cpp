// A battle's skill guide played by taps where a player sees its controls: while it points at a skill, the rest of the
// skill bar waits for it, so that no tap leaves the battle standing under it.
#include <fmt/format.h>

#include "battle/flow/fight_manager.h"
#include "model/battle/battle_routes.h"
#include "model/core/world_status.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "screens/guide/guide_view.h"
#include "support/app/newcomer.h"
#include "support/gallery.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_guide_table.h"

namespace gm {
namespace {

constexpr int LAST_STAGE = FightGuide::FIGHT_GUIDE_COMBAT_ID_3;  // 1-6, whose first fight is its combat
constexpr int CHAPTER_BEFORE[] = {20001, 20101, 20102, 20103, 20106};
/// The new player came to 1-6 at this level: the third skill is his, and announced in round 2.
constexpr int LEVEL = 9;
/// Round 3's guide: "技能冷却时，普通技能随时可用".
constexpr int ROUND_THREE_GUIDE = 20005;

struct SkillGuideTaps : test::Journey {
    SkillGuideTaps() : Journey({.draws = true}) {}

    static FightManager& battle() { return FightManager::getInstance(); }

    /// A role that has come to the chapter's last stage, as the new player had.
    void signInBeforeTheLastStage() {
        practice::Player& role = practice::createRole(server().world(), "sixth", "新人六", 1);
        for (const int stage : CHAPTER_BEFORE) practice::passStage(role, stage, 3);
        while (role.level() < LEVEL) {
            const auto& next = role.world.data.get(&tables::ExpTemplate::level, role.level() + 1);
            practice::addExperience(role, next.exp - role.self.exp);
        }
        signIn("sixth");
        step(3);
    }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }

    const tables::Guide* skillGuideStep() const {
        auto* guide = dynamic_cast<GuideView*>(findView(GUIDE_SKILL_BAR_VIEW.name));
        return guide && guide->shownTarget() ? guide->currentStep() : nullptr;
    }

    /// Follows the stage and its guides until round 3's guide points at its skill.
    void playToTheRoundThreeGuide() {
        worldStatus().enterWorld(LAST_STAGE);
        const auto pointsNow = [this] {
            const auto* row = skillGuideStep();
            return row && row->cfg_guide_id == ROUND_THREE_GUIDE && pilot::findOnScreen("guide_pointer");
        };
        for (int turn = 0; turn < 600 && !pointsNow(); ++turn) {
            if (const auto* row = skillGuideStep()) {
                if (row->cfg_guide_id != ROUND_THREE_GUIDE) tapIfShown("guide_target");
            } else if (test::followTheSlideLesson(*this)) {
            } else if (BATTLE_NODE_PLOT_DIALOG.isOpen()) {
                tapIfShown("plot_touch");
            } else if (isOpen(NEW_SKILL_OPEN_VIEW.name)) {
                pilot::tapAt({100, 100});
            } else if (pilot::showsText("请选择主角技能")) {
                const auto* first = skillBar().getSkillButtonByIndex(1);
                if (first) pilot::tapAt(first->container()->worldBox().center());
            }
            step(0.5);
        }
        await("round 3's guide", pointsNow, 1);
        ASSERT_EQ(battle().vo().curFightRound, 3);
    }

    Fight::FightSkillBarView& skillBar() {
        return dynamic_cast<Fight::FightSkillBarView&>(*findView(FIGHT_SKILL_BAR_VIEW_NAME));
    }
};

// 1-6, round 3: a click on 自动 while the guide pointed at 挥斩 turned automatic play on under a guide that still held
// the battle, which then stood still until the marked skill was clicked.
TEST_F(SkillGuideTaps, AClickOnAutoWhileTheGuidePointsAtASkillLeavesNoBattleStandingStill) {
    signInBeforeTheLastStage();
    playToTheRoundThreeGuide();
    const auto autoButton = pilot::findOnScreen("skillbar/btnauto");
    ASSERT_TRUE(autoButton);
    pilot::tapAt(autoButton->worldBox().center());  // where the player clicked
    step(0.2);
    EXPECT_TRUE(pilot::showsText("请按照指引进行")) << "the guide says what it waits for";
    EXPECT_FALSE(skillBar().isAutoFight()) << "the guide holds the click on 自动";
    EXPECT_TRUE(pilot::findOnScreen("skillbar/img_auto")) << "the button still offers automatic play";
    test::saveToGallery("Guide.20005.auto_held");

    // Nothing but the marked skill goes on: the battle waits for it, and the guide with it.
    for (const pf::Vec2 elsewhere : {pf::Vec2(300, 300), pf::Vec2(1058, 606)}) pilot::tapAt(elsewhere);  // 托管 too
    step(5);
    EXPECT_EQ(battle().vo().curFightRound, 3);
    ASSERT_TRUE(skillGuideStep());
    EXPECT_TRUE(battle().fightGuideLock());
    const auto marked = pilot::findOnScreen("guide_target");
    ASSERT_TRUE(marked);
    pilot::tapAt(marked->worldBox().center());
    EXPECT_FALSE(battle().fightGuideLock());
    await(
        "the next round", [] { return battle().vo().curFightRound > 3; }, 30);

    // Once the guide is done, 自动 takes the battle over.
    pilot::tapAt(autoButton->worldBox().center());
    EXPECT_TRUE(skillBar().isAutoFight());
    const int round = battle().vo().curFightRound;
    await(
        "a round played by itself", [&] { return battle().vo().curFightRound > round; }, 30);
}

}  // namespace
}  // namespace gm
