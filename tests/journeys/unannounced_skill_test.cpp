// A skill that opens at the player's level before the fight that announces it: the skill bar hides it, and automatic
// play leaves it alone until then.
#include <map>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "model/battle/battle_routes.h"
#include "model/core/world_status.h"
#include "model/guide/guide_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "support/app/journey.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_function_open_table.h"

namespace gm {
namespace {

constexpr int STAGE = 20103;  // 1-4, before 1-6 announces the third skill
constexpr int STAGES_BEFORE[] = {20001, 20101, 20102};
constexpr int THIRD_SKILL = 3;  // its announcement

struct UnannouncedSkill : test::Journey {
    /// A role that reached the third skill's level before the fight that announces it.
    void signInBeforeTheAnnouncement() {
        const auto& opening = tables::get(&tables::FunctionOpen::cfg_function_id, THIRD_SKILL);
        practice::Player& role = practice::createRole(server().world(), "early", "早到的", 1);
        for (const int stage : STAGES_BEFORE) practice::passStage(role, stage, 3);
        while (role.level() < opening.cfg_open_level) {
            const auto& next = role.world.data.get(&tables::ExpTemplate::level, role.level() + 1);
            practice::addExperience(role, next.exp - role.self.exp);
        }
        signIn("early");
        step(3);
    }
};

// 1-4 at level 6, the third skill's: the player switched automatic play on, and it cast the skill that the bar hid and
// 1-6 then announced as new.
TEST_F(UnannouncedSkill, AutomaticPlayLeavesASkillAloneUntilItIsAnnounced) {
    signInBeforeTheAnnouncement();
    worldStatus().enterWorld(STAGE);
    const int hidden = tables::get(&tables::FunctionOpen::cfg_function_id, THIRD_SKILL).cfg_skill_template_id;
    std::map<int, int> cooled;  // skill template: the checks at which its cool-down ran
    for (int check = 0; check < 600 && !isOpen(BATTLE_RESULT_VIEW_NAME); ++check, step(0.5)) {
        if (BATTLE_NODE_PLOT_DIALOG.isOpen()) {
            if (const auto touch = pilot::findOnScreen("plot_touch")) pilot::tap(*touch);
            continue;
        }
        const auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
        if (!bar) continue;
        if (!bar->isAutoFight()) {
            if (const auto button = pilot::findOnScreen("skillbar/btnauto")) pilot::tapAt(button->worldBox().center());
            continue;
        }
        for (const auto& skill : FightManager::getInstance().ownPlayerUnit()->vo().skillList) {
            if (skill->cd() > 0) ++cooled[skill->templateId];
        }
    }
    ASSERT_TRUE(isOpen(BATTLE_RESULT_VIEW_NAME)) << "the stage is won";
    EXPECT_FALSE(cooled.contains(hidden)) << "the hidden skill was cast";
    EXPECT_FALSE(cooled.empty()) << "automatic play casts the skills that the bar shows";
}

}  // namespace
}  // namespace gm
