/*
 * Runs the life of a buff: start registers it with its units, setLastRound drives its rounds, and
 * finalize removes it once. Derived classes supply onStart, onRound and onEnd, and read their
 * settings by position from the value list. The visual has its own handle and can be restarted
 * without touching the effect.
 */
#include "battle/rules/buff_base.h"

#include <fmt/format.h>

#include "battle/rules/battle_plays.h"
#include "battle/rules/battlefield.h"
#include "battle/timeline/fight_handle.h"
#include "platform/base/log.h"
#include "tables/cell.h"

namespace gm::FightBuffer {

namespace {

void trace(const BufferBase& buff, std::string_view what) {
    if (!fw::Runtime::current().inDebugMode()) return;
    const auto& unit = buff.effector();
    pf::log("battle", fmt::format("round {}: {} ({}) {} on unit {}, {} rounds left", unit.field().vo().curRound(),
                                  buff.vo().name, buff.vo().id, what, unit.vo().id, buff.lastRound()));
}

}  // namespace

// The count is read through _vo because vo has been moved from, so _vo must stay declared before
// _lastRound.
BufferBase::BufferBase(Unit& owner, Unit& effector, BuffVoPtr vo)
    : _vo(std::move(vo)), _owner(&owner), _effector(effector), _lastRound(_vo->maxRound) {}

void BufferBase::start() {
    trace(*this, "starts");
    // Registration comes before onStart, so a buff that fails there is already in place for
    // finalize to remove.
    _owner->addBuff(shared_from_this());
    if (_owner != &_effector) _effector.addBuff(shared_from_this());
    if (!fw::guarded("buff " + std::to_string(_vo->id), [this] { onStart(); })) finalize();
}

bool BufferBase::finalize() {
    if (hasFinal()) return false;
    // The units may hold the last references, and removal would then destroy the buff halfway
    // through this method.
    const auto keep = shared_from_this();
    trace(*this, "ends");
    _owner->removeBuff(*this);
    _effector.removeBuff(*this);
    // Bindings end before onEnd, so the buff does not react to its own attribute changes there.
    endScope();
    stopVisual();
    onEnd();
    return true;
}

void BufferBase::setLastRound(int rounds) {
    // The count it holds already is no round change: a buff rebuilt from the server's report applies only once.
    if (hasFinal() || rounds == _lastRound) return;
    // A count of 0 still gives one last onRound before the end, while a negative count ends the
    // buff without it.
    if (rounds >= 0) onRound();
    _lastRound = rounds;
    if (rounds <= 0) finalize();
}

void BufferBase::playEffect() {
    if (!_effectPlayed) restartVisual();
}

void BufferBase::restartVisual(const Units& summoned) {
    // The flag is set even when there is nothing to show, so playEffect does not try again.
    _effectPlayed = true;
    if (hasFinal() || _vo->effect.empty()) return;
    stopVisual();
    _visual = BattlePlays::getInstance().playBuffVisual(_vo->effect, _effector.shared_from_this(), summoned);
}

void BufferBase::replayVisual() {
    restartVisual();
    // Clearing the flag lets a later playEffect start the visual once more.
    _effectPlayed = false;
}

void BufferBase::stopVisual() {
    // The member is emptied before the interrupt, so a nested call finds nothing left to stop.
    if (const auto running = std::exchange(_visual, nullptr)) running->interrupt();
}

double BufferBase::numberAt(int position) const {
    return _vo->value.at(position).number();
}

// The fallback serves cells that hold no number. Positions count from 1, in the order in which the
// class comments list the values.
double BufferBase::numberAt(int position, double otherwise) const {
    return _vo->value.at(position).toNumber().value_or(otherwise);
}

const std::string& BufferBase::textAt(int position) const {
    return _vo->value.at(position).text();
}

}  // namespace gm::FightBuffer
