/*
 * Collects the nodes of a screen that a guide must not cover, by walking the tree once for each
 * kind: controls, labels with digits, then icons, words and figures. The walks append to one
 * shared list and skip what is hidden or belongs to the target.
 */
#include "support/app/guide_looks.h"

#include <algorithm>

#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace test {
namespace {

/// A picture no larger than this is an icon.
constexpr double ICON_SIDE = 48;

bool isWithin(const pf::Node& node, const pf::Node& ancestor) {
    // Starts at the node itself, so a node counts as lying within itself and the target is left
    // out along with its children.
    for (const pf::Node* at = &node; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool isBackdrop(const pf::Rect& box) {
    const pf::Size screen = pf::DESIGN_SIZE;
    // A quarter of the screen's area is enough: a box half as wide and half as high as the screen
    // already counts.
    return box.width * box.height >= screen.width * screen.height / 4;
}

/// The shown icons, labels (with `words`) and figures under `root`, but for those in `target`.
void readables(const pf::NodePtr& root, const pf::Node& target, bool words, std::vector<pf::NodePtr>& found) {
    if (!root->isShown() || isWithin(*root, target)) return;
    const pf::Rect box = pilot::visibleBox(*root);
    const bool icon = std::dynamic_pointer_cast<pf::Image>(root) && !box.isEmpty() && box.width <= ICON_SIDE &&
                      box.height <= ICON_SIDE;
    const bool word = words && std::dynamic_pointer_cast<pf::Label>(root) && !box.isEmpty();
    // A figure is taken without looking at its box, unlike icons and labels, which need a visible
    // area.
    const bool figure = std::dynamic_pointer_cast<pf::Skeleton>(root) != nullptr;
    if (icon || word || figure) found.push_back(root);
    for (const auto& child : root->children()) readables(child, target, words, found);
}

}  // namespace

pf::Rect boxOfGirl(const pf::Node& girl) {
    pf::Rect box = girl.worldBox();
    // Only direct children widen the box; parts nested deeper do not.
    for (const auto& part : girl.children()) box = box.united(part->worldBox());
    return box;
}

void otherControls(const pf::NodePtr& root, const pf::Node& target, std::vector<pf::NodePtr>& found) {
    if (!root->isShown()) return;
    const auto* widget = dynamic_cast<const pf::Widget*>(root.get());
    // Controls that contain the target are left out too, but the walk still goes into them, so the
    // target's neighbours inside are found.
    if (widget && widget->takesTouches() && widget->hasTapHandler() && !isWithin(*root, target) &&
        !isWithin(target, *root) && !pilot::visibleBox(*root).isEmpty()) {
        found.push_back(root);
    }
    for (const auto& child : root->children()) otherControls(child, target, found);
}

void numbersShown(const pf::NodePtr& root, const pf::Node& target, std::vector<pf::NodePtr>& found) {
    if (!root->isShown() || isWithin(*root, target)) return;
    const auto label = std::dynamic_pointer_cast<pf::Label>(root);
    if (label && std::ranges::any_of(label->text(), [](char c) { return c >= '0' && c <= '9'; })) {
        found.push_back(root);
    }
    for (const auto& child : root->children()) numbersShown(child, target, found);
}

std::vector<pf::NodePtr> whatTheScreenShows(const pf::NodePtr& screen, const pf::Node& target, bool words) {
    std::vector<pf::NodePtr> shown;
    otherControls(screen, target, shown);
    // Must come before the next two calls, so that only controls are dropped for their size. The
    // finished list may name a node twice: with `words`, a label reading "12" is added by both
    // calls.
    std::erase_if(shown, [](const pf::NodePtr& node) { return isBackdrop(pilot::visibleBox(*node)); });
    numbersShown(screen, target, shown);
    readables(screen, target, words, shown);
    return shown;
}

}  // namespace test
