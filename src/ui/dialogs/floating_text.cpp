#include "ui/dialogs/floating_text.h"

#include <algorithm>
#include <cmath>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/markup.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "ui/dialogs/float_places.h"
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
/// What a float takes up and down as it stands: floats that show together, such as a sale's result and the gold it
/// brought, or gains that follow each other, stand at least this far apart.
constexpr double LANE = 48;

/// How often a float placed in a lane looks whether something it should leave clear has come over its way since, and
/// how long it takes to glide off.
constexpr double LOOK_EVERY = 0.2;
constexpr double GLIDE_TIME = 0.15;
/// Past this age a float has risen and faded too far to be worth moving.
constexpr double LAST_LOOK = 1.1;

/// How far a float reaches to the left and to the right of the point where it stands.
struct Reach {
    double left;
    double right;

    static Reach centred(double width) { return {-width / 2, width / 2}; }
    Reach scaled(double scale) const { return {left * scale, right * scale}; }
    double width() const { return right - left; }
};

/// The lane of a float of that reach standing at `at`, from where it pops to where the rise still ahead of it ends.
pf::Rect wayOf(pf::Vec2 at, Reach reach, double rise = RISE) {
    return {at.x + reach.left, at.y - LANE / 2, reach.width(), LANE + rise};
}

struct Place {
    pf::NodePtr parent;
    pf::Vec2 position;
    /// For a float placed in a lane: its reach, and what its way hides of what the screen keeps in view.
    std::optional<Reach> reach{};
    int hidden = 0;
};

/// A node and what it holds, at its own scale, from its anchor: a gain's notice holds its words right of its box.
Reach reachOf(const pf::Node& node) {
    pf::Rect box({}, node.size());
    for (const auto& child : node.children()) box = box.united(child->boundingBox());
    const double anchor = node.anchor().x * node.width();
    return {(box.x - anchor) * node.scaleX(), (box.right() - anchor) * node.scaleX()};
}

/// The ways of the floats still showing, in the parent's coordinates, from where they stand to half their rise: they
/// fade as they rise, and past that they no longer read.
std::vector<pf::Rect> floatWays(const pf::Node& parent, const std::vector<const pf::Node*>& passing) {
    std::vector<pf::Rect> ways;
    for (const auto& child : parent.children()) {
        if (child->name() != FLOAT_NAME || std::ranges::find(passing, child.get()) != passing.end()) continue;
        const Reach reach = reachOf(*child);
        ways.emplace_back(child->position() + pf::Vec2(reach.left, -LANE / 2),
                          pf::Size{reach.width(), LANE + RISE / 2});
    }
    return ways;
}

/// The nearest place to the start where the float stands within the parent, of those whose whole way hides least of
/// what the screen keeps in view (the guide's box, a ceremony's title, and under a popup its rows' words, prices and
/// buttons) and whose stand least of the ways of the other floats still showing (they are gone before it rises).
Place freeLane(const pf::NodePtr& parent, pf::Vec2 start, Reach reach, const std::vector<const pf::Node*>& passing,
               double rise = RISE) {
    const std::vector<pf::Rect> floats = floatWays(*parent, passing);
    const std::vector<FloatPlaces::Seen> kept = FloatPlaces::keptInView(*parent);
    const auto hiding = [&](pf::Vec2 at) -> std::optional<int> {
        const pf::Rect way = wayOf(at, reach, rise);
        const pf::Rect stand{way.origin(), pf::Size{reach.width(), LANE}};
        // It rises within the screen while it still reads, to half its rise: one that rose into the top edge at once
        // was cut in half. Past that it may fade out of sight.
        if (stand.y < 0 || wayOf(at, reach, rise / 2).top() > parent->height()) return std::nullopt;
        // Off the middle it stays within the sides.
        if (at.x != start.x && (stand.x < 0 || stand.right() > parent->width())) return std::nullopt;
        const int beside = FloatPlaces::meetsAny(stand, floats) ? FloatPlaces::FLOAT_WEIGHT : 0;
        return beside + FloatPlaces::weightUnder(way, kept);
    };
    const pf::Vec2 at = FloatPlaces::leastHiding(*parent, start, hiding).value_or(start);
    return {parent, at, reach, FloatPlaces::weightUnder(wayOf(at, reach, rise), kept)};
}

/// Where a float of that reach at its own scale goes; its lane holds it as it grows past that scale on popping up.
Place placeOf(const Options& options, Reach reach) {
    const pf::NodePtr parent = options.parent ? options.parent : popupParent(fw::Layer::Float);
    if (options.startPosition) return {parent, *options.startPosition};
    const pf::Vec2 start = options.near.value_or(pf::Vec2(parent->width() * 0.5, parent->height() * 0.68));
    return freeLane(parent, start, reach.scaled(POP_SCALE), {});
}

/// While a float glides, an empty node of its reach holds the place it glides to, so that another that looks in the
/// same tick, as those that started together do, takes another place.
void holdPlace(pf::Node& parent, pf::Vec2 at, Reach reach) {
    if (reach.width() <= 0) return;
    const auto room = parent.add<pf::Node>();
    room->setName(FLOAT_NAME);
    room->setSize({reach.width(), 0});
    room->setAnchor({-reach.left / reach.width(), 0.5});
    room->setPosition(at);
    room->runAction(pf::sequence(pf::delay(GLIDE_TIME), pf::removeSelf()));
}

/// A float in a lane keeps its way as clear as where it was placed: when something it should leave clear shows over it
/// later, such as the guide's box that opens a moment after a reward's gains or a card dealt under one, it glides, with
/// what goes with it (a toast's plate), to the nearest place that hides less. Departure for legibility: the toasts
/// keep the place where they start.
class Watch {
public:
    Watch(Reach reach, int hidden, std::vector<std::weak_ptr<pf::Node>> companions)
        : _reach(reach), _hidden(hidden), _companions(std::move(companions)) {}

    void look(pf::Node& node) {
        _age += LOOK_EVERY;
        const pf::NodePtr parent = node.parent() ? node.parent()->shared_from_this() : nullptr;
        if (!parent || _age > LAST_LOOK) return;
        const double risen = std::clamp((_age - POP_TIME - SETTLE_TIME - HOLD_TIME) / RISE_TIME, 0.0, 1.0);
        const double rise = RISE * (1 - risen);
        const int now =
            FloatPlaces::weightUnder(wayOf(node.position(), _reach, rise), FloatPlaces::keptInView(*parent));
        // Figures that walk or fight under it, and pictures, do not move it: words, controls and what the screen keeps
        // in view do.
        if (now < _hidden + FloatPlaces::WORDS_WEIGHT) {
            _hidden = std::min(_hidden, now);
            return;
        }
        std::vector<const pf::Node*> passing{&node};
        for (const auto& companion : _companions) {
            if (const auto held = companion.lock()) passing.push_back(held.get());
        }
        const Place better = freeLane(parent, node.position(), _reach, passing, rise);
        if (better.hidden >= now) return;
        const pf::Vec2 shift = better.position - node.position();
        node.runAction(pf::moveBy(GLIDE_TIME, shift));
        holdPlace(*parent, better.position, _reach);
        for (const auto& companion : _companions) {
            if (const auto held = companion.lock()) held->runAction(pf::moveBy(GLIDE_TIME, shift));
        }
        _hidden = better.hidden;
    }

private:
    Reach _reach;
    int _hidden;
    std::vector<std::weak_ptr<pf::Node>> _companions;
    double _age = 0;
};

void watchOver(const pf::NodePtr& node, const Place& place, std::vector<std::weak_ptr<pf::Node>> companions = {}) {
    if (!place.reach) return;
    const auto watch = std::make_shared<Watch>(*place.reach, place.hidden, std::move(companions));
    node->runAction(pf::repeatForever(
        pf::sequence(pf::delay(LOOK_EVERY), pf::callWithNode([watch](pf::Node& floating) { watch->look(floating); }))));
}

pf::Action riseAndGo() {
    return pf::sequence(pf::spawn(pf::moveBy(RISE_TIME, {0, RISE}), pf::fadeOut(RISE_TIME)), pf::removeSelf());
}

void popUp(const pf::NodePtr& node, const Place& place, int order,
           std::vector<std::weak_ptr<pf::Node>> companions = {}) {
    const auto easeOut = [](const pf::Action& action) { return pf::ease(pf::Ease::Out, action, 2.5); };
    node->setScale(START_SCALE);
    node->setOpacity(128);
    node->setPosition(place.position);
    node->setName(FLOAT_NAME);
    node->runAction(pf::sequence(pf::spawn(easeOut(pf::scaleTo(POP_TIME, POP_SCALE)), easeOut(pf::fadeIn(POP_TIME))),
                                 easeOut(pf::scaleTo(SETTLE_TIME, 1)), pf::delay(HOLD_TIME), riseAndGo()));
    watchOver(node, place, std::move(companions));
    place.parent->addChild(node, order);
}

/// A toast's plate, as wide as `width` and a share of the picture's own width; it stands where its words do.
pf::NodePtr makePlate(double width, double share) {
    auto plate = UiFactory::createImage("huihediban.png", {});
    if (plate->width() > 0) plate->setScaleX(width / plate->width() + share);
    plate->setName(FLOAT_NAME);
    return plate;
}

/// The words' reach as they stand, or the plate's where it reaches further: a plate wider than its words lay over the
/// edge of a popup's button beside the place chosen for the words.
Reach toastReach(double wordsWidth, const pf::Node& plate) {
    return Reach::centred(std::max(wordsWidth, plate.width() * plate.scaleX() / POP_SCALE));
}

void addPlate(const pf::NodePtr& plate, const Place& place, int order) {
    plate->setPosition(place.position);
    plate->runAction(pf::sequence(pf::delay(POP_TIME + SETTLE_TIME + HOLD_TIME), riseAndGo()));
    place.parent->addChild(plate, order);
}

}  // namespace

std::vector<pf::Rect> readingWays(const pf::Node& parent) {
    return floatWays(parent, {});
}

void runText(std::string_view text, const Options& options) {
    if (text.empty()) return;
    // Texts arrive with their parameters filled in, and a "<" in a name must not be taken for a tag.
    const auto label = UiFactory::createUiText(unescapeMarkup(text));
    UIStyle::apply(*label, options.styleID);
    const auto plate = makePlate(label->width() * START_SCALE * 3 / 2, 0.2);
    const Place place = placeOf(options, toastReach(label->width(), *plate));
    addPlate(plate, place, options.order);
    popUp(label, place, options.order, {plate});
}

void runTextWithColor(std::string_view text, const Options& options) {
    if (text.empty()) return;
    const pf::Size words = RichTextField::getWordSize(text, RICH_FONT_SIZE);
    const auto plate = makePlate(words.width, 0.12);
    const Place place = placeOf(options, toastReach(words.width, *plate));
    addPlate(plate, place, options.order);
    watchOver(plate, place);
    const auto field = plate->add<RichTextField>();
    field->setText(text, RichTextField::DEF_WIDTH, RICH_FONT_SIZE);
    field->setScaleX(1 / plate->scaleX());
    // Centred by the width its lines take, which tags counted as letters in the plate's measure would overstate.
    field->setPosition((plate->width() - field->usedWidth() * field->scaleX()) / 2,
                       plate->height() / 2 + words.height / 2 + 6);
}

// Departure for legibility: on a screen of cards, every place near the card weighs as a control, and a free lane lay on
// the window's frame, far from the card. The answer keeps one start, as every toast does, but the touched thing's.
void answerTouch(const pf::Node& touched, std::string_view text) {
    const pf::NodePtr parent = popupParent(fw::Layer::Float);
    runText(text, {.parent = parent, .startPosition = parent->toLocal(touched.worldBox().center())});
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
