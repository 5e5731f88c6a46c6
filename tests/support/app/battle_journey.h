// Has the practice server of a journey start a battle, as a feature's request would.
#pragma once

#include "battle/flow/fight_manager.h"
#include "framework/cache_manager.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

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

}  // namespace test
