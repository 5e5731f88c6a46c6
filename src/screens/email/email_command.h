// The mailbox's requests: read, collect, delete and send. The mail model applies the answers, so that an answer that
// comes after the mailbox has closed still counts.
#pragma once

#include "framework/command.h"
#include "model/email/email_vo.h"

namespace gm::Email {

class EmailCommand : public fw::Command {
public:
    EmailCommand() : Command("Email.EmailCommand") {}
    void initialize() override;

private:
    void sendAttachmentsEmail(const std::vector<Id64>& mailIds);
    /// Blocks input until the answer, and says so when none comes within five seconds.
    void sendReadEmail(Id64 mailId);
    void sendDeleteEmail(const std::vector<Id64>& mailIds);
    void sendEmail(const EmailMessage& mail);
};

}  // namespace gm::Email
