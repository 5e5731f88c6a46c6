/*
 * Reads the scene as a player would see it and checks its layout. `survey` lists the nodes in
 * drawing order with the text each one shows, and the searches and the audit all work on that
 * list. What counts as visible is decided by cutting a node's box with the screen and its clipping
 * ancestors; the audit measures labels by their letters instead of their full area. Each call
 * takes a new survey, so results describe only the current moment.
 */
#include "pilot/driver/screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/nodes/digit_text.h"
#include "platform/nodes/text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"

namespace pilot {
namespace {

using namespace pf;

constexpr Rect SCREEN({}, DESIGN_SIZE);
constexpr double TOLERANCE = 2;

struct Seen {
    NodePtr node;
    std::string text;  ///< Empty too when an ancestor speaks for the node, or when it cannot be seen.
};

std::string ownText(const Node& node) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->shownText();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
    if (const auto* digits = dynamic_cast<const DigitText*>(&node)) return digits->text();
    return {};
}

// `silent` takes the text from this node and its descendants but keeps them in the list, so they
// can still be found by path.
void collect(const NodePtr& node, bool silent, std::vector<Seen>& seen) {
    const auto* widget = dynamic_cast<const Widget*>(node.get());
    if (!node->isVisible()) {
        // A hidden widget that takes touches is listed without text; its children are left out.
        if (widget && widget->takesTouches()) seen.push_back({node, {}});
        return;
    }
    const bool clear = node->opacity() == 0;
    // Children fall silent when a fully clear parent passes its opacity on, or when a widget
    // already reports their words as its own.
    const bool childrenSilent = silent || (clear && node->cascadesOpacity()) || (widget && widget->speaksForChildren());
    // Children with a negative order are drawn behind their parent, so they come before it in the
    // list and the others after it.
    for (const NodePtr& child : node->children()) {
        if (child->zOrder() < 0) collect(child, childrenSilent, seen);
    }
    seen.push_back({node, silent || clear ? std::string() : ownText(*node)});
    for (const NodePtr& child : node->children()) {
        if (child->zOrder() >= 0) collect(child, childrenSilent, seen);
    }
}

/// In drawing order.
std::vector<Seen> survey(const Node* root) {
    if (!root) root = Engine::current().runningScene().get();
    std::vector<Seen> seen;
    // The const is cast away only to store the node as a NodePtr. A root that is not shown, or no
    // running scene, gives an empty list.
    if (root && root->isShown()) collect(std::const_pointer_cast<Node>(root->shared_from_this()), false, seen);
    return seen;
}

bool speaksForChildren(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget && widget->speaksForChildren();
}

bool isOnScreen(const Node& node) {
    // A widget without a size of its own that speaks for its children is on the screen as soon as
    // one of its pieces is.
    if (node.size().isEmpty() && speaksForChildren(&node)) {
        return std::ranges::any_of(node.children(), [](const NodePtr& piece) { return isOnScreen(*piece); });
    }
    // Other nodes without a size are judged by their position, since their box has no area to
    // intersect.
    return node.size().isEmpty() ? SCREEN.contains(node.worldPosition()) && !node.isClippedAt(node.worldPosition())
                                 : !visibleBox(node).isEmpty();
}

bool pathEndsIn(const Node& node, std::string_view end) {
    // The added slashes make only whole names match: "shop/buy" is found by "buy" but not by "uy".
    // The test of the last name comes first and spares building most paths.
    return !node.name().empty() && end.ends_with(node.name()) && ("/" + node.path()).ends_with("/" + std::string(end));
}

bool sticksOut(const Rect& box, const Rect& frame) {
    const Rect shared = box.intersection(frame);
    // The loss on both sides counts together: a box 100 wide passes with 98 inside the frame and
    // fails with 97.
    return shared.width < box.width - TOLERANCE || shared.height < box.height - TOLERANCE;
}

const Node* clippingAncestor(const Node& node) {
    const Node* ancestor = node.parent();
    while (ancestor && !ancestor->clipsChildren()) ancestor = ancestor->parent();
    return ancestor;
}

std::string describe(const Seen& seen) {
    return seen.text.empty() ? seen.node->path() : fmt::format("{} \"{}\"", seen.node->path(), seen.text);
}

void auditEdges(const Seen& seen, std::vector<std::string>& faults) {
    const Node& node = *seen.node;
    const Node* clipper = clippingAncestor(node);
    // Without a clipping ancestor only the screen limits the node. With one, just texts that are
    // on the screen now are checked.
    if (!clipper) {
        if (sticksOut(inkBox(node), SCREEN)) faults.push_back(describe(seen) + " leaves the screen");
    } else if (!seen.text.empty() && isOnScreen(node)) {
        // In a scroll view, a text is cut off only when no scrolling would show it whole.
        const auto* view = dynamic_cast<const ScrollView*>(clipper);
        if (sticksOut(inkBox(node), view ? view->content().worldBox() : clipper->worldBox())) {
            faults.push_back(describe(seen) + " is cut off");
        }
    }
    const auto* label = dynamic_cast<const Label*>(&node);
    // Compared in the label's own units from a common corner, so only the sizes matter here, not
    // the alignment.
    if (label && sticksOut(Rect({}, label->textSize()), Rect({}, label->size()))) {
        faults.push_back(describe(seen) + " outgrows its area");
    }
}

bool overlap(const Node& first, const Node& second) {
    const Rect shared = inkBox(first).intersection(inkBox(second));
    // Small overlaps pass: the shared area must be more than 4 wide and more than 6 high.
    return shared.width > 2 * TOLERANCE && shared.height > 3 * TOLERANCE;
}

}  // namespace

Rect inkBox(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label) return node.worldBox();
    const Size ink = label->textSize();
    // The share of the spare room that lies left of and below the letters. With a horizontal value
    // of 1, letters 40 wide in a label of 100 start at 30. The vertical share is flipped because y
    // points up.
    const Vec2 side{static_cast<int>(label->style().hAlign) / 2.0, 1 - static_cast<int>(label->style().vAlign) / 2.0};
    return node.worldTransform().apply(
        Rect({(node.width() - ink.width) * side.x, (node.height() - ink.height) * side.y}, ink));
}

Rect visibleBox(const Node& node) {
    Rect box = node.worldBox().intersection(SCREEN);
    // Every clipping ancestor is applied, not just the nearest, since an outer one may cut off
    // more.
    for (const Node* clipper = clippingAncestor(node); clipper; clipper = clippingAncestor(*clipper)) {
        box = box.intersection(clipper->worldBox());
    }
    return box;
}

std::vector<std::string> visibleTexts(const Node* root) {
    std::vector<std::string> texts;
    for (Seen& seen : survey(root)) {
        if (!seen.text.empty() && isOnScreen(*seen.node)) texts.push_back(std::move(seen.text));
    }
    return texts;
}

bool showsText(std::string_view words, const Node* root) {
    return std::ranges::any_of(visibleTexts(root), [&](const auto& text) { return text.find(words) != text.npos; });
}

NodePtr findOnScreen(std::string_view what, const Node* root) {
    const auto all = survey(root);
    // Searching backwards through the drawing order finds the topmost match first.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Seen& seen) {
        // A piece of a rich text, such as a link, is found by its own words.
        const std::string words = speaksForChildren(seen.node->parent()) ? ownText(*seen.node) : seen.text;
        // An empty search must be refused here, or it would equal the empty text of silent nodes.
        // Words have to match in full, while `showsText` accepts a part.
        return !what.empty() && (words == what || pathEndsIn(*seen.node, what)) && isOnScreen(*seen.node);
    });
    return found == all.rend() ? nullptr : found->node;
}

std::vector<std::string> auditLayout(const Node* root) {
    std::vector<std::string> faults;
    std::vector<Seen> texts;
    for (const Seen& seen : survey(root)) {
        const auto* widget = dynamic_cast<const Widget*>(seen.node.get());
        // Nodes without text are of interest only when they can be tapped.
        if (seen.text.empty() && !(widget && widget->takesTouches() && widget->hasTapHandler())) continue;
        auditEdges(seen, faults);
        // Edges are checked for nodes off the screen too, overlaps only for texts on it.
        if (seen.text.empty() || !isOnScreen(*seen.node)) continue;
        // Only earlier texts are in the list, so each pair is compared once, and only siblings
        // count.
        for (const Seen& other : texts) {
            if (other.node->parent() == seen.node->parent() && overlap(*other.node, *seen.node)) {
                faults.push_back(describe(seen) + " overlaps " + describe(other));
            }
        }
        texts.push_back(seen);
    }
    return faults;
}

}  // namespace pilot
