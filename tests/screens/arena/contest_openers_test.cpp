// What a new player meets of the arena, the soul temple and the level race: their keepers stay away, the HUD shows no
// race, and their names in task links give the tips of when they open.
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "pilot/driver/screen.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct ContestOpeners : test::TownTest {};

TEST_F(ContestOpeners, ANewPlayerMeetsNeitherKeeperNorRaceAndTheLinksTellWhenTheyOpen) {
    step(1);
    for (const int keeper : {NPC_ID::ARENA, NPC_ID::SOUL_TEMPLE}) {
        const auto npc = SceneManager::getInstance().roleManager.getNpcById(keeper);
        EXPECT_TRUE(!npc || !npc->ui()->isVisible()) << "keeper " << keeper;
    }
    EXPECT_FALSE(pilot::findOnScreen("level_race")) << "no race runs";
    for (const auto& [alias, system] :
         {std::pair{"DueltemplePanelView", SYSTEM_ID::AREN}, std::pair{"SoulTempleView", SYSTEM_ID::SOUL_TEMPLE}}) {
        const auto tip = Util::getSystemOpenTip(system);
        ASSERT_TRUE(tip) << alias;
        EXPECT_FALSE(GlobalViewCtl::openViewByNameInCondition(alias));
        step(0.3);
        EXPECT_TRUE(showsText(*tip)) << alias;
        step(3);
    }
}

}  // namespace
}  // namespace gm
