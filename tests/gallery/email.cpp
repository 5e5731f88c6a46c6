/*
 * Pictures the mail view with the mails of the signed-in player, with one mail opened, with none
 * and with very many. Each entry first waits until the proxy holds mails, because they arrive from
 * the server some time after sign-in.
 */
#include "gallery/entry.h"
#include "model/core/util.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "protocol/p21.pb.h"

namespace gm {
GALLERY(EMAIL_VIEW) {
    await("the mails", [] { return fw::getDataProxy<Email::EmailDataProxy>().getEmailItemsTotal() > 0; });
    EMAIL_VIEW.open();
}

GALLERY(EMAIL_VIEW, "six_attachments") {
    await("the mails", [] { return fw::getDataProxy<Email::EmailDataProxy>().getEmailItemsTotal() > 0; });
    EMAIL_VIEW.open();
    tap("版本更新补偿");
}

GALLERY(EMAIL_VIEW, "empty") {
    await("the mails", [] { return fw::getDataProxy<Email::EmailDataProxy>().getEmailItemsTotal() > 0; });
    // Emptied only after the mails have come; a list arriving later would fill the view again.
    fw::getDataProxy<Email::EmailDataProxy>().reduceAllEmailItem();
    EMAIL_VIEW.open();
}

GALLERY(EMAIL_VIEW, "full") {
    await("the mails", [] { return fw::getDataProxy<Email::EmailDataProxy>().getEmailItemsTotal() > 0; });
    std::string mails;
    const auto now = Util::getServerTime();
    // Each mail is an hour older than the one before, so number 120 was sent five days ago.
    for (int mail = 1; mail <= 120; ++mail) {
        mails +=
            "mail_list { mail_id { high: 9 low: " + std::to_string(mail) + " } title: \"第" + std::to_string(mail) +
            "封来信\" content: \"远方的朋友寄来的问候\" is_read: true send_date: " + std::to_string(now - mail * 3600) +
            " } ";
    }
    push<p21::sc_21001>(mails);
    EMAIL_VIEW.open();
}

}  // namespace gm
