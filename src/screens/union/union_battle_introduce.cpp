/*
 * Shows the guild battle's introduction, with an entry button only when the activity's state, the
 * character's level and the guild all allow it. Taking that button leads through a team check
 * before request 30102 goes out. The opening time is formatted by the same function as the guild
 * boss's.
 */
#include "screens/union/union_battle_introduce.h"

#include "framework/data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/team/team_data_proxy.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_battle_lines.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "screens/union/union_activity_introduce.h"
#include "screens/union/union_panel.h"
#include "ui/dialogs/message_box.h"

namespace gm::Union {
namespace {

constexpr int RUNNING = 1;
// Config line of the toast for a player who is in a team.
constexpr int IN_A_TEAM = 13;

std::string body() {
    const std::string openTime = activityOpenTimeText(unionProxy().unionBattleVo.actOpenTime);
    // In the order the box shows them.
    return battleLine(BATTLE_LINE::GUILD_CONDITION) + battleLine(BATTLE_LINE::PLAYER_CONDITION) +
           battleLine(BATTLE_LINE::OPEN_TIME, {openTime}) + battleLine(BATTLE_LINE::RULES) +
           battleLine(BATTLE_LINE::REWARDS) + battleLine(BATTLE_LINE::KING_REWARDS);
}

// The guild view closes before the team check, so it is gone in both outcomes: a toast and no
// request for a player in a team, request 30102 for one without.
void enter() {
    UNION_MAIN_VIEW.close();
    if (fw::getDataProxy<Team::TeamDataProxy2>().inTeam()) {
        prompts().toast(UnionBattleCfg(IN_A_TEAM).value_or(""));
        return;
    }
    unionProxy().unionBattleNet().send30102();
}

}  // namespace

bool mayEnterUnionBattle() {
    const auto& proxy = unionProxy();
    // A level equal to the opening level is enough.
    return proxy.unionBattleVo.currActState() == RUNNING &&
           Util::getCharacterLevel() >= proxy.UNION_BATTLE_OEPN_LEVEL &&
           proxy.hasUnionOfLevel(UnionDataProxy::UNION_LEVEL_LIMIT);
}

void showUnionBattleIntroduce() {
    if (!mayEnterUnionBattle())
        return Common::TipBox::show({.text = body(), .buttons = {BUTTON::CLOSE}, .title = "活动介绍"});
    Common::TipBox::show({.text = body(),
                          .buttons = {BUTTON::ENTER_ACTIVITY, BUTTON::CANCEL},
                          .onClose =
                              [](const Answer& answer) {
                                  if (answer.button == 1) enter();
                              },
                          .title = "活动介绍"});
}

}  // namespace gm::Union
