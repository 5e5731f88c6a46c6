// Where battle roles, afterimages and the scene-wide overlays of timelines go.
#pragma once

#include "platform/nodes/node.h"

namespace gm {

/// Set while a developer's preview plays timelines with no scene under them.
bool globalInFightDemo();
void setGlobalInFightDemo(bool inDemo);

/// `parent` when given; else the battle's role layer, or in a preview the current state's background layer.
pf::Node& overlayContainer(pf::Node* parent = nullptr);

}  // namespace gm
