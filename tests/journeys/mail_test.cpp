#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "model/gm_mail/gm_mail_routes.h"
#include "support/app/journey.h"

namespace gm {
namespace {

using MailJourney = test::Journey;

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

}  // namespace
}  // namespace gm
