/*
 * Keeps the mailbox as one ordered list of shared mails and answers lookups by id with a linear
 * search. Flags change in place, so a view holding a mail sees them. Adding and removing send no
 * unread note; the caller does that once its batch is done.
 */
#include "model/email/email_data_proxy.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "model/email/email_events.h"
#include "platform/base/log.h"

namespace gm::Email {

EmailDataProxy::EmailDataProxy() : DataProxy("Email.EmailDataProxy") {}

void EmailDataProxy::addEmailItem(Mail mail) {
    // A mail listed again is ignored, so the held copy keeps its place and its flags.
    if (getEmailItemById(mail.mailId)) return;
    if (_mails.size() >= MOST_MAILS_KEPT) {
        pf::log("Email", "a mailbox beyond the most kept drops its last mail, mails ",
                static_cast<long long>(_mails.size()));
        // Making room first keeps the limit exact: 1000 mails become 999, and the insert makes
        // 1000 again.
        _mails.pop_back();
    }
    _mails.insert(_mails.begin(), std::make_shared<Mail>(std::move(mail)));
}

void EmailDataProxy::sortEmailItems() {
    // Stable, so mails with equal low halves keep their order.
    std::ranges::stable_sort(_mails, std::greater(), [](const MailPtr& mail) { return mail->mailId.low; });
}

void EmailDataProxy::reduceEmailItem(Id64 id) {
    // An unknown id gives null, which matches no entry, as each is made by make_shared.
    fw::removeFirst(_mails, getEmailItemById(id));
}

void EmailDataProxy::updateEmailIsRead(Id64 id) {
    if (const MailPtr mail = getEmailItemById(id)) mail->isRead = true;
    getEmailInviteNote();
}

void EmailDataProxy::updateEmailIsFetched(Id64 id) {
    if (const MailPtr mail = getEmailItemById(id)) mail->isFetched = true;
}

bool EmailDataProxy::hasUnread() const {
    // An empty mailbox has nothing unread, since all_of holds for an empty list.
    return !std::ranges::all_of(_mails, &Mail::isRead);
}

void EmailDataProxy::getEmailInviteNote() const {
    sendStateEvent(EMAIL_EVENT.MAIL_INVITE_NOTE, hasUnread());
}

MailPtr EmailDataProxy::getEmailItemByIndex(int index) const {
    const MailPtr* mail = fw::elementAt(_mails, index);
    return mail ? *mail : nullptr;
}

MailPtr EmailDataProxy::getEmailItemById(Id64 id) const {
    const auto found = std::ranges::find(_mails, id, &Mail::mailId);
    return found == _mails.end() ? nullptr : *found;
}

std::optional<std::string> EmailDataProxy::getEmailSenderNickById(Id64 id) const {
    const MailPtr mail = getEmailItemById(id);
    return mail ? std::optional(mail->senderNick) : std::nullopt;
}

std::vector<Id64> EmailDataProxy::idsOfMails(bool withAttachments) const {
    std::vector<Id64> ids;
    for (const MailPtr& mail : _mails) {
        if (mail->hasAttachmentsToFetch() == withAttachments) ids.push_back(mail->mailId);
    }
    return ids;
}

}  // namespace gm::Email
