// Has the practice server of a journey start a battle, as a feature's request would.
#pragma once

#include "battle/flow/fight_manager.h"
#include "framework/cache_manager.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/teams.h"
#include "practice_server/server.h"
#include "support/app/journey.h"
#include "support/battle/battle_units.h"

namespace test {

inline practice::Player& serverSelf(Journey& journey) {
    return *journey.server().world().findPlayer(gm::Util::getCharacterVO().id);
}

/// Returns when the panels are up.
inline void startBattle(Journey& journey, practice::Battle battle, bool automatic = true) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", automatic ? 1 : -1);
    practice::startBattle(serverSelf(journey), std::move(battle));
    journey.await("the battle", [] { return gm::worldStatus().inBattle() == gm::BattleState::STATE_FIGHTING; });
}

/// A battle fought by hand, with fury for every skill, against nine monsters of level 40: where the battle's guides
/// point at the skill bar. Returns when the panels are up.
inline void startBattleWithFullFury(Journey& journey) {
    auto own = practice::teamOf(serverSelf(journey));
    for (auto& unit : own) unit.set_cur_fury(100);
    startBattle(
        journey,
        {.combatId = COMBAT::NORMAL, .own = own, .waves = {practice::monstersOfLevel(journey.server().world(), 40, 9)}},
        false);
}

/// The same, returning when the player is asked for a skill at his first turn.
inline void startGuidedBattle(Journey& journey) {
    startBattleWithFullFury(journey);
    journey.awaitText("请选择主角技能", 60);
}

}  // namespace test
