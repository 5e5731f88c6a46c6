/*
 * Drives the gem tab: which slots a piece opens, which gems it takes, and how a gem is set,
 * replaced, raised or taken out. A test pushes pieces and gems, opens tab 4 and touches a slot. An
 * empty slot leads to the gem picker, or to a message box when the bag holds no gem, while a
 * filled one first offers a choice of actions. The level rule is also asked directly, through
 * static methods.
 */
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_routes.h"
#include "pilot/driver/screen.h"
#include "protocol/p14.pb.h"
#include "screens/equipment/equip_tab_inlay.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;
using Equipment::EquipTabInlay;

constexpr int GEMS = 3011;
constexpr int MITHRIL_SWORD = 101003;  // of use level 40
constexpr int ATTACK_GEM_4 = 400004;
constexpr int ATTACK_GEM_5 = 400005;

struct InlayTab : test::BagScreens {
    InlayTab() {
        fw::globalCommand<Equipment::EquipmentCommand>();
        signIn("lev: 60");
        openSystems({GEMS});
    }

    /// Whether the text shows in grey, as a gem that the piece does not take.
    static bool greyed(std::string_view text) {
        // Grey may be set on any ancestor, so the search climbs to the root. A text that is not on
        // screen also gives false, so a test should check separately that it shows.
        for (const pf::Node* node = pilot::findOnScreen(text).get(); node; node = node->parent()) {
            if (node->isGrey()) return true;
        }
        return false;
    }

    void open(const std::vector<Stack>& stacks) {
        pushItems(stacks);
        EQUIP_MAIN_VIEW.open({.tabIndex = 4});
        step(1);
    }
};

TEST_F(InlayTab, SaysWhichSlotsTheLevelOpensAndWhichGemsItTakes) {
    EXPECT_TRUE(EquipTabInlay::admits(30, 4));
    EXPECT_FALSE(EquipTabInlay::admits(40, 5));
    EXPECT_TRUE(EquipTabInlay::admits(95, 10));
    // The text names the piece's level and the lowest gem level refused; levels 30 and 40 share
    // the limit and both name 5.
    EXPECT_EQ(EquipTabInlay::refusalTip(40), "40级装备不能镶嵌5级及以上宝石");
    EXPECT_EQ(EquipTabInlay::refusalTip(30), "30级装备不能镶嵌5级及以上宝石");

    open({{5, MITHRIL_SWORD, 1, "bag_type: 10"}});
    EXPECT_THAT(texts(), IsSupersetOf({"装备60级开启", "最高可镶嵌7级宝石", "点击镶嵌宝石"}));
    // The sword is of level 40, so the slot opening at 40 is already free and must not show its
    // condition, while the one for 60 does.
    EXPECT_THAT(texts(), Not(Contains("装备40级开启")));
    tap("StonePos5");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("装备60级开启"));
}

TEST_F(InlayTab, PicksAGemThatThePieceTakes) {
    open({{5, MITHRIL_SWORD, 1, "bag_type: 10"}, {7, ATTACK_GEM_5, 2}, {8, ATTACK_GEM_4, 1}});
    tap("StonePos1");
    step(0.5);
    ASSERT_TRUE(GEMSTONE_BAG_VIEW.isOpen());
    // The gem that the piece refuses comes last, in grey.
    EXPECT_THAT(texts(), IsSupersetOf({"4级攻击宝石", "5级攻击宝石"}));
    EXPECT_FALSE(greyed("4级攻击宝石"));
    EXPECT_TRUE(greyed("5级攻击宝石"));
    // The two gems may stand in one row, so y is compared with a tolerance of one unit; x must be
    // strictly smaller for the gem that fits.
    EXPECT_GT(pilot::findOnScreen("4级攻击宝石")->worldBox().y, pilot::findOnScreen("5级攻击宝石")->worldBox().y - 1);
    EXPECT_LT(pilot::findOnScreen("4级攻击宝石")->worldBox().x, pilot::findOnScreen("5级攻击宝石")->worldBox().x);
    // A grey gem still takes the touch: it answers with the reason and leaves the picker open,
    // while the fitting gem sends its id 8 and closes it.
    tap("5级攻击宝石");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("40级装备不能镶嵌5级及以上宝石"));
    EXPECT_TRUE(GEMSTONE_BAG_VIEW.isOpen());
    tap("4级攻击宝石");
    EXPECT_THAT(sentTexts<p14::cs_14050>(),
                ElementsAre("equip_id { high: 0 low: 5 } stone_id { high: 0 low: 8 } pos: 1"));
    step();
    EXPECT_FALSE(GEMSTONE_BAG_VIEW.isOpen());
    for (const char* answer : {"result: 0", "result: 6", "result: 8"}) push<p14::sc_14050>(answer);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("不能重复镶嵌同类型宝石"));
}

// A gem of a family that another slot holds is refused by the server: the picker shows it grey, but a gem of that
// family may take the place of the one in the slot chosen.
TEST_F(InlayTab, AGemOfAFamilyThatThePieceHoldsIsGrey) {
    // Slot 2 holds 400003, of the same family as 400004 in the bag. For slot 1 that gem would be a
    // second of its family, but for slot 2 it replaces the first, so the same gem is grey once and
    // then not.
    open({{5, MITHRIL_SWORD, 1, "bag_type: 10 enchase_list { enchase_index: 2 template_id: 400003 }"},
          {8, ATTACK_GEM_4, 1}});
    tap("StonePos1");
    step(0.5);
    EXPECT_TRUE(greyed("4级攻击宝石"));
    GEMSTONE_BAG_VIEW.close();
    step(0.5);
    tap("StonePos2");
    step(0.5);
    tap("更换");
    step(0.5);
    EXPECT_FALSE(greyed("4级攻击宝石"));
}

TEST_F(InlayTab, AnInlaidGemIsTakenOutOrRaisedButNotBeyondTheTop) {
    // The second sword belongs to owner 99 and has no gem; the request must still name piece 5.
    open({{5, LEVEL_60_SWORD, 1, "bag_type: 10 enchase_list { enchase_index: 2 template_id: 400010 }"},
          {6, MITHRIL_SWORD, 1, "bag_type: 11 owner { high: 0 low: 99 }"}});
    EXPECT_TRUE(showsText("10级攻击宝石"));
    tap("StonePos2");
    step(0.5);
    tap("合成");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("已达最高等级"));
    step(0.5);
    tap("StonePos2");
    step(0.5);
    tap("卸下");
    EXPECT_THAT(sentTexts<p14::cs_14051>(), ElementsAre("equip_id { high: 0 low: 5 } pos: 2"));
    // The top level is noticed on the client, so 合成 gave its toast without sending a request.
    EXPECT_THAT(sentTexts<p14::cs_14061>(), IsEmpty());
}

TEST_F(InlayTab, AnEmptyBagOffersTheGuildStore) {
    open({{5, MITHRIL_SWORD, 1, "bag_type: 10"}});
    tap("StonePos1");
    step(0.5);
    EXPECT_EQ(shown.boxText(), "包裹内无宝石，你可以前往公会商店兑换！");
    EXPECT_FALSE(GEMSTONE_BAG_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
