// What the log-in screens and their command tell each other.
#pragma once

#include <string>

#include "framework/events/event.h"
#include "model/core/character_vo.h"

namespace gm::Login {

struct NewRole {
    std::string name;
    int sex = 0;
};

struct LoginEvents : fw::EventTable {
    LoginEvents() : EventTable("LOGIN_EVENT") {}

    /// With the account's name.
    Key<SelectedServer, std::string> SIGN_IN{this, "SIGN_IN"};
    Key<NewRole> CREATE_ROLE{this, "CREATE_ROLE"};
    Key<> CANCEL{this, "CANCEL"};
    Key<SelectedServer> SERVER_CHOSEN{this, "SERVER_CHOSEN"};
};

inline const LoginEvents LOGIN_EVENT;

}  // namespace gm::Login
