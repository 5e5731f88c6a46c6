#include "screens/totem/totem_tab.h"
#include "model/core/guide_pauses.h"
#include "model/core/texts.h"
#include "model/pack/pack_routes.h"
#include "model/star/star_routes.h"
#include "model/totem/totem_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "protocol/p34.pb.h"
#include "screens/star/star_main_view.h"
#include "support/app/town_test.h"
#include "ui/choices/button_list.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using namespace testing;

/// Slot 1 holds an active totem of type 1; slot 2 one of type 3 that waits for its common elements.
struct TotemTabs : test::TownTest {
    TotemTabs() {
        player().level = 40;
        openAllSystems();
    }

    Totem::TotemTab& open() {
        STAR_MAIN_VIEW.open({.tabIndex = 2});
        step(0.2);
        push<p34::sc_34000>(R"(totem_list { pos: 1 state: 2 totem_id: 1 material_list { pos: 1 material_id: 500001 }
                               material_list { pos: 2 material_id: 500061 } material_list { pos: 3 material_id: 500066 } }
                               totem_list { pos: 2 state: 1 totem_id: 11 material_list { pos: 1 material_id: 500021 }
                               material_list { pos: 2 material_id: 0 } material_list { pos: 3 material_id: 0 } })");
        step(1);
        return *STAR_MAIN_VIEW.find<Star::StarMainView>()->totemTab();
    }
};

TEST_F(TotemTabs, ALockedSlotSaysWhatOpensIt) {
    auto& tab = open();
    EXPECT_TRUE(showsText("已激活"));
    EXPECT_TRUE(showsText("所有图腾元素全部升级到2级"));
    pilot::tap(*tab.getTotemItem(3));
    step(0.2);
    EXPECT_TRUE(showsText("拥有任意3级图腾可开启！"));
    EXPECT_EQ(tab.selectedSlot(), 1);
}

// The introduction is the rule text; the types with their effects and elements are the totem list's.
TEST_F(TotemTabs, TheIntroductionShowsTheRulesAlone) {
    open();
    pilot::tap("ButtonTotemIntro");
    step(0.5);
    EXPECT_TRUE(showsText(Util::textWithUniqueID(52001)));
    EXPECT_THAT(texts(), Not(Contains(StartsWith("效果:"))));
}

/// The effect fields hold the totem's own lines, beside the layout's captions; the state reads in its style colour.
TEST_F(TotemTabs, TheDetailsShowTheNextLevelUntilTheTop) {
    open();
    EXPECT_THAT(texts(), IsSupersetOf({"当前效果：", "兽族英雄攻击+334", "下级效果：", "兽族英雄攻击+730", "升级条件：",
                                       "所有图腾元素全部升级到2级"}));
    const auto state = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("Label_modelState"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->textColor(), Util::colorWithId(FONT_COLOR::GREEN));

    push<p34::sc_34000>(R"(totem_list { pos: 1 state: 1 totem_id: 5 material_list { pos: 1 material_id: 500005 } })");
    step(0.2);
    EXPECT_THAT(texts(), Contains("已是最高等级").Times(2));
    EXPECT_EQ(state->text(), "待激活");
    EXPECT_EQ(state->textColor(), Util::colorWithId(FONT_COLOR::RED));
}

TEST_F(TotemTabs, AWaitingTotemShowsMockElementsAndAnEmptyBagSaysWhereToGetThem) {
    auto& tab = open();
    pilot::tap(*tab.getTotemItem(2));
    step(0.2);
    EXPECT_EQ(tab.selectedSlot(), 2);
    EXPECT_TRUE(showsText("待激活"));
    pilot::tap(*tab.getMaterialCell(2));
    step(0.2);
    EXPECT_TRUE(showsText("包裹内无图腾元素，可挑战组队副本获取！"));
    EXPECT_TRUE(ITEM_INFO_VIEW.isOpen());  // the element that the position waits for
    ITEM_INFO_VIEW.close();

    push<p14::sc_14000>(
        "item_lists { id { low: 9 } template_id: 500066 amount: 3 bag_type: 1 is_exist: 1 quality: 1 }");
    pilot::tap(*tab.getMaterialCell(2));
    step(0.5);
    ASSERT_TRUE(TOTEM_MATERIAL_LIST.isOpen());
    tap("element_500066");
    EXPECT_THAT(sentTexts<p34::cs_34001>(), ElementsAre("pos: 2 m_pos: 2 material_id: 500066"));
    EXPECT_TRUE(sentTexts<p34::cs_34002>().empty());
}

/// The menu of an inlaid element opens where the finger left the cell, not at the cell's centre.
TEST_F(TotemTabs, AnElementsMenuOpensWhereTheTouchEnded) {
    auto& tab = open();
    const auto cell = tab.getMaterialCell(2);
    const pf::Vec2 centre = cell->toWorld(cell->size().center());
    std::vector<pf::Vec2> menus;
    for (const pf::Vec2 offset : {pf::Vec2{-30, -20}, pf::Vec2{30, 20}}) {
        pilot::tapAt(centre + offset);
        step(0.2);
        const auto change = Util::ButtonList::getButtonAtIndex(1);
        ASSERT_NE(change, nullptr);
        menus.push_back(change->parent()->position());
        Util::ButtonList::hide();
        step(0.2);
    }
    EXPECT_EQ(menus[1].x - menus[0].x, 60);
    EXPECT_EQ(menus[1].y - menus[0].y, 40);
}

TEST_F(TotemTabs, RemovingATotemTakesItsElementsOutFirst) {
    auto& tab = open();
    tap("totem_1/item/Button_getoff");
    EXPECT_THAT(sentTexts<p34::cs_34004>(), ElementsAre("pos: 1 totem_id: 0"));
    push<p34::sc_34004>("result: 0 pos: 1 totem_id: 0");
    step(0.2);
    EXPECT_THAT(sentTexts<p34::cs_34002>(), ElementsAre("pos: 1 m_pos: 1", "pos: 1 m_pos: 2", "pos: 1 m_pos: 3"));
    EXPECT_TRUE(showsText("卸下成功！"));
    EXPECT_EQ(tab.selectedSlot(), 1);
}

/// The dark veil of a new totem's animation holds every touch and the guide; closing the screen meanwhile lets go.
TEST_F(TotemTabs, ClosingTheScreenDuringANewTotemsAnimationLiftsItsVeil) {
    open();
    guidePauses().setGuideOpen(true);  // a guide that leads the player to his first totem
    const int pausesBefore = guidePauses().guideCount();
    push<p34::sc_34004>("result: 0 pos: 1 totem_id: 2");
    step(0.5);
    ASSERT_NE(guidePauses().guideCount(), pausesBefore);
    ASSERT_NE(pilot::findOnScreen("totem_veil"), nullptr);
    STAR_MAIN_VIEW.close();
    step(3);
    EXPECT_EQ(guidePauses().guideCount(), pausesBefore);
    EXPECT_EQ(pilot::findOnScreen("totem_veil"), nullptr);
}

}  // namespace
}  // namespace gm
