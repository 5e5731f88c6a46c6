// A live buff: who caused it, whom it acts on, how long it lasts, and its visual.
#pragma once

#include "battle/rules/fight_unit.h"

namespace gm::FightBuffer {

/// As it stands it is a marker, whose presence is all that it does. Made by `BuffManager::createBuff`.
class BufferBase : public fw::Scope, public std::enable_shared_from_this<BufferBase> {
public:
    using Unit = FightUnit::FightUnitBase;

    BufferBase(Unit& owner, Unit& effector, BuffVoPtr vo);

    /// Joins its units' lists and does the work of its kind. A faulty table row is reported and ends the buff.
    void start();
    /// True the first time.
    bool finalize();
    bool hasFinal() const { return hasEnded(); }

    /// A unit ends or hands over its buffs before it goes, so both are there while the buff is live.
    Unit& owner() const { return *_owner; }
    Unit& effector() const { return _effector; }
    /// Its owner has gone: the effector counts its rounds from now on.
    void handOver() { _owner = &_effector; }

    const FightVo::FightUnitBuffVo& vo() const { return *_vo; }
    const std::string& type() const { return _vo->type; }

    int lastRound() const { return _lastRound; }
    /// Does the kind's work of a round, and ends the buff at 0.
    void setLastRound(int rounds);

    /// Starts the visual, unless it has been started. Every hit on the effector asks for it.
    virtual void playEffect();
    bool effectPlayed() const { return _effectPlayed; }

protected:
    virtual void onStart() { playEffect(); }
    virtual void onRound() {}
    virtual void onEnd() {}

    /// Starts the visual afresh.
    void restartVisual(const Units& summoned = {});
    /// The same, for a kind that shows itself at each application: its visual counts as not yet played.
    void replayVisual();

    /// The entries of the row's value list, from 1. These throw when the entry is missing or of another kind.
    double numberAt(int position) const;
    const std::string& textAt(int position) const;
    double numberAt(int position, double otherwise) const;

    const BuffVoPtr _vo;

private:
    void stopVisual();

    Unit* _owner;
    Unit& _effector;
    int _lastRound;
    bool _effectPlayed = false;
    std::shared_ptr<FightData::FightHandle> _visual;
};

/// The buffs of one kind that act on a unit, in the order in which they are consulted.
template <class Kind>
std::vector<std::shared_ptr<Kind>> buffsOn(const FightUnit::FightUnitBase& unit) {
    std::vector<std::shared_ptr<Kind>> buffs;
    for (const auto& buff : unit.ownBuffs(Kind::TYPE)) buffs.push_back(std::static_pointer_cast<Kind>(buff));
    return buffs;
}

}  // namespace gm::FightBuffer
