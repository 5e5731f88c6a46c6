#include "model/email/email_vo.h"

#include "model/core/texts.h"
#include "protocol/p21.pb.h"

namespace gm::Email {

Mail Mail::from(const p21::mail_info& wire) {
    Mail mail{.mailId = Id64::from(wire.mail_id()),
              .senderId = Id64::from(wire.sender_id()),
              .senderNick = wire.sender_nick(),
              .senderCareer = wire.sender_career(),
              .senderSex = wire.sender_sex(),
              .title = wire.title(),
              .content = wire.content(),
              .sendDate = wire.send_date(),
              .isRead = wire.is_read(),
              .isFetched = wire.is_fetched(),
              .validTime = wire.valid_time(),
              .type = static_cast<MailType>(wire.type()),
              .isMsgIdType = wire.is_msgid_type(),
              .titleId = wire.titleid(),
              .contentId = wire.contentid(),
              .titleParams = {wire.titleparams().begin(), wire.titleparams().end()},
              .contentParams = {wire.contentparams().begin(), wire.contentparams().end()}};
    for (const auto& item : wire.attach_items()) {
        mail.attachItems.push_back({static_cast<int>(item.item_id().low()), item.count(), item.strengthen_lv(),
                                    item.quality(), item.is_bind() != 0});
    }
    return mail;
}

std::string Mail::titleText() const {
    return isMsgIdType ? Util::textWithUniqueID(titleId, TextArgs(titleParams.begin(), titleParams.end())) : title;
}

std::string Mail::contentText() const {
    if (!isMsgIdType) return content;
    return Util::textWithUniqueID(contentId, TextArgs(contentParams.begin(), contentParams.end()));
}

}  // namespace gm::Email
