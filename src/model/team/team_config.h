// The constants and button lists that the team's model and screens share.
#pragma once

#include <array>

namespace gm::Team2::Config {

/// Not the activity types of the team platform, which are ids of `t_team_activity_table`.
enum TeamType { TEAM_TYPE_DUNGEON = 1, TEAM_TYPE_UNION, TEAM_TYPE_DARK };

enum AttrType {
    ATTR_TYPE_ESTIMATE = 1,
    ATTR_TYPE_LEADER,
    ATTR_TYPE_POS,
    ATTR_TYPE_TEMP_LEAVE,
    ATTR_TYPE_TEMP_LVL,
    ATTR_TYPE_TEMP_FASHION,
    ATTR_TYPE_TEMP_STAR
};

/// Positions in `OPERATE_BUTTON_LIST_NORMAL3`.
enum MemberOperation {
    MEMBER_OPERATE_CHECK = 1,
    MEMBER_OPERATE_ADD,
    MEMBER_OPERATE_CHAT,
    MEMBER_OPERATE_PROMOTE,
    MEMBER_OPERATE_KICK
};
/// Positions in `OPERATE_BUTTON_LIST_MAIN2`.
enum PanelOperation { MEMBER_OPERATE_CHECK2 = 1, MEMBER_OPERATE_PROMOTE2, MEMBER_OPERATE_KICK2 };
/// Positions in `INVITE_BUTTON_LIST`.
enum InviteChannel { TEAM_INVITE_WORLD = 1, TEAM_INVITE_UNION, TEAM_INVITE_FRIEND, TEAM_INVITE_MIRROR };

/// The main task during which team play is taught.
inline constexpr int SHOW_GUIDE_MAIN_TASK_ID = 80;
inline constexpr int SHOW_CD_TIME = 10;  ///< seconds before an automatic start

inline constexpr std::array OPERATE_BUTTON_LIST_NORMAL3{"查看信息", "加为好友", "发送消息", "提升队长", "请离队伍"};
inline constexpr std::array OPERATE_BUTTON_LIST_NORMAL2{"查看信息", "加为好友", "发送消息", "请离队伍"};
inline constexpr std::array OPERATE_BUTTON_LIST_NORMAL1{"查看信息", "加为好友", "发送消息"};
inline constexpr std::array OPERATE_BUTTON_LIST_MAIN2{"查看信息", "提升队长", "请离队伍"};
inline constexpr std::array OPERATE_BUTTON_LIST_MAIN1{"查看信息", "请离队伍"};
inline constexpr std::array OPERATE_BUTTON_LIST_INFO{"查看信息"};
inline constexpr std::array OPERATE_BUTTON_LIST_KICK{"请离队伍"};
inline constexpr std::array INVITE_BUTTON_LIST{"世界邀请", "公会邀请", "好友邀请", "雇佣镜像"};

}  // namespace gm::Team2::Config
