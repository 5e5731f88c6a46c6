// Every mail that the server has listed in this run, in the order of the mailbox.
#pragma once

#include <optional>

#include "framework/data_proxy.h"
#include "model/email/email_vo.h"

namespace gm::Email {

/// From this many mails on the mailbox reads as full. None is dropped below `MOST_MAILS_KEPT`.
inline constexpr int MAX_EMAIL_NUMBER = 100;
/// Ten full mailboxes: beyond, a hostile server's stream of mails would grow without end, and the oldest goes.
inline constexpr std::size_t MOST_MAILS_KEPT = 1000;

using MailPtr = std::shared_ptr<Mail>;

class EmailDataProxy : public fw::DataProxy {
public:
    EmailDataProxy();

    /// Puts a mail first, unless it is held already.
    void addEmailItem(Mail mail);
    /// By the low halves of the ids, the highest first.
    void sortEmailItems();
    void reduceEmailItem(Id64 id);
    void reduceAllEmailItem() { _mails.clear(); }

    /// Also sends the unread note.
    void updateEmailIsRead(Id64 id);
    void updateEmailIsFetched(Id64 id);
    bool hasUnread() const;
    /// Sends MAIL_INVITE_NOTE.
    void getEmailInviteNote() const;

    const std::vector<MailPtr>& getItems() const { return _mails; }
    int getEmailItemsTotal() const { return static_cast<int>(_mails.size()); }
    /// From 1. Both give null for a mail that is not there.
    MailPtr getEmailItemByIndex(int index) const;
    MailPtr getEmailItemById(Id64 id) const;
    std::optional<std::string> getEmailSenderNickById(Id64 id) const;

    /// The mails with attachments still to fetch, and all the others.
    std::vector<Id64> getAttachmentEmailsList() const { return idsOfMails(true); }
    std::vector<Id64> getNoAttachmentEmailsList() const { return idsOfMails(false); }

private:
    std::vector<Id64> idsOfMails(bool withAttachments) const;

    std::vector<MailPtr> _mails;
};

}  // namespace gm::Email
