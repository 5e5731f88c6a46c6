/*
 * Draws dialogs, rich texts and notices over a backdrop and saves pictures of them. One test opens
 * a table of message boxes in turn, audits the layout of each and answers it before the next. The
 * other builds up one scene, where the steps between the calls decide how old each notice is when
 * a picture is taken.
 */
#include "framework/util/strings.h"
#include "pilot/driver/screen.h"
#include "platform/layout/layout.h"
#include "support/ui/ui_test.h"
#include "ui/dialogs/floating_text.h"
#include "ui/dialogs/upgrade_tip.h"
#include "ui/text/label_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/toolkit_prompts.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

class DialogGallery : public test::UiGalleryTest {
protected:
    DialogGallery() { put(pf::buildElement("backdrop 1136x640"), {}); }

    // Hands the node back once it is on the stage, so that a call can place a parent and decorate
    // it in one expression.
    pf::NodePtr put(const pf::NodePtr& node, pf::Vec2 position) {
        node->setPosition(position);
        stage().addChild(node);
        return node;
    }
};

TEST_F(DialogGallery, MessageBoxes) {
    const std::string rules =
        "#O竞技规则#n\n" + fw::repeats("每天可以挑战#R10#n次，前往@U@6@2@6_5@竞技场@e#26领取奖励。", 5);
    const std::pair<const char*, Confirm> boxes[] = {
        {"one", {.text = "背包已满，请先整理背包。", .buttons = {BUTTON::ENTER_ACTIVITY}}},
        {"question", {.text = "“碎银矿战”的战鼓已经敲响，是否前往参与？", .buttons = {BUTTON::OK, BUTTON::CANCEL}}},
        {"two_lines",
         {.text = "退出地图将会使你所获得的碎银减半，阵营不会改变。是否退出？",
          .buttons = {BUTTON::OK, BUTTON::CANCEL}}},
        {"check",
         {.text = "是否花费50水晶刷新商店？今天还可以刷新3次，明天5点重置。",
          .buttonMask = Common::MessageBox::BTN_OK_ONCE + Common::MessageBox::BTN_CANCEL}},
        {"three",
         {.text = "挑战次数不足", .buttons = {"竞技场", "50", "取消"}, .icons = {{2, ButtonIcon::BIND_CRYSTAL}}}},
        {"four",
         {.text = fw::repeats("很长的说明文字。", 24), .buttons = {"扩充", "解雇", "充值", "取消"}, .title = ""}},
        {"edit",
         {.text = "欢迎加入我们的公会！",
          .buttons = {BUTTON::OK, BUTTON::CANCEL},
          .title = "修改宣言",
          .body = Confirm::Body::EDIT}},
        {"rules", {.text = rules, .buttons = {BUTTON::CLOSE}, .title = "规则", .body = Confirm::Body::RICH}},
    };
    for (const auto& [name, box] : boxes) {
        prompts().confirm(box);
        step(0.3);
        // A failed audit does not stop the test: the picture is still saved, and the name in the
        // message tells which box it was.
        EXPECT_THAT(pilot::auditLayout(), testing::IsEmpty()) << name;
        test::saveToGallery(std::string("message_box_") + name);
        // Each box in the table has at least one button, so position 1 exists in all of them, and
        // answering clears the screen for the next box.
        answerBox(1);
    }
}

TEST_F(DialogGallery, TextsAndNotices) {
    put(pf::buildElement("well 360x230"), {24, 390});
    RichTextField::addTo(*put(pf::buildElement("panel 328x214"), {40, 398}),
                         "#W白#n#R红#n#G绿#n#B蓝#n#Y黄#n#O橙#n#P紫#n#S褐#n#T棕#n plain words\n"
                         "@U@4@2@3_1_0@小岚@e：#29今晚一起去#01#05#17打#Y世界首领#n吗？@U@3@1@1_1@前往@e#26\n"
                         "#02#03#04#06#07#08#09#10#11#12#13#14#15#16#18#19#20#21#22#23",
                         22);
    put(pf::buildElement("paper 360x340"), {24, 24});
    put(UiFactory::createUnderLineText("查看详情", {}, {}, "奖励已发放，", "。"), {48, 344});
    put(Util::richtextFromText(R"(获得<fontColor="#b8420a" fontSize="28">300<>金币)", {}, pf::Color(96, 57, 28)),
        {130, 280});
    UiFactory::handleNoticeWidget(put(pf::buildElement("tab '装备'"), {112, 210}), true);
    UiFactory::handleNoticeWidget(put(pf::buildElement("cell"), {300, 250}), true);
    UiFactory::createHandGuideWidget(*put(pf::buildElement("button '强化'"), {120, 130}));
    put(pf::make<Util::UIUpgradeTip>("可以升级"), {300, 150});

    prompts().powerChange(12840, 365);
    // The power change gets a head start: in the first picture it is 1.0 second old, while the
    // toast and the two floats are 0.6.
    step(0.4);
    prompts().toast("水晶不足，无法购买");
    Common::FloatingText::runTextWithColor("获得#G精铁长剑#n一把", {.startPosition = pf::Vec2(860, 560)});
    Common::FloatingText::runText("你在活动中，无法参加副本战斗。请在活动结束之后再试",
                                  {.startPosition = pf::Vec2(760, 330)});
    step(0.6);
    test::saveToGallery("texts_and_notices");

    // The toast is 2.6 seconds old after this pause and has run its course, so it does not reach
    // the second picture.
    step(2);
    prompts().powerChange(12640, -200);
    prompts().showBusy({});
    step(0.5);
    // The gain starts half a second after the busy layer, so the picture shows it 0.5 seconds into
    // its float, with the layer up for a full second.
    prompts().gainedItem(1, 500);
    step(0.5);
    test::saveToGallery("busy_layer");
}

}  // namespace
}  // namespace gm
