// The port through which story scenes play inside a battle. The story floor derives from both classes, and the app
// fills the port with `Runtime::install<BattleStories, ...>()`. Unfilled, battles have no scenes.
#pragma once

#include "battle/rules/fwd.h"

namespace gm {

/// The scenes of one battle.
class BattleStory {
public:
    virtual ~BattleStory() = default;

    /// While a scene plays no attack starts, and the result waits.
    virtual bool lock() const { return false; }

    virtual void newWave() {}
    virtual void newRound() {}
    virtual void unitUseSkill(FightUnit::FightUnitBase& /*unit*/) {}
    virtual void unitBeAttack(FightUnit::FightUnitBase& /*unit*/) {}
    /// The result has arrived. Answers whether a scene started.
    virtual bool endBattle(bool /*myWin*/) { return false; }
    virtual void finalize() {}

    /// The targets that the stage's script wants for this attack; empty leaves the choice to the skill's rule.
    virtual Units chooseTargets(const FightUnit::FightUnitBase& /*fighter*/, int /*round*/, const UnitGrid& /*friends*/,
                                const UnitGrid& /*enemies*/) {
        return {};
    }
};

class BattleStories {
public:
    virtual ~BattleStories() = default;

    /// Called when a battle's preload has ended.
    virtual std::shared_ptr<BattleStory> createStory() { return std::make_shared<BattleStory>(); }
};

}  // namespace gm
