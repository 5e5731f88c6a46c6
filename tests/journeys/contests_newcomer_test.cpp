// A new player fresh from the opening story meets none of the team, arena and tower openers: no 组队 or 比拼 on the
// HUD, no keeper of the arena, the team hall or the soul temple in town, and their names in task links say when they
// open.
#include "model/arena/arena_routes.h"
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "model/undertown/undertown_routes.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"

namespace gm {
namespace {

struct ContestNewcomer : test::Journey {};

TEST_F(ContestNewcomer, MeetsNoTeamArenaOrTowerAndTheirLinksSayWhenTheyOpen) {
    signIn("rookie");
    test::playThePrologue(*this);
    test::awaitTheFirstTasksGuide(*this);
    test::takeTheFirstTask(*this);
    step(1);

    EXPECT_FALSE(pilot::showsText("组队"));
    EXPECT_FALSE(pilot::showsText("比拼"));
    EXPECT_FALSE(pilot::findOnScreen("level_race"));
    for (const int keeper : {NPC_ID::ARENA, NPC_ID::TEAM_HALL, NPC_ID::SOUL_TEMPLE}) {
        const auto npc = SceneManager::getInstance().roleManager.getNpcById(keeper);
        EXPECT_TRUE(!npc || !npc->ui()->isVisible()) << "keeper " << keeper;
    }
    struct Opener {
        const char* alias;
        int system;
        std::string_view view;
    };
    for (const auto& [alias, system, view] :
         {Opener{"TeamHallView", SYSTEM_ID::TEAM_DUN, UNDERTOWN_VIEW.name},
          Opener{"DueltemplePanelView", SYSTEM_ID::AREN, ARENA_VIEW.name},
          Opener{"SoulTempleView", SYSTEM_ID::SOUL_TEMPLE, SOUL_TEMPLE_VIEW.name}}) {
        const auto tip = Util::getSystemOpenTip(system);
        ASSERT_TRUE(tip) << alias;
        GlobalViewCtl::openViewByNameInCondition(alias);
        awaitText(*tip);
        step(0.5);
        EXPECT_FALSE(isOpen(view)) << alias;
        step(3);  // the tip floats away
    }
}

}  // namespace
}  // namespace gm
