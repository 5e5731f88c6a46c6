// Fetches the mail list, and takes the mails that the server pushes.
#pragma once

#include "framework/command.h"

namespace gm::Email {

class EmailGlobalCommand : public fw::Command {
public:
    EmailGlobalCommand();
    void initialize() override;

private:
    void sendRequsetEmailList();
};

}  // namespace gm::Email
