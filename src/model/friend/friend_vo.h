// The records of the player's social circle. A `coupleId` is zero for someone who is single.
#pragma once

#include <string>

#include "model/core/time_text.h"
#include "protocol/id64.h"

namespace gm::Friend {

/// Someone who invited the player, or whom the server recommends.
struct FriendPreVO {
    Id64 id{};
    std::string nick{};
    int level = 0;
    int estimate = 0;  ///< the power of the line-up
    Id64 coupleId{};
};

struct FriendVO : FriendPreVO {
    bool online = false;
    TimeText::LastSeen friendstate{};  ///< as it was when the record arrived
    std::string guild{};
    int sex = 0;
    bool hired = false;  ///< in the burning crusade; only `getFriendListByCondition` tells
};

struct SearchResult {
    Id64 id{};
    int level = 0;
    std::string name{};
    int career = 0;
    int sex = 0;
    int quality = 0;
    int estimate = 0;
    bool online = false;
};

/// What the player card showed when that player was blocked.
struct BlockedPlayer {
    Id64 roleId{};
    std::string nickName{};
    int level = 0;
    int estimate = 0;
    Id64 coupleId{};

    bool operator==(const BlockedPlayer&) const = default;
};

/// Another player's public summary.
struct PlayerCard {
    Id64 user_id{};
    int user_level = 0;
    std::string player_nick{};
    int career = 0;
    int sex = 0;
    int quality = 0;
    int estimate = 0;
    std::string guild_name{};
    Id64 couple_id{};
    int union_id = 0;  ///< 0 without a guild
    int icon_id = 0;
    std::string short_name{};
    int applied = 0;
    int vip_lv = 0;
    int score = 0;    ///< arena cups
    int team_id = 0;  ///< 0 without a team
};

}  // namespace gm::Friend
