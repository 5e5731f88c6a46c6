#include "battle/rules/fight_config.h"
#include "gallery/entry.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "pilot/driver/screen.h"
#include "support/app/battle_journey.h"

namespace gm {
namespace {

/// 1-4 as a player of level 6 fights it, with his three skills, before the guided fight has announced the third.
void startFourthStage(test::Journey& journey) {
    auto team = practice::teamOf(test::serverSelf(journey));
    std::erase_if(team, [](const auto& unit) { return unit.type() != Fight::Config::UNIT_TYPE_PLAYER; });
    auto& player = team.front();
    player.clear_skill_list();
    for (const int skill : {10000101, 10000201, 10000301}) player.add_skill_list()->set_skill_id(skill);
    player.set_cur_fury(20);
    Util::getCharacterVO().level = 6;
    test::startBattle(journey, {.combatId = 20103, .own = team});
}

}  // namespace

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "unannounced") {
    startFourthStage(*this);
    settleSeconds = 5;
    closes = false;
}

// The wave's count and the automatic play's note as a fight starts.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "first_wave") {
    startFourthStage(*this);
    await("the wave's count", [] {
        const auto banner = pilot::findOnScreen("battle_stars/banner");
        return banner && banner->isVisible() && banner->opacity() == 255;
    });
    settleSeconds = 0.1;
    closes = false;
}

}  // namespace gm
