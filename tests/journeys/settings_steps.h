// Steps that the journeys of the settings share: the tabs after the sound tab, and the encyclopedia's search.
#pragma once

#include "model/system_option/system_option_routes.h"
#include "support/app/journey.h"

namespace test {

/// From the open settings: the update log, a reminder ticked, then the encyclopedia, whose empty search is refused and
/// whose search for "图腾" is walked through two results.
inline void readTheUpdateLogTickAReminderAndSearch(Journey& journey) {
    journey.tap("更新公告");
    journey.awaitText("欢迎来到《星岚奇谭》");
    journey.tap("提醒功能");
    journey.tap("checkBox");
    journey.awaitText("提醒成功");
    journey.tap("游戏百科");
    journey.awaitView(gm::GAME_HELPER_PANEL.name);
    journey.tap("搜索");
    journey.awaitText("请输入要查找的内容");
    journey.tap("editBox");
    pilot::type("图腾");
    journey.tap("搜索");
    journey.awaitText("60级开启图腾");
    journey.tap("搜索");
    journey.awaitText("图腾所加属性");
}

}  // namespace test
