/*
 * Starts the game through the bootstrap and checks what stands afterwards: the data proxies in the
 * database, the global commands in the game plugin and the style of the loading label. The two
 * lists of names are the expectation, to be changed together with the bootstrap. Proxies are
 * looked up one by one, so their order is not checked here, while the bootstrap's own commands are
 * compared in order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/bootstrap.h"
#include "framework/command.h"
#include "framework/data_proxy.h"
#include "framework/game/game_plugin.h"
#include "framework/views/view_hooks.h"
#include "platform/nodes/text.h"
#include "support/runtime_test.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using testing::IsSupersetOf;

/// Every data proxy, by the name features find it under, in the order the bootstrap makes them.
const std::vector<std::string> DATA_PROXIES = {"GameServerDataProxy",
                                               "Chitchat.ChitchatDataProxy",
                                               "Pack.PackDataProxy",
                                               "Dungeons.DungeonsDataProxy",
                                               "HeroRoadDataProxy",
                                               "Star.StarMapDataProxy",
                                               "Character.CharacterDataProxy",
                                               "Hero.HeroDataProxy",
                                               "Equipment.EquipmentDataProxy",
                                               "Email.EmailDataProxy",
                                               "Vip.VipDataProxy",
                                               "Activity.ActivityDataProxy",
                                               "Friend.FriendDataProxy",
                                               "SystemOption.SystemOptionDataProxy",
                                               "gm.System.SystemDataProxy",
                                               "Arena.ArenaDataProxy",
                                               "Union.UnionDataProxy",
                                               "Compound.DataProxy",
                                               "Totem.TotemDataProxy",
                                               "Moon.DataProxy",
                                               "Gift.GiftDataProxy",
                                               "Marry.MarryDataProxy",
                                               "Charge.ChargeDataProxy",
                                               "Task.TaskDataProxy",
                                               "AppleGarden.DataProxy",
                                               "HotelDataProxy",
                                               "Team.TeamDataProxy2",
                                               "GMMailDataProxy",
                                               "PayDataProxy",
                                               "Rank.RankDataProxy",
                                               "Armory.ArmoryDataProxy",
                                               "OpenServiceDataProxy",
                                               "SoulTempleDataProxy",
                                               "gm.TargetDataProxy",
                                               "UndertownDataProxy"};

/// The global commands that the bootstrap makes itself, in its order.
const std::vector<std::string> OWN_COMMANDS = {"GameServer.GameServerCommand",
                                               "Activity.ActivityGlobalCommand",
                                               "Activity.ActivityCommand",
                                               "Activity.WorldBossCommand",
                                               "LevelPKCommand",
                                               "Character.CharacterCommand",
                                               "Chitchat.ChitchatCommand",
                                               "Dungeons.DungeonsCommand",
                                               "HeroRoadCommand",
                                               "Pack.PackGlobalCommand",
                                               "Heros.HerosCommand",
                                               "Star.StarMapCommand",
                                               "Equipment.EquipmentCommand",
                                               "Vip.VipGlobalCommand",
                                               "Friend.FriendCommand",
                                               "Email.EmailGlobalCommand",
                                               "Totem.TotemCommand",
                                               "Gift.GiftCommand",
                                               "Marry.MarryCommand",
                                               "Charge.ChargeCommand",
                                               "Arena.ArenaGlobalCommand"};

struct StartUpTest : test::RuntimeTest {
    // The start runs in the constructor, so the body of a test finds the proxies and commands
    // already made. The test framework builds a new fixture for each test, so none relies on the
    // start made for another.
    StartUpTest() : RuntimeTest({.plainGame = false}) { Bootstrap::enterMain(); }

    // Copies the names in the order in which the plugin holds its commands. The copy does not
    // follow later registrations, which lets a test hold a list from before a call against one
    // from after it.
    static std::vector<std::string> commandNames() {
        std::vector<std::string> names;
        for (const auto& command : fw::GamePlugin::getInstance().commands().all()) names.push_back(command->name());
        return names;
    }
};

TEST_F(StartUpTest, EveryDataProxyIsFoundByItsName) {
    // The key and the proxy's own name are checked separately, since a proxy could be stored under
    // a name other than the one it gives itself. A missing proxy ends the test at once, because
    // the next line reads through the pointer; a wrong name is noted and the loop goes on.
    for (const std::string& name : DATA_PROXIES) {
        const fw::DataProxy* proxy = fw::Database::getInstance().getDataProxy(name);
        ASSERT_NE(proxy, nullptr) << name;
        EXPECT_EQ(proxy->name(), name);
    }
}

TEST_F(StartUpTest, TheGamePluginHoldsTheGlobalCommandsInTheirOrder) {
    const std::vector<std::string> names = commandNames();
    std::vector<std::string> own;
    // Keeps the plugin's order and drops the names that are not in OWN_COMMANDS, so commands
    // registered in between by others do not disturb the comparison. With A and B expected, a
    // plugin holding A, X, B yields A, B and passes; B, X, A fails, and so does a list that lacks
    // B or holds A twice.
    std::ranges::copy_if(names, std::back_inserter(own), [](const std::string& name) {
        return std::ranges::find(OWN_COMMANDS, name) != OWN_COMMANDS.end();
    });
    EXPECT_EQ(own, OWN_COMMANDS);
    // Those that data proxies make, and the battle's.
    EXPECT_THAT(names,
                IsSupersetOf({"Union.UnionCommand", "Union.UnionBattleCommand", "Union.UnionBeastCommand",
                              "Compound.Command", "Moon.Command", "TaskCommand", "AppleGarden.Command", "HotelCommand",
                              "TeamCommand2", "Rank.RankCommand", "ArmoryCommand", "OpenServiceCommand",
                              "SoulTempleCommand", "TargetCommand", "Fight.FightCommand"}));
}

TEST_F(StartUpTest, RegisteringThePluginsAgainChangesNothing) {
    // Taken after the constructor's start, so it already holds the full set of commands. The lists
    // are compared whole, in order and length: a second copy of a single command, or one moved to
    // the end by being made anew, would fail the test.
    const std::vector<std::string> before = commandNames();
    Bootstrap::registerPlugins();
    EXPECT_EQ(commandNames(), before);
}

TEST_F(StartUpTest, TheLoadingSceneWritesItsPercentageInTheFirstTextStyle) {
    const auto label = std::make_shared<pf::Text>();
    // The hook is called directly on a text that belongs to no scene, so no loading scene has to
    // be opened.
    fw::ViewHooks::getInstance().styleLoadingLabel(*label);
    // The expected colour and size are read from style 1 rather than written out here, so the test
    // holds when that style's values change and fails when the label takes another style.
    const Common::UIStyle::Style style = Common::UIStyle::fromID(1);
    EXPECT_EQ(label->textColor(), style.fontColor);
    EXPECT_EQ(label->fontSize(), style.fontSize);
}

}  // namespace
}  // namespace gm
