#include "ui/dialogs/float_places.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "framework/game/state.h"
#include "framework/view.h"
#include "framework/views/screen_cover.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/digit_text.h"
#include "platform/nodes/scene.h"
#include "platform/nodes/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/dialogs/floating_text.h"

namespace gm::Common::FloatPlaces {
namespace {

/// Places lie this far apart up and down, and twice as far across.
constexpr double STEP = 24;

/// In a popup, what only makes it look: a row's backing, a card's scene.
constexpr int PICTURE_WEIGHT = 2;
/// What shows through a popup's dim weighs this share of that.
constexpr int DIMMED_SHARE = 4;

/// The views down to the topmost modal or full-screen one, newest first, and those down to the next such window beneath
/// it: what a player sees through the dim of the first. The guide's pointer holds the screen without covering it.
struct Roots {
    std::vector<const pf::Node*> shown;
    std::vector<const pf::Node*> beneath;
    bool window = false;
    /// No such window lies beneath the topmost: the whole scene shows through.
    bool sceneBeneath = true;
};

/// A popup over a panel that takes the touches meant for what lies under it over the whole screen, at the root of the
/// view's layout: a dim, such as the experience retrieval's, or a clear one, such as a player's card's.
bool holdsTheScreen(const pf::Node& layer) {
    constexpr int DEPTH = 3;
    const auto search = [](const auto& self, const pf::Node& node, int depth) -> bool {
        const auto* panel = dynamic_cast<const pf::Panel*>(&node);
        if (panel && node.isVisible() && panel->takesTouches()) {
            const pf::Rect box = node.worldBox();
            if (box.contains({0, 0}) && box.contains({pf::DESIGN_SIZE.width, pf::DESIGN_SIZE.height})) return true;
        }
        if (depth == 0) return false;
        return std::ranges::any_of(node.children(), [&](const auto& child) { return self(self, *child, depth - 1); });
    };
    return search(search, layer, DEPTH);
}

Roots uncoveredRoots() {
    Roots roots;
    for (const auto& view : fw::openViews()) {
        // A view hidden under a full-screen one, such as a task's reward tip under the level-up dialog, shows nothing
        // and hides nothing.
        if (!view->getLayer() || !view->getLayer()->isVisible()) continue;
        (roots.window ? roots.beneath : roots.shown).push_back(view->getLayer().get());
        // A full-screen window such as the handbook hides the town's HUD without swallowing touches.
        const bool window = view->isModal() || view->isFullScreen() || holdsTheScreen(*view->getLayer());
        if (!window || view->name() == fw::GUIDE_VIEW_NAME) continue;
        if (roots.window) {
            roots.sceneBeneath = false;
            break;
        }
        roots.window = true;
    }
    return roots;
}

bool contains(const pf::Rect& outer, const pf::Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

pf::Rect inParent(const pf::Node& parent, const pf::Rect& box) {
    const pf::Vec2 from = parent.toLocal(box.origin());
    const pf::Vec2 to = parent.toLocal(box.origin() + pf::Vec2(box.width, box.height));
    return {from, pf::Size{to.x - from.x, to.y - from.y}};
}

/// A page on its backdrop, or a panel of an opaque colour over the whole screen, such as a summon's result: what was
/// drawn before cannot be seen.
bool hidesAllBefore(const pf::Node& node) {
    if (fw::coversTheScreen(node)) return true;
    const auto* panel = dynamic_cast<const pf::Panel*>(&node);
    if (!panel || panel->backgroundColor().a < 255 || node.opacity() < 255) return false;
    const pf::Rect box = node.worldBox();
    return box.contains({0, 0}) && box.contains({pf::DESIGN_SIZE.width, pf::DESIGN_SIZE.height});
}

/// The tagged nodes under `node`, and the figures (the town's residents, a battle's fighters), which weigh as what a
/// popup's dim lets be seen, in the order they are drawn: a view that fills the screen hides all drawn before it.
void tagged(const pf::Node& node, std::vector<Seen>& seen) {
    if (!node.isVisible()) return;
    if (hidesAllBefore(node)) seen.clear();
    if (node.tag() == FloatingText::KEEP_CLEAR_TAG) seen.push_back({node.worldBox(), KEPT_WEIGHT});
    if (const auto* figure = dynamic_cast<const pf::Skeleton*>(&node)) {
        seen.push_back({figure->worldTransform().apply(figure->poseBox()), WORDS_WEIGHT / DIMMED_SHARE});
    }
    for (const auto& child : node.children()) tagged(*child, seen);
}

/// The tagged nodes drawn after the window's layer that no view holds, such as the guide's box, which lies on the
/// game layer over the screen it points at. `past` turns true once the window is passed.
void taggedOver(const pf::Node& node, const pf::Node& window, const std::vector<const pf::Node*>& skip, bool& past,
                std::vector<Seen>& seen) {
    if (&node == &window) past = true;
    if (&node == &window || !node.isVisible() || std::ranges::find(skip, &node) != skip.end()) return;
    if (past && node.tag() == FloatingText::KEEP_CLEAR_TAG) seen.push_back({node.worldBox(), KEPT_WEIGHT});
    for (const auto& child : node.children()) taggedOver(*child, window, skip, past, seen);
}

/// Backgrounds, frames that hold a whole window and whole-screen dims are where a float may stand.
bool isSmall(const pf::Rect& box) {
    const pf::Size screen = pf::DESIGN_SIZE;
    return box.width > 0 && box.height > 0 && box.width * box.height < screen.width * screen.height / 4;
}

/// A control is smaller than this.
constexpr double CONTROL_AREA = pf::DESIGN_SIZE.width * pf::DESIGN_SIZE.height / 12;
/// A picture this small is an icon, such as a price's crystal, read as a word is.
constexpr double ICON_SIDE = 48;

/// The node's box, with those of all it holds: a rich text may take no room of its own and draw its pieces around it.
pf::Rect drawnBox(const pf::Node& node) {
    pf::Rect box = node.worldBox();
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const pf::Rect inner = drawnBox(*child);
        if (inner.width <= 0 || inner.height <= 0) continue;
        box = box.width > 0 && box.height > 0 ? box.united(inner) : inner;
    }
    return box;
}

/// Where the node draws something, and how much it weighs: words, a figure, an icon or a control, or a picture.
std::optional<Seen> shownBy(const pf::Node& node) {
    if (const auto* figure = dynamic_cast<const pf::Skeleton*>(&node)) {
        return Seen{figure->worldTransform().apply(figure->poseBox()), WORDS_WEIGHT};
    }
    if (dynamic_cast<const pf::Label*>(&node) || dynamic_cast<const pf::Text*>(&node) ||
        dynamic_cast<const pf::DigitText*>(&node)) {
        return Seen{drawnBox(node), WORDS_WEIGHT};
    }
    const auto* widget = dynamic_cast<const pf::Widget*>(&node);
    if (!widget) return std::nullopt;
    if (widget->speaksForChildren()) return Seen{drawnBox(node), WORDS_WEIGHT};
    // A list or a panel that takes touches to scroll is no control; what it holds is surveyed. A button that waits for
    // an answer, such as a proposal's 拒绝, takes no touch for that while and is still the one the player taps next.
    const pf::Rect box = node.worldBox();
    const bool control = widget->takesTouches() || dynamic_cast<const pf::Button*>(&node);
    if (control && box.width * box.height < CONTROL_AREA) return Seen{box, WORDS_WEIGHT};
    const auto* panel = dynamic_cast<const pf::Panel*>(&node);
    if (panel && panel->pictureSize().isEmpty() && panel->backgroundColor().a == 0) return std::nullopt;
    if (!dynamic_cast<const pf::Image*>(&node)) return std::nullopt;
    return Seen{box, box.width <= ICON_SIDE && box.height <= ICON_SIDE ? WORDS_WEIGHT : PICTURE_WEIGHT};
}

/// How far in from its edge a window's frame, or a well's, is drawn.
constexpr double FRAME_BAND = 16;
/// A float across an edge reads worse than over a picture, and better than over words or a button.
constexpr int EDGE_WEIGHT = WORDS_WEIGHT / 2;

/// The edges of a picture too big to stand clear of, such as a popup's frame or a list's well: a float stands within
/// it or beside it rather than across its edge. Edges at the screen's border are none.
std::vector<pf::Rect> edgesOf(const pf::Rect& box) {
    const pf::Size screen = pf::DESIGN_SIZE;
    std::vector<pf::Rect> edges;
    if (box.x >= FRAME_BAND) edges.push_back({box.x, box.y, FRAME_BAND, box.height});
    if (box.right() <= screen.width - FRAME_BAND)
        edges.push_back({box.right() - FRAME_BAND, box.y, FRAME_BAND, box.height});
    if (box.y >= FRAME_BAND) edges.push_back({box.x, box.y, box.width, FRAME_BAND});
    if (box.top() <= screen.height - FRAME_BAND)
        edges.push_back({box.x, box.top() - FRAME_BAND, box.width, FRAME_BAND});
    return edges;
}

/// An image or panel that draws a picture or a colour, not a bare holder.
bool drawsAPicture(const pf::Node& node) {
    const auto* image = dynamic_cast<const pf::Image*>(&node);
    const auto* panel = dynamic_cast<const pf::Panel*>(&node);
    return image && (!image->pictureSize().isEmpty() || (panel && panel->backgroundColor().a > 0));
}

/// A panel, such as a window's frame or a well, of a picture or a colour of full alpha, at full opacity: a bare
/// picture may be a glow or a ray that lets through what lies under it.
bool isOpaque(const pf::Node& node) {
    const auto* panel = dynamic_cast<const pf::Panel*>(&node);
    return panel && node.opacity() == 255 && (!panel->pictureSize().isEmpty() || panel->backgroundColor().a == 255);
}

/// What the views show, cut to what the lists that hold it let be seen, in the order they are drawn: a view that fills
/// the screen hides all drawn before it. Floats and the nodes of `skip` are passed over.
struct Survey {
    std::vector<const pf::Node*> skip;
    std::vector<Seen> seen;
    /// Something it met hides all drawn before it.
    bool covers = false;
    /// The frames and wells it met, which hide what lies wholly under them.
    std::vector<pf::Rect> frames;

    /// Its edges weigh, and an opaque one hides what lies wholly under it.
    void addFrame(const pf::Node& node, const pf::Rect& box, const pf::Rect& clip) {
        if (isOpaque(node)) frames.push_back(box);
        for (const pf::Rect& edge : edgesOf(box)) {
            const pf::Rect cut = edge.intersection(clip);
            if (cut.width > 0 && cut.height > 0) seen.push_back({cut, EDGE_WEIGHT});
        }
    }

    void shown(const pf::Node& node, pf::Rect clip) {
        if (!node.isVisible() || node.name() == FloatingText::FLOAT_NAME) return;
        if (std::ranges::find(skip, &node) != skip.end()) return;
        if (hidesAllBefore(node)) {
            seen.clear();
            covers = true;
        }
        // What is fading in, such as a button that shows once the cards have landed, is about to be seen.
        if (node.opacity() == 0 && node.actionCount() == 0 && node.cascadesOpacity()) return;
        if (node.tag() == FloatingText::KEEP_CLEAR_TAG) seen.push_back({node.worldBox(), KEPT_WEIGHT});
        if (auto thing = shownBy(node)) {
            const pf::Rect cut = thing->box.intersection(clip);
            if (isSmall(thing->box) && cut.width > 0 && cut.height > 0) seen.push_back({cut, thing->weight});
            if (!isSmall(thing->box) && drawsAPicture(node)) addFrame(node, thing->box, clip);
            // A rich text is one text, however many pieces it is drawn in.
            const auto* widget = dynamic_cast<const pf::Widget*>(&node);
            if (widget && widget->speaksForChildren()) return;
        }
        if (node.clipsChildren()) clip = clip.intersection(node.worldBox());
        for (const auto& child : node.children()) shown(*child, clip);
    }
};

/// What is seen, in the parent's coordinates, its weight divided by `share`.
void addInParent(const pf::Node& parent, const std::vector<Seen>& seen, int share, std::vector<Seen>& into) {
    for (const Seen& thing : seen) into.push_back({inParent(parent, thing.box), std::max(1, thing.weight / share)});
}

}  // namespace

std::vector<Seen> keptInView(const pf::Node& parent) {
    std::vector<Seen> kept;
    const auto& scene = pf::Engine::current().runningScene();
    const Roots roots = uncoveredRoots();
    if (!roots.window) {
        std::vector<Seen> seen;
        if (scene) tagged(*scene, seen);
        addInParent(parent, seen, 1, kept);
        return kept;
    }
    const pf::Rect screen({}, pf::DESIGN_SIZE);
    Survey popup;
    for (const pf::Node* root : std::views::reverse(roots.shown)) popup.shown(*root, screen);
    addInParent(parent, popup.seen, 1, kept);
    // Over every window: what shows among the floats and stays in view, such as the power tip's room.
    std::vector<Seen> amongFloats;
    const auto& floats = fw::currentState().getLayer(fw::Layer::Float);
    if (floats) tagged(*floats, amongFloats);
    addInParent(parent, amongFloats, 1, kept);
    if (!scene) return kept;
    std::vector<const pf::Node*> surveyed = roots.shown;
    if (floats) surveyed.push_back(floats.get());
    std::vector<Seen> over;
    bool past = false;
    taggedOver(*scene, *roots.shown.back(), surveyed, past, over);
    addInParent(parent, over, 1, kept);
    if (popup.covers) return kept;
    Survey beneath{.skip = surveyed};
    if (roots.sceneBeneath) {
        beneath.shown(*scene, screen);
    } else {
        for (const pf::Node* root : std::views::reverse(roots.beneath)) beneath.shown(*root, screen);
    }
    // What a window's frame covers whole, such as the player standing behind a list of tasks, cannot be seen.
    std::erase_if(beneath.seen, [&](const Seen& thing) {
        return std::ranges::any_of(popup.frames, [&](const pf::Rect& frame) { return contains(frame, thing.box); });
    });
    addInParent(parent, beneath.seen, DIMMED_SHARE, kept);
    return kept;
}

int weightUnder(const pf::Rect& box, const std::vector<Seen>& seen) {
    int weight = 0;
    for (const Seen& thing : seen) {
        const pf::Rect common = box.intersection(thing.box);
        if (common.width > 0 && common.height > 0) weight += thing.weight;
    }
    return weight;
}

std::optional<pf::Vec2> leastHiding(const pf::Node& parent, pf::Vec2 start, const Hiding& hides) {
    // Steps from the start: 0, -1, 1, -2, 2 and so on, far enough to reach every side of the parent.
    const auto steps = [](double before, double after, double step) {
        std::vector<double> shifts{0};
        const int count = static_cast<int>(std::ceil(std::max(before, after) / step));
        for (int k = 1; k <= count; ++k) {
            if (k * step <= before + step) shifts.push_back(-k * step);
            if (k * step <= after + step) shifts.push_back(k * step);
        }
        return shifts;
    };
    std::vector<pf::Vec2> places;
    for (const double across : steps(start.x, parent.width() - start.x, 2 * STEP)) {
        for (const double up : steps(start.y, parent.height() - start.y, STEP)) places.emplace_back(across, up);
    }
    std::ranges::stable_sort(places, {}, [](pf::Vec2 shift) { return shift.x * shift.x + shift.y * shift.y; });
    std::optional<pf::Vec2> best;
    int least = 0;
    for (const pf::Vec2 shift : places) {
        const std::optional<int> hidden = hides(start + shift);
        if (!hidden || (best && *hidden >= least)) continue;
        best = start + shift;
        least = *hidden;
        if (least == 0) break;
    }
    return best;
}

bool meetsAny(const pf::Rect& box, const std::vector<pf::Rect>& others) {
    return std::ranges::any_of(others, [&](const pf::Rect& other) {
        const pf::Rect common = box.intersection(other);
        return common.width > 0 && common.height > 0;
    });
}

void keepRoom(const pf::Node& node, pf::Vec2 position, double scale, double seconds) {
    if (node.tag() != FloatingText::KEEP_CLEAR_TAG || !node.parent()) return;
    const auto room = node.parent()->add<pf::Node>();
    room->setSize(node.size());
    room->setAnchor(node.anchor());
    room->setPosition(position);
    room->setScale(scale);
    room->setTag(FloatingText::KEEP_CLEAR_TAG);
    room->runAction(pf::sequence(pf::delay(seconds), pf::removeSelf()));
}

}  // namespace gm::Common::FloatPlaces
