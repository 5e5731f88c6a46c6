/*
 * Runs whole battles through the game's own fight manager. A set-up message starts the battle, and
 * from then on runUntil carries it forward, moving the clock and the runtime by the same frame
 * until a condition holds. Entering, reaching the first turn and fighting out a wave are each such
 * a wait with its own condition. The quick plays, when chosen, are installed before the manager is
 * first asked for.
 */
#include "support/battle/battle_test.h"

#include <algorithm>

#include "battle/rules/battle_plays.h"
#include "battle/timeline/fight_handle.h"
#include "battle/timeline/moves.h"
#include "model/core/loading_route.h"

namespace test {
namespace {

using namespace gm::Script;

class QuickPlays : public gm::BattlePlays {
    Node skillTree(const gm::FightVo::FightUnitBaseVo&, const gm::FightVo::FightUnitSkillVo&,
                   const FightHandle*) override {
        return spawn(at(0.2, eachTarget(9, [](const Key& target) { return hurt(target); })), delay(0.5));
    }

    Node buffTree(const std::string&, const FightHandle& handle) override {
        return handle.beAttackUnitList.empty() ? nullptr : fadeTo("t", 255);
    }
};

}  // namespace

BattleTest::BattleTest(Plays plays, const RuntimeOptions& options) : SceneTest(options) {
    if (plays == Plays::Quick) runtime().install<gm::BattlePlays, QuickPlays>();
    manager();
}

gm::FightUnit::FightUnitBase& BattleTest::unit(int id) {
    const auto found = manager().getUnitById(id);
    if (!found) throw fw::Error("no unit " + std::to_string(id));
    return *found;
}

void BattleTest::enter(const p13::sc_13001& setUp) {
    push(setUp);
    runUntil([this] { return manager().inBattle() == gm::BattleState::STATE_FIGHTING; });
    gm::LOADING_VIEW.close();
}

void BattleTest::runUntil(const std::function<bool()>& holds, double seconds, double frame) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // limit counts simulated seconds, not real ones.
    for (double passed = 0; !holds(); passed += frame) {
        if (passed > seconds) throw fw::Error("the battle did not get there in time");
        clock.advance(frame);
        runtime().step(frame);
    }
}

void BattleTest::runToFirstTurn() {
    runUntil([this] { return manager().playerUnit()->myTryRound() > 0; });
}

p13::cs_13002 BattleTest::fightWave(double frame) {
    if (manager().ownPlayerUnit()) choices().autoFight = true;
    const auto results = [this] {
        const auto ids = sentIds();
        return std::count(ids.begin(), ids.end(), 13002);
    };
    // The count is taken as the lambda is built, before any step, so results sent for earlier
    // waves don't end this wait.
    runUntil([&, before = results()] { return results() > before; }, 3000, frame);
    return lastSent<p13::cs_13002>();
}

gm::BuffVoPtr BattleTest::buffVo(std::string_view type, std::string_view values) {
    // A list leaves its rows in place as it grows, so references to earlier rows stay valid while
    // the fixture lives.
    auto& row = _buffRows.emplace_back();
    // The size already includes the new row, so the ids run 1, 2, 3.
    row.buff_id = row.template_id = static_cast<int>(_buffRows.size());
    row.buff_type = type;
    row.buff_value = tables::Cell::parse(values);
    row.buff_style = 1;
    row.trigger_type = gm::Fight::Config::BUFF_TRIGGER_TYPE_FIGHT_RATE;
    row.trigger_cond = 10000;
    row.target = gm::Fight::Config::BUFF_TARGET_FIGHTER;
    row.buff_last_rounds = 2;
    return std::make_shared<gm::FightVo::FightUnitBuffVo>(row);
}

}  // namespace test
