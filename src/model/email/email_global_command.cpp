/*
 * Keeps the mail list in step with the server. A request event fetches the list after a delay, and
 * the answer handlers are free functions that reach the mails through the shared EmailDataProxy.
 * Each handler changes the proxy first and sends its result event last, so listeners read the new
 * state.
 */
#include "model/email/email_global_command.h"

#include "model/core/prompts.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_events.h"
#include "protocol/p21.pb.h"

namespace gm::Email {
namespace {

constexpr double REQUEST_DELAY_SECONDS = 5;

void handleProtocolId21001(const p21::sc_21001& answer) {
    auto& mailbox = fw::getDataProxy<EmailDataProxy>();
    // Each mail goes in at the front, so a list sent as 5, 4, 3 stands as 3, 4, 5 until it is
    // sorted.
    for (const auto& wire : answer.mail_list()) mailbox.addEmailItem(Mail::from(wire));
    // A mail that comes alone has just been sent, and stays on top.
    if (answer.mail_list_size() > 1) mailbox.sortEmailItems();
    mailbox.getEmailInviteNote();
    sendStateEvent(EMAIL_EVENT.GET_EMAIL_MESSAGE_RESULT);
}

/// The answers change the mails whether or not the mailbox is still open; an open one redraws on their events.
void handleProtocolId21003(const p21::sc_21003& answer) {
    constexpr int NO_SUCH_MAIL = 1;
    // Comes before the result is examined, so a refusal closes the busy prompt too.
    prompts().closeBusy();
    auto& mailbox = fw::getDataProxy<EmailDataProxy>();
    const Id64 id = Id64::from(answer.mail_id());
    if (answer.result()) {
        mailbox.updateEmailIsRead(id);
    } else if (answer.reason() == NO_SUCH_MAIL && mailbox.getEmailItemById(id)) {
        mailbox.reduceEmailItem(id);
        // Removing an unread mail can change the note. The branch above needs no such call,
        // because updateEmailIsRead sends it.
        mailbox.getEmailInviteNote();
    }
    sendStateEvent(EMAIL_EVENT.MAIL_READ_RESULT, answer);
}

void handleProtocolId21004(const p21::sc_21004& answer) {
    auto& mailbox = fw::getDataProxy<EmailDataProxy>();
    // Only the ids reported as deleted go, so a partial success keeps the rest.
    for (const auto& id : answer.suc_mail_ids()) mailbox.reduceEmailItem(Id64::from(id));
    mailbox.getEmailInviteNote();
    sendStateEvent(EMAIL_EVENT.MAIL_DELETE_RESULT, answer);
}

void handleProtocolId21006(const p21::sc_21006& answer) {
    auto& mailbox = fw::getDataProxy<EmailDataProxy>();
    // No unread note follows, as fetching attachments leaves isRead alone.
    for (const auto& id : answer.suc_mail_ids()) mailbox.updateEmailIsFetched(Id64::from(id));
    sendStateEvent(EMAIL_EVENT.MAIL_FETCH_ATTACHMENTS_RESULT, answer);
}

}  // namespace

EmailGlobalCommand::EmailGlobalCommand() : Command("Email.EmailGlobalCommand") {}

void EmailGlobalCommand::initialize() {
    addEventHandler(EMAIL_EVENT.GET_EMAIL_MESSAGE, &EmailGlobalCommand::sendRequsetEmailList);
    addProtocolHandler(&handleProtocolId21001);
    addProtocolHandler(&handleProtocolId21003);
    addProtocolHandler(&handleProtocolId21004);
    addProtocolHandler(&handleProtocolId21006);
}

void EmailGlobalCommand::sendRequsetEmailList() {
    after(REQUEST_DELAY_SECONDS, [this] { send(p21::cs_21001()); });
}

}  // namespace gm::Email
