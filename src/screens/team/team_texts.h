// The texts that the team screens share: entries of the team text file, and the looks of the two-state buttons.
#pragma once

#include <string>

#include "model/core/texts.h"
#include "model/team/team_records.h"

namespace fw {
class View;
}
namespace pf {
class Button;
}

namespace gm::Team {

inline constexpr char IN_DEVELOPMENT[] = "该功能正在开发中~~";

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

inline std::string teamText(TeamText id, const TextArgs& values = {}) {
    return Util::fileText("txtteam", id, values);
}

/// Closes `view` as soon as the player's team is no longer `team`: the screens that serve one team go with it.
void closeWithTeam(fw::View& view, const TeamPtr& team);

/// Green with "取消匹配" while matching, else blue with "自动匹配".
void showMatchButton(pf::Button& button, bool matching);
/// Green with "归队" while away, else blue with the caption given.
void showPauseButton(pf::Button& button, bool away, TeamText presentCaption = PAUSE);

}  // namespace gm::Team
