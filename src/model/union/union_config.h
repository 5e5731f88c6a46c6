// The guild's vocabulary: jobs, privileges and menus, and the texts of its result codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm::Union::Config {

inline constexpr int CREATE_COST = 200;  ///< crystals
inline constexpr int UNION_TRIAL_OPEN_LVL = 2;

/// The first four are in order of rank.
enum Job { JOB_MEMBER = 1, JOB_OLDMAN = 2, JOB_VLEADER = 4, JOB_LEADER = 8, JOB_NEW_MEMBER = 16 };

enum Privilege { PVT_MEMBER_CTL = 1, PVT_UPD_DESC = 2, PVT_SETTING = 4, PVT_DISMISS = 8, PVT_QUIT = 16 };

enum MemberControl {
    MEMBER_CTL_TO_VLEADER = 1,
    MEMBER_CTL_TO_OLDMAN = 2,
    MEMBER_CTL_KICK = 4,
    MEMBER_CTL_TALK = 8,
    MEMBER_CTL_SHOW_DETAIL = 16,
    MEMBER_CTL_TOMEMBER = 32,
    MEMBER_CTL_TO_LEADER = 64
};

enum ApplicantAction { MEMBER_MGR_ACCEPT = 1, MEMBER_MGR_REFUSE = 2, MEMBER_MGR_DETAIL = 4, MEMBER_MGR_REFUSE_ALL = 8 };

/// The actions of a menu and their texts, position by position.
struct Menu {
    std::vector<int> actions{};
    std::vector<std::string> texts{};
};

/// A job's privileges; empty for a new member.
Menu privilegeMenu(int job, bool waitDismiss = false);
/// What a job may do with an applicant; empty unless it manages applications.
Menu applicantMenu(int job);
bool hasPrivilege(int job, Privilege privilege);

std::string jobType2Txt(int job);
/// The guild-battle score that one purchase gives.
int jobType2Score(int job);
/// Empty for an unknown action.
std::string ctrlType2Txt(int type);
/// 0 for an unknown text.
int ctrlTxt2Type(std::string_view text);

}  // namespace gm::Union::Config

namespace gm::Union {

std::string errorId2Txt(int code);
/// Toasts a result code above 0.
void toastError(int code);
/// In markup.
std::optional<std::string> UnionBossCfg(int id);
std::optional<std::string> UnionBattleCfg(int id);
/// "05".
std::string formatLittleNum(int number);

}  // namespace gm::Union
