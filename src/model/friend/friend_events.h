// The friends' own event. Their requests and results are shared with other features, in GLOBAL_EVENT.
#pragma once

#include "framework/events/event.h"

namespace gm::Friend {

struct FriendEvents : fw::EventTable {
    constexpr FriendEvents() : EventTable("FRIEND_EVENT") {}

    Key<bool> FRIEND_INVITE_NOTE{this, "FRIEND_INVITE_NOTE"};  ///< state; whether an invitation waits
};

inline const FriendEvents FRIEND_EVENT;

}  // namespace gm::Friend
