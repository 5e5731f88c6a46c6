#include "model/email/email_global_command.h"

#include "model/email/email_data_proxy.h"
#include "model/email/email_events.h"
#include "protocol/p21.pb.h"

namespace gm::Email {
namespace {

constexpr double REQUEST_DELAY_SECONDS = 5;

void handleProtocolId21001(const p21::sc_21001& answer) {
    auto& mailbox = fw::getDataProxy<EmailDataProxy>();
    for (const auto& wire : answer.mail_list()) mailbox.addEmailItem(Mail::from(wire));
    // A mail that comes alone has just been sent, and stays on top.
    if (answer.mail_list_size() > 1) mailbox.sortEmailItems();
    mailbox.getEmailInviteNote();
    sendStateEvent(EMAIL_EVENT.GET_EMAIL_MESSAGE_RESULT);
}

}  // namespace

EmailGlobalCommand::EmailGlobalCommand() : Command("Email.EmailGlobalCommand") {}

void EmailGlobalCommand::initialize() {
    addEventHandler(EMAIL_EVENT.GET_EMAIL_MESSAGE, &EmailGlobalCommand::sendRequsetEmailList);
    addProtocolHandler(&handleProtocolId21001);
}

void EmailGlobalCommand::sendRequsetEmailList() {
    after(REQUEST_DELAY_SECONDS, [this] { send(p21::cs_21001()); });
}

}  // namespace gm::Email
