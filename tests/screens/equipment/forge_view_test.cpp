/*
 * Drives the equipment window's tabs for wearing, strengthening and upgrading, together with the
 * suit popup and the options that link into the window. A test opens the systems it needs, pushes
 * items and opens a tab by its index, then reads the texts, taps controls and compares the
 * requests sent. Answers are pushed by hand and read back as toasts. Taking the toasts empties
 * their list, so a later check in the same test sees what came after the earlier one.
 */
#include <fmt/format.h>

#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/widget.h"
#include "protocol/p14.pb.h"
#include "screens/equipment/equip_main_view.h"
#include "screens/pack/bag_screens.h"
#include "tables/t_equip_template_table.h"

namespace gm {
namespace {

using namespace testing;
using Equipment::EquipMainView;

constexpr int STRENGTHEN = 3001;
constexpr int UPGRADE = 3002;

// Opens no system itself, so that a test decides which tabs are locked.
struct Forge : test::BagScreens {
    Forge() { fw::globalCommand<Equipment::EquipmentCommand>(); }

    void open(EquipMainArgs args) {
        EQUIP_MAIN_VIEW.open(args);
        step(1);
    }

    int currentTab() const { return EQUIP_MAIN_VIEW.find<EquipMainView>()->currentTab(); }
};

TEST_F(Forge, OpensOnlyATabThatIsOpen) {
    // Tab 2 is asked for while its system is closed, so the window falls back to DRESS. The
    // opening and the tap on the locked tab together give one toast.
    open({.tabIndex = 2});
    EXPECT_EQ(currentTab(), EquipMainView::DRESS);
    tap("强化");
    EXPECT_EQ(currentTab(), EquipMainView::DRESS);
    EXPECT_THAT(shown.takeToasts(), SizeIs(1));
    EQUIP_MAIN_VIEW.close();

    open({.tabIndex = 9});
    // An index without a tab is reported as an error, but the window still opens on DRESS.
    expectReport("no tab 9");
    EXPECT_EQ(currentTab(), EquipMainView::DRESS);
    EQUIP_MAIN_VIEW.close();

    openSystems({STRENGTHEN, UPGRADE});
    // The id {7, 7} belongs to no hero set up here; the window then shows 小岚, the same hero as
    // when no id is given.
    open({.tabIndex = 3, .heroId = Id64{7, 7}});
    EXPECT_EQ(currentTab(), EquipMainView::UPGRADE);
    EXPECT_TRUE(showsText("小岚"));
}

TEST_F(Forge, AnAnswerIsReadByTheTabThatAsked) {
    openSystems({STRENGTHEN});
    open({.tabIndex = 2});
    tap("穿戴");
    step(1);
    // Code 3 arrives in two different messages and needs a different text in each, so it cannot be
    // read by whichever tab is in front. Three answers leave two toasts: one of them passes
    // without a text.
    push<p14::sc_14022>("result: 3");
    push<p14::sc_14022>("result: 1");
    push<p14::sc_14020>("result: 3");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("终极强化石不足", "英雄等级不足"));
}

TEST_F(Forge, WearsABagPieceOnTheShownHero) {
    pushItems({{5, SWORD}});
    open({.tabIndex = 1});
    EXPECT_TRUE(showsText("精铁长剑"));
    tap("BtnPutOn");
    // No hero was named on opening, so the target is the one shown, with id 1001.
    EXPECT_THAT(sentTexts<p14::cs_14020>(),
                ElementsAre("target_type: 1 target_id { high: 0 low: 1001 } item_id { high: 0 low: 5 }"));
    // Pushing the same id again with bag_type 10 plays the server's update after wearing. The open
    // tab must redraw itself, as the window is not opened anew.
    pushItems({{5, SWORD, 1, "bag_type: 10"}});
    step(1);
    EXPECT_TRUE(showsText("已装备于 “小岚”"));
    tap("BtnPutOff");
    EXPECT_THAT(sentTexts<p14::cs_14021>(), ElementsAre("equip_id { high: 0 low: 5 }"));
}

TEST_F(Forge, StrengthensTheSelectedPiece) {
    openSystems({STRENGTHEN});
    open({.tabIndex = 2});
    tap("BtnStrengthen");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请选择要强化的装备"));
    EQUIP_MAIN_VIEW.close();

    pushItems({{5, SWORD, 1, "bag_type: 10 strengthen_level: 3"}});
    open({.tabIndex = 2});
    // 3 is the piece's present level and 4 the one that strengthening leads to.
    EXPECT_THAT(texts(), IsSupersetOf({"精铁长剑", "强化等级：", "3", "4"}));
    tap("BtnStrengthen");
    // One request in the list also proves that the earlier tap, with no piece selected, sent
    // nothing.
    EXPECT_THAT(sentTexts<p14::cs_14022>(), ElementsAre("equip_id { high: 0 low: 5 }"));
}

// At the top there is nothing more to pay for; the grey button still asks, and the answer names the top.
TEST_F(Forge, APieceAtItsTopShowsNoCostAndAGreyButton) {
    openSystems({STRENGTHEN});
    // Quality and level are taken from the sword's own table row, so the piece stays exactly at
    // its limit when the table's numbers change.
    const auto& row = *tables::find(&tables::EquipTemplate::template_id, SWORD);
    pushItems(
        {{5, SWORD, 1,
          fmt::format("bag_type: 10 quality: {} strengthen_level: {}", row.base_quality, row.max_strengthen_level)}});
    open({.tabIndex = 2});
    EXPECT_TRUE(showsText("已强化到最高等级"));
    EXPECT_THAT(texts(), Not(Contains(StartsWith("费用："))));
    const auto button = std::dynamic_pointer_cast<pf::Widget>(pilot::findOnScreen("BtnStrengthen"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isBright());
    tap("BtnStrengthen");
    EXPECT_THAT(sentTexts<p14::cs_14022>(), SizeIs(1));
    push<p14::sc_14022>("result: 4");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("该装备已强化到最高级"));
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

TEST(ForgeLink, NamesTheTabAndTheHero) {
    // The second option becomes the low half of the hero's id, so 42 gives {0, 42}. Without
    // options the tab index is 2.
    const auto args = EquipMainArgs::fromOptions(ViewOptions{3, 42});
    EXPECT_EQ(args.tabIndex, 3);
    EXPECT_EQ(args.heroId, (Id64{0, 42}));
    EXPECT_EQ(EquipMainArgs::fromOptions(ViewOptions{}).tabIndex, 2);
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

using SuitPopup = test::BagScreens;

TEST_F(SuitPopup, CountsThePiecesOfTheWearerItIsGiven) {
    constexpr int IRON_ARMOUR = 102002;  // of the sword's suit
    pushItems({{5, SWORD, 1, "bag_type: 10"}, {6, IRON_ARMOUR, 1, "bag_type: 10"}});
    // The search result is dereferenced at once, so the piece must have been pushed before.
    const Pack::ItemVO sword = *fw::getDataProxy<Equipment::EquipmentDataProxy>().findEquipment({0, 5});
    // An empty wearer counts the player's own worn pieces, here both of the two. Wearer 99 has
    // none of them, so the popup opened over the first must count afresh and show 0.
    UPGRADE_SUIT_VIEW.open({.equip = sword, .wearer = {}});
    step(0.5);
    EXPECT_TRUE(showsText("(2/2)"));
    UPGRADE_SUIT_VIEW.open({.equip = sword, .wearer = {0, 99}});
    step(0.5);
    EXPECT_TRUE(showsText("(0/2)"));
    EXPECT_FALSE(showsText("下级套装"));
}

TEST_F(SuitPopup, ATouchAnywhereClosesIt) {
    pushItems({{5, SWORD, 1, "bag_type: 10"}});
    const Pack::ItemVO sword = *fw::getDataProxy<Equipment::EquipmentDataProxy>().findEquipment({0, 5});
    for (const pf::Vec2 place : {pf::Vec2{60, 60}, pf::Vec2{568, 500}}) {  // beside the frame, on its title
        UPGRADE_SUIT_VIEW.open({.equip = sword});
        step(0.5);
        pilot::tapAt(place);
        step(0.5);
        EXPECT_FALSE(UPGRADE_SUIT_VIEW.isOpen()) << place.x << "," << place.y;
    }
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

struct UpgradeTab : test::BagScreens {
    UpgradeTab() {
        fw::globalCommand<Equipment::EquipmentCommand>();
        signIn("lev: 60");
        openSystems({3002});
    }
};

TEST_F(UpgradeTab, RefusesWhatItCanTellWillFail) {
    pushItems({{5, SWORD, 1, "bag_type: 10 quality: 4 strengthen_level: 5"}});
    EQUIP_MAIN_VIEW.open({.tabIndex = 3});
    step(1);
    EXPECT_THAT(texts(), IsSupersetOf({"强化到20级可升阶", "0/1", "0/100"}));
    // Level 5 is below the 20 required and the materials are short too, yet one toast comes and it
    // names the level: the level is checked before the materials.
    tap("BtnUpGrade");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("强化等级不足"));
    EXPECT_THAT(sentTexts<p14::cs_14024>(), IsEmpty());
    // Three answers give two toasts, so one of these codes is passed over in silence.
    for (const char* answer : {"result: 0", "result: 3", "result: 9"}) push<p14::sc_14024>(answer);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("升阶失败", "材料不足"));
}

/// The next tier is the template's first tier row whatever its quality; the materials are those of the piece's own
/// quality, which this one lacks, so the server has the last word.
TEST_F(UpgradeTab, APieceAboveItsTiersQualityShowsTheTierWithoutMaterials) {
    // Level 30 passes the check for level 20, so the tap is not refused on the client and a
    // request goes out.
    pushItems({{5, SWORD, 1, "bag_type: 10 quality: 5 strengthen_level: 30"}});
    EQUIP_MAIN_VIEW.open({.tabIndex = 3});
    step(1);
    EXPECT_FALSE(showsText("顶阶装备，已无需进阶！"));
    EXPECT_FALSE(showsText("0/100"));
    tap("BtnUpGrade");
    EXPECT_THAT(sentTexts<p14::cs_14024>(), SizeIs(1));
    push<p14::sc_14024>("result: 4");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("不可升阶"));
}

TEST_F(UpgradeTab, TheSuitLineUnderlinesOnlyTheSuitsItNames) {
    constexpr int TOP_TIER_ARMOUR = 102006;
    pushItems({{5, SWORD, 1, "bag_type: 10 quality: 4"}, {6, TOP_TIER_ARMOUR, 1, "bag_type: 10 quality: 4"}});
    EQUIP_MAIN_VIEW.open({.tabIndex = 3});
    step(1);
    // A label counts as underlined when it has a child named colorLayer. The tab is looked up on
    // each call, so the answer is that of the moment.
    const auto underlined = [](const char* value) {
        const auto tab = EQUIP_MAIN_VIEW.find<EquipMainView>()->tab(EquipMainView::UPGRADE);
        return tab->ui()->child("ImgBg1")->child(value)->childByName("colorLayer") != nullptr;
    };
    EXPECT_TRUE(underlined("LabVal1"));
    EXPECT_TRUE(underlined("LabVal2"));

    tap("ImgCell2");  // a top-tier piece has no suit after
    step(0.5);
    EXPECT_TRUE(showsText("顶阶装备，已无需进阶！"));
    EXPECT_TRUE(underlined("LabVal1"));
    EXPECT_FALSE(underlined("LabVal2"));

    tap("ImgCell3");  // an empty cell names no suit
    step(0.5);
    EXPECT_FALSE(underlined("LabVal1"));
    EXPECT_FALSE(underlined("LabVal2"));
}

}  // namespace
}  // namespace gm
