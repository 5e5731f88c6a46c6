// Pictures of the marriage screens that the veteran of the gallery cannot show: the empty friend picker, and the
// proposal's voice preview, which needs a phone that recognises speech.
#include "model/core/character_vo.h"
#include "model/core/speech_plugin.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p25.pb.h"
#include "protocol/p38.pb.h"
#include "screens/chitchat/chat_speech.h"
#include "support/app/town_test.h"
#include "support/gallery.h"
#include "support/scripted_phone.h"
#include "ui/choices/button_list.h"

namespace gm {
namespace {

using testing::Contains;

struct MarryPictures : test::TownGalleryTest {
    MarryPictures() { openAllSystems(); }
};

TEST_F(MarryPictures, APickerWithNoSingleWoman) {
    MARRY_INVITE_VIEW.open();
    push<p25::sc_25001>(R"(friend_list { friend_id { low: 81 } player_nick: "老友" user_level: 50 sex: 1 })");
    step(1);
    EXPECT_TRUE(showsText("暂无可求婚的女性好友！"));
    test::saveToGallery("Marry.InviteView.empty");
}

// The finger wanders while it holds the talk button, which raises the chat's recording overlay; letting go removes
// it. The phone's recorder writes its file and its speech service hands back the words, which the preview shows with
// the seconds, and the proposal sends with the recording.
TEST_F(MarryPictures, ASpokenDeclarationIsPreviewedAndSentWithItsRecording) {
    const auto phone = std::make_shared<test::ScriptedPhone>();
    shell.phone = phone;
    player().rechargingDiamond = 0;
    player().boundDiamond = 99;
    auto& marriage = fw::getDataProxy<Marry::MarryDataProxy>();
    marriage.selectedFriend = Friend::FriendVO{{.id = {0, 61}, .nick = "林间鹿", .level = 40}};
    MARRY_REQUEST_VIEW.open();
    step(0.5);
    marriage.selectedFriend.notify();
    tap("modeBtn");
    step(0.2);

    const auto talk = pilot::findOnScreen("voice_panel/btn_send_voice");
    ASSERT_TRUE(talk);
    const pf::Vec2 at = talk->worldBox().center();
    pilot::pressAt(at);
    step(1);
    pilot::moveTo(at + pf::Vec2{0, 20});
    step(0.2);
    EXPECT_EQ(Chitchat::ChatRecordView::getInstance().look(), Chitchat::ChatRecordView::RECORD);
    step(2);
    pilot::releaseAt(at + pf::Vec2{0, 20});
    EXPECT_FALSE(Chitchat::ChatRecordView::getInstance().isShown());
    EXPECT_THAT(phone->calls, Contains("stopRecord"));

    const std::string& file = std::get<std::string>(phone->arguments.at("startRecord").at(2));
    const std::string name = file.substr(file.rfind('/') + 1);
    auto& speech = fw::SpeechPlugin::getInstance();
    speech.createSpeechFolder(name);
    ASSERT_TRUE(speech.writeRecordFileBinary(name, "amr"));
    phone->answer("startRecord", 0, "执子之手，与子偕老，星岚为证。");
    step(0.5);
    EXPECT_TRUE(showsText("执子之手，与子偕老，星岚为证。"));
    const auto seconds = pilot::findOnScreen("hear_panel/inputBg/txtSecond");
    ASSERT_TRUE(seconds);
    EXPECT_EQ(std::static_pointer_cast<pf::Label>(seconds)->text(), "3");
    test::saveToGallery("Marry.RequestView.voice");

    // The preview's menu opens where the finger left the declaration, not at its middle.
    const auto preview = pilot::findOnScreen("hear_panel/inputBg");
    ASSERT_TRUE(preview);
    const pf::Rect box = preview->worldBox();
    const pf::Vec2 touched{box.x + box.width / 5, box.center().y};
    pilot::tapAt(touched);
    step(0.5);
    const auto play = Util::ButtonList::getButtonAtIndex(1);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->parent()->position(), touched);
    Util::ButtonList::hide();
    step(0.5);

    tap("sendBtn");
    step(0.2);
    answerBox(1);
    step(0.2);
    ASSERT_EQ(sent<p28::cs_38001>().size(), 1U);
    const auto proposal = sent<p28::cs_38001>()[0];
    EXPECT_EQ(proposal.txt(), "执子之手，与子偕老，星岚为证。");
    EXPECT_EQ(proposal.voicelen(), 3);
    EXPECT_GT(proposal.voiceid(), 0);
    EXPECT_EQ(proposal.voicebin(), "amr");
}

// The refusal's toast while the next proposal shows, clear of its buttons.
TEST_F(MarryPictures, TheNextProposalUnderTheRefusalsToast) {
    auto& marriage = fw::getDataProxy<Marry::MarryDataProxy>();
    marriage.marryVo.requestList = {{.friend_id = {0, 71}, .friend_name = "北境守望", .ring_templateId = 900001},
                                    {.friend_id = {0, 72}, .friend_name = "千山雪", .ring_templateId = 900001}};
    MARRY_RESPONSE_VIEW.open(marriage.marryVo.requestList.front());
    step(0.5);
    tap("拒绝");
    push<p28::sc_38003>("result: 0");
    step(0.4);
    EXPECT_TRUE(showsText("你残忍地拒绝了北境守望的求婚"));
    test::saveToGallery("Marry.ResponseView.refused");
}

}  // namespace
}  // namespace gm
