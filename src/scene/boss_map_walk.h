// What the boss maps' overlays share: the automatic walk to the next free monster and the lock of a revive countdown.
#pragma once

#include <functional>

#include "framework/timer/timer.h"
#include "platform/widgets/widget.h"

namespace gm {

/// The switch of the automatic walk: an auto button and a cancel button of which one shows, and whether it is on.
/// When and how it walks is each map's own: one switches on while the player cannot walk yet, another only once a
/// monster was found.
class BossMapAutoWalk {
public:
    /// With `moveTip` the player's role shows the walking caption while the walk is on.
    BossMapAutoWalk(pf::Widget& autoButton, pf::Widget& cancelButton, bool moveTip);

    bool isOn() const { return _on; }
    /// Switches it on: the cancel button takes the auto button's place.
    void switchOn();
    /// Switches it off and puts the auto button back; a walk under way goes on.
    void switchOff();
    /// Switches it off and stops the walk under way.
    void cancel();
    /// Walks to the nearest monster that is not fighting; false when there is none.
    static bool walk();

private:
    void show(bool on);

    pf::Widget& _autoButton;
    pf::Widget& _cancelButton;
    bool _moveTip;
    bool _on = false;
};

/// A revive countdown's hold on the map: a one-second timer that locks the map again on every tick, while the
/// player waits, and unlocks it when the countdown ends. What a tick shows and when it ends are each map's own.
class BossMapReviveLock {
public:
    /// Ticks `tick` once a second, at most `ticks` times, each tick after locking the map; a running one is replaced.
    void start(std::function<void()> tick, int ticks = fw::Timer::FOREVER);
    /// Stops the countdown and unlocks the map.
    void end();
    bool isRunning() const { return _timer.isRunning(); }

private:
    fw::Timer _timer;
};

}  // namespace gm
