// Toasts: a message pops up, holds, then rises and fades. They are not queued. A plain one is `prompts().toast`.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/nodes/node.h"

namespace gm::Common::FloatingText {

/// A shown node of this tag stays in view: floats take a lane beside it, and the power tip steps off its place. The
/// guide girl's box, a ceremony's title, the tabs of a tab bar, the plates over a townsman's head, the player's own
/// figure, the town HUD's panels, the level-up dialog's frame and every window's title (the theme's `label.title`)
/// carry it. Under a modal or full-screen view all that it and the views above it show is kept in view, and what shows
/// beneath it where there is room (`FloatPlaces::keptInView`).
inline constexpr int KEEP_CLEAR_TAG = 987234;
/// The name of a float's text, plate or node while it floats.
inline constexpr char FLOAT_NAME[] = "floating_text";

struct Options {
    pf::NodePtr parent{};                     ///< Without one: the float layer, or the top layer of a battle.
    std::optional<pf::Vec2> startPosition{};  ///< Without one: the parent's middle, at 68% of its height.
    /// Without a start: where a toast that answers a touch on something looks for its place from, such as the top of
    /// a card, so that it reads as that thing's answer. Without one: the parent's middle, at 68% of its height.
    std::optional<pf::Vec2> near{};
    int styleID = 4;  ///< For `runText` only.
    int order = 0;    ///< The z-order of a text and its plate.
};

/// Where the floats on `parent` still read, in its coordinates: from where each stands to half its rise.
std::vector<pf::Rect> readingWays(const pf::Node& parent);

/// An empty text shows nothing. `runText` shows it as typed; `runTextWithColor` takes rich-text markup.
void runText(std::string_view text, const Options& options = {});
void runTextWithColor(std::string_view text, const Options& options = {});

/// A toast that answers a touch on `touched`, such as a closed card's hours: it pops up over the middle of what was
/// touched and rises from there, so that it reads as that thing's answer and not another's.
void answerTouch(const pf::Node& touched, std::string_view text);

/// Floats a node that has no parent yet, without a plate; by default on the float layer, even in a battle.
void runNode(const pf::NodePtr& node, const Options& options = {});
/// The listed descendants fade out a little ahead of the node.
void runNodeWithSubNodes(const pf::NodePtr& parentNode, const std::vector<pf::NodePtr>& subNodes,
                         const Options& options = {});

}  // namespace gm::Common::FloatingText
