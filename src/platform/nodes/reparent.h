// Moving a node to another parent while it plays: a view that another embeds, or that a battle carries along.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

/// Takes `node` off its parent, if it has one, and adds it to `parent` with its actions still running. Taking it off
/// alone would stop every action of its subtree, and a fade or a blink on a piece of it would end where it stood.
void reparent(Node& node, Node& parent);
void reparent(Node& node, Node& parent, int zOrder);

}  // namespace pf
