// The overlay that blocks every touch while the client waits, and shows a spinner when the wait drags on.
#pragma once

#include "model/core/prompts.h"
#include "platform/nodes/sprite.h"

namespace gm::Common {

/// Turns in twelve steps.
class BusyIndicator : public pf::Sprite {
public:
    BusyIndicator();

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return actionCount() > 0; }
};

namespace FreezingView {

/// Replaces the overlay that is up, whose time-out then never runs. It stays after its own time-out, until `close`.
void show(Busy busy = {});
void close();
/// For a view that waits for its data: the spinner comes after 0.5 s, and the overlay gives up after 4 s.
void openViewShowFreezing();
bool isShown();

}  // namespace FreezingView

}  // namespace gm::Common
