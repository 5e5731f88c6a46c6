// The sign-in exchange: connects, names the account, has a role made if there is none, and enters the game.
#pragma once

#include "app/login/login_events.h"
#include "framework/command.h"
#include "platform/shell/shell.h"

namespace p10 {
class sc_10001;
class sc_10003;
class sc_10005;
class sc_10007;
class sc_10012;
}  // namespace p10

namespace gm::Login {

class LoginCommand : public fw::Command {
public:
    LoginCommand() : Command("Login.LoginCommand") {}

    void initialize() override;

private:
    void onSignIn(const SelectedServer& server, const std::string& account);
    void connect(const pf::ChannelIdentity& identity);
    void onConnected();
    void onCreateRole(const NewRole& role);
    void enterGame(Id64 roleId);
    void awaitAnswer();
    void abandon();

    void onProto10001(const p10::sc_10001& notice);
    void onProto10003(const p10::sc_10003& answer);
    void onProto10005(const p10::sc_10005& answer);
    void onProto10007(const p10::sc_10007& record);
    void onProto10012(const p10::sc_10012& refusal);

    /// The connection's events are global, and a state command hears only its state's.
    fw::EventListener _connection;
    pf::ChannelIdentity _identity;
};

}  // namespace gm::Login
