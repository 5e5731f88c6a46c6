/*
 * Plays the marriage screens as a player meets them: taps go through the real views, and the
 * server's answers are pushed as protobuf text. The views share the state in the marriage proxy
 * (`marryVo`, `selectedFriend`) and the player's two purses, which a test sets directly or through
 * a pushed record. A test then reads the texts shown, the requests sent and which views stay open.
 * In the boxes, answer 1 goes ahead and answer 2 declines.
 */
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p38.pb.h"
#include "screens/marry/couple_view.h"
#include "screens/marry/divorce_view.h"
#include "screens/marry/response_view.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

#include <fmt/core.h>

namespace gm {
namespace {

using testing::IsEmpty;

Marry::MarryDataProxy& marriage() {
    return fw::getDataProxy<Marry::MarryDataProxy>();
}

// `low` serves as the low half of the id and as the date, so proposalFrom(71, "甲") has the id {0,
// 71} and the date 71. Proposals made from different numbers thus differ in both, while the ring
// stays the same.
Marry::Proposal proposalFrom(unsigned low, const std::string& name) {
    return {.friend_id = {0, low}, .friend_name = name, .ring_templateId = 900001, .date = static_cast<int>(low)};
}

struct MarryScreens : test::TownTest {
    MarryScreens() { openAllSystems(); }

    // State 2 is a married player. The step lets the record arrive before the caller opens or taps
    // anything. The spouse's id, low 88, has to match the one in the details pushed in
    // AWornRingWithAnEffectShowsItBetweenTheCouple.
    void married() {
        push<p28::sc_38000>(R"(marriage_state: 2 couple_id { low: 88 } couple_name: "晚风" marriage_date: 1)");
        step(0.2);
    }
    // Writes both purses without a message from the server, so an open view takes the new amounts
    // into account only if it reads them at the tap.
    void crystals(int recharged, int bound) {
        player().rechargingDiamond = recharged;
        player().boundDiamond = bound;
    }
};

TEST_F(MarryScreens, TheConsoleRefusesWhatTheRecordForbids) {
    MARRY_CONSOLE_VIEW.open();
    step(0.5);
    EXPECT_EQ(sent<p28::cs_38000>().size(), 1U);
    tap("离婚");
    EXPECT_TRUE(showsText("别开玩笑了，你单身呢，和谁离婚啊？"));
    // The console stays open while the record changes, so the next taps also prove that it judges
    // by the present record and not by the one it opened with.
    married();
    tap("求婚");
    EXPECT_TRUE(showsText("你已经结婚了！不能花心哦~"));
    EXPECT_TRUE(showsText("夫妻信息")) << "a married player reaches the couple view";
    tap("离婚");
    step(0.5);
    EXPECT_TRUE(MARRY_DIVORCE_VIEW.isOpen());
}

TEST_F(MarryScreens, AForcedDivorceNeedsAHundredCrystalsTogether) {
    married();
    // 60 + 39 = 99, one short of the price. The first box only confirms the divorce; the purse is
    // checked after that answer, and the recharge box comes up in place of the request.
    crystals(60, 39);
    MARRY_DIVORCE_VIEW.open();
    step(0.5);
    tap("强制离婚");
    answerBox(1);
    step(0.5);
    EXPECT_THAT(sent<p28::cs_38004>(), IsEmpty());
    EXPECT_TRUE(isBoxOpen()) << "the recharge box";
    // Declining to recharge leaves the divorce view open, so the same button can be tapped again,
    // now with exactly 60 + 40 = 100.
    answerBox(2);
    crystals(60, 40);
    tap("强制离婚");
    answerBox(1);
    step(0.5);
    ASSERT_EQ(sent<p28::cs_38004>().size(), 1U);
    // Type 2 marks the forced divorce. The view closes once the request has gone out; no answer is
    // pushed here.
    EXPECT_EQ(sent<p28::cs_38004>()[0].type(), 2);
    EXPECT_FALSE(MARRY_DIVORCE_VIEW.isOpen());
}

// The record is asked for again after each change, so that the console does not offer what the server refuses.
TEST_F(MarryScreens, AnAcceptedDivorceRequestOrAWeddingRefreshesTheRecord) {
    // Four pushes must lead to three requests, so one of them asks for nothing: sc_38005 carries
    // the result 3, where the two other results are 0.
    push<p28::sc_38004>("type: 1 result: 0");
    push<p28::sc_38006>("result: 0");
    push<p28::sc_38005>("result: 3");
    push<p28::sc_38008>(R"(type: 1 friend_name: "晚风")");
    step(0.2);
    EXPECT_EQ(sent<p28::cs_38000>().size(), 3U);
}

TEST_F(MarryScreens, TheWithdrawModeNamesWhenTheApplicationWasMade) {
    // State 3 is a divorce applied for. The application lies 30 seconds back, under a full minute,
    // so the view must say "1分钟内". The doubled braces are fmt's escapes for the single ones of the
    // protobuf text.
    push<p28::sc_38000>(fmt::format(R"(marriage_state: 3 couple_id {{ low: 88 }} couple_name: "晚风"
                                       divorce_date: {} req_divorce_id {{ low: 1001 }})",
                                    Util::getServerTime() - 30));
    step(0.2);
    MARRY_DIVORCE_VIEW.open({DivorceArgs::CANCEL_DIVORCE});
    step(0.5);
    EXPECT_TRUE(showsText("1分钟内"));
    tap("撤销离婚");
    EXPECT_EQ(sent<p28::cs_38006>().size(), 1U);
}

TEST_F(MarryScreens, ARefusalShowsTheNextProposalAndAnAutomaticRefusalIsNotTakenForIt) {
    marriage().marryVo.requestList = {proposalFrom(71, "甲"), proposalFrom(72, "乙")};
    MARRY_RESPONSE_VIEW.open(marriage().marryVo.requestList.front());
    step(0.5);
    // The automatic refusal goes out before the player's tap, and both are answered by the same
    // message, which here bears nothing but a result. Only the order tells them apart: the first
    // answer belongs to {0, 99}, the second to 甲.
    marriage().net().send38003(false, {0, 99}, Marry::RefuseReason::BLOCKED);
    tap("拒绝");
    push<p28::sc_38003>("result: 0");  // the automatic one
    step(0.1);
    // The pointer is used again after the second answer, so the next proposal has to appear in
    // this same view and not in a newly opened one.
    auto* view = MARRY_RESPONSE_VIEW.find<Marry::ResponseView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shown().friend_name, "甲") << "still waiting for its own answer";
    push<p28::sc_38003>("result: 0");
    step(0.1);
    EXPECT_TRUE(showsText("你残忍地拒绝了甲的求婚"));
    EXPECT_EQ(view->shown().friend_name, "乙");
    tap("答应");
    push<p28::sc_38003>("result: 0");
    step(0.2);
    EXPECT_FALSE(MARRY_RESPONSE_VIEW.isOpen());
    EXPECT_THAT(marriage().marryVo.requestList, IsEmpty());
}

// The refusal's toast answers the tap on 拒绝 while the view shows the next proposal: it leaves the two buttons that
// the player taps next clear, all the while it shows.
TEST_F(MarryScreens, TheRefusalsToastLeavesTheNextProposalsButtonsClear) {
    marriage().marryVo.requestList = {proposalFrom(71, "北境守望"), proposalFrom(72, "千山雪")};
    MARRY_RESPONSE_VIEW.open(marriage().marryVo.requestList.front());
    step(0.5);
    tap("拒绝");
    push<p28::sc_38003>("result: 0");
    const auto* view = MARRY_RESPONSE_VIEW.find<Marry::ResponseView>();
    ASSERT_NE(view, nullptr);
    // The buttons are measured once, before the toast is watched; this holds because the view
    // stays in place and only its proposal changes.
    const test::Boxes buttons{{"答应", view->child("framePanel/container2/agreeBtn")->worldBox()},
                              {"拒绝", view->child("framePanel/container2/rejectBtn")->worldBox()}};
    // The result has to be above 0, since a toast that never showed would cover no button either
    // and prove nothing.
    EXPECT_GT(test::expectToastsClearOf(*this, buttons, 1.4), 0) << "你残忍地拒绝了北境守望的求婚";
}

TEST_F(MarryScreens, AFailedAgreementSaysTheProposerIsMarriedOnlyWhenThatIsTheCode) {
    // Code 5 blames the proposer's marriage, and code 16 must get its own text. Both close the
    // view, as neither proposal can still be accepted.
    for (const auto& [code, text] : {std::pair{5, "甲为已婚状态，不可以重婚哦！"}, std::pair{16, "请求消息不存在"}}) {
        marriage().marryVo.requestList = {proposalFrom(71, "甲")};
        MARRY_RESPONSE_VIEW.open(marriage().marryVo.requestList.front());
        step(0.5);
        tap("答应");
        push<p28::sc_38003>(fmt::format("result: {}", code));
        step(0.1);
        EXPECT_TRUE(showsText(text)) << code;
        EXPECT_FALSE(MARRY_RESPONSE_VIEW.isOpen());
        // Gives the first round's toast time to go, so that the second round's text is read from a
        // clear screen.
        step(3);
    }
}

TEST_F(MarryScreens, AnEmptyDeclarationSendsTheDefaultAndTooFewCrystalsOfferRecharging) {
    marriage().selectedFriend = Friend::FriendVO{{.id = {0, 61}, .nick = "林间鹿", .level = 40}};
    MARRY_REQUEST_VIEW.open();
    step(0.5);
    // The friend was set before the view opened; the notification makes the open view take him up.
    marriage().selectedFriend.notify();
    // A ring costs 99 here: 98 leads to the recharge box and sends nothing, while 99 is just
    // enough and leads to the box that confirms the proposal.
    crystals(0, 98);
    tap("sendBtn");
    step(0.2);
    EXPECT_TRUE(isBoxOpen());
    answerBox(2);
    EXPECT_THAT(sent<p28::cs_38001>(), IsEmpty());
    crystals(0, 99);
    tap("sendBtn");
    step(0.2);
    answerBox(1);
    step(0.2);
    ASSERT_EQ(sent<p28::cs_38001>().size(), 1U);
    EXPECT_EQ(sent<p28::cs_38001>()[0].txt(), "我愿与你，相守一世，陪你游戏人间。");
    EXPECT_EQ(sent<p28::cs_38001>()[0].friend_id().low(), 61U);
}

// A ring's price is taken from the bound crystals first, so it bears their picture, as the HUD's bound row does.
TEST_F(MarryScreens, TheRingsPricesBearThePictureOfTheBoundCrystalsThatPayFirst) {
    // Gives an empty string for a node that is no image, so the search below can pass over labels
    // and images without a picture alike.
    const auto picture = [](const pf::NodePtr& node) -> std::string {
        const auto image = std::dynamic_pointer_cast<pf::Image>(node);
        return image ? image->picture() : "";
    };
    const auto coin = pilot::findOnScreen("purse/bound_crystal");
    ASSERT_TRUE(coin);
    const auto& parts = coin->children();
    const auto boundPicture = std::ranges::find_if(parts, [&](const auto& part) { return !picture(part).empty(); });
    ASSERT_NE(boundPicture, parts.end());
    MARRY_REQUEST_VIEW.open();
    step(0.5);
    for (int ring = 1; ring <= 3; ++ring) {
        const auto shown = pilot::findOnScreen(fmt::format("ringPanel{}/crystal", ring));
        ASSERT_TRUE(shown) << ring;
        EXPECT_EQ(picture(shown), picture(*boundPicture)) << ring;
    }
}

// The declaration is trimmed when editing ends; the counter then counts what is left, or the default when nothing is.
TEST_F(MarryScreens, TheCounterCountsTheTrimmedDeclarationOrElseTheDefault) {
    marriage().selectedFriend = Friend::FriendVO{{.id = {0, 61}, .nick = "林间鹿", .level = 40}};
    MARRY_REQUEST_VIEW.open();
    step(0.5);
    marriage().selectedFriend.notify();
    // The default declaration has 17 characters, punctuation included, and is counted although the
    // player has typed nothing.
    EXPECT_TRUE(showsText("17/30"));
    tap("editbox_panel/input");
    // Eight characters are typed, two spaces on each side of four words; the newline ends the
    // editing, and the trimmed text counts 4.
    pilot::type("  执子之手  \n");
    EXPECT_TRUE(showsText("4/30"));
    tap("editbox_panel/input");
    // Removes the four characters that the trimming left. The three spaces typed next trim to
    // nothing, so the counter returns to the default's 17.
    for (int key = 0; key < 4; ++key) pilot::pressKey(pf::KeyEvent::Key::Backspace);
    pilot::type("   \n");
    EXPECT_TRUE(showsText("17/30"));
    crystals(0, 99);
    tap("sendBtn");
    step(0.2);
    answerBox(1);
    step(0.2);
    ASSERT_EQ(sent<p28::cs_38001>().size(), 1U);
    EXPECT_EQ(sent<p28::cs_38001>()[0].txt(), "我愿与你，相守一世，陪你游戏人间。");
}

// The two purses together may hold more than an int: a rich player is asked to confirm, not sent to recharge.
TEST_F(MarryScreens, CrystalsBeyondAnIntStillPayForTheRing) {
    marriage().selectedFriend = Friend::FriendVO{{.id = {0, 61}, .nick = "林间鹿", .level = 40}};
    MARRY_REQUEST_VIEW.open();
    step(0.5);
    marriage().selectedFriend.notify();
    // The sum is 4294967294. In a 32-bit int it would typically wrap to -2, below the price, and
    // the player would get the recharge box. Answer 1 fits either box, so it is the request sent
    // that tells them apart.
    crystals(INT_MAX, INT_MAX);
    tap("sendBtn");
    step(0.2);
    answerBox(1);
    step(0.2);
    EXPECT_EQ(sent<p28::cs_38001>().size(), 1U);
}

TEST_F(MarryScreens, AnAnswerThatNeverComesClosesTheViewAndKeepsTheProposal) {
    marriage().marryVo.requestList = {proposalFrom(71, "甲")};
    MARRY_RESPONSE_VIEW.open(marriage().marryVo.requestList.front());
    step(0.5);
    tap("答应");
    // No answer is pushed. The view still waits after 9 seconds and has given up after 10.5, so
    // its time limit lies between the two.
    step(9);
    EXPECT_TRUE(MARRY_RESPONSE_VIEW.isOpen());
    step(1.5);
    EXPECT_FALSE(MARRY_RESPONSE_VIEW.isOpen());
    // The proposal is dropped only on an answer, so the player can open it again and reply once
    // more.
    EXPECT_EQ(marriage().marryVo.requestList.size(), 1U);
}

TEST_F(MarryScreens, TheCoupleViewClosesWhenTheRecordTurnsSingle) {
    married();
    MARRY_CONSOLE_VIEW.open();
    step(0.5);
    tap("夫妻信息");
    step(0.5);
    ASSERT_TRUE(MARRY_COUPLE_VIEW.isOpen());
    EXPECT_TRUE(showsText("晚风（妻子）"));
    // State 1 is single. The couple view has to close by itself on this push, without a tap.
    push<p28::sc_38000>("marriage_state: 1");
    step(0.2);
    EXPECT_FALSE(MARRY_COUPLE_VIEW.isOpen());
}

TEST_F(MarryScreens, AWornRingWithAnEffectShowsItBetweenTheCouple) {
    married();
    // Bag type 10 holds what is worn; the ring's effect is looked up from this piece and not from
    // the marriage record.
    push<p14::sc_14000>("item_lists { id { low: 901 } template_id: 900002 bag_type: 10 amount: 1 is_exist: 1 }");
    MARRY_COUPLE_VIEW.open();
    // The details come after the view has opened, so it must build the models when they arrive.
    // The models are checked first because the effect stands between them.
    push<p10::sc_10015>("result: 0 user_id { low: 88 } star: 1");  // the spouse's details
    step(0.5);
    const auto* view = MARRY_COUPLE_VIEW.find<Marry::CoupleView>();
    ASSERT_TRUE(view && view->hasModels());
    EXPECT_TRUE(view->showsRingEffect()) << "鎏金对戒 has an effect";
}

}  // namespace
}  // namespace gm
