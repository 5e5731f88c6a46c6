// The server's announcements: those that scroll through a strip, those that stand for a moment, and those that float.
#pragma once

#include <deque>

#include "app/town/hud/hud_part.h"
#include "model/core/main_state_events.h"

namespace gm::Main {

class Broadcasts : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;

private:
    using Queue = std::deque<SystemBroadcast>;

    void scrollNext();
    void showNextTip();
    /// Puts the queue's front into the strip, on one line; null, with the strip hidden, when the queue is empty.
    pf::NodePtr showFront(const Queue& queue, pf::Widget& strip) const;
    /// Drops the front after that time, and goes on.
    fw::Timer advanceAfter(double seconds, Queue& queue, void (Broadcasts::*showNext)());

    fw::Timer _scrollTimer;
    fw::Timer _tipTimer;
};

}  // namespace gm::Main
