/*
 * Tests the bag's main view through its grid of four columns: filtering, selling, using, batch
 * selling and opening locked cells. A test fills the bag with open(), taps cells by number and
 * compares the requests sent, the toasts and the texts. The fixture's record opens 12 cells, so
 * cells from 13 on are locked until a push says otherwise. Since changes reach the bag only
 * through pushed answers, a sale or use that is merely requested leaves the stacks as they were.
 */
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;

struct BagScreen : test::BagScreens {
    void open(const std::vector<Stack>& stacks) {
        pushItems(stacks);
        PACK_VIEW.open();
        step(1);
    }

    // The first step lets the box open before its button is sought, the second lets the answer
    // take effect.
    void answerBox(std::string_view button) {
        step(0.5);
        tap(button);
        step(0.5);
    }

    /// One of the 16 cells in view.
    static void tapCell(int number) {
        const pf::Rect list = pilot::findOnScreen("frame/listview")->worldBox();
        // Cells count from 1, left to right and from the top down, while y grows upwards. Cell 6
        // is column 1 of row 1, so the tap lands 1.5 * 96 = 144 right of the list's left edge and
        // 1.5 * 95 = 142.5 below its top.
        pilot::tapAt({list.x + ((number - 1) % 4 + 0.5) * 96, list.top() - ((number - 1) / 4 + 0.5) * 95});
    }

    // Counts through the whole tree, including below a node that matches. The default root is
    // looked up at each call, so the bag has to be open.
    static int shownCount(std::string_view name, const pf::Node& node = *PACK_VIEW.find()->getLayer()) {
        int count = node.name() == name && node.isShown();
        for (const auto& child : node.children()) count += shownCount(name, *child);
        return count;
    }

    static std::vector<Stack> potions(unsigned count) {
        std::vector<Stack> stacks;
        for (unsigned id = 1; id <= count; ++id) stacks.push_back({id, POTION});
        return stacks;
    }
};

TEST_F(BagScreen, TabsFilterTheCellsAndPushesRedrawThem) {
    open({{1, POTION, 77}, {2, SWORD, 1, "strengthen_level: 3"}});
    EXPECT_THAT(texts(), IsSupersetOf({"2 / 12", "77", "+3", "可开启", "11级\n开启"}));
    // The level cell's words wrap at 50 points and stand at the left of that width.
    const auto levelText = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("11级\n开启"));
    EXPECT_EQ(levelText->area().width, 50);
    EXPECT_EQ(levelText->style().hAlign, pf::HAlign::Left);
    tap("装备");
    EXPECT_THAT(texts(), AllOf(Contains("+3"), Not(Contains("77"))));
    pushItems({{2, SWORD, 0, "is_exist: 0"}});
    EXPECT_THAT(texts(), AllOf(Contains("1 / 12"), Not(Contains("+3"))));
    EXPECT_EQ(shownCount("highlight"), 0);
}

TEST_F(BagScreen, SellsThePickedNumberOfPieces) {
    open({{1, POTION, 5}});
    tapCell(1);
    tap("出售");
    step(0.5);
    // The picker starts at 1 of the 5 pieces, and the request below carries that number.
    EXPECT_TRUE(showsText("出售1个微型经验药水，可获得10金币"));
    tap("确定");
    step(0.5);
    EXPECT_THAT(sentTexts<p14::cs_14003>(), ElementsAre("id { high: 0 low: 1 } num: 1"));
}

TEST_F(BagScreen, KeepsAnItemWithGems) {
    // A sword with a gem set in it is refused at the first tap, before the number picker comes up.
    open({{1, SWORD, 1, "enchase_list { enchase_index: 1 template_id: 400049 }"}});
    tapCell(1);
    tap("出售");
    EXPECT_THAT(shown.toasts, ElementsAre("请先卸下已镶嵌的宝石"));
    EXPECT_FALSE(showsText("选择数量"));
}

TEST_F(BagScreen, TellsTheResultsOnlyWhileItIsOpen) {
    open({});
    for (const char* answer :
         {"result: 1 copper_num: 5 diamond_num: 2", "result: 1 diamond_num: 2",
          "result: 1 copper_num: -3 diamond_num: 2", "result: 1", "result: 5", "result: 0", "result: 9"}) {
        push<p14::sc_14003>(answer);
    }
    EXPECT_THAT(shown.takeToasts(), ElementsAre("出售成功，获得5金币和2绑定水晶", "出售成功，获得2绑定水晶",
                                                "出售成功，获得2绑定水晶", " ", "请先卸下已镶嵌的宝石", "出售失败"))
        << "only an amount above 0 is a gain";
    for (const char* answer : {"result: 1", "result: 0 reason: 5", "result: 0 reason: 6", "result: 2 reason: 1"}) {
        push<p14::sc_14004>(answer);
    }
    EXPECT_THAT(shown.takeToasts(), ElementsAre("使用成功", "物品不能批量使用"));

    tap("button_close");
    // Closing raises events of its own; they are cleared so that the check sees only what the late
    // answer causes.
    clearEvents();
    push<p14::sc_14003>("result: 0");
    EXPECT_THAT(eventNames(), IsEmpty());
    EXPECT_THAT(viewNames(), IsEmpty());
}

TEST_F(BagScreen, UsesOnePieceAtOnceAndAsksAboutSeveral) {
    open({{1, GIFT, 1}, {2, GIFT, 5}, {3, SWORD}});
    tapCell(1);
    tap("使用");
    tapCell(3);
    tap("使用");
    EXPECT_THAT(sentTexts<p14::cs_14004>(), ElementsAre("id { high: 0 low: 1 } num: 1"));
    EXPECT_THAT(shown.toasts, SizeIs(1)) << "equipment leads to a feature, which is still locked";
    tapCell(2);
    tap("使用");
    EXPECT_TRUE(showsText("确定使用1个宝石袋"));
}

TEST_F(BagScreen, SellsABatchInTheOrderChosen) {
    open({{1, GIFT}, {2, POTION, 3}, {3, POTION, 4}, {4, POTION, 5}});
    tap("批量出售");
    // Only the gift is shaded, as it is the one stack of the four that cannot be sold.
    EXPECT_EQ(shownCount("shade_box"), 1);
    tap("button_batch_ok");
    EXPECT_THAT(shown.toasts, ElementsAre("请先选择要出售的物品"));

    // Cell 1 holds the gift, and 13 and 16 are locked, so three ticks remain, for the stacks 4, 3
    // and 2 in that order. They must outlast the change of tab.
    for (const int cell : {1, 4, 3, 2, 13, 16}) tapCell(cell);
    tap("道具");
    EXPECT_EQ(shownCount("check_box_ok"), 3);
    // A ticked stack that goes drops out of the choice. Left are stack 4 with 5 pieces and stack 2
    // with 3, in the order ticked: 8 * 10 = 80 gold.
    pushItems({{3, POTION, 0, "is_exist: 0"}});
    tap("button_batch_ok");
    step(0.5);
    EXPECT_THAT(texts(), Contains("确定出售以下物品吗？\n微型经验药水×5，微型经验药水×3。\n可获得金币×80\n"));
    // Cancelling sends nothing but keeps the ticks, so the same choice can be confirmed next; only
    // the confirmed sale clears it.
    answerBox("btn_cancel");
    EXPECT_THAT(sentIds(), IsEmpty());

    tap("button_batch_ok");
    answerBox("btn_ok");
    EXPECT_THAT(sentTexts<p14::cs_14002>(), ElementsAre("id_list { high: 0 low: 4 } id_list { high: 0 low: 2 }"));
    EXPECT_EQ(shownCount("check_box"), 0);
    EXPECT_EQ(shownCount("highlight"), 1);
    EXPECT_THAT(bag.getSaleItem(), IsEmpty());
}

TEST_F(BagScreen, RefusesAnEleventhStackUntilOneIsUnticked) {
    open(potions(11));
    tap("批量出售");
    for (int cell = 1; cell <= 11; ++cell) tapCell(cell);
    EXPECT_THAT(shown.toasts, ElementsAre("一次最多出售10组物品"));
    // With ten stacks chosen, unticking the first makes room, and stack 11 joins at the end of the
    // list.
    tapCell(1);
    tapCell(11);
    EXPECT_EQ(bag.getSaleItem().back(), (Id64{0, 11}));
}

TEST_F(BagScreen, OpensCellsByLevelOrForCrystals) {
    open({});
    tapCell(1);
    // The record grants one free cell, so 13 is asked for at once, while 14 needs the next level
    // or crystals.
    tapCell(13);
    EXPECT_THAT(sentTexts<p14::cs_14012>(), ElementsAre("cell_num: 1"));
    tapCell(14);
    EXPECT_THAT(shown.boxText(), AllOf(HasSubstr("11级"), HasSubstr("10绑定水晶")));
    shown.answer(2);
    // Opening cell 16 takes 14 and 15 along. Cell 13 is free and not charged, which leaves 3 cells
    // at 10 crystals each.
    tapCell(16);
    EXPECT_EQ(shown.boxText(), "是否花费30绑定水晶开启3个格子？");
    shown.answer(1);
    EXPECT_THAT(sentTexts<p14::cs_14013>(), ElementsAre("cell_num: 3"));

    push<p14::sc_14011>("total_num: 15 yb_open_num: 100 next_need_level: 12");
    clearEvents();
    push<p14::sc_14013>("result: 1");
    EXPECT_THAT(eventNames(), ElementsAre("OPEN_GRID_SUCCESSFUL", "FLOATING_TEXT", "TEMP_PACK_NOTE"));
    EXPECT_THAT(texts(), IsSupersetOf({"0 / 15", "12级\n开启"}));
    // The new record opens 15 cells and the tap on the next one is refused with a toast, so no box
    // asks for crystals.
    tapCell(16);
    EXPECT_THAT(shown.toasts, ElementsAre("成功开启3个格子", "这个格子暂时无法开启"));
    push<p14::sc_14013>("result: 2");
    EXPECT_THAT(shown.boxText(), HasSubstr("充值"));
}

TEST_F(BagScreen, StacksWithoutACellStayOffTheGrid) {
    open(potions(125));
    tap("批量出售");
    // Only the 12 open cells draw a check box, though all 125 stacks count in the heading.
    EXPECT_EQ(shownCount("check_box"), 12);
    tap("取消");
    EXPECT_TRUE(showsText("125 / 12"));
}

TEST_F(BagScreen, TheGuideFindsAndPressesAnItemsCell) {
    open({{1, POTION}, {2, SWORD}});
    EXPECT_THAT(PACK_VIEW.find()->getGuideTargetByChildIndex({{1}, "999"}), IsEmpty());
    // The guide looks an item up by its template id, and pressing the target it gets does what a
    // tap on the cell does: it shows the item's details.
    PACK_VIEW.find()->getGuideTargetByChildIndex({{1}, std::to_string(SWORD)}).at(0)->activate();
    EXPECT_TRUE(showsText("精铁长剑"));
}

}  // namespace
}  // namespace gm
