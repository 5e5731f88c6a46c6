// The four kinds of unit that stand on the formation grids. `UnitList::createUnit` makes them.
#pragma once

#include "battle/rules/fight_unit.h"

namespace tables {
struct MonsterBattleTemplate;
}

namespace gm::FightUnit {

/// A monster of the tables as a battle unit: its quality, health, fury, skills and attributes, with no level, slot,
/// side or id.
p13::BattleUnit monsterUnit(const tables::MonsterBattleTemplate& monster);

/// The skill and targets that the player has aimed by hand. The battle screen fills it and draws its marks.
struct ManualChoice {
    SkillPtr manualSkill;
    Units manualTargets;
    /// The choice has been used or dropped.
    fw::Signal<> cleared;

    void clear();
};

/// The unit that this client's player commands.
class FightUnitPlayer : public FightUnitBase {
public:
    FightUnitPlayer(Battlefield& field, const p13::BattleUnit& detail);

    FightVo::FightUnitPlayerVo& vo() const { return static_cast<FightVo::FightUnitPlayerVo&>(FightUnitBase::vo()); }

    ManualChoice manualChoice;
    /// A skill and its targets are chosen, and the drag has ended.
    bool manualReady() const;
    void clearChoice();

    bool enableFight() const override;
    SkillPtr fightSkill() override;
    Units customTarget() const override { return manualChoice.manualTargets; }
    void finalize() override;

private:
    void useSkill(const FightData::FightHandle& play) override;
    bool choosesByItself() const;
    SkillPtr firstAnnouncedUsableSkill();
};

/// Another player.
class FightUnitUser : public FightUnitBase {
public:
    FightUnitUser(Battlefield& field, const p13::BattleUnit& detail);
};

/// A hero. Its attacks earn its player fury.
class FightUnitFriend : public FightUnitBase {
public:
    FightUnitFriend(Battlefield& field, const p13::BattleUnit& detail);

    void initialize(bool disableInterlude) override { enterField(disableInterlude, FuryBar::DOUBLE); }
    /// Null when its side has no player.
    UnitPtr myOwner() const;

private:
    void useSkill(const FightData::FightHandle& play) override;
};

class FightUnitMonster : public FightUnitBase {
public:
    FightUnitMonster(Battlefield& field, const p13::BattleUnit& detail);

    void initialize(bool disableInterlude) override;

private:
    void playBossEffect();
};

}  // namespace gm::FightUnit
