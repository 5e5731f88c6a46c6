// A unit on the field: its record joined to its role, with its live buffs, its turn and its choice of skill.
#pragma once

#include "battle/rules/formation.h"
#include "battle/rules/skill_use.h"
#include "battle/rules/unit_vo.h"
#include "battle/timeline/actor.h"
#include "framework/scope.h"

namespace gm::FightUnit {

/// The kinds are in unit_kinds.h.
class FightUnitBase : public Actor, public fw::Scope, public std::enable_shared_from_this<FightUnitBase> {
public:
    /// Puts the unit on the field; with `disableInterlude` right on its slot.
    virtual void initialize(bool disableInterlude) { enterField(disableInterlude, FuryBar::SINGLE); }
    /// Ends its buffs, its play and its role. The record stays. Only the first call does anything.
    void finalize() override;
    bool hasFinal() const override { return hasEnded(); }

    FightVo::FightUnitBaseVo& vo() const { return *_vo; }
    Battlefield& field() const { return _field; }
    /// Null after `finalize`.
    Role::RoleBase* role() const override { return _role.get(); }

    // Its place and look.

    int side() const override { return _vo->side; }
    int reverseSide() const override { return -side(); }
    /// Its slot in the scene, as far right as the walk-in has carried the field.
    pf::Vec2 birthPos() const override;
    int defaultZOrder() const override;
    void resetOftScale() override;
    /// Draws its model, on its slot, small enough to keep clear of the names and bars of the fighters of its side.
    void keepClearOfNeighbours();
    /// Away from its slot, where it stands to strike, hangs its name and bars clear of the other fighters'. One who
    /// stood there first and is now crowded is asked to make room, as `answering`.
    void keepPlatesClearAway(bool answering = false);
    /// Stands somewhere else than on its slot.
    bool standsAway() const;
    std::string ownModelId() const override { return _vo->templateId; }
    int portraitId() const override { return static_cast<int>(_vo->protoId.low); }
    std::optional<Slot> slot() const override { return Slot{_vo->row, _vo->col}; }
    bool visible() const;
    void setVisible(bool visible);

    // Its turn.

    /// Out of hp, or escaped.
    bool isDead() const;
    bool inDizz() const { return haveTypeBuff(Fight::Config::BUFF_TYPE_DIZZ); }
    bool inSilence() const { return haveTypeBuff(Fight::Config::BUFF_TYPE_SILENCE); }
    /// Alive, on the field, not stunned and visible.
    bool canAct() const;
    /// It may start an attack now: the own player also has to have chosen.
    virtual bool enableFight() const { return canAct(); }
    bool enableBeAttack() const;
    /// The skill that it would use now; null for none.
    virtual SkillPtr fightSkill();
    /// Targets that take the place of the skill's own rule.
    virtual Units customTarget() const { return {}; }
    /// Id 0 is the escape; null when it has no such skill.
    SkillPtr getSkillById(int skillId) const;
    /// One entry for each partner that a combined skill needs; null for one that is missing.
    Units unionSkillFriends(const FightVo::FightUnitSkillVo& skill) const;

    /// The round in which it was last offered a turn. Write it through `setMyTryRound`.
    fw::Property<int> myTryRound;
    void setMyTryRound(int round);

    /// Its latest attack.
    std::shared_ptr<FightData::FightHandle> handle;
    bool playingEffect() const;

    // Striking and being struck.

    void beginSkill(FightData::FightHandle& play) override;
    /// Applies its result of that use, the first time only, and answers the hp change to show.
    double beAttack(FightData::FightHandle& play) override;
    /// To full hp unless told otherwise. The hp is announced even when it stays as it was.
    void relive(std::optional<double> reliveHp = {});
    void resetExtAttr() { vo().baseAttr.dizzmmTriggered = false; }

    // Buffs: those that act on it, and those that it has cast on others.

    const std::vector<BuffPtr>& buffList() const { return _buffList; }
    void addBuff(BuffPtr buff);
    void removeBuff(const FightBuffer::BufferBase& buff);
    /// Those of a type that act on this unit, in the order in which they are consulted.
    std::vector<BuffPtr> ownBuffs(std::string_view buffType) const;
    bool haveTypeBuff(std::string_view buffType) const;

protected:
    enum class FuryBar { NONE, SINGLE, DOUBLE };

    FightUnitBase(Battlefield& field, std::unique_ptr<FightVo::FightUnitBaseVo> vo);

    /// Makes the role, on its slot or where its walk-in starts, and ties it to the record.
    void enterField(bool disableInterlude, FuryBar furyBar);
    virtual void useSkill(const FightData::FightHandle& play);
    bool skillIsEnableFight(const FightVo::FightUnitSkillVo& skill);

private:
    bool enableInterlued() const;
    void scaleForRow(std::optional<int> row = {});
    void onHpChanged(double curHp);
    void onRoundChanged();
    void removeAllBuff();
    double takeHit(const FightVo::FightCaculateVo& result);
    void bindRole(FuryBar furyBar);
    void leaveField();
    void showDeath();
    void showRevival();

    Battlefield& _field;
    std::unique_ptr<FightVo::FightUnitBaseVo> _vo;
    std::shared_ptr<Role::RoleBase> _role;
    std::vector<BuffPtr> _buffList;
    std::function<void()> _stopDeathFade;
    /// What its row adds to its model's scale, before it is drawn smaller to keep clear of its neighbours.
    double _rowOftScale = 0;
    /// How far its name and bars hang from the rule's place, over its head: on its slot, and where it stands away.
    Fight::PlatesShift _platesRaised;
    Fight::PlatesShift _platesAway;
};

/// Null for a figure that only acts in a timeline.
FightUnitBase* asFightUnit(Actor* actor);

}  // namespace gm::FightUnit
