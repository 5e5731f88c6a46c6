#include "support/app/battle_journey.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/battle/battle_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hotel/hotel_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "model/star/star_map_data_proxy.h"
#include "model/star/star_routes.h"
#include "model/totem/totem_data_proxy.h"
#include "model/totem/totem_routes.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "screens/armory/armory_hero_icon.h"
#include "screens/armory/give_hero_view.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_tab_view.h"
#include "screens/totem/totem_tab.h"
#include "tables/t_totem_template_table.h"

namespace gm {
namespace {

constexpr int TAVERN_NPC = 1;

struct SummonJourney : test::Journey {
    static int rosterSize() { return std::ssize(fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace()); }

    /// Plays a draw's reveal to its end: every new hero's popup is closed by its button.
    void revealAll(std::string_view again) {
        awaitView(EXTRACT_AWARD_VIEW.name);
        await(
            "the last slot",
            [&] {
                if (isOpen(ACQUIRE_HERO_VIEW.name)) pilot::tap("ok_btn");
                step(0.2);
                return pilot::findOnScreen(again) != nullptr;
            },
            40);
        tap("close_btn");
    }

    static pf::Vec2 centreOf(const pf::NodePtr& node) { return node->toWorld(node->size().center()); }

    Star::StarTabViewI& openLineUp() {
        tap("星阵");
        awaitView(STAR_MAIN_VIEW.name);
        step(1.5);
        return *STAR_MAIN_VIEW.find<Star::StarMainView>()->formationTab();
    }

    static auto anUnplacedHero() {
        auto heroes = fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace();
        const auto unplaced = std::ranges::find_if(heroes, [](const auto& hero) { return hero->position == 0; });
        return unplaced == heroes.end() ? decltype(heroes)::value_type{} : *unplaced;
    }

    static bool placed(Id64 id) {
        const auto& lineUp = fw::getDataProxy<Star::StarMapDataProxy>().getStarMapVO();
        return std::ranges::any_of(lineUp, [&](const FormationPlace& entry) { return entry.id == id; });
    }

    /// The list holds the placed fighters first: scrolls to the hero's row, and drops it on the board place.
    void dropFromList(Star::StarTabViewI& tab, int templateId, int boardPlace) {
        const pf::Rect list = pilot::findOnScreen("View/list")->worldBox();
        pilot::drag(list.center() - pf::Vec2(0, 150), list.center() + pf::Vec2(0, 150), [this] { step(); });
        step(0.5);
        const pf::NodePtr item = tab.getListItemByID(templateId);
        ASSERT_TRUE(item);
        pilot::drag(centreOf(item->findChild("View/drag")), centreOf(tab.getPosList(boardPlace)), [this] { step(); });
        step(0.5);
    }

    /// Drags the model on a board place off the board, as a player takes a fighter off.
    void dragOffBoard(Star::StarTabViewI& tab, int boardPlace) {
        pilot::drag(centreOf(tab.getPosList(boardPlace)->child("SizeModel")), {1120, 20}, [this] { step(); });
        step(0.5);
    }
};

TEST_F(SummonJourney, DrawsOnceAndTwelveTimesPutsANewHeroOnTheLineUpAndRaisesATotem) {
    signIn("demo");
    step(1);
    tap("英雄榜");
    awaitView("Armory.ArmoryView");
    step(1.5);
    const int before = rosterSize();
    // The board opens on the highest open star: its stones pay a single before crystals do.
    practice::Player& self = test::serverSelf(*this);
    const int stone = 308003;
    ASSERT_TRUE(practice::take(self, stone, practice::countOf(self, stone)));
    practice::give(self, stone, 1);
    const auto crystals = [&] { return practice::countOf(self, practice::BOUND_CRYSTAL); };
    const auto tradeGold = [&] { return practice::countOf(self, practice::TRADE_GOLD); };

    tap("call_once");  // the day's free draw goes without a box
    revealAll("再抽1次");
    const auto crystalsBefore = crystals();
    tap("call_once");
    tap("btn_ok");
    revealAll("再抽1次");
    EXPECT_EQ(practice::countOf(self, stone), 0);
    EXPECT_EQ(crystals(), crystalsBefore);
    tap("call_once");
    tap("btn_ok");
    revealAll("再抽1次");
    EXPECT_EQ(crystals(), crystalsBefore - 250);
    tap("call_batch");
    tap("btn_ok");
    revealAll("再抽12次");
    const auto goldBefore = tradeGold();
    tap("call_gold");
    tap("btn_ok");
    revealAll("再抽12次");
    EXPECT_EQ(tradeGold(), goldBefore - 1250000);
    EXPECT_EQ(rosterSize(), before + 5);

    tap("frame/close");
    tap("星阵");
    awaitView(STAR_MAIN_VIEW.name);
    step(1.5);
    auto& tab = *STAR_MAIN_VIEW.find<Star::StarMainView>()->formationTab();
    const auto heroes = fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace();
    const auto unplaced = std::ranges::find_if(heroes, [](const auto& hero) { return hero->position == 0; });
    ASSERT_NE(unplaced, heroes.end());
    const Id64 newcomer = (*unplaced)->id;

    // The list holds the placed fighters first: scroll to the newcomer, and drop him on the front place.
    const pf::Rect list = pilot::findOnScreen("View/list")->worldBox();
    pilot::drag(list.center() - pf::Vec2(0, 150), list.center() + pf::Vec2(0, 150), [this] { step(); });
    step(0.5);
    const pf::NodePtr item = tab.getListItemByID((*unplaced)->templateId);
    ASSERT_TRUE(item);
    pilot::drag(centreOf(item->findChild("View/drag")), centreOf(tab.getPosList(2)), [this] { step(); });
    step(0.5);
    if (pilot::findOnScreen("btn_ok")) tap("btn_ok");  // the fighter sent off wore better equipment
    await("the newcomer on the line-up", [&] {
        const auto& lineUp = fw::getDataProxy<Star::StarMapDataProxy>().getStarMapVO();
        return std::ranges::any_of(lineUp, [&](const FormationPlace& entry) { return entry.id == newcomer; });
    });
    step(1);
    EXPECT_EQ(tab.fighterOn(2), newcomer);

    // On the totem tab, the active totem's race element rises a level from the bag's pieces.
    tap("图腾");
    step(1);
    auto* totems = STAR_MAIN_VIEW.find<Star::StarMainView>()->totemTab();
    ASSERT_TRUE(totems);
    pilot::tap(*totems->getMaterialCell(1));
    step(0.3);
    tap("合成");
    awaitText("2级兽族元素");
}

// On the demo's full line-up, a newcomer dropped on an empty place is refused, the protagonist cannot be dragged off,
// a newcomer dropped on a fighter in better equipment asks first and takes his place, and a fighter dragged off leaves.
TEST_F(SummonJourney, TheLineUpPlacesReplacesAndTakesOffAndSaysWhatItRefuses) {
    signIn("demo");
    step(1);
    auto& tab = openLineUp();
    const auto newcomer = anUnplacedHero();
    ASSERT_TRUE(newcomer);
    const auto places = {2, 4, 5, 6, 7, 8, 9};
    const auto empty = std::ranges::find_if(places, [&](int place) { return !tab.fighterOn(place); });
    ASSERT_NE(empty, places.end());

    dropFromList(tab, newcomer->templateId, *empty);
    awaitText("上阵人数已达上限");
    EXPECT_FALSE(placed(newcomer->id));
    step(2);

    std::optional<int> protagonist;
    for (int place = 1; place <= 9; ++place) {
        if (const auto fighter = tab.fighterOn(place); fighter && fighter->isZero()) protagonist = place;
    }
    ASSERT_TRUE(protagonist);
    dragOffBoard(tab, *protagonist);
    awaitText("主角不能下阵");
    step(2);

    const auto replaced = tab.fighterOn(2);
    ASSERT_TRUE(replaced && !replaced->isZero());
    dropFromList(tab, newcomer->templateId, 2);
    awaitText("换下的英雄身上的装备将放回背包，确定吗？");
    tap("btn_ok");
    await("the newcomer on the line-up", [&] { return placed(newcomer->id) && !placed(*replaced); });
    step(1);
    EXPECT_EQ(tab.fighterOn(2), newcomer->id);

    dragOffBoard(tab, 2);
    await("the newcomer off the line-up", [&] { return !placed(newcomer->id); });
    step(1);
    EXPECT_FALSE(tab.fighterOn(2));
}

// The demo's totems: slot 1 active, slot 2 waiting for two elements, slots 3 and 4 locked.
TEST_F(SummonJourney, TotemsAreInlaidChangedRemovedAndSetAndALockedSlotSaysWhatOpensIt) {
    signIn("demo");
    step(1);
    openLineUp();
    tap("图腾");
    step(1);
    auto& tab = *STAR_MAIN_VIEW.find<Star::StarMainView>()->totemTab();
    auto& totems = fw::getDataProxy<Totem::TotemDataProxy>();
    const auto slot = [&](int pos) {
        const auto& slots = totems.totemVo.totemPosList.get();
        const auto found = slots.find(pos);
        return found == slots.end() ? Totem::TotemPos{} : found->second;
    };
    ASSERT_EQ(slot(1).state, Totem::TOTEM_STATE::ACTIVED);

    pilot::tap(*tab.getTotemItem(3));
    awaitText("拥有任意3级图腾可开启！");
    EXPECT_EQ(tab.selectedSlot(), 1);
    step(2);

    // The waiting totem's second position takes the element it needs from the bag.
    pilot::tap(*tab.getTotemItem(2));
    step(0.5);
    ASSERT_EQ(tab.selectedSlot(), 2);
    const int needed = totems.genMockMaterial(slot(2).totem_id, 2).material_id;
    // The demo's bag fills before it holds every type of element.
    practice::Player& self = test::serverSelf(*this);
    if (practice::countOf(self, needed) == 0) practice::give(self, needed, 1);
    step(0.5);
    pilot::tap(*tab.getMaterialCell(2));
    awaitView(TOTEM_MATERIAL_LIST.name);
    tap(fmt::format("element_{}", needed));
    await("the element inlaid", [&] {
        const auto elements = slot(2).material_list;
        return elements.size() == 3 && elements[1].material_id == needed && !elements[1].is_mock;
    });

    // Slot 1's totem changes for its rare counterpart, its elements going back to the bag.
    pilot::tap(*tab.getTotemItem(1));
    step(0.5);
    ASSERT_EQ(tab.selectedSlot(), 1);
    tap("totem_1/item/Button_choice");
    awaitView(TOTEM_LIST.name);
    step(0.5);
    tap("兽族");
    step(0.5);
    tap("type_2");
    const int rare = totems.getDefaultTotemByType(2)->template_id;
    await("the rare totem on slot 1", [&] { return slot(1).totem_id == rare; });
    step(4);  // the activation plays

    tap("totem_1/item/Button_getoff");
    awaitText("卸下成功！");
    EXPECT_EQ(slot(1).totem_id, 0);
    step(2);

    // The empty slot, touched, offers the totems to set.
    pilot::tap(*tab.getTotemItem(1));
    awaitView(TOTEM_LIST.name);
    step(0.5);
    tap("兽族");
    step(0.5);
    tap("type_1");
    const int first = totems.getDefaultTotemByType(1)->template_id;
    await("a totem set on slot 1", [&] { return slot(1).totem_id == first; });
    step(4);
}

// The remove button clears an active totem; the tab then takes out each element that the slot still lists.
TEST_F(SummonJourney, RemovingAnActiveTotemTakesItsElementsOut) {
    signIn("demo");
    step(1);
    openLineUp();
    tap("图腾");
    step(1);
    auto& totems = fw::getDataProxy<Totem::TotemDataProxy>();
    const auto slotOne = [&] { return totems.totemVo.totemPosList.get().at(1); };
    ASSERT_EQ(slotOne().state, Totem::TOTEM_STATE::ACTIVED);

    tap("totem_1/item/Button_getoff");
    awaitText("卸下成功！");
    await("the elements out of slot 1", [&] {
        return std::ranges::all_of(slotOne().material_list,
                                   [](const Totem::MaterialPos& element) { return element.material_id == 0; });
    });
    EXPECT_EQ(slotOne().totem_id, 0);
    EXPECT_FALSE(pilot::showsText("该阵位还没镶嵌图腾"));
}

// A player past the prologue, at the main task that opens the board, has only the first star open: a closed star's
// tile says what opens it and stays unselected.
TEST_F(SummonJourney, AClosedStarSaysWhatOpensIt) {
    constexpr int PROLOGUE = 20001;
    constexpr int BOARD_TASK = 8;
    practice::Player& novice = practice::createRole(server().world(), "novice", "新手", 1);
    practice::passStage(novice, PROLOGUE, 3);
    practice::reachTask(novice, BOARD_TASK);
    while (novice.level() < 5) practice::addExperience(novice, 1000);
    signIn("novice");
    step(3);
    for (int tries = 0; tries < 20 && (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")); ++tries) {
        pilot::tapAt({100, 100});
        step(1.5);
    }
    tap("英雄榜");
    awaitView("Armory.ArmoryView");
    step(1.5);
    tap("tile2/bg");
    awaitText("达到40级并通关战役");
}

// With the day's alliance tries spent, a challenge wants a card; with one in the bag, it asks first, then fights.
TEST_F(SummonJourney, AnAllianceStageSpentForTheDayIsChallengedWithACard) {
    constexpr int FREE_RUNS = 10;
    signIn("demo");
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    practice::Player& self = test::serverSelf(*this);
    const int card = Pack::HERO_CHALLENGE_CARD;
    ASSERT_TRUE(practice::take(self, card, practice::countOf(self, card)));
    practice::countToday(self, practice::DailyCounter::DungeonEntries, practice::campaign::ALLIANCE, FREE_RUNS);
    step(1);
    tap("英雄榜");
    awaitView("Armory.ArmoryView");
    tap("英雄联盟");
    awaitView("Armory.HeroAlliance");
    step(1.5);
    const auto challenge = [&] { tap("挑战"); };  // the first open stage's row

    challenge();
    awaitText("当前无挑战次数或英雄挑战卡。");
    step(2);
    practice::give(self, card, 1);
    step(0.5);
    challenge();
    awaitText("将消耗你的1张挑战卡来进行挑战，你确定吗？");
    tap("btn_ok");
    await(
        "the battle", [] { return worldStatus().inBattle() == BattleState::STATE_FIGHTING; }, 20);
    awaitView(BATTLE_RESULT_VIEW_NAME, 120);
    await("the result to close", [this] {
        pilot::tapAt({100, 100});
        return !isOpen(BATTLE_RESULT_VIEW_NAME);
    });
    EXPECT_EQ(practice::countOf(self, card), 0);
}

// A free hero of the hero road is claimed by its button, and its icon says so once the claimed list comes; a second
// claim of it is refused.
TEST_F(SummonJourney, AFreeHeroIsClaimedOnTheHeroRoad) {
    signIn("demo");
    step(1);
    tap("英雄榜");
    awaitView("Armory.ArmoryView");
    tap("英雄之路");
    awaitView("Armory.GiveHeroView");
    step(1);
    const auto tab = fw::findView<Armory::GiveHeroView>();
    ASSERT_TRUE(tab);
    const auto claimed = [&] {
        return std::ranges::count_if(
            tab->icons(), [](const auto& icon) { return icon->armoryState() == Armory::UiArmoryHeroIcon::HAS_GET; });
    };
    const auto before = claimed();
    const int heroes = rosterSize();
    const auto button = tab->getHeroBtn(2);
    ASSERT_TRUE(button);
    // A quick second touch goes out before the claim's answer comes back.
    pilot::tap(*button);
    pilot::tap(*button);
    await("the hero claimed", [&] { return claimed() == before + 1; });
    awaitText("已经领取过了");
    EXPECT_EQ(rosterSize(), heroes + 1);
}

// The tavern keeper opens the badge exchange, where a confirmed card turns badges into its hero.
TEST_F(SummonJourney, TheTavernExchangesBadgesForAHero) {
    signIn("demo");
    step(1);
    const auto tavern = SceneManager::getInstance().roleManager.getNpcById(TAVERN_NPC);
    ASSERT_TRUE(tavern);
    // He may stand beyond the screen: walk towards him first, by a tap on the ground at its edge.
    for (int walk = 0; walk < 4 && !isOpen(HOTEL_MAIN_VIEW.name); ++walk) {
        const pf::Vec2 at = tavern->ui()->toWorld({0, 60});
        const bool inView = at.x > 100 && at.x < pf::DESIGN_SIZE.width - 100;
        pilot::tapAt(inView ? at : pf::Vec2(std::clamp(at.x, 100.0, pf::DESIGN_SIZE.width - 100), 160));
        step(3);
    }
    awaitView(HOTEL_MAIN_VIEW.name, 20);
    step(1.5);
    const int heroes = rosterSize();
    tap("card/exchange");  // the first card
    tap("btn_ok");
    await("the hero", [&] { return rosterSize() == heroes + 1; });
}

// With the day's free draw spent and the purse emptied, the server's refusals come back as the boxes that say what is
// short, and nothing is drawn.
TEST_F(SummonJourney, APlayerWithoutCrystalsOrTradeGoldIsToldWhatIsShort) {
    signIn("demo");
    practice::Player& self = test::serverSelf(*this);
    for (const int currency : {int(practice::BOUND_CRYSTAL), int(practice::TRADE_GOLD), 308001, 308002, 308003}) {
        ASSERT_TRUE(practice::take(self, currency, practice::countOf(self, currency)));
    }
    step(1);
    tap("英雄榜");
    awaitView("Armory.ArmoryView");
    step(1.5);
    tap("call_once");  // the free draw
    revealAll("再抽1次");
    const int heroes = rosterSize();

    tap("call_once");
    tap("btn_ok");
    awaitText("水晶不足，是否前往充值？");
    step(0.5);
    tap("btn_cancel");
    step(0.5);
    tap("call_gold");
    tap("btn_ok");
    awaitText("交易金币不足");
    step(0.5);
    tap("btn_cancel");
    step(0.5);

    EXPECT_EQ(rosterSize(), heroes);
    EXPECT_FALSE(isOpen(EXTRACT_AWARD_VIEW.name));
}

}  // namespace
}  // namespace gm
