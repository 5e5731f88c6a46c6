/*
 * Drives a battle on screen by pushing server messages and stepping frames until a state is
 * reached; entering, waiting for a turn and finishing all rest on the same bounded wait.
 */
#include "support/app/battle_screens_test.h"

#include "framework/cache_manager.h"

namespace test {

std::string BattleScreensTest::textOf(std::string_view path) {
    const auto label = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(path));
    return label ? label->text() : "";
}

void BattleScreensTest::enter(const BattleUnits& units, const std::string& more, bool automatic) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", automatic ? 1 : -1);
    push(battleSetUp(units, more));
    runUntil([] { return manager().inBattle() == gm::BattleState::STATE_FIGHTING && !isOpen("LoadingView"); });
}

void BattleScreensTest::runUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Each step counts as a thirtieth of a second: 30 seconds allow about 900 steps before the
    // throw.
    for (double passed = 0; !holds(); passed += 1.0 / 30) {
        if (passed > seconds) throw fw::Error("the battle did not get there in time");
        step();
    }
}

void BattleScreensTest::runToTurn() {
    const auto unit = manager().playerUnit();
    runUntil([&] { return unit->myTryRound() > unit->vo().curRound(); });
}

void BattleScreensTest::finish(const std::string& verdict) {
    push<p13::sc_13003>(verdict);
    runUntil([] { return !manager().hasField(); });
}

}  // namespace test
