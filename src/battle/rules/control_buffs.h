// The buffs that change who may act, which buffs stay, who lives and who stands on the field.
#pragma once

#include "battle/rules/buff_base.h"

namespace gm::FightBuffer {

/// A stun, an immunity to stuns or a silence. One that an attack casts shows when the hit lands.
class BuffControl : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onStart() override;
};

/// A cleanse ends the harmful buffs in its unit's list, and a dispel the beneficial ones.
class BuffPurge : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onStart() override;
};

/// At each new round revives a comrade, or else heals one. Values: the two shares of the effector's magic attack.
class BuffRelive : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onRound() override;
    bool revive(const Units& comrades);
    void heal(const Units& comrades);
};

/// Each value is "monster_row_column".
class BuffSummon : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onStart() override;
    UnitPtr summon(const std::string& entry);
};

/// Lends the buff that its value names to every skill of a player.
class BuffTransform : public BufferBase {
public:
    using BufferBase::BufferBase;

private:
    void onStart() override;
    void onEnd() override;
    UnitPtr receiver() const;

    BuffVoPtr _lent;
    std::vector<SkillPtr> _skills;
};

}  // namespace gm::FightBuffer
