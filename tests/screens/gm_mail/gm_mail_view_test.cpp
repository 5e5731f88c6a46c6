/*
 * Drives the suggestion form by taps and typing, with replies pushed as messages, and checks the
 * prompts, the boxes and what is sent. A spent count refuses a send before an empty body does. A
 * success empties the title, while text not yet sent outlives closing the view.
 */
#include "framework/view.h"
#include "model/gm_mail/gm_mail_data_proxy.h"
#include "model/gm_mail/gm_mail_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/edit_box.h"
#include "protocol/p36.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::IsEmpty;

struct SuggestionForm : test::TownTest {
    void open() {
        GM_MAIL_VIEW.open();
        step(0.5);
    }
    // Taps outside the box after typing, so the editing has ended before a test sends or closes.
    void write(std::string_view box, std::string_view text) {
        tap(box);
        pilot::type(text);
        pilot::tapAt({568, 560});  // the title plate, which ends the editing
        step();
    }
    static std::string boxText(std::string_view box) {
        return GM_MAIL_VIEW.find()->findChild<pf::EditBox>("frame_layer/label_title/" + std::string(box))->text();
    }
};

TEST_F(SuggestionForm, RefusesBeforeTheCountAndWithoutATitleOrABody) {
    open();
    EXPECT_EQ(sent<p36::cs_36000>().size(), 1U);
    write("title", "多些副本");
    // The body is empty too, yet the prompt is about the count, which is therefore checked first.
    tap("发送");
    EXPECT_TRUE(showsText("今天发送的游戏建议已达上限，感谢您的参与，明天再来吧。")) << "the count is 0 until it comes";
    push<p36::sc_36000>("left_complain_cnt: 3");
    tap("发送");
    EXPECT_TRUE(showsText("正文不可以为空，无法发送。"));
    write("contentlabel", "希望多一些组队副本");
    tap("发送");
    step();
    ASSERT_EQ(sent<p36::cs_36001>().size(), 1U);
    EXPECT_EQ(sent<p36::cs_36001>()[0].content(), "希望多一些组队副本");

    push<p36::sc_36001>("result: 0");
    EXPECT_TRUE(showsText("游戏建议发送成功！"));
    EXPECT_EQ(boxText("title"), "");
    tap("发送");
    EXPECT_TRUE(showsText("标题不可以为空，无法发送。"));
    // A failure's prompt ends in the result's number, here 1.
    push<p36::sc_36001>("result: 1");
    EXPECT_TRUE(showsText("游戏建议发送失败！1"));
}

TEST_F(SuggestionForm, KeepsWhatWasWrittenForTheNextOpening) {
    open();
    write("title", "界面建议");
    write("contentlabel", "聊天窗口可以再大一点");
    GM_MAIL_VIEW.close();
    step();
    open();
    EXPECT_EQ(boxText("title"), "界面建议");
    EXPECT_EQ(boxText("contentlabel"), "聊天窗口可以再大一点");
}

}  // namespace
}  // namespace gm
