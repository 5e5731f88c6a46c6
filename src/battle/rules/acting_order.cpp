/*
 * Picks the next attacker by scanning the acting order past the last fighter, and lets it start
 * only when the previous attack's visuals permit. getFighter asks enablePlayNext before it offers
 * a unit its turn, so a null result can mean "not yet" as well as "round over". A unit counts as
 * having acted once its own curRound has caught up with the battle's.
 */
#include "battle/rules/acting_order.h"

#include <algorithm>
#include <climits>

#include "battle/rules/battlefield.h"
#include "battle/timeline/fight_handle.h"
#include "framework/util/lists.h"

namespace gm::FightPlugin::LocateFighter {

bool enablePlayNext(const FightData::FightHandle* preHandle, const FightUnit::FightUnitBase* checkUnit) {
    const auto* previous = preHandle ? FightUnit::asFightUnit(preHandle->fightUnit.get()) : nullptr;
    if (!previous) return true;
    if (!checkUnit) return false;
    if (!previous->playingEffect()) return true;

    // Comrades of one speed follow each other as soon as the hits have landed.
    const auto& results = preHandle->caculateList;
    // An empty result list passes all_of, so an attack without results holds up no comrade of
    // equal order.
    return checkUnit->vo().baseAttr.order == previous->vo().baseAttr.order && checkUnit->side() == previous->side() &&
           std::all_of(results.begin(), results.end(), [](const auto& each) { return each.second->hpHasBeenSet; });
}

UnitPtr getFighter(Battlefield& field) {
    if (field.thisRoundFinished()) return nullptr;

    const auto& battle = field.vo();
    const auto last = field.plugUnitList().lastFighter();
    const auto preHandle = last ? last->handle : nullptr;
    for (const auto& unit : fw::slice(field.actingOrder(), battle.lastFighterIndex + 1, INT_MAX)) {
        // Leaving before setMyTryRound keeps the unit unoffered, so a later call can still reach
        // it.
        if (!enablePlayNext(preHandle.get(), unit.get())) return nullptr;
        unit->setMyTryRound(battle.curRound);
        // In round 3 a unit whose curRound is 2 passes, as its try round is now 3, while one
        // already at 3 is skipped. A refusal by enableFight ends the scan instead of passing the
        // turn on.
        if (unit->myTryRound() > unit->vo().curRound() && unit->canAct()) return unit->enableFight() ? unit : nullptr;
    }
    // The scan never goes back, so whoever it has missed must not keep the round open.
    if (!battle.serverControl()) field.closeRound();
    return nullptr;
}

void syncUnitRound(FightUnit::FightUnitBase& endUnit) {
    const auto& field = endUnit.field();
    if (field.vo().serverControl()) return;
    const int place = fw::indexOf(field.actingOrder(), endUnit.shared_from_this());
    for (const auto& unit : fw::slice(field.actingOrder(), 1, place - 1)) unit->vo().curRound = field.vo().curRound();
}

}  // namespace gm::FightPlugin::LocateFighter
