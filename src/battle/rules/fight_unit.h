// A unit on the field: its record joined to its role, with its live buffs, its turn and its choice of skill.
#pragma once

#include "battle/rules/skill_use.h"
#include "battle/rules/unit_vo.h"
#include "framework/scope.h"

namespace gm::FightUnit {

/// Made by `std::make_shared`. Figures that only act in a timeline (temporary, preview and story units) derive from it
/// too: they have a role but no record, and never fight.
class FightUnitBase : public fw::Scope, public std::enable_shared_from_this<FightUnitBase> {
public:
    ~FightUnitBase() override;

    /// Ends its buffs, its play and its role. The record stays. Only the first call does anything.
    virtual void finalize();
    bool hasFinal() const { return _hasFinal; }

    bool hasVo() const { return _vo != nullptr; }
    /// These two throw for a figure without a record.
    FightVo::FightUnitBaseVo& vo() const;
    Battlefield& field() const;
    /// Null after `finalize`.
    const std::shared_ptr<Role::RoleBase>& role() const { return _role; }

    // Its place and look.

    virtual int side() const;
    int reverseSide() const;
    /// Its slot in the scene, as far right as the walk-in has carried the field.
    virtual pf::Vec2 birthPos() const;
    virtual int defaultZOrder() const;
    /// Scales the model for the row, or else for the row at whose height it stands.
    virtual void resetOftScale(std::optional<int> row = {});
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
    /// The partners of a combined skill, as "U1", "U2"...
    NamedUnits getExtHandleUnit(const FightVo::FightUnitSkillVo& skill) const;

    /// The round in which it was last offered a turn. Write it through `setMyTryRound`.
    fw::Property<int> myTryRound;
    void setMyTryRound(int round);

    /// Its latest attack.
    PlayHandlePtr handle;
    bool playingEffect() const;

    // Striking and being struck.

    virtual void useSkill(const FightData::SkillUse& use);
    /// Applies its result of that use, the first time only, and answers the hp change to show.
    double beAttack(FightData::SkillUse& use);
    /// To full hp unless told otherwise.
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
    /// A figure without a record.
    explicit FightUnitBase(std::shared_ptr<Role::RoleBase> role);
    FightUnitBase(Battlefield& field, std::unique_ptr<FightVo::FightUnitBaseVo> vo);

    enum class FuryBar { NONE, SINGLE, DOUBLE };
    /// Makes the role, on its slot or where its walk-in starts, and ties it to the record.
    void enterField(bool disableInterlude, FuryBar furyBar);
    void scaleForRow(Fight::Config::Style style, std::optional<int> row);

private:
    bool enableInterlued() const;
    bool skillIsEnableFight(const FightVo::FightUnitSkillVo& skill);
    /// One entry for each partner that the skill needs; null for one that is missing.
    Units unionSkillFriends(const FightVo::FightUnitSkillVo& skill) const;
    void onHpChanged(double curHp);
    void onRoundChanged();
    void removeAllBuff();
    double takeHit(const FightVo::FightCaculateVo& result);
    void showDeath();
    void showRevival();

    Battlefield* _field = nullptr;
    std::unique_ptr<FightVo::FightUnitBaseVo> _vo;
    std::shared_ptr<Role::RoleBase> _role;
    std::vector<BuffPtr> _buffList;
    std::function<void()> _stopDeathFade;
    bool _hasFinal = false;
};

}  // namespace gm::FightUnit
