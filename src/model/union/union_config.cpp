/*
 * Turns job, action and result codes into the texts, menus and scores shown to the player. It
 * keeps no state: the answers come from switches and constant tables, apart from one boss text
 * built around a configured level. The menus double as the rights table, since a privilege is
 * looked up in the very list of actions that privilegeMenu builds. Result codes pass through
 * errorId2Txt, which has a text for any number, while the boss and battle lookups can come back
 * empty.
 */
#include "model/union/union_config.h"

#include "framework/util/lists.h"
#include "model/core/constants.h"
#include "model/core/numbered_text.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"

namespace gm::Union::Config {
namespace {

// Read in both directions, by ctrlType2Txt and ctrlTxt2Type, so the texts must stay distinct: with
// a duplicate, the reverse search would return the first entry's number for both.
constexpr NumberedText CONTROL_TEXTS[] = {
    {MEMBER_CTL_TO_VLEADER, "任命为副会长"},
    {MEMBER_CTL_TO_OLDMAN, "任命为元老"},
    {MEMBER_CTL_KICK, "踢除"},
    {MEMBER_CTL_TALK, "私聊"},
    {MEMBER_CTL_SHOW_DETAIL, "查看信息"},
    {MEMBER_CTL_TOMEMBER, "降职为会员"},
    {MEMBER_CTL_TO_LEADER, "转让会长"},
};

}  // namespace

// This switch also decides rights through hasPrivilege, so adding or dropping an action here
// grants or removes the privilege itself. Insert an action and its text at the same position.
Menu privilegeMenu(int job, bool waitDismiss) {
    switch (job) {
        case JOB_LEADER:
            // A pending dismissal changes only the last text; the action stays PVT_DISMISS, so
            // whoever handles the choice must know which of the two is meant.
            return {{PVT_MEMBER_CTL, PVT_UPD_DESC, PVT_SETTING, PVT_DISMISS},
                    {"入会申请", "修改宣言", "公会设置", waitDismiss ? "取消解散" : "解散公会"}};
        case JOB_VLEADER: return {{PVT_MEMBER_CTL, PVT_UPD_DESC, PVT_QUIT}, {"入会申请", "修改宣言", "退出公会"}};
        case JOB_OLDMAN: return {{PVT_MEMBER_CTL, PVT_QUIT}, {"入会申请", "退出公会"}};
        case JOB_MEMBER: return {{PVT_QUIT}, {"退出公会"}};
        default: return {};
    }
}

Menu applicantMenu(int job) {
    // Leader, vice leader and elder pass, as their menus hold PVT_MEMBER_CTL; for other jobs the
    // menu is empty.
    if (!hasPrivilege(job, PVT_MEMBER_CTL)) return {};
    return {{MEMBER_MGR_ACCEPT, MEMBER_MGR_REFUSE, MEMBER_MGR_DETAIL, MEMBER_MGR_REFUSE_ALL},
            {"批准", "拒绝", "查看信息", "拒绝所有"}};
}

bool hasPrivilege(int job, Privilege privilege) {
    // Looks for an exact action, not for bits. For JOB_OLDMAN the actions are {1, 16}, so
    // PVT_SETTING (4) is not found. waitDismiss can stay at its default because it affects no
    // action.
    return fw::contains(privilegeMenu(job).actions, privilege);
}

std::string jobType2Txt(int job) {
    switch (job) {
        case JOB_LEADER: return "会长";
        case JOB_VLEADER: return "副会长";
        case JOB_OLDMAN: return "元老";
        case JOB_NEW_MEMBER: return "新成员";
        // Covers JOB_MEMBER and also unknown numbers.
        default: return "普通成员";
    }
}

int jobType2Score(int job) {
    switch (job) {
        case JOB_LEADER: return 30;
        case JOB_VLEADER: return 20;
        case JOB_OLDMAN: return 14;
        // Ordinary and new members score the same 10, as does an unknown job.
        default: return 10;
    }
}

std::string ctrlType2Txt(int type) {
    return findText(CONTROL_TEXTS, type).value_or("");
}

int ctrlTxt2Type(std::string_view text) {
    for (const NumberedText& control : CONTROL_TEXTS) {
        if (control.text == text) return control.number;
    }
    // No MemberControl value is 0, so the result cannot be mistaken for an action.
    return 0;
}

}  // namespace gm::Union::Config

namespace gm::Union {
namespace {

// Codes without an entry, such as 19 or 32, fall to the numbered text in errorId2Txt. The battle
// has its own numbering below: code 1 is a lack of currency here but a low player level in
// BATTLE_TEXTS, so a code must be looked up in the table it belongs to.
constexpr NumberedText ERROR_TEXTS[] = {
    {1, "元宝不足"},
    {2, "人物等级不足"},
    {3, "已经加入其它公会"},
    {4, "权限不够"},
    {5, "发出的申请过多"},
    {6, "重复申请"},
    {7, "公会成员已满"},
    {8, "公会不存在(可能已经解散)"},
    {9, "职位人数过多"},
    {10, "任命副会长时间限制"},
    {11, "同一公会1天之内不可进行多次解散操作"},
    {12, "非公会成员"},
    {13, "会长不能退出公会"},
    {14, "参数错误,如公会名长度过长等"},
    {15, "公会名已经存在"},
    {16, "公会处理待解散状态"},
    {17, "公会副本期间，不能请离公会成员。"},
    {18, "公会战中，不能操作"},
    {20, "公会贡献不足"},
    {21, "没有加入公会 "},
    {22, "公会等级不足 "},
    {23, "无配置数据"},
    {24, "金币不足，刷新不了啊亲！~"},
    {25, "操作频繁"},
    {26, "无打工位"},
    {27, "英雄品质不够"},
    {28, "性别不匹配"},
    {29, "职业不匹配"},
    {30, "英雄等级不足"},
    {31, "英雄正在打工"},
    {40, "正在战斗中"},
    {41, "新成员无法参与！"},
    {42, "活动未开启"},
    {43, "在CD时间内"},
    {44, "请先打败前一个BOSS先吧"},
    {45, "所在公会在活动开启前未达到3级，无法参与公会BOSS活动哦~"},
    {46, "你所挑战的怪物已经被别人打死惹~~~"},
    {50, "试练关卡已经通过"},
    {51, "在公会战中"},
    {52, "在银矿战中"},
};

// Left out of BOSS_TEXTS because its text contains a level that is looked up at run time, which a
// constexpr table cannot hold.
constexpr int BOSS_CONDITION_TEXT = 11;
constexpr NumberedText BOSS_TEXTS[] = {
    {1, "本公会将于XX：00开启公会BOSS活动，请公会中的成员积极参与，活动产出丰富的宝石奖励。"},
    {2, "公会BOSS活动已经开始啦，大家要踊跃参加啊！活动入口见屏幕活动图标。"},
    {3, "公会BOSS活动正在火热进行中，快去参加吧！"},
    {4, "本次公会BOSS活动结束了，快去包裹里看看你获得的宝石吧！"},
    {5, "备战中，不可行动"},
    {6, "加入公会后，才能参与此活动。去看看都有哪些公会吧！"},
    {7, "所在公会在活动开启前未达到3级，无法参与公会BOSS活动哦~"},
    {8, "地图二层已经开启，BOSS闪亮登场！"},
    {9, "还未达成开启条件，需要继续击杀小怪。"},
    {10, "#O公会等级达到3级时自动开启（需在活动开启前达到）#n<br>"},
    {12, "#O大量宝石、贡献、金币#n<br>"},
    {13, "备战中，不可行动"},
    {14, "复活中，不可行动"},
    {15, "地图二层已经开启，BOSS闪亮登场！"},
    {16, "CD时间中，不可点击"},
};

constexpr NumberedText BATTLE_TEXTS[] = {
    {1, "玩家等级不足"},
    {2, "公会等级不足"},
    {3, "积分不足"},
    {4, "不在活动中"},
    {5, "目标正在战斗中"},
    {6, "对方处于保护时间内，无法战斗"},
    {7, "目标不存在"},
    {8, "本人不在活动地图中"},
    {9, "可直接进入，无需购买"},
    {10, "水晶不足，购买失败。"},
    {11, "无购买次数"},
    {12, "不是敌对方"},
    {13, "组队状态无法进入活动地图"},
    {99, "其他错误"},
};

}  // namespace

std::string errorId2Txt(int code) {
    // An unlisted code keeps its number in the text, so 19 gives "未知错误19" and can still be told
    // apart in a player's report.
    return findText(ERROR_TEXTS, code).value_or("未知错误" + std::to_string(code));
}

void toastError(int code) {
    if (code > 0) prompts().toast(errorId2Txt(code));
}

std::optional<std::string> UnionBossCfg(int id) {
    // An id that is neither 11 nor in the table gives nullopt, which the caller has to handle.
    if (id != BOSS_CONDITION_TEXT) return findText(BOSS_TEXTS, id);
    return "#O主角达到" + std::to_string(Util::getSystemOpenLevel(SYSTEM_ID::UNION)) + "级，且活动开启前在本公会#n<br>";
}

std::optional<std::string> UnionBattleCfg(int id) {
    return findText(BATTLE_TEXTS, id);
}

std::string formatLittleNum(int number) {
    const std::string digits = std::to_string(number);
    // Pads to two characters but never cuts: 5 becomes "05", while 12 and 123 stay as they are.
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace gm::Union
