// The first screen: the account's name, the chosen server, and the way in.
#pragma once

#include <vector>

#include "framework/view.h"
#include "model/core/character_vo.h"

namespace pf {
class EditBox;
}

namespace gm::Login {

class LoginView : public fw::View {
public:
    LoginView() : View("Login.LoginView", FullScreen) {}

    void initialize() override;

private:
    void restoreLastChoices();
    void selectServer(const SelectedServer& server);
    void signIn();

    std::vector<SelectedServer> _servers;
    SelectedServer _server;
    std::shared_ptr<pf::EditBox> _account;
};

}  // namespace gm::Login
