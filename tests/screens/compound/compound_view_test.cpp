/*
 * Plays the compounding screen with stacks pushed into the bag: tab 1 makes heroes from fragments,
 * tab 2 gems and tab 3 totem elements. A test opens the systems it needs, pushes what the player
 * holds, taps, and then reads the toast, the box or the request sent. Results come back as pushed
 * server answers, which either refresh the tab or tell why nothing was made. The gem tab adds up
 * equal stacks, while the totem tab looks at one stack at a time.
 */
#include "model/compound/compound_events.h"
#include "model/compound/compound_routes.h"
#include "model/core/character_vo.h"
#include "model/hotel/hotel_routes.h"
#include "pilot/driver/screen.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "screens/compound/compound_main_view.h"
#include "screens/compound/stone_cells.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;

// The first three numbers are systems handed to openSystems, the rest are item templates. In the
// latter the last digits are the level, so the result of a step up is the id plus one: 400001
// makes 400002.
constexpr int COMPOUND = 6016;
constexpr int TOTEM = 6101;
constexpr int ADVANCE_FRAGMENTS = 6015;
constexpr int ATTACK_GEM_1 = 400001;
constexpr int ATTACK_GEM_3 = 400003;
constexpr int ATTACK_GEM_10 = 400010;
constexpr int FIRE_ELEMENT_1 = 500001;
constexpr int TOP_ELEMENT = 500005;

struct CompoundScreen : test::BagScreens {
    // Stacks pushed earlier stay in the bag when the screen closes, so opening with none reuses
    // them. A stack is taken away by pushing it with is_exist: 0.
    void open(int tab, const std::vector<Stack>& stacks = {}) {
        pushItems(stacks);
        COMPOUND_VIEW.open({tab});
        step(1);
    }

    int currentTab() const { return COMPOUND_VIEW.find<Compound::MainView>()->currentTab(); }
};

TEST_F(CompoundScreen, ShowsOnlyTheOpenTabsAndFallsBackToTheFirst) {
    openSystems({COMPOUND});
    // Tab 3 is asked for while its system is still closed, so the screen shows tab 1 without a
    // report. A number that no tab has, like 7 below, falls back the same way but is reported.
    open(3);
    EXPECT_THAT(texts(), AllOf(Contains("残魂"), Contains("宝石"), Not(Contains("图腾"))));
    EXPECT_EQ(currentTab(), 1);
    COMPOUND_VIEW.close();

    openSystems({COMPOUND, TOTEM});
    open(3);
    EXPECT_THAT(texts(), Contains("图腾"));
    EXPECT_EQ(currentTab(), 3);
    COMPOUND_VIEW.close();

    open(7);
    expectReport("no tab 7");
    EXPECT_EQ(currentTab(), 1);
}

TEST_F(CompoundScreen, GemTabOffersWhatTheHeldGemsMake) {
    signIn("lev: 30");
    openSystems({COMPOUND});
    // Both stacks are pooled: 4 + 3 = 7 gems at three for one make 2, with one left over. Judged
    // one by one they would also give 1 + 1, but the row shows a single count of 7.
    open(2, {{1, ATTACK_GEM_1, 4}, {2, ATTACK_GEM_1, 3}});
    EXPECT_THAT(texts(), IsSupersetOf({"3合1", "攻击+40", "攻击+80", "7", "2", "Lv.1"}));
    tap("BtnI");
    EXPECT_THAT(sentTexts<p14::cs_14060>(), ElementsAre("tar_item_id: 400002 cnt: 2"));

    pushItems({{3, 400002, 4}});
    COMPOUND_VIEW.open({2});
    step(1);
    tap("4");  // the count of the second row
    EXPECT_THAT(texts(), IsSupersetOf({"3级攻击宝石", "攻击+160", "1"}));
}

TEST_F(CompoundScreen, GemTabRefusals) {
    openSystems({COMPOUND});
    open(2);
    EXPECT_TRUE(showsText("包裹里还没有宝石，可到公会商店购买"));
    tap("BtnI");
    tap("前往购买");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请选择需合成的材料！", "请先加入公会！"));
    COMPOUND_VIEW.close();

    open(2, {{1, ATTACK_GEM_1, 3}});
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("主角30级，开启1级以上宝石合成"));
    COMPOUND_VIEW.close();

    // Two gems are too few and the player's level is still too low, so the toast shows that the
    // material is judged before the level.
    pushItems({{1, ATTACK_GEM_1, 2}});
    open(2);
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("材料不足"));
    COMPOUND_VIEW.close();

    // Five gems would be enough for a step up, so the refusal comes from level 10 being the top.
    pushItems({{1, ATTACK_GEM_1, 0, "is_exist: 0"}, {3, ATTACK_GEM_10, 5}});
    open(2);
    EXPECT_TRUE(showsText("已达最高等级"));
    EXPECT_FALSE(showsText("合1"));
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("已达最高等级"));
    EXPECT_THAT(sentTexts<p14::cs_14060>(), IsEmpty());
}

TEST_F(CompoundScreen, GemSuccessRebuildsTheTabOnlyWhereItWasAsked) {
    signIn("lev: 30");
    openSystems({COMPOUND});
    open(2, {{1, ATTACK_GEM_1, 6}});
    // The bag changes first and the success follows, so the tab is rebuilt from the new stacks and
    // Lv.1 is gone.
    pushItems({{1, ATTACK_GEM_1, 0, "is_exist: 0"}, {2, 400002, 2}});
    push<p14::sc_14060>("result: 0");
    step(4);
    EXPECT_THAT(texts(), AllOf(Contains("Lv.2"), Not(Contains("Lv.1"))));

    // The gem answer now arrives on the hero tab, where it must not pull the player back to the
    // gems.
    tap("残魂");
    step(1);
    push<p14::sc_14060>("result: 0");
    step(4);
    EXPECT_EQ(currentTab(), 1);
}

/// A second success while the first one's flash plays cuts it short: one flash, and one caption, at a time.
TEST_F(CompoundScreen, ASuccessDuringAnotherOnesFlashTakesItsPlace) {
    signIn("lev: 30");
    openSystems({COMPOUND});
    open(2, {{1, ATTACK_GEM_1, 6}});
    // Climbs from the button to the first ancestor that holds View/BtnI, which is the tab itself.
    // The flash is added as its child, so its children can be counted.
    pf::NodePtr tab = pilot::findOnScreen("BtnI");
    while (!tab->findChild("View/BtnI")) tab = tab->parent()->shared();
    const std::size_t before = tab->children().size();
    push<p14::sc_14060>("result: 0");
    step(0.1);
    push<p14::sc_14060>("result: 0");
    step(0.1);
    // Two flashes side by side would make it before + 2; the first is still playing at 0.1
    // seconds, so only its removal explains + 1.
    EXPECT_EQ(tab->children().size(), before + 1);
}

TEST_F(CompoundScreen, HeroTabMakesAHeroWithAdvanceFragments) {
    signIn("lev: 30");
    openSystems({COMPOUND, ADVANCE_FRAGMENTS});
    player().heroFragList[322001] = 20;
    push<p10::sc_10008>("info { type: 21 value { high: 0 low: 40 } }");
    open(1);
    // The hero needs 30 fragments and has 20 of its own. Of the 40 general ones 15 may be used,
    // which shows as 20 + 15, but the box asks for just the missing 10.
    EXPECT_THAT(texts(), IsSupersetOf({"(20+15)/30", "可使用15个天赐残魂", "可召唤", "40"}));
    tap("格雷");
    step(0.5);
    EXPECT_EQ(shown.boxText(), "将消耗20个固定英雄残魂，10个天赐残魂，确定要合成英雄？");
    shown.answer(1);
    EXPECT_THAT(sentTexts<p17::cs_17021>(), ElementsAre("template_id: 601002 quality: 4 is_use_adv: true"));

    push<p17::sc_17021>("result: 0 template_id: 601002");
    step(0.5);
    EXPECT_TRUE(ACQUIRE_HERO_VIEW.isOpen());
    // Codes 1 to 3 have a toast each and 9 has none, so four answers leave three toasts.
    for (const char* answer : {"result: 1", "result: 2", "result: 3", "result: 9"}) push<p17::sc_17021>(answer);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("材料不足", "不可合成该英雄", "系统未开启"));
}

TEST_F(CompoundScreen, HeroTabWithoutAdvanceFragmentsShowsTheFragmentOfAShortHero) {
    openSystems({COMPOUND});
    open(1);
    EXPECT_FALSE(showsText("天赐残魂"));
    EXPECT_THAT(texts(), Contains("0/120"));
    EXPECT_FALSE(showsText("可召唤"));
    tap("星岚");  // the first of the heroes of most stars
    step(0.5);
    EXPECT_TRUE(ITEM_INFO_VIEW.isOpen());
    EXPECT_THAT(texts(), IsSupersetOf({"星岚碎片", "拥有数量：", "0"}));
    EXPECT_THAT(sentTexts<p17::cs_17021>(), IsEmpty());
}

// A piece of level 20 takes gems up to level 3, and one of level 30 up to level 4.
TEST_F(CompoundScreen, AStoneCellOffersToRaiseAGemOnlyBelowItsPiecesTop) {
    Compound::StoneItemII cell(1);
    std::vector<bool> offered;
    cell.setOnClickEvent([&](const Compound::StoneData& data, std::optional<int> slot) {
        EXPECT_EQ(slot, 1);
        offered.push_back(std::get<Compound::StoneRecord>(data).upCost);
    });
    cell.setUpStoneCost(true);
    for (const int equipLvl : {20, 30}) {
        cell.setData(Compound::StoneRecord{.templateId = ATTACK_GEM_3, .equipLvl = equipLvl});
        cell.ui()->activate();
    }
    // The cell still holds the piece of level 30 that was offered a moment ago, so the last false
    // comes from the switch alone.
    cell.setUpStoneCost(false);
    cell.ui()->activate();
    EXPECT_THAT(offered, ElementsAre(false, true, false));
}

TEST_F(CompoundScreen, TotemTabJudgesEachStackByItself) {
    openSystems({COMPOUND, TOTEM});
    // Together the stacks hold 6, more than the 4 needed, yet the first one with 2 is refused.
    // Only the second, with 4, makes an element.
    open(3, {{1, FIRE_ELEMENT_1, 2}, {2, FIRE_ELEMENT_1, 4}});
    EXPECT_THAT(texts(), Contains("4合1"));
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("材料不足"));
    tap("4");  // the second stack's count
    tap("BtnI");
    EXPECT_THAT(sentTexts<p14::cs_14060>(), ElementsAre("tar_item_id: 500002 cnt: 1"));
}

TEST_F(CompoundScreen, TotemTabRefusesAnEmptyBagAndTheTopLevel) {
    openSystems({COMPOUND, TOTEM});
    open(3);
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请选择需合成的材料！"));
    COMPOUND_VIEW.close();

    // Six pieces would do for one step up, so the top level is the only ground for refusal.
    open(3, {{1, TOP_ELEMENT, 6}});
    EXPECT_THAT(texts(), AllOf(Contains("已达最高等级"), Not(Contains(HasSubstr("合1")))));
    tap("BtnI");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("已达最高等级"));
    EXPECT_THAT(sentTexts<p14::cs_14060>(), IsEmpty());
}

}  // namespace
}  // namespace gm
