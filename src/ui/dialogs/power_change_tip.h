// Tells the player that the line-up's power has changed: the new total, and the change with an arrow.
#pragma once

#include "platform/nodes/node.h"

namespace gm::Common::EstumateChangeTip {

/// The player level from which tips show.
int openLevel();

/// Changes wait in a queue and show 0.2 s apart, on the parent of the latest call. A change of 0 shows nothing.
void show(int total, int add, const pf::NodePtr& parent = nullptr);

}  // namespace gm::Common::EstumateChangeTip
