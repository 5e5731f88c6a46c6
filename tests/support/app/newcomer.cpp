#include "support/app/newcomer.h"

#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/core/route.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_routes.h"
#include "platform/widgets/widget.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/guide/walk_guide_view.h"
#include "tables/t_exp_template_table.h"

namespace test {

using namespace gm;

bool followTheWalkingLesson(Journey& journey) {
    if (!journey.isOpen(WALK_GUIDE_VIEW.name)) return false;
    if (const auto tapCatcher = pilot::findOnScreen("walk_guide_tap")) {
        pilot::tap(*tapCatcher);
    } else if (fw::findView<WalkGuideView>()->currentStep() == 3) {
        pilot::drag({900, 200}, {600, 200}, [&] { journey.step(0.02); });
    } else if (const auto ring = pilot::findOnScreen("walk_guide_ring")) {
        pilot::tapAt(ring->toWorld({}));
        journey.step(3);
    } else {
        return false;  // a popup stands over the lesson
    }
    return true;
}

bool followTheSlideLesson(Journey& journey) {
    if (!journey.isOpen(FightGuide::SLIDE_VIEW_NAME)) return false;
    const auto skill = findView(FIGHT_SKILL_BAR_VIEW_NAME)->getGuideTargetByChildIndex({{1}, "3"});
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    const pf::Rect enemy = FightViewManager::getInstance().rightSideRectList().at(row - 1).at(col - 1);
    pilot::drag(skill.at(0)->worldBox().center(), enemy.center(), [&] { journey.step(0.05); });
    return true;
}

void playThePrologue(Journey& journey) {
    const auto tapIfShown = [](std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    };
    journey.tap("跳过剧情");
    for (int turn = 0; turn < 1200 && worldStatus().inStory(); ++turn) {
        if (tapIfShown("guide_target") || (BATTLE_NODE_PLOT_DIALOG.isOpen() && tapIfShown("plot_touch"))) {
        } else if (journey.isOpen(BATTLE_RESULT_VIEW_NAME) || journey.isOpen(NEW_SKILL_OPEN_VIEW.name)) {
            pilot::tapAt({100, 100});
        } else if (TURN_REWARD_VIEW.isOpen()) {
            tapIfShown("aotuBtn") || tapIfShown("Button_ok");
        } else if (pilot::showsText("请选择主角技能")) {
            tapIfShown("btnauto");
        }
        journey.step(0.5);
    }
    journey.await(
        "the town", [] { return !worldStatus().inStory(); }, 1);
    // Then the town's greetings: a level-up, the guide to the first task's reward, the walking lesson (tap on, walk to
    // its spot, drag to look around, walk there again, tap to finish) and a dialogue.
    // The guide that follows the reward's, to the next task, is the first task's guide: it is left for the journey.
    bool followedTheRewardsGuide = false;
    for (int turn = 0; turn < 60; ++turn) {
        if (followTheWalkingLesson(journey)) {
        } else if (PLOT_DIALOG.isOpen()) {
            tapIfShown("plot_touch");
        } else if (journey.isOpen("GuideView") && !followedTheRewardsGuide) {
            followedTheRewardsGuide = tapIfShown("guide_target");
        } else if (journey.isOpen("Levelup.LevelupDialogView") || TASK_REWARD_TIP_VIEW.isOpen()) {
            pilot::tapAt({100, 100});
        } else {
            break;
        }
        journey.step(0.5);
    }
}

void awaitTheFirstTasksGuide(Journey& journey) {
    journey.await(
        "the task's guide",
        [&] {
            if (journey.isOpen("SystemOpenView")) pilot::tapAt({100, 100});
            return journey.isOpen("GuideView");
        },
        20);
}

void takeTheFirstTask(Journey& journey) {
    journey.await("the task's pointer", [] { return pilot::findOnScreen("guide_target") != nullptr; });
    pilot::tap("guide_target");
    journey.await("the guide letting go", [&] { return !journey.isOpen("GuideView"); });
}

void signInAtLevel(Journey& journey, const std::string& account, int level, pilot::Pilot::NewRole kind) {
    constexpr int PROLOGUE = 20001;
    const int sex = kind == pilot::Pilot::NewRole::WOMAN ? 2 : 1;
    practice::Player& role = practice::createRole(journey.server().world(), account, "新人" + account, sex);
    practice::passStage(role, PROLOGUE, 3);
    while (role.level() < level) {
        const auto& next = role.world.data.get(&tables::ExpTemplate::level, role.level() + 1);
        practice::addExperience(role, next.exp - role.self.exp);  // one level at a time
    }
    journey.signIn(account);
    journey.step(3);
}

void reachTown(Journey& journey) {
    playThePrologue(journey);
    awaitTheFirstTasksGuide(journey);
    takeTheFirstTask(journey);
    // The task walks him to the adventure gate, whose hall opens with the chapter's guide. A tap on the ground on his
    // side of the gate ends that walk, as a player who would first look around the town does.
    auto& scene = SceneManager::getInstance();
    const double x = scene.roleManager.player()->x();
    const double gate = scene.roleManager.getNpcById(NPC_ID::TRANSFER)->place().x;
    pilot::tapAt({x + (x < gate ? -200 : 200) + scene.curPositionX(), 160});
    journey.step(1);
}

}  // namespace test
