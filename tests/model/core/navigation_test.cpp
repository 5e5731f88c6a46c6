/*
 * Follows requests to open a screen through the ways into navigation: typed routes, view names,
 * aliases and system ids. Each way has its own gates, so the same screen may open by one and be
 * refused by another. The helpers make a request and return the openings and toasts it caused as
 * one string, which lets a test compare a success and a refusal alike. The last tests cover the
 * sweeps that close views, work held back until the world is idle, and the guide's pause counters.
 */
#include "framework/view.h"
#include "model/core/feature_links.h"
#include "model/core/guide_pauses.h"
#include "model/core/open_system.h"
#include "model/core/screen_registry.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/core/view_lists.h"
#include "support/model/model_test.h"
#include "tables/cell.h"

namespace gm {
namespace {

using namespace testing;
using namespace GlobalViewCtl;

struct PageArgs {
    int page = 1;

    // Options count from 1 and may hold digits as text, so {"5"} gives page 5. Without a number
    // the page is 1.
    static PageArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};

constexpr Route<PageArgs> BOOK_VIEW{"BookView"};

struct BookView : fw::View {
    explicit BookView(PageArgs arguments) : View("BookView"), page(arguments.page) {}

    int page;
};

class Navigation : public test::ModelTest {
public:
    /// All that the last requests led to: the openings, then the toasts.
    std::string outcome() {
        // Both lists are emptied by reading them, so an outcome holds only what happened since the
        // last one. An empty string means that nothing opened and nothing was said.
        std::string all;
        for (const std::string& opening : takeOpenings()) all += opening;
        for (const std::string& toast : shown.takeToasts()) all += toast;
        return all;
    }

    std::string byName(std::string_view name, const ViewOptions& options = {}) {
        openViewByName(name, options);
        return outcome();
    }

    std::string byAlias(std::string_view alias, std::optional<int> parameter = {}) {
        openViewByNameInCondition(alias, parameter);
        return outcome();
    }

    std::string jump(int systemId, const ViewOptions& parameters = {}) {
        OpenSystem::execute(systemId, parameters);
        return outcome();
    }
};

TEST_F(Navigation, ARouteOpensTypedOrByNameAndCloses) {
    screens().add<BookView>(BOOK_VIEW);
    BOOK_VIEW.open({.page = 3});
    EXPECT_EQ(BOOK_VIEW.find<BookView>()->page, 3);
    openView("BookView", {"5"});
    // The second opening is the one found, and a single close leaves no BookView behind.
    EXPECT_EQ(BOOK_VIEW.find<BookView>()->page, 5);
    BOOK_VIEW.close();
    EXPECT_FALSE(BOOK_VIEW.isOpen());
}

TEST_F(Navigation, ARouteWithoutAScreenSaysSo) {
    // Without the fallback no screen can be built for the route, so the call returns false, tells
    // the player and files a report with the view's name.
    screens().setFallback({});
    EXPECT_FALSE(BOOK_VIEW.open());
    EXPECT_EQ(outcome(), "该功能暂未开放");
    expectReport("BookView");
}

TEST_F(Navigation, NamesPassTheirGates) {
    // The nested list must arrive as one argument and not be flattened.
    EXPECT_EQ(byName("HuntersHallView", ViewOptions::from(tables::Cell::parse("[0,[3,4]]"))),
              "HuntersHallView(0,[3,4])");
    EXPECT_EQ(byName("Unknown"), "");
    // Without a system id there is nothing to open and no tip to give; a closed system does name
    // its condition.
    EXPECT_EQ(byName("Activity.ActivityView"), "");
    EXPECT_THAT(byName("Activity.ActivityView", {SYSTEM_ID::WORLDBOSS}), EndsWith("开启世界BOSS"));
    openSystems({SYSTEM_ID::WORLDBOSS});
    EXPECT_EQ(byName("Activity.ActivityView", {SYSTEM_ID::WORLDBOSS}), "Activity.ActivityView(8004)");
    EXPECT_EQ(byName("Armory.ArmoryView", {"2"}), "主角28级开启英雄联盟");
    EXPECT_EQ(byName("HeroMainPanel", {"partnerSkill"}), "当前英雄列表没有英雄");
    addHero(1, 601001);
    EXPECT_EQ(byName("HeroMainPanel", {"partnerSkill"}), "HeroMainPanel(2,partnerSkill)");
    // By name this goes straight to page 4, while the alias below checks the level first.
    EXPECT_EQ(byName("EquipMainViewInlay"), "EquipMainView(4)");
    EXPECT_THAT(byAlias("EquipMainViewInlay"), AllOf(StartsWith("主角达到25级"), EndsWith("开启装备镶嵌")));
    EXPECT_EQ(byName("UniversalShopPanel", {2}), "UniversalShopPanel(2)");
    EXPECT_EQ(byName("UniversalShopPanel", {7}), "公会商店尚未开放");
    // The refusal for shop 7 also leaves no panel behind, although shop 2 was opened just before.
    EXPECT_FALSE(findView("UniversalShopPanel"));

    // The gates are tried in order: player level, membership, then union level. Each change below
    // clears one of them and uncovers the next. WorkView does not ask for union level 2.
    EXPECT_EQ(byName("Union.UnionTrial"), "主角27级开启公会系统");
    player().level = 27;
    EXPECT_EQ(byName("Union.UnionTrial"), "你未加入任何公会");
    featureLinks().hasUnion = [] { return true; };
    EXPECT_EQ(byName("Union.UnionTrial"), "公会2级开启公会试炼");
    EXPECT_EQ(byName("Union.WorkView"), "Union.WorkView");
}

TEST_F(Navigation, AliasesPickTheirScreen) {
    openSystems({SYSTEM_ID::CAMPAIGN, SYSTEM_ID::DARK_ABYSS, SYSTEM_ID::RANK, SYSTEM_ID::MARRY});
    // The alias drops the 9, whereas HeroRoadView passes its parameter on as the second argument
    // and leaves the first empty.
    EXPECT_EQ(byName("HuntersHallMap", {9}), "HuntersHallView");
    EXPECT_EQ(byAlias("HeroRoadView", 7), "HeroRoadView(_,7)");
    EXPECT_EQ(byAlias("RankList"), "Rank.RankMainView");
    // The ranking is already open, so a second request opens nothing and shows no tip.
    EXPECT_EQ(byAlias("RankList"), "");
    featureLinks().divorceState = [] { return DivorceState::REQUESTED_BY_PARTNER; };
    EXPECT_EQ(byAlias("Marry.ConsoleView"), "Marry.DivorceView(5)");
}

TEST_F(Navigation, ABattleRefusesNamesAndAliasesButNotSystemIds) {
    int walkedTo = 0;
    world().actions.findPathToNpc = [&](int npcId, auto) { walkedTo = npcId; };
    openSystems({SYSTEM_ID::AREN});
    beginBattle();
    EXPECT_EQ(byName("VipView"), "战斗中无法进行此操作");
    EXPECT_EQ(byAlias("ArenaView"), "战斗中无法进行此操作");
    // Some views, such as the item details, stay allowed during a battle.
    EXPECT_TRUE(enableOpenView("Pack.ItemInfoView"));
    openViewBySytemId(SYSTEM_ID::AREN);
    // The arena is reached by walking to its NPC, so this request ends in a path and not in a
    // view.
    EXPECT_EQ(walkedTo, NPC_ID::ARENA);
}

TEST_F(Navigation, JumpsSearchTheirListsFromTheEnd) {
    EXPECT_EQ(jump(SYSTEM_ID::CAMPAIGN, {1}), Util::getSystemOpenTip(SYSTEM_ID::CAMPAIGN));
    EXPECT_EQ(jump(SYSTEM_ID::CRYSTAL_STORE), "UniversalShopPanel(1)");
    openSystems({SYSTEM_ID::CAMPAIGN, SYSTEM_ID::DARK_ABYSS, SYSTEM_ID::HERO_BOARD});
    featureLinks().isStageUnlocked = [](int stageId) { return stageId < 3; };
    featureLinks().openChapterLevel = [](int chapter) {
        return chapter < 4 ? std::optional(chapter * 5) : std::nullopt;
    };
    // Read from the end, 3 is locked and 2 is the first that is not. An empty list offers no stage
    // at all.
    EXPECT_EQ(jump(SYSTEM_ID::DARK_ABYSS, {1, 2, 3}), "HeroRoadView(2)");
    EXPECT_EQ(jump(SYSTEM_ID::DARK_ABYSS), "副本未开启");
    // Chapter 4 has no opening level and is skipped; chapter 2 needs level 10, which the player
    // has.
    EXPECT_EQ(jump(SYSTEM_ID::CAMPAIGN, {1, 2, 4}), "HuntersHallView(_,2)");
    // Chapter 3 needs 15 and ends the search with a tip, even though chapter 1 would be open.
    EXPECT_EQ(jump(SYSTEM_ID::CAMPAIGN, {1, 3}), "15级可进入该章节");
    EXPECT_EQ(jump(SYSTEM_ID::HERO_BOARD), "英雄联盟系统28级开启");
    EXPECT_EQ(jump(SYSTEM_ID::HERO_BOARD, {3}), "Armory.ArmoryView(2)");
}

TEST_F(Navigation, TheTwoSweepsKeepDifferentViews) {
    for (const char* name : {"MainView", "ArenaView", "LevelPKView", "VipView"}) openView(name);
    closeExcludeMainStateViewList();
    // This sweep spares ArenaView but closes LevelPKView; the next one does the reverse. MainView
    // survives both.
    EXPECT_THAT(viewNames(), ElementsAre("ArenaView", "MainView"));
    openView("LevelPKView");
    closeMainStateViewList();
    EXPECT_THAT(viewNames(), ElementsAre("LevelPKView", "MainView"));
}

TEST_F(Navigation, AStoryHoldsWorkBackBeforeABattleDoes) {
    int runs = 0;
    world().inStory = true;
    beginBattle();
    world().runWhenIdle([&] { ++runs; });
    endBattle();
    // The battle is over but the story is not, so the work still waits. Ending the story twice
    // must not run it twice.
    EXPECT_EQ(runs, 0);
    world().endStory();
    world().endStory();
    EXPECT_EQ(runs, 1);
}

TEST_F(Navigation, OnlyAnOpenGuideCountsPauses) {
    GuidePauses& pauses = guidePauses();
    // This call comes before the guide is open and must leave the counters alone. The three after
    // it move both together and end at 1.
    pauses.enableAll(false);
    pauses.setGuideOpen(true);
    pauses.enableAll(true);
    pauses.enableAll(true);
    pauses.enableAll(false);
    EXPECT_EQ(pauses.guideCount(), 1);
    EXPECT_EQ(pauses.taskScriptCount(), 1);
}

}  // namespace
}  // namespace gm
