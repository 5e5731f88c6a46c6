// Reads the running scene as a player would see it: its texts, its widgets, and what is wrong with their layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/nodes/node.h"

namespace pilot {

/// The part of a node's screen box that neither the screen's edges nor a clipping ancestor cut off.
pf::Rect visibleBox(const pf::Node& node);
/// The screen box of a label's letters themselves, which its area may not fit; of another node, its box.
pf::Rect inkBox(const pf::Node& node);

/// The texts that are drawn now, bottom first; a rich text gives its plain words. Another view may cover them.
/// `root` limits this and the functions below to one subtree; null is the running scene.
std::vector<std::string> visibleTexts(const pf::Node* root = nullptr);
/// Whether some visible text contains `words`.
bool showsText(std::string_view words, const pf::Node* root = nullptr);

/// The topmost node on the screen that shows exactly the text `what`, or whose name path ends in it ("frame/ok").
/// Hidden widgets that take touches count as well. Null when there is none.
pf::NodePtr findOnScreen(std::string_view what, const pf::Node* root = nullptr);

/// One line for each text or control that leaves the screen, each text that is cut off or outgrows its area, and each
/// two texts of one parent that overlap.
std::vector<std::string> auditLayout(const pf::Node* root = nullptr);

}  // namespace pilot
