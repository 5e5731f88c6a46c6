#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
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

}  // namespace
}  // namespace gm
