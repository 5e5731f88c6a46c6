#include "ui/dialogs/floating_text.h"

#include <algorithm>
#include <cmath>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/markup.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Common::FloatingText {
namespace {

constexpr double POP_TIME = 0.18;
constexpr double SETTLE_TIME = 0.06;
constexpr double HOLD_TIME = 0.5;
constexpr double RISE_TIME = 0.68;
constexpr double RISE = 68;
constexpr double START_SCALE = 0.6;
constexpr double POP_SCALE = 1.1;
constexpr double RICH_FONT_SIZE = 22;
/// Floats that show together, such as a sale's result and the gold it brought, or gains that follow each other, take
/// lanes this far apart.
constexpr double LANE = 48;
constexpr int LANES = 5;
/// Columns on either side of the middle, an equal share of the width apart.
constexpr int COLUMNS = 3;
constexpr char FLOAT_NAME[] = "floating_text";

struct Place {
    pf::NodePtr parent;
    pf::Vec2 position;
};

bool overlaps(const pf::Rect& one, const pf::Rect& other) {
    const pf::Rect common = one.intersection(other);
    return common.width > 0 && common.height > 0;
}

/// How far a float reaches to the left and to the right of the point where it stands.
struct Reach {
    double left;
    double right;

    static Reach centred(double width) { return {-width / 2, width / 2}; }
    Reach scaled(double scale) const { return {left * scale, right * scale}; }
    double width() const { return right - left; }
};

/// The lane of a float of that reach standing at `at`, from where it pops to where its rise ends.
pf::Rect wayOf(pf::Vec2 at, Reach reach) {
    return {at.x + reach.left, at.y - LANE / 2, reach.width(), LANE + RISE};
}

/// A node and what it holds, at its own scale, from its anchor: a gain's notice holds its words right of its box.
Reach reachOf(const pf::Node& node) {
    pf::Rect box({}, node.size());
    for (const auto& child : node.children()) box = box.united(child->boundingBox());
    const double anchor = node.anchor().x * node.width();
    return {(box.x - anchor) * node.scaleX(), (box.right() - anchor) * node.scaleX()};
}

/// The ways of the floats still showing, in the parent's coordinates, from where they stand to half their rise: they
/// fade as they rise, and past that they no longer read.
std::vector<pf::Rect> floatWays(const pf::Node& parent) {
    std::vector<pf::Rect> ways;
    for (const auto& child : parent.children()) {
        if (child->name() != FLOAT_NAME) continue;
        const Reach reach = reachOf(*child);
        ways.emplace_back(child->position() + pf::Vec2(reach.left, -LANE / 2),
                          pf::Size{reach.width(), LANE + RISE / 2});
    }
    return ways;
}

/// Where what the screen keeps in view may lie: everywhere, or, under a modal view, which dims or covers what lies
/// beneath it (the town's HUD and figures among them), that view and those opened above it. The guide's pointer holds
/// the screen without covering it.
std::vector<const pf::Node*> uncoveredRoots() {
    std::vector<const pf::Node*> roots;
    for (const auto& view : fw::openViews()) {
        if (!view->getLayer()) continue;
        roots.push_back(view->getLayer().get());
        if (view->isModal() && view->name() != fw::GUIDE_VIEW_NAME) return roots;
    }
    const auto& scene = pf::Engine::current().runningScene();
    return scene ? std::vector<const pf::Node*>{scene.get()} : std::vector<const pf::Node*>{};
}

bool meetsAny(const pf::Rect& box, const std::vector<pf::Rect>& others) {
    return std::ranges::any_of(others, [&](const pf::Rect& other) { return overlaps(box, other); });
}

/// The lane `lane` of a column: the start, then one below, one above, two below and so on.
pf::Vec2 laneAt(pf::Vec2 column, int lane) {
    return column + pf::Vec2(0, (lane % 2 == 1 ? -1 : 1) * LANE * ((lane + 1) / 2));
}

/// The start, or the nearest lane below or above it where the float stands within the parent, clear of the ways of
/// those still showing (they are gone before it rises), and whose whole way leaves what the screen keeps in view (the
/// guide's box, a ceremony's title) clear. Where what is kept in view takes every free lane of the middle, the lanes of
/// columns beside it, nearest first. With no such lane, the nearest of the middle that leaves only the latter clear: a
/// float that fades beside another reads better than one over the guide's words. With none of those either, the start.
pf::Vec2 freeLane(const pf::Node& parent, pf::Vec2 start, Reach reach) {
    const std::vector<pf::Rect> floats = floatWays(parent);
    const std::vector<pf::Rect> kept = keptInView(parent);
    const auto fitsAt = [&](pf::Vec2 at, bool besideFloats) {
        const pf::Rect way = wayOf(at, reach);
        const pf::Rect stand{way.origin(), pf::Size{reach.width(), LANE}};
        // It may rise out of sight as it fades; beside the middle it stays within the sides.
        if (stand.y < 0 || stand.top() > parent.height()) return false;
        if (at.x != start.x && (stand.x < 0 || stand.right() > parent.width())) return false;
        return (!besideFloats || !meetsAny(stand, floats)) && !meetsAny(way, kept);
    };
    for (int column = 0; column <= 2 * COLUMNS; ++column) {
        const double shift = (column % 2 == 1 ? -1 : 1) * parent.width() / (2 * COLUMNS + 2) * ((column + 1) / 2);
        for (int lane = 0; lane <= 2 * LANES; ++lane) {
            const pf::Vec2 at = laneAt(start + pf::Vec2(shift, 0), lane);
            if (fitsAt(at, true)) return at;
        }
    }
    for (int lane = 0; lane <= 2 * LANES; ++lane) {
        if (fitsAt(laneAt(start, lane), false)) return laneAt(start, lane);
    }
    return start;
}

/// Where a float of that reach at its own scale goes; its lane holds it as it grows past that scale on popping up.
Place placeOf(const Options& options, Reach reach) {
    const pf::NodePtr parent = options.parent ? options.parent : popupParent(fw::Layer::Float);
    if (options.startPosition) return {parent, *options.startPosition};
    const pf::Vec2 start(parent->width() * 0.5, parent->height() * 0.68);
    return {parent, freeLane(*parent, start, reach.scaled(POP_SCALE))};
}

pf::Action riseAndGo() {
    return pf::sequence(pf::spawn(pf::moveBy(RISE_TIME, {0, RISE}), pf::fadeOut(RISE_TIME)), pf::removeSelf());
}

void popUp(const pf::NodePtr& node, const Place& place, int order) {
    const auto easeOut = [](const pf::Action& action) { return pf::ease(pf::Ease::Out, action, 2.5); };
    node->setScale(START_SCALE);
    node->setOpacity(128);
    node->setPosition(place.position);
    node->setName(FLOAT_NAME);
    node->runAction(pf::sequence(pf::spawn(easeOut(pf::scaleTo(POP_TIME, POP_SCALE)), easeOut(pf::fadeIn(POP_TIME))),
                                 easeOut(pf::scaleTo(SETTLE_TIME, 1)), pf::delay(HOLD_TIME), riseAndGo()));
    place.parent->addChild(node, order);
}

/// As wide as `width` and a share of the picture's own width.
pf::NodePtr addPlate(const Place& place, double width, double share, int order) {
    auto plate = UiFactory::createImage("huihediban.png", {.x = place.position.x, .y = place.position.y});
    if (plate->width() > 0) plate->setScaleX(width / plate->width() + share);
    plate->setName(FLOAT_NAME);
    plate->runAction(pf::sequence(pf::delay(POP_TIME + SETTLE_TIME + HOLD_TIME), riseAndGo()));
    place.parent->addChild(plate, order);
    return plate;
}

}  // namespace

std::vector<pf::Rect> keptInView(const pf::Node& parent) {
    std::vector<pf::Rect> kept;
    const auto visit = [&](const auto& self, const pf::Node& node) -> void {
        if (!node.isVisible()) return;
        if (node.tag() == KEEP_CLEAR_TAG) {
            const pf::Rect box = node.worldBox();
            const pf::Vec2 from = parent.toLocal(box.origin());
            const pf::Vec2 to = parent.toLocal(box.origin() + pf::Vec2(box.width, box.height));
            kept.emplace_back(from, pf::Size{to.x - from.x, to.y - from.y});
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    for (const pf::Node* root : uncoveredRoots()) visit(visit, *root);
    return kept;
}

void runText(std::string_view text, const Options& options) {
    if (text.empty()) return;
    // Texts arrive with their parameters filled in, and a "<" in a name must not be taken for a tag.
    const auto label = UiFactory::createUiText(unescapeMarkup(text));
    UIStyle::apply(*label, options.styleID);
    const Place place = placeOf(options, Reach::centred(label->width()));
    addPlate(place, label->width() * START_SCALE * 3 / 2, 0.2, options.order);
    popUp(label, place, options.order);
}

void runTextWithColor(std::string_view text, const Options& options) {
    if (text.empty()) return;
    const pf::Size words = RichTextField::getWordSize(text, RICH_FONT_SIZE);
    const auto plate = addPlate(placeOf(options, Reach::centred(words.width)), words.width, 0.12, options.order);
    const auto field = plate->add<RichTextField>();
    field->setText(text, RichTextField::DEF_WIDTH, RICH_FONT_SIZE);
    field->setScaleX(1 / plate->scaleX());
    // Centred by the width its lines take, which tags counted as letters in the plate's measure would overstate.
    field->setPosition((plate->width() - field->usedWidth() * field->scaleX()) / 2,
                       plate->height() / 2 + words.height / 2 + 6);
}

void runNode(const pf::NodePtr& node, const Options& options) {
    const pf::NodePtr parent = options.parent ? options.parent : fw::currentState().getLayer(fw::Layer::Float);
    popUp(node, placeOf({parent, options.startPosition}, reachOf(*node)), 0);
}

void runNodeWithSubNodes(const pf::NodePtr& parentNode, const std::vector<pf::NodePtr>& subNodes,
                         const Options& options) {
    for (const pf::NodePtr& node : subNodes) {
        if (node) node->runAction(pf::sequence(pf::delay(RISE_TIME), pf::fadeOut(RISE_TIME)));
    }
    popUp(parentNode, placeOf(options, reachOf(*parentNode)), 0);
}

}  // namespace gm::Common::FloatingText
