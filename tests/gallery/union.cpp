#include <fmt/core.h>

#include "framework/view.h"
#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/list_view.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "ui/dialogs/message_box.h"

namespace {

gm::Union::UnionDataProxy& guild() {
    return fw::getDataProxy<gm::Union::UnionDataProxy>();
}

/// An introduction is a box, no view: it shows once a box is open.
bool aBoxShows() {
    return gm::Common::MessageBox::getLayer() != nullptr;
}

/// A list of guilds as the server sends it.
std::string guildList(int type, int count) {
    std::string text = fmt::format("type: {}\n", type);
    for (int index = 1; index <= count; ++index) {
        text += fmt::format(R"(union_list {{ id: {} name: "远征{}团" short_name: "征" lvl: {} member_count: {}
                              member_limit: 50 join_type: {} join_lvl: {} icon_id: {} order: {} }})",
                            5000 + index, index, 10 - index % 9, 20 + index, 1 + index % 2, 27 + index, 1 + index % 6,
                            index);
    }
    return text;
}

/// An applicant list of that length.
std::string applicants(int count) {
    std::string text = "index: 77\n";
    for (int index = 1; index <= count; ++index) {
        text += fmt::format(R"(advice_list {{ id {{ high: 0 low: {} }} nickname: "申请人{}" lvl: {} leave_time: {}
                              estimate: {} }})",
                            7000 + index, index, 30 + index, index % 3 == 0 ? 0 : 1000, 20000 + index * 311);
    }
    return text;
}

}  // namespace

namespace gm {

GALLERY(UNION_MAIN_VIEW) {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
}

GALLERY(UNION_MAIN_VIEW, "members") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    tap("公会成员");
}

GALLERY(UNION_MAIN_VIEW, "top") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    tap("顶级公会");
    awaitText("王者公会");
}

GALLERY(UNION_MAIN_VIEW, "beast") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    tap("世界神兽");
}

GALLERY(UNION_MAIN_VIEW, "as_member") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    const Id64 me = Util::getCharacterVO().id;
    push<p33::sc_33008>(fmt::format("id {{ high: {} low: {} }} job: 1", me.high, me.low));
    awaitText("退出公会");
    tap("公会成员");
}

GALLERY(UNION_MAIN_VIEW, "beast_cooling") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    tap("世界神兽");
    awaitText("普通培养");
    int frames = 0;  // the answers to the opening requests come first
    await("the opening answers", [&] { return ++frames > 60; });
    const auto now = static_cast<int>(Util::getServerTime());
    push<p36::sc_36100>(
        fmt::format("foster_count: 3 last_foster_stamp: {} last_hire_stamp: {} lv: 4 exp: 1200 "
                    "contribute: 500",
                    now - 60, now - 3600));
    awaitText("已培养3/3次");
}

GALLERY(UNION_MAIN_VIEW, "beast_top") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    tap("世界神兽");
    awaitText("普通培养");
    int frames = 0;  // the answers to the opening requests come first
    await("the opening answers", [&] { return ++frames > 60; });
    push<p36::sc_36100>("foster_count: 1 lv: 10 exp: 5000 contribute: 500");
    awaitText("神兽已达最高等级");
}

GALLERY(UNION_MAIN_VIEW, "chooser") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("推荐公会");
    tap("创建公会");
    tap("选择会徽");
    closes = false;  // the chooser stays until a tap
}

GALLERY(UNION_MAIN_VIEW, "no_guild") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("推荐公会");
}

GALLERY(UNION_MAIN_VIEW, "no_guild_empty") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("青云阁 (16 / 55) ");  // the server's list first, which the empty one then replaces
    push<p33::sc_33001>("type: 1");
    awaitText("暂无公会\n赶快创建一个吧");
}

GALLERY(UNION_MAIN_VIEW, "no_guild_full_list") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("青云阁 (16 / 55) ");
    push<p33::sc_33001>(guildList(1, 10));
    awaitText("远征1团 (21 / 50) ");
}

GALLERY(UNION_MAIN_VIEW, "create") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("推荐公会");
    tap("创建公会");
}

GALLERY(UNION_MAIN_VIEW, "search") {
    push<p33::sc_33000>("has_join: 0");
    UNION_MAIN_VIEW.open();
    awaitText("推荐公会");
    tap("查找公会");
    push<p33::sc_33001>(guildList(2, 3));
}

GALLERY(UNION_MAIN_VIEW, "pending_dismissal") {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    push<p33::sc_33004>("res: 1");
    awaitText("（待解散）");
}

// The applicants of demo's guild, which the guild panel asks for as it opens.
GALLERY(UNION_APPLY_VIEW) {
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    UNION_APPLY_VIEW.open();
    awaitView(UNION_APPLY_VIEW.name);
    awaitText("苍穹之翼");
}

GALLERY(UNION_APPLY_VIEW, "thirty") {
    UNION_APPLY_VIEW.open();
    awaitView(UNION_APPLY_VIEW.name);
    push<p33::sc_33012>(applicants(30));
    awaitText("申请人30");
}

GALLERY(UNION_APPLY_VIEW, "none") {
    UNION_APPLY_VIEW.open();
    awaitView(UNION_APPLY_VIEW.name);
    guild().myUnion()->applyList = {};
    guild().myUnion()->applyList.notify();
}

// demo's posts: working, ended, idle with a job of quality 4, three without a job, and one locked.
GALLERY(UNION_WORK_VIEW) {
    UNION_WORK_VIEW.open();
    awaitText("打工已结束");
}

GALLERY(UNION_WORK_VIEW, "locked") {
    awaitText("星岚旅人");
    push<p33::sc_33014>("exp: 10 lvl: 3");
    UNION_WORK_VIEW.open();
    awaitText("打工已结束");
    UNION_WORK_VIEW.find()->child<pf::ListView>("View/ListView")->scrollToEnd();
    awaitText("公会4级开启");
}

GALLERY(UNION_TRIAL_VIEW) {
    UNION_TRIAL_VIEW.open();
    awaitText("第3关");
    int frames = 0;  // the answers to the opening requests come first
    await("the opening answers", [&] { return ++frames > 60; });
    push<p33::sc_33300>(R"(current_level: 5 top_player { name: "星河" user_lvl: 58 level: 4 })");
    awaitText("首个通过的强者将为全会激活buff");
}

GALLERY(UNION_TRIAL_VIEW, "passed") {
    UNION_TRIAL_VIEW.open();
    awaitText("第3关");
    int frames = 0;  // the answers to the opening requests come first
    await("the opening answers", [&] { return ++frames > 60; });
    push<p33::sc_33300>(R"(current_level: 2 top_player { name: "星河" user_lvl: 58 level: 7 })");
    awaitText("本关已被会中强者通关");
}

GALLERY(UNION_TRIAL_VIEW, "no_record") {
    UNION_TRIAL_VIEW.open();
    awaitText("第3关");
    int frames = 0;  // the answers to the opening requests come first
    await("the opening answers", [&] { return ++frames > 60; });
    push<p33::sc_33300>("current_level: 0");
    awaitText("还没有人闯过试炼，快来当第一个！");
}

GALLERY(UNION_ACTIVITY_INTRODUCE) {
    shows = aBoxShows;
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    step(1);  // a player taps in a window already drawn
    tap("UnionBoss");
    awaitText("活动介绍");
    closes = false;  // a box, not a view
}

GALLERY(UNION_BATTLE_INTRODUCE) {
    shows = aBoxShows;
    UNION_MAIN_VIEW.open();
    awaitText("星岚（10/50）");
    step(1);  // a player taps in a window already drawn
    tap("UnionBattle");
    awaitText("活动介绍");
    closes = false;  // a box, not a view
}

GALLERY(UNION_BATTLE_INTRODUCE, "closed") {
    shows = aBoxShows;
    push<p30::sc_30101>("flag: 0 start_time: 1749700800 end_time: 1749744000");
    UNION_BATTLE_INTRODUCE.open();
    awaitText("活动介绍");
    closes = false;
}

GALLERY(UNION_BOSS_RULE_VIEW) {
    UNION_BOSS_RULE_VIEW.open();
    awaitText("奎尔丹那斯岛");
    int frames = 0;  // the rows come one by one
    await("the rows", [&] { return ++frames > 30; });
}

GALLERY(UNION_BOSS_RULE_VIEW, "second_stage") {
    UNION_BOSS_RULE_VIEW.open({.stage = 2});
    awaitText("太阳之井");
    int frames = 0;
    await("the rows", [&] { return ++frames > 30; });
}

GALLERY(UNION_SETTING_VIEW) {
    UNION_SETTING_VIEW.open();
}

}  // namespace gm
