#include <fmt/core.h>

#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "model/gm_mail/gm_mail_routes.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/server.h"
#include "screens/guide/walk_guide_view.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"

namespace gm {
namespace {

using MailJourney = test::Journey;

constexpr int FILLER_SUIT = 901001;  // equipment: one cell a piece

TEST_F(MailJourney, AMailIsReadItsAttachmentTakenAndItIsDeleted) {
    signIn("demo");
    const auto& mails = fw::getDataProxy<Email::EmailDataProxy>();
    await("the mails", [&] { return mails.getEmailItemsTotal() > 0; });
    const int before = mails.getEmailItemsTotal();
    tap("邮件");
    awaitView(EMAIL_VIEW.name);
    tap("版本更新补偿");
    tap("提取附件");
    awaitText("已提取");
    await("the read", [&] { return mails.getEmailItemByIndex(2)->isRead; });
    tap("删除");
    await("the deletion", [&] { return mails.getEmailItemsTotal() == before - 1; });
    tap("一键提取");
    await("everything taken", [&] { return mails.getAttachmentEmailsList().empty(); });
}

// demo's mailbox holds mails with nothing attached and mails whose attachments are still to be taken.
TEST_F(MailJourney, DeleteAllAsksThenRemovesEveryMailWithNothingLeftToTake) {
    signIn("demo");
    const auto& mails = fw::getDataProxy<Email::EmailDataProxy>();
    await("the mails", [&] { return mails.getEmailItemsTotal() > 0; });
    const int total = mails.getEmailItemsTotal();
    const int plain = static_cast<int>(mails.getNoAttachmentEmailsList().size());
    ASSERT_GT(plain, 0);
    ASSERT_LT(plain, total);
    tap("邮件");
    awaitView(EMAIL_VIEW.name);
    tap("一键删除");
    awaitText("你确定删除含附件以外的所有邮件吗？");
    tap("btn_cancel");
    step(0.5);
    EXPECT_EQ(mails.getEmailItemsTotal(), total) << "refused: nothing goes";
    tap("一键删除");
    awaitText("你确定删除含附件以外的所有邮件吗？");
    tap("btn_ok");
    await("the deletion", [&] { return mails.getEmailItemsTotal() == total - plain; });
    EXPECT_TRUE(mails.getNoAttachmentEmailsList().empty());
    awaitText(fmt::format("共{}封邮件", total - plain));
}

TEST_F(MailJourney, CollectAllWithAFullBagTakesWhatFitsAndSaysTheRestWaits) {
    signIn("demo");
    const auto& mails = fw::getDataProxy<Email::EmailDataProxy>();
    await("the mails", [&] { return mails.getEmailItemsTotal() > 0; });
    practice::Player& self = test::serverSelf(*this);
    while (practice::freeCells(self) > 0) practice::addToBag(self, FILLER_SUIT);
    tap("邮件");
    awaitView(EMAIL_VIEW.name);
    const auto waiting = mails.getAttachmentEmailsList().size();
    tap("一键提取");
    awaitText("由于包裹已满，部分邮件无法提取!");
    EXPECT_FALSE(mails.getAttachmentEmailsList().empty()) << "the items wait";
    EXPECT_LT(mails.getAttachmentEmailsList().size(), waiting) << "gold and crystals need no cell";
}

TEST_F(MailJourney, ThreeSuggestionsADayAreSentAndAFourthIsRefused) {
    signIn("demo");
    step(1);
    for (int sent = 1; sent <= 3; ++sent) {
        tap("反馈");
        awaitView(GM_MAIL_VIEW.name);
        step(0.5);
        tap("title");
        pilot::type("建议" + std::to_string(sent));
        tap("contentlabel");
        pilot::type("希望多一些组队玩法");
        tap("发送");
        awaitText("游戏建议发送成功！");
        tap("close_button");
        step(1);
    }
    tap("反馈");
    awaitView(GM_MAIL_VIEW.name);
    step(0.5);
    tap("title");
    pilot::type("再来一条");
    tap("contentlabel");
    pilot::type("今天的第四条");
    tap("发送");
    awaitText("今天发送的游戏建议已达上限，感谢您的参与，明天再来吧。");
}

// In town the guide to the first chapter's task holds the screen: a tap beside it, 邮件's too, only asks the newcomer
// to follow it. One tap on the task lets it go and starts the walk to the campaign; the mailbox opens on the way, the
// walk's arrival leaves it alone, and the welcome mail's gold is taken by taps. The task's button then leads on.
TEST_F(MailJourney, ANewRoleFollowsTheFirstGuideAndThenCollectsHisWelcomeMail) {
    signIn("newcomer");
    test::playThePrologue(*this);
    test::awaitTheFirstTasksGuide(*this);
    EXPECT_FALSE(pilot::findOnScreen("好友")) << "friends open at a later level";
    const auto& mails = fw::getDataProxy<Email::EmailDataProxy>();
    await("the welcome mail", [&] { return mails.getEmailItemsTotal() == 1; });

    await("the guide's pointer", [] { return pilot::findOnScreen("guide_target") != nullptr; });
    tap("邮件");
    awaitText("请按照指引进行");
    EXPECT_FALSE(isOpen(EMAIL_VIEW.name));
    test::takeTheFirstTask(*this);

    tap("邮件");
    awaitView(EMAIL_VIEW.name);
    const std::int64_t gold = Util::getCharacterVO().gold();
    tap("欢迎来到星岚大陆");
    tap("提取附件");
    await("the welcome gold", [&] { return Util::getCharacterVO().gold() == gold + 1000; });
    EXPECT_TRUE(mails.getAttachmentEmailsList().empty());
    step(15);  // long enough for the walk to arrive
    EXPECT_FALSE(isOpen(HUNTERS_HALL_VIEW.name)) << "the arrival must not cover the mailbox";

    tap("button_close");
    await("the mailbox closing", [&] { return !isOpen(EMAIL_VIEW.name); });
    tap("林间小路");
    awaitView(HUNTERS_HALL_VIEW.name);
    awaitText("点击林间小路，\n看看前方有什么。");
}

}  // namespace
}  // namespace gm
