// The messages of the server-opening contest.
#pragma once

#include "framework/command.h"

namespace p39 {
class sc_39100;
class sc_39101;
class sc_39102;
}  // namespace p39

namespace gm {

class OpenServiceDataProxy;

class OpenServiceCommand : public fw::Command {
public:
    explicit OpenServiceCommand(OpenServiceDataProxy& proxy);
    void initialize() override;

    /// Asks for the contest's state.
    void send39100() { sendNoDataCmd(39100); }
    /// Asks for a day's award and standings.
    void send39101(int day);
    /// Claims an award.
    void send39103(int day, int awardType);

private:
    void onProto39100(const p39::sc_39100& answer);
    void onProto39101(const p39::sc_39101& answer);
    void onProto39102(const p39::sc_39102& answer);

    OpenServiceDataProxy& _proxy;
};

}  // namespace gm
