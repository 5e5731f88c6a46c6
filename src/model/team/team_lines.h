// The entries of the team text file, by name.
#pragma once

#include <string>

#include "model/core/texts.h"

namespace gm::Team {

// Names the entries of the team text file for callers of `teamText`. Each number is the id by
// which `Util::fileText` looks an entry up in `txtteam`, so a name may change freely, but a
// changed number points to another entry. The values are all written out, so order and gaps carry
// no meaning.
enum TeamText {
    WAITING_COUNTS = 1000,
    AUTO_MATCH = 1001,
    CANCEL_MATCH = 1002,
    MEMBERS_CANNOT = 1003,
    MIRROR_HAS_NO_CARD = 1004,
    LEADER_CANNOT_PAUSE = 1005,
    PAUSE = 1008,
    COME_BACK = 1009,
    PROMOTE_ASK = 1010,
    KICK_ASK = 1011,
    ONLY_LEADER = 1012,
    INVITATION_POSTED = 1013,
    INVITE_COOLING = 1014,
    NO_GUILD = 1015,
    MIRRORS_FULL = 1016,
    FRIEND_INVITED = 1017,
    FRIEND_OFFLINE = 1018,
    HIRE_ASK = 1019,
    LEAVE_ASK = 1021,
    SET_GOAL_FIRST = 1022,
    LEVEL_SHORT = 1025,
    CITY_RULES = 1026,
    GUILD_COPY_RULES = 1028,
    NOT_IN_TOWN = 1029,
    CANCEL_AUTO_START_FIRST = 1030,
    AWARDS_LEFT = 1031,
    PASS_BEFORE_AUTO_START = 1032,
    SOMEONE_AWAY = 1034,
    SOMEONE_MIRRORED = 1035,
    LEADER_LEAVE_ASK = 1038,
    NO_LEAVING_IN_BATTLE = 1039,
    NO_TEAM = 1040,
    AWAY_CAPTION = 1041,
    MEMBER_COUNT = 1042,
    EMPTY_RANGE = 1048,
    SOMEONE_CROSS_SERVER = 1049,
    OTHER_SERVER_CARD = 1050,
    OTHER_SERVER_FRIEND = 1051,
    OTHER_SERVER_CHAT = 1052,
    CLOSE_ENDS_AUTO_START = 1053,
    NO_PROMOTION_IN_DUNGEON = 2000,
    LEADER_STAYS_IN_DUNGEON = 2001,
    NO_PAUSE_IN_DUNGEON = 2002,
    TOO_FEW_PRESENT = 15,
};

// The file name is fixed here, so callers give just an entry and the values for its text.
inline std::string teamText(TeamText id, const TextArgs& values = {}) {
    return Util::fileText("txtteam", id, values);
}

}  // namespace gm::Team
