// What a test that looks at a guide's step finds on the screen that it guides: what the girl's box and the pointer
// must leave in view.
#pragma once

#include <vector>

#include "platform/geometry/geometry.h"
#include "platform/nodes/node.h"

namespace test {

/// The girl's box with her portrait, which juts out of it.
pf::Rect boxOfGirl(const pf::Node& girl);

/// The shown controls under `root` that take a tap, but for those that hold or lie in `target`.
void otherControls(const pf::NodePtr& root, const pf::Node& target, std::vector<pf::NodePtr>& found);
/// The shown labels under `root` that tell a number, such as a price, a count or a stage's, but for those in `target`.
void numbersShown(const pf::NodePtr& root, const pf::Node& target, std::vector<pf::NodePtr>& found);

/// What the player taps or reads on the screen beside the target: its controls but for a backdrop that takes taps,
/// its counts and prices, its icons (such as a price's crystal), and, with `words`, every label, and its figures.
std::vector<pf::NodePtr> whatTheScreenShows(const pf::NodePtr& screen, const pf::Node& target, bool words = false);

}  // namespace test
