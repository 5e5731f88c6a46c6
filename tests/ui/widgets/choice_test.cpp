/*
 * Exercises the widgets that let a player pick one of several entries: tabs, radio buttons, a
 * pop-up button list and a drop-down list. Their callbacks end in `record`, which appends the
 * reported index to `chosen`; a test makes all its taps and selections first and then compares the
 * whole sequence, so a surplus callback fails it as surely as a lost one. Reported indices count
 * from 1. Lists that open or close get time through step() before the next check.
 */
#include "pilot/driver/hand.h"
#include "platform/layout/layout.h"
#include "support/ui/ui_test.h"
#include "ui/choices/button_list.h"
#include "ui/choices/drop_down_list.h"
#include "ui/choices/radio_groups.h"
#include "ui/choices/tab_button.h"
#include "ui/choices/tab_group.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Choices : test::UiTest {
    template <class T>
    std::vector<std::shared_ptr<T>> addThree(std::string_view element) {
        std::vector<std::shared_ptr<T>> widgets;
        for (const int x : {100, 300, 500}) {
            widgets.push_back(pf::buildElement<T>(element));
            widgets.back()->setPosition(x, 100);
            stage().addChild(widgets.back());
        }
        return widgets;
    }

    std::vector<int> chosen;
    // It captures this, so copies of the function kept by a widget still write to the fixture's
    // own `chosen`.
    std::function<void(int)> record = [this](int index) { chosen.push_back(index); };
};

TEST_F(Choices, TabsCallBackForAnotherTabOnly) {
    const auto tabs = stage().add<TabGroup>(TabGroup::Names{"一", "二", "三"});
    tabs->setCheckBoxClickFunc(record);
    EXPECT_EQ(tabs->size(), pf::Size(3 * 128 + 12, 148));
    tap("一");
    tap("三");
    tap("三");
    tabs->setSelectedIndex(3);
    tabs->setSelectedIndex(9);
    // Passing false selects without a callback, which is why tab 2 ends up current but is missing
    // from `chosen`. The tap after banOnClickEvent neither reports nor moves the selection.
    tabs->setSelectedIndex(2, false);
    tabs->banOnClickEvent();
    tap("一");
    EXPECT_THAT(chosen, ElementsAre(3, 3));
    EXPECT_EQ(tabs->getCurTabIdx(), 2);
    EXPECT_EQ(tabs->getTabName(2)->fontSize(), 28);
    EXPECT_EQ(tabs->getTabName(3)->fontSize(), 24);
}

// A long name, selected or not, keeps a margin inside its tab and clear of the tab's notice mark.
TEST_F(Choices, ATabsNameStaysInsideItsTabAndClearOfItsMark) {
    const auto tabs = stage().add<TabGroup>(TabGroup::Names{"每日历险", "历练之旅"});
    for (const int tab : {1, 2}) tabs->showNotice(tab, true);
    step(0.5);
    for (const int tab : {1, 2}) {
        // The boxes are taken in world coordinates because name, picture and mark need not share a
        // parent.
        const pf::Rect picture = tabs->getBtnByIndex(tab)->worldBox();
        const pf::Rect name = tabs->getTabName(tab)->worldBox();
        const auto mark = tabs->getBtnByIndex(tab)->childByName("util_notice_widget");
        ASSERT_TRUE(mark);
        const pf::Rect dot = mark->children().front()->worldBox();
        EXPECT_GE(name.x, picture.x + 8) << tab;
        EXPECT_LE(name.right(), dot.x) << tab;
    }
}

TEST_F(Choices, TabButtonsLeaveHiddenTabsUntouchable) {
    const auto pictures = addThree<pf::Image>("image");
    Common::TabButton tabs("tab_btn_2.png", "tab_btn_1.png", pictures);
    tabs.addHideIndex(3);
    // `number` is captured by value, as the loop variable is gone by the time a tap comes.
    for (const int number : {1, 2, 3}) tabs.addEventListenerTabButton([&, number] { record(number); }, number);
    // A repeated tap on the same tab reports again here, giving 2 twice; the hidden third one
    // reports nothing.
    for (const int index : {0, 1, 1, 2}) pilot::tap(*pictures[index]);
    EXPECT_THAT(chosen, ElementsAre(1, 2, 2));
    EXPECT_EQ(pictures[0]->picture(), "tab_btn_1.png");
    EXPECT_EQ(pictures[1]->picture(), "tab_btn_2.png");
}

TEST_F(Choices, RadioButtonsKeepExactlyOneTick) {
    const auto boxes = addThree<pf::CheckBox>("radio");
    // The last function can refuse a choice. For 3 it also ticks the box itself, and the group
    // must still end with the tick on box 2 alone.
    RadioButtonGroup group(boxes, record, [&](int index) {
        if (index == 3) boxes[2]->setSelected(true);
        return index != 3;
    });
    group.setSelectIndex(1);
    group.setSelectIndex(1);
    // There are three boxes, so 4 is out of range and must change nothing.
    group.setSelectIndex(4);
    for (const int index : {1, 1, 2}) pilot::tap(*boxes[index]);
    EXPECT_THAT(chosen, ElementsAre(1, 2));
    EXPECT_THAT((std::vector{boxes[0]->isSelected(), boxes[1]->isSelected(), boxes[2]->isSelected()}),
                ElementsAre(false, true, false));
}

TEST_F(Choices, RadioTextsCallBackForTapsOnly) {
    const auto group = stage().add<RadioTextGroup>(RadioTextGroup::Texts{"人", "神", "魔"}, record);
    group->setPosition(100, 100);
    // Selecting from code makes no callback, and the tap on "神" finds it selected already, so only
    // "魔" reports.
    group->setSelectIndex(2);
    tap("神");
    tap("魔");
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_FALSE(group->getBtnByIndex(2)->isVisible());
    EXPECT_TRUE(group->getBtnByIndex(3)->isVisible());
}

TEST_F(Choices, ButtonListOpensTowardsTheRoomAndAnswersOnce) {
    Util::ButtonList::show(nullptr, {1036, 50}, {"查看", "邀请"},
                           [&](int index, const std::string&) { record(index); });
    step(0.3);
    // The list is 200 wide and is asked for at x = 1036; it opens to the left, from 1036 - 200 =
    // 836.
    EXPECT_EQ(Util::ButtonList::getButtonAtIndex(1)->parent()->worldBox(), pf::Rect(836, 50, 200, 125));
    tap("邀请");
    // No time passes between the two taps, and only the first may be answered.
    tap("邀请");
    step(0.3);
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Choices, ButtonListOpenedFromAButtonOutlivesTheOldOne) {
    Util::ButtonList::show(nullptr, {300, 300}, {"任命"}, [](int, const std::string&) {
        // The new list opens from within the old one's callback, so the end of the old list must
        // not take the new one with it. The full second below leaves time for that.
        Util::ButtonList::show(nullptr, {300, 300}, {"长老"});
    });
    step(0.3);
    tap("任命");
    step(1);
    EXPECT_THAT(texts(), ElementsAre("长老"));
    pilot::tapAt({900, 500});
    step(0.3);
    EXPECT_EQ(Util::ButtonList::getButtonAtIndex(1), nullptr);
}

TEST_F(Choices, DropDownListSlidesOutAndTakesAChoice) {
    const auto list = stage().add<DropDownList>(true, 180, [&](const std::string&, int index) { record(index); });
    // The selection comes before the names, so the list has to keep the 2 until setDataList gives
    // it "乙".
    list->setSelectIndex(2);
    list->setDataList({"甲", "乙", "丙"});
    list->setPos({200, 400});
    EXPECT_THAT(texts(), ElementsAre("乙"));
    tap("乙");
    step(0.3);
    tap("丙");
    step(0.3);
    EXPECT_THAT(texts(), ElementsAre("丙"));

    tap("丙");
    step(0.1);
    // This tap outside comes 0.1 after opening; it must close the list, keep "丙" and report
    // nothing.
    pilot::tapAt({900, 100});
    step(0.3);
    EXPECT_THAT(texts(), ElementsAre("丙"));
    EXPECT_THAT(chosen, ElementsAre(3));
}

}  // namespace
}  // namespace gm
