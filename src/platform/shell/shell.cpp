/*
 * Desktop bodies that finish within the call: sign-in runs `done` before it returns, with the
 * typed name unchecked, and a payment is only logged.
 */
#include "platform/shell/shell.h"

#include <SDL_platform.h>

#include "platform/base/log.h"

namespace pf {

DeviceFacts PhoneShell::device() const {
    return {.os = SDL_GetPlatform()};
}

void ChannelAccount::signIn(const std::string& typedName, std::function<void(const ChannelIdentity&)> done) {
    done({.userName = typedName, .site = "desktop"});
}

void ChannelAccount::excharge(const Payment&) {
    log("account", "the desktop has no payment service");
}

}  // namespace pf
