/*
 * Turns a wire mail into a Mail and chooses the words shown for its title and content. Received
 * strings pass through the receivedText and receivedParams helpers on the way in. The choice is
 * made on each call: a mail flagged isMsgIdType tries a language text filled with its parameters,
 * and textOr falls back to the mail's own words.
 */
#include "model/email/email_vo.h"

#include <algorithm>
#include <cctype>

#include "model/core/lang.h"
#include "model/core/received_text.h"
#include "protocol/p21.pb.h"

namespace gm::Email {

Mail Mail::from(const p21::mail_info& wire) {
    Mail mail{.mailId = Id64::from(wire.mail_id()),
              .senderId = Id64::from(wire.sender_id()),
              .senderNick = Util::receivedText(wire.sender_nick(), Util::MOST_RECEIVED_NAME_BYTES),
              .senderCareer = wire.sender_career(),
              .senderSex = wire.sender_sex(),
              .title = Util::receivedText(wire.title()),
              .content = Util::receivedText(wire.content()),
              .sendDate = wire.send_date(),
              .isRead = wire.is_read(),
              .isFetched = wire.is_fetched(),
              .validTime = wire.valid_time(),
              .type = static_cast<MailType>(wire.type()),
              .isMsgIdType = wire.is_msgid_type(),
              .titleId = wire.titleid(),
              .contentId = wire.contentid(),
              .titleParams = Util::receivedParams(wire.titleparams()),
              .contentParams = Util::receivedParams(wire.contentparams())};
    for (const auto& item : wire.attach_items()) {
        // Only the low half of the item id is kept, as an int.
        mail.attachItems.push_back({static_cast<int>(item.item_id().low()), item.count(), item.strengthen_lv(),
                                    item.quality(), item.is_bind() != 0});
    }
    return mail;
}

namespace {

/// The highest parameter a text asks for: "%s/#2#" asks for the second.
std::size_t highestSlot(std::string_view text) {
    std::size_t highest = 0;
    for (std::size_t at = text.find("/#"); at != std::string_view::npos; at = text.find("/#", at + 1)) {
        // A slot is one digit between "/#" and "#". In "%s/#2#" the match is at 2, the digit at 4
        // and the closing mark at 5, within the size of 6. The bound check skips a text cut off
        // after the digit, and the cast is needed because isdigit is undefined for negative char
        // values.
        if (at + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 2])) && text[at + 3] == '#') {
            highest = std::max<std::size_t>(highest, text[at + 2] - '0');
        }
    }
    return highest;
}

/// The server names the texts and fills them: a text that is missing, or that its parameters do not fit, gives way to
/// the mail's own words.
std::string textOr(int textId, const std::vector<std::string>& parameters, const std::string& raw) {
    const auto& lang = Common::Lang::getInstance();
    if (!lang.hasUniqueId(textId)) return raw;
    // A text asking for /#3# with two parameters falls back, while one asking for /#2# is filled.
    if (highestSlot(lang.getTextByUniqueId(textId)) > parameters.size()) return raw;
    try {
        const std::string filled = Common::Lang::parametersReplace(lang.getTextByUniqueId(textId),
                                                                   TextArgs(parameters.begin(), parameters.end()));
        // Tags are removed after filling, so those brought in by parameters go as well.
        return Common::Lang::removeTextTag(filled);
    } catch (const std::exception&) {
        return raw;
    }
}

}  // namespace

std::string Mail::titleText() const {
    return isMsgIdType ? textOr(titleId, titleParams, title) : title;
}

std::string Mail::contentText() const {
    return isMsgIdType ? textOr(contentId, contentParams, content) : content;
}

}  // namespace gm::Email
