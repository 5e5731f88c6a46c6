/*
 * Passes a player's messages to the attached session, if there is one.
 */
#include "practice_server/core/player.h"

#include "practice_server/core/session.h"

namespace practice {

void Player::send(const google::protobuf::Message& message) const {
    if (session) session->send(message);
}

}  // namespace practice
