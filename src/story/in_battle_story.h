// Story scenes inside a battle. They are found in the `ScriptBook` by these names, C being the combat and R the round:
//
//     Story<C>Round<R>   Story<C>Round<R>UseSkill_left_2_2   Story<C>Round<R>BeAttack_right_1_1
//     Story<C>OnMyWin    Story<C>OnMyLose
//
// A scene names its actors as "left_2_2": side, row and column. They play in the first battle of a stage only.
#pragma once

#include <functional>
#include <string>

#include "battle/rules/battle_story.h"
#include "battle/timeline/fight_handle.h"
#include "framework/runtime.h"
#include "framework/scope.h"

namespace gm::FightPlugin {

/// Lets a stage choose the targets of an attack, under "StoryDup<stage>Round<R>_lb_left_2_2".
struct StoryTargetHooks : fw::Singleton<StoryTargetHooks> {
    std::map<std::string, std::function<Units(const UnitGrid& friends, const UnitGrid& enemies)>> byKey;
};

class Story : public BattleStory, public fw::Scope {
public:
    bool lock() const override { return !_handles.empty(); }

    void newWave() override;
    void newRound() override;
    void unitUseSkill(FightUnit::FightUnitBase& unit) override;
    void unitBeAttack(FightUnit::FightUnitBase& unit) override;
    bool endBattle(bool myWin) override;
    void finalize() override;
    Units chooseTargets(const FightUnit::FightUnitBase& fighter, int round, const UnitGrid& friends,
                        const UnitGrid& enemies) override;

private:
    /// `moment` is the part of the name after the combat.
    bool play(const std::string& moment);

    FightData::FightHandle::NamedUnits _unitsByKey;
    std::vector<FightData::FightHandlePtr> _handles;
};

/// Fills the battle's port.
class Stories : public BattleStories {
public:
    std::shared_ptr<BattleStory> createStory() override { return std::make_shared<Story>(); }
};

}  // namespace gm::FightPlugin
