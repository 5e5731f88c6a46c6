// A mail in the player's mailbox.
#pragma once

#include <string>
#include <vector>

#include "protocol/id64.h"

namespace p21 {
class mail_info;
}

namespace gm::Email {

enum class MailType { MT_UNKNOWN, MT_SYSTEM, MT_PRIVATE };

/// Currencies come as attachments too.
struct AttachItem {
    int templateId = 0;
    int count = 0;
    int strengthenLv = 0;
    int quality = 0;
    bool isBind = false;
};

struct Mail {
    static Mail from(const p21::mail_info& wire);

    Id64 mailId{};
    Id64 senderId{};
    std::string senderNick{};
    int senderCareer = 0;
    int senderSex = 0;
    std::string title{};
    std::string content{};
    int sendDate = 0;  ///< on the server's clock
    bool isRead = false;
    std::vector<AttachItem> attachItems{};
    bool isFetched = false;
    int validTime = 0;
    MailType type = MailType::MT_UNKNOWN;
    bool isMsgIdType = false;  ///< title and body are texts of the text table
    int titleId = 0;
    int contentId = 0;
    std::vector<std::string> titleParams{};
    std::vector<std::string> contentParams{};

    /// The title and the body to show, in whichever form they came.
    std::string titleText() const;
    std::string contentText() const;
    bool hasAttachmentsToFetch() const { return !attachItems.empty() && !isFetched; }
};

/// A mail to another player.
struct EmailMessage {
    std::string receiver_nick{};
    std::string title{};
    std::string content{};
};

}  // namespace gm::Email
