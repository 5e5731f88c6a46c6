/*
 * Turns the mailbox's state events into protocol requests, one sender for each event. Only the
 * answer to sending a mail is passed on from here, as MAIL_SEND_RESULT.
 */
#include "screens/email/email_command.h"

#include "model/core/prompts.h"
#include "model/email/email_events.h"
#include "protocol/p21.pb.h"

namespace gm::Email {

void EmailCommand::initialize() {
    addEventHandler(EMAIL_EVENT.MAIL_FETCH_ATTACHMENTS, &EmailCommand::sendAttachmentsEmail);
    addEventHandler(EMAIL_EVENT.MAIL_READ, &EmailCommand::sendReadEmail);
    addEventHandler(EMAIL_EVENT.MAIL_DELETE, &EmailCommand::sendDeleteEmail);
    addEventHandler(EMAIL_EVENT.MAIL_SEND, &EmailCommand::sendEmail);
    addProtocolHandler<p21::sc_21005>(
        [](const p21::sc_21005& answer) { sendStateEvent(EMAIL_EVENT.MAIL_SEND_RESULT, answer); });
}

// One request carries the whole list: the button for the shown mail passes a single id, and
// collecting all passes many.
void EmailCommand::sendAttachmentsEmail(const std::vector<Id64>& mailIds) {
    p21::cs_21006 request;
    for (const Id64 id : mailIds) id.writeTo(*request.add_mail_ids());
    send(request);
}

void EmailCommand::sendReadEmail(Id64 mailId) {
    prompts().showBusy({.onTimeout =
                            [] {
                                // The block is lifted before the alert is raised, so that input is
                                // free again when the player has to answer it. The callback
                                // captures nothing, so it does not depend on this command still
                                // existing.
                                prompts().closeBusy();
                                prompts().alert("连接服务器失败。");
                            },
                        .delay = 0.2});
    p21::cs_21003 request;
    mailId.writeTo(*request.mutable_mail_id());
    send(request);
}

void EmailCommand::sendDeleteEmail(const std::vector<Id64>& mailIds) {
    p21::cs_21004 request;
    for (const Id64 id : mailIds) id.writeTo(*request.add_mail_ids());
    send(request);
}

void EmailCommand::sendEmail(const EmailMessage& mail) {
    p21::cs_21005 request;
    request.set_receiver_nick(mail.receiver_nick);
    request.set_title(mail.title);
    request.set_content(mail.content);
    send(request);
}

}  // namespace gm::Email
