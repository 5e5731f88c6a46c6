// A new role past the opening story is far below the guild's level: no button, no guild NPC, and the window by name
// tells him when it opens.
#include "model/core/view_controller.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"

namespace gm {
namespace {

constexpr int GUILD_NPC = 7;

using GuildNewcomerJourney = test::Journey;

TEST_F(GuildNewcomerJourney, ANewRoleFindsNoGuildAndIsToldItsLevel) {
    signIn("guildless");
    test::playThePrologue(*this);
    test::awaitTheFirstTasksGuide(*this);
    EXPECT_EQ(pilot::findOnScreen("guild"), nullptr);
    EXPECT_EQ(pilot::findOnScreen("公会"), nullptr);
    const auto npc = SceneManager::getInstance().roleManager.getNpcById(GUILD_NPC);
    EXPECT_TRUE(!npc || !npc->visible()) << "the guild's NPC stands hidden until level 25";
    GlobalViewCtl::openViewByName("Union.UnionMainView");  // as the link 1_35 does
    awaitText("主角27级开启公会系统");
    EXPECT_FALSE(isOpen("Union.UnionMainView"));
}

}  // namespace
}  // namespace gm
