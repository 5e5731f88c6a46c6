/*
 * Tests the item detail view, which can be opened with the id of a stack in the bag, a template id
 * or a whole item, and with or without a list of buttons. The checks read the visible texts in
 * order, where the buttons come last, and the events that the taps raise.
 */
#include "model/core/global_events.h"
#include "model/hero/hero_info_events.h"
#include "pilot/driver/hand.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;
using enum PackConst;

using ItemDetail = test::BagScreens;
constexpr Id64 FIRST{0, 1};

TEST_F(ItemDetail, DoesNotOpenForWhatIsNotThere) {
    pushItems({});
    ITEM_INFO_VIEW.open({.itemId = FIRST});
    expectReport("显示存在于背包的物品的信息失败");
    ITEM_INFO_VIEW.open({.templateId = 987654321});
    ITEM_INFO_VIEW.open();
    EXPECT_THAT(viewNames(), IsEmpty());
}

TEST_F(ItemDetail, ChoosesItsButtons) {
    constexpr int WITHOUT_SOURCE = 800017;
    // Without a list the view offers selling only for what can be sold. A source button turns into
    // 关闭 where the item has no source, and of the three asked for the sword, the unknown 77 among
    // them, only 升阶 appears. The "0|" ends the price, so no other button stands before the
    // expected one.
    const std::pair<ItemInfoArgs, std::string> cases[] = {
        {{.templateId = POTION}, "|出售|使用|"},
        {{.templateId = GIFT}, "不可出售|使用|"},
        {{.templateId = POTION, .buttons = {BTN_GET}}, "0|前往获取|"},
        {{.templateId = WITHOUT_SOURCE, .buttons = {BTN_GET}}, "不可出售|关闭|"},
        {{.templateId = SWORD, .buttons = {PackConst{77}, BTN_STRENGTHEN, BTN_UPGRADE}}, "0|升阶|"},
    };
    for (const auto& [args, ending] : cases) {
        ITEM_INFO_VIEW.open(args);
        EXPECT_THAT(screenText(), EndsWith(ending));
    }
}

TEST_F(ItemDetail, StaysOpenBelowTheUseLevelAndClosesOnceTheItemHasGone) {
    pushItems({{1, LEVEL_60_SWORD, 1, "is_bind: 1"}});
    ITEM_INFO_VIEW.open({.itemId = FIRST});
    tap("使用");
    EXPECT_THAT(shown.toasts, ElementsAre("未达到物品使用等级"));
    EXPECT_TRUE(showsText("已绑定"));

    // The stack goes while the view still shows it. The next tap must notice this and close the
    // view without raising an event for an item that is no longer there.
    pushItems({{1, LEVEL_60_SWORD, 0, "is_exist: 0"}});
    tap("出售");
    EXPECT_FALSE(ITEM_INFO_VIEW.isOpen());
    EXPECT_EQ(eventCount(PACK_EVENT.INFO_SELL_ITEM) + eventCount(PACK_EVENT.INFO_USE_ITEM), 0);
}

TEST_F(ItemDetail, ShowsAWornPieceAndTakesItOff) {
    pushItems({{1, SWORD, 1, "bag_type: 10"}});
    // The +3 comes from this item, as the pushed stack has no strengthening level.
    const Pack::ItemVO sword{.id = FIRST, .templateId = SWORD, .quality = 4, .strengthenLevel = 3};
    ITEM_INFO_VIEW.open({.item = sword, .buttons = {BTN_PUT_OFF, BTN_CLOSE}});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("|+3|"), ContainsRegex("：[0-9]+\\+[0-9]+"), HasSubstr("未镶嵌宝石"),
                                    HasSubstr("(0/")));
    // The count of worn pieces goes from 0 to 1 only after this event.
    sendStateEvent(HERO_INFO_EVENT.SEND_HERO, player().id);
    EXPECT_TRUE(showsText("(1/"));
    tap("卸下");
    EXPECT_THAT(events(GLOBAL_EVENT.PUT_OFF_EQUIPMENT), ElementsAre(FIRST));
}

TEST_F(ItemDetail, LinksItsSourcesAndClosesOnATapOutside) {
    ITEM_INFO_VIEW.open({.templateId = 316013, .buttons = {BTN_CLOSE}, .showBackdrop = false});
    EXPECT_TRUE(showsText("好人商店前往获取"));
    // The tap outside closes the view even though its backdrop is turned off.
    pilot::tapAt({20, 20});
    EXPECT_FALSE(ITEM_INFO_VIEW.isOpen());

    ITEM_INFO_VIEW.open({.templateId = 800017});
    EXPECT_FALSE(showsText("获取途径"));
}

}  // namespace
}  // namespace gm
