// The sacred tree and its altar, where two chapters lay down the four relics.
#pragma once

#include "battle/timeline/script.h"

namespace gm::Script {

/// The tree with its altar, behind every role.
Node sacredTree(Place position);
/// The four relics fly from their holder into the altar, one after another.
Node offerRelics(const Key& holder, const Place& altar);

}  // namespace gm::Script
