/*
 * Builds the text of the guild boss box from config lines and the opening time, and offers entry
 * only while the activity runs and the player's level is high enough. Which of the two boxes
 * appears is decided at the moment of showing; accepting closes the guild's main view and then
 * sends request 30305.
 */
#include "screens/union/union_activity_introduce.h"

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "screens/union/union_panel.h"
#include "ui/dialogs/message_box.h"

namespace gm::Union {
namespace {

constexpr int RUNNING = 1;

namespace BOSS_TEXT {
// Numbers of the config lines that the body reads; a missing line leaves its label with nothing
// after it.
constexpr int GUILD_CONDITION = 10;
constexpr int PLAYER_CONDITION = 11;
constexpr int REWARDS = 12;
}  // namespace BOSS_TEXT

}  // namespace

std::string activityOpenTimeText(std::int64_t openTime) {
    // Year and seconds are left out, so two openings that differ only in those read alike.
    const pf::LocalTime local = Util::toLocalTime(openTime);
    return formatLittleNum(local.month) + "月" + formatLittleNum(local.day) + "日" + formatLittleNum(local.hour) +
           "时" + formatLittleNum(local.minute) + "分";
}

bool mayEnterUnionBoss() {
    const auto& proxy = unionProxy();
    return proxy.unionBossVo.currActState() == RUNNING && Util::getCharacterVO().level() >= proxy.UNION_OEPN_LEVEL;
}

void showUnionActivityIntroduce() {
    const std::string body = "开启条件:" + UnionBossCfg(BOSS_TEXT::GUILD_CONDITION).value_or("") +
                             "开启条件:" + UnionBossCfg(BOSS_TEXT::PLAYER_CONDITION).value_or("") +
                             "活动奖励:" + UnionBossCfg(BOSS_TEXT::REWARDS).value_or("") + "今日开启时间:#O" +
                             activityOpenTimeText(unionProxy().unionBossVo.actOpenTime) + "#n";
    // Without the right to enter, the box has a close button alone and no handler, so it sends
    // nothing.
    if (!mayEnterUnionBoss())
        return Common::TipBox::show({.text = body, .buttons = {BUTTON::CLOSE}, .title = "活动介绍"});
    Common::TipBox::show({.text = body,
                          .buttons = {BUTTON::ENTER_ACTIVITY, BUTTON::CANCEL},
                          .onClose =
                              [](const Answer& answer) {
                                  // Only answer 1 goes on to enter; any other ends here with the
                                  // guild view still open.
                                  if (answer.button != 1) return;
                                  UNION_MAIN_VIEW.close();
                                  unionProxy().net().send30305();
                              },
                          .title = "活动介绍"});
}

}  // namespace gm::Union
