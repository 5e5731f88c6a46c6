/*
 * Makes a new view and a new command whenever it is asked, and keeps neither itself.
 */
#include "app/login/login_state.h"

#include "app/login/login_command.h"
#include "app/login/login_view.h"

namespace gm {

fw::State::Views LoginState::listViews() {
    return {std::make_shared<Login::LoginView>()};
}

fw::State::Commands LoginState::listCommands() {
    return {std::make_shared<Login::LoginCommand>()};
}

}  // namespace gm
