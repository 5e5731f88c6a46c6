// Steps that the journeys of the settings share: the music silenced, the other tabs, and the encyclopedia's search.
#pragma once

#include "framework/cache_manager.h"
#include "framework/view.h"
#include "model/core/audio_manager.h"
#include "model/system_option/system_option_routes.h"
#include "platform/widgets/slider.h"
#include "support/app/journey.h"

namespace test {

/// On the open sound tab: drags the music's thumb past the bar's left end. The mixer is silent at once, and the volume
/// is stored a second later.
inline void silenceTheMusic(Journey& journey) {
    journey.awaitText("音乐");
    const auto music =
        fw::getViewByName(gm::SYSTEM_OPTION_VIEW.name)->getLayer()->findChild<pf::Slider>("bg/content/fg/music_bar");
    ASSERT_TRUE(music);
    const pf::Vec2 from = music->toWorld({music->width() * music->percent() / 100, music->height() / 2});
    pilot::drag(from, music->toWorld({-music->width() * 0.2, music->height() / 2}), [&] { journey.step(0.05); });
    journey.step(0.1);
    EXPECT_EQ(gm::Common::AudioManager::getInstance().musicVolume(), 0);
    journey.step(1.5);
    EXPECT_EQ(fw::CacheManager::getInstance().getNoIdData("musicVolume"), "0") << "stored a second later";
}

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
