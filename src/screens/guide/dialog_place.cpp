#include "screens/guide/dialog_place.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "framework/game/state.h"
#include "framework/views/screen_cover.h"
#include "platform/engine.h"
#include "platform/nodes/digit_text.h"
#include "platform/nodes/scene.h"
#include "platform/nodes/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "platform/widgets/panel.h"

namespace gm::GuideDialogPlace {
namespace {

constexpr double MARGIN = 8;
/// The girl's head juts this far out of the top of her box, and her portrait a little out of its left side.
constexpr double HEAD_ROOM = 44;
constexpr double PORTRAIT_LEFT = 7;
/// A screen's title plate, centred at the top, takes this much of it.
constexpr double TITLE_ROOM = 64;
/// Where the box at its full size would cover too much.
constexpr double SMALL = 0.75;
/// Cut to its words, the box may be smaller still, its words as large as a screen's smallest captions.
constexpr double SMALLEST = 0.6;

constexpr double TEXT_WEIGHT = 2;
/// The figures that the player reads (a price, a count, a counter) weigh as much as what he taps.
constexpr double NUMBER_WEIGHT = CONTROL_WEIGHT;
constexpr double FIGURE_WEIGHT = 3;
constexpr double PICTURE_WEIGHT = 1;
/// A picture this small is an icon, such as a price's crystal: it is read as a word is, and lost when a part of it is
/// hidden.
constexpr double ICON_SIDE = 48;
/// The places tried lie this far apart along and across the screen.
constexpr double PLACE_STEP = 40;
constexpr double HEAVY_WEIGHT = 100;
constexpr double KEPT_WEIGHT = 30;
constexpr double FIGURE_ROOM = 24;
/// A text this large is a banner that speaks to the whole screen, such as "自动战斗中···".
constexpr double BANNER_FONT = 32;
/// A control is smaller than this share of the screen.
constexpr double CONTROL_SHARE = 12;

struct Thing {
    pf::Rect box;
    double weight;
    /// A text, a control or a figure is lost when a part of it is hidden; a picture only as much as is hidden.
    bool whole;
    /// A framed panel, such as a card of a screen, is also broken whole where the box lies across its edge.
    bool framed = false;
};

/// Backgrounds and whole-screen touch catchers are not things that the box could hide.
bool isSmall(const pf::Rect& box) {
    const pf::Size screen = pf::DESIGN_SIZE;
    return box.width > 0 && box.height > 0 && box.width * box.height < screen.width * screen.height / 4;
}

/// A window over part of the screen, such as a stage's challenge popup: the box would break its frame wherever it lay
/// over it, and so it counts whole, as a picture no larger than an icon does.
bool isPopupWindow(const pf::Node& node) {
    const auto* panel = dynamic_cast<const pf::Panel*>(&node);
    if (!panel || panel->pictureSize().isEmpty() || !panel->takesTouches()) return false;
    const pf::Size screen = pf::DESIGN_SIZE;
    const pf::Rect box = node.worldBox();
    return !isSmall(box) && box.width < screen.width * 3 / 4 && box.height < screen.height * 3 / 4;
}

/// A panel with neither a picture nor a colour only holds its children.
bool showsNothing(const pf::Image& image) {
    const auto* panel = dynamic_cast<const pf::Panel*>(&image);
    return panel && panel->pictureSize().isEmpty() && panel->backgroundColor().a == 0;
}

bool overlaps(const pf::Rect& one, const pf::Rect& other) {
    const pf::Rect common = one.intersection(other);
    return common.width > 0 && common.height > 0;
}

bool showsANumber(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// What the node shows, if the box could hide it. A figure on a panel, such as a star that twinkles on the battle's,
/// stays where it is drawn.
std::optional<Thing> thingOf(const pf::Node& node, bool onAPanel, bool byLetters) {
    if (const auto* figure = dynamic_cast<const pf::Skeleton*>(&node)) {
        // It moves within more than its present pose: it breathes, strikes and staggers.
        const pf::Rect pose = figure->worldTransform().apply(figure->poseBox());
        const double room = onAPanel ? 0 : FIGURE_ROOM;
        return Thing{
            {pose.x - room, pose.y - room, pose.width + 2 * room, pose.height + 2 * room}, FIGURE_WEIGHT, true};
    }
    if (const auto* label = dynamic_cast<const pf::Label*>(&node)) {
        const pf::Rect box = byLetters ? lettersOf(*label) : node.worldBox();
        if (label->fontSize() >= BANNER_FONT) return Thing{box, HEAVY_WEIGHT, true};
        return Thing{box, showsANumber(label->text()) ? NUMBER_WEIGHT : TEXT_WEIGHT, true};
    }
    if (dynamic_cast<const pf::DigitText*>(&node)) return Thing{node.worldBox(), NUMBER_WEIGHT, true};
    if (dynamic_cast<const pf::Text*>(&node)) return Thing{node.worldBox(), TEXT_WEIGHT, true};
    // A list or a panel that takes touches to scroll is no control to hide; what it holds is surveyed.
    if (const auto* widget = dynamic_cast<const pf::Widget*>(&node); widget && widget->takesTouches()) {
        const pf::Size screen = pf::DESIGN_SIZE;
        if (node.worldBox().width * node.worldBox().height < screen.width * screen.height / CONTROL_SHARE) {
            return Thing{node.worldBox(), CONTROL_WEIGHT, true};
        }
    }
    // A gauge, such as the fury bar under the skills, is read as a count is, from end to end.
    if (dynamic_cast<const pf::LoadingBar*>(&node)) return Thing{node.worldBox(), NUMBER_WEIGHT, true};
    if (const auto* image = dynamic_cast<const pf::Image*>(&node); image && !showsNothing(*image)) {
        const pf::Rect box = node.worldBox();
        if (box.width <= ICON_SIDE && box.height <= ICON_SIDE) return Thing{box, TEXT_WEIGHT, true};
        const auto* panel = dynamic_cast<const pf::Panel*>(&node);
        return Thing{box, PICTURE_WEIGHT, false, panel && !panel->pictureSize().isEmpty()};
    }
    return std::nullopt;
}

/// How the things under a node weigh: the lesson's most; what the screen keeps in view less, but whole, even a strip
/// of it being lost when a corner is hidden.
struct Floor {
    double weight = 0;
    bool whole = false;
};

Floor floorOf(const pf::Node& node, const Keep& keep, Floor above) {
    if (std::ranges::find(keep.lessonFigures, &node) != keep.lessonFigures.end()) return {HEAVY_WEIGHT, above.whole};
    if (std::ranges::find(keep.kept, &node) != keep.kept.end()) return {std::max(above.weight, KEPT_WEIGHT), true};
    return above;
}

void survey(const pf::Node& node, const Keep& keep, Floor least, std::vector<Thing>& things) {
    if (!node.isVisible() || std::ranges::find(keep.skip, &node) != keep.skip.end()) return;
    // The scene is surveyed in the order it is drawn: a screen that fills it hides all that came before, such as the
    // town under the chapter map.
    if (fw::coversTheScreen(node)) things.clear();
    least = floorOf(node, keep, least);
    // What is fading in, such as a button that a screen shows once its cards have landed, is about to be seen.
    const bool clear = node.opacity() == 0 && node.actionCount() == 0;
    if (clear && node.cascadesOpacity()) return;
    // A rich text is one text, however many pieces it is drawn in.
    const auto* widget = dynamic_cast<const pf::Widget*>(&node);
    if (widget && widget->speaksForChildren()) {
        if (!clear && isSmall(node.worldBox())) {
            things.push_back({node.worldBox(), std::max(least.weight, TEXT_WEIGHT), true});
        }
        return;
    }
    if (!clear && isPopupWindow(node))
        things.push_back({node.worldBox(), std::max(least.weight, PICTURE_WEIGHT), true});
    auto thing = clear ? std::nullopt : thingOf(node, least.whole, keep.byLetters);
    if (thing && keep.target && thing->box.intersection(*keep.target) == *keep.target) thing.reset();
    if (thing && keep.figuresByShare && dynamic_cast<const pf::Skeleton*>(&node)) thing->whole = false;
    if (thing && isSmall(thing->box)) {
        thing->weight = std::max(thing->weight, least.weight);
        thing->whole = thing->whole || least.whole;
        things.push_back(*thing);
    }
    for (const auto& child : node.children()) survey(*child, keep, least, things);
}

std::vector<Thing> thingsOnScreen(const Keep& keep) {
    std::vector<Thing> things;
    const auto& scene = pf::Engine::current().runningScene();
    if (!scene) return things;
    // Gains float up and away, and keep clear of the box themselves.
    Keep passing = keep;
    if (const auto& floats = fw::currentState().getLayer(fw::Layer::Float)) passing.skip.push_back(floats.get());
    survey(*scene, passing, {}, things);
    return things;
}

/// How much of a thing lies under the area, from 0 to 1: a box that only grazes a figure hides little of it.
double shareUnder(const pf::Rect& thing, const pf::Rect& area) {
    const pf::Rect common = thing.intersection(area);
    if (common.width <= 0 || common.height <= 0) return 0;
    return common.width * common.height / (thing.width * thing.height);
}

/// Whether the area lies across the box's edge: over a part of it, neither within it nor over all of it.
bool crossesEdge(const pf::Rect& box, const pf::Rect& area) {
    const pf::Rect common = box.intersection(area);
    return common.width > 0 && common.height > 0 && common != area && common != box;
}

double weightUnder(const pf::Rect& area, const std::vector<Thing>& things, const Keep& keep) {
    double covered = 0;
    for (const Thing& thing : things) {
        const double share = shareUnder(thing.box, area);
        covered += thing.weight * (thing.whole && share > 0 ? 1 : share);
        if (thing.framed && crossesEdge(thing.box, area)) covered += thing.weight;
    }
    if (!keep.heavy.isEmpty() && overlaps(keep.heavy, area)) covered += HEAVY_WEIGHT;
    return covered;
}

bool fits(const pf::Rect& area, const Keep& keep) {
    const pf::Rect screen({}, pf::DESIGN_SIZE);
    if (area.x < 0 || area.y < 0 || area.right() > screen.right() || area.top() > screen.top()) return false;
    return std::ranges::none_of(keep.clear, [&](const pf::Rect& box) { return overlaps(box, area); });
}

/// From `low` to `high`, both included, a step apart at most.
std::vector<double> evenlyFrom(double low, double high) {
    if (high <= low) return {low};
    const int steps = static_cast<int>(std::ceil((high - low) / PLACE_STEP));
    std::vector<double> values;
    for (int step = 0; step <= steps; ++step) values.push_back(std::lerp(low, high, static_cast<double>(step) / steps));
    return values;
}

/// The place moved as little as takes its area off `thing` on one side, within a step of the places.
std::vector<Place> nudgesOff(const Place& place, const pf::Rect& area, const pf::Rect& thing) {
    constexpr double GAP = 2;
    const pf::Vec2 moves[] = {{0, thing.top() + GAP - area.y},
                              {0, thing.y - GAP - area.top()},
                              {thing.right() + GAP - area.x, 0},
                              {thing.x - GAP - area.right(), 0}};
    std::vector<Place> nudged;
    for (const pf::Vec2 move : moves) {
        if (move.length() <= PLACE_STEP) nudged.push_back({place.at + move, place.scale, place.width});
    }
    return nudged;
}

/// The place moved as little as brings its area within `frame`, where it is small enough to lie there, within two
/// steps of the places.
std::optional<Place> nudgeInto(const Place& place, const pf::Rect& area, const pf::Rect& frame) {
    constexpr double GAP = 2;
    if (area.width + 2 * GAP > frame.width || area.height + 2 * GAP > frame.height) return std::nullopt;
    const pf::Vec2 move{std::clamp(area.x, frame.x + GAP, frame.right() - GAP - area.width) - area.x,
                        std::clamp(area.y, frame.y + GAP, frame.top() - GAP - area.height) - area.y};
    if (move.length() > 2 * PLACE_STEP) return std::nullopt;
    return Place{place.at + move, place.scale, place.width};
}

/// The sizes that the box is tried at, in the order of preference: whole, then small, then cut down to its words, at
/// last smaller still.
std::vector<Place> sizesOf(std::optional<double> narrowWidth) {
    std::vector<Place> sizes{{{}, 1}, {{}, SMALL}};
    if (narrowWidth) {
        for (const double scale : {1.0, SMALL, SMALLEST}) sizes.push_back({{}, scale, narrowWidth});
    }
    return sizes;
}

/// From the top of the screen (below the title too) to its bottom, and from its left to its right edge, a step apart:
/// the nearest of the places that hide least wins, so the box leaves its own place no further than it must. Each place
/// is tried at every size; its rank is that size's.
std::vector<std::pair<Place, std::size_t>> placesFor(pf::Size boxSize, const Place& preferred, const Keep& keep,
                                                     std::optional<double> narrowWidth) {
    std::vector<std::pair<Place, std::size_t>> places{{preferred, 0}};
    const pf::Size screen = pf::DESIGN_SIZE;
    const std::vector<Place> sizes = sizesOf(narrowWidth);
    for (std::size_t rank = 0; rank < sizes.size(); ++rank) {
        const double scale = sizes[rank].scale;
        const pf::Size size = pf::Size{sizes[rank].width.value_or(boxSize.width), boxSize.height} * scale;
        const double top = screen.height - size.height / 2 - HEAD_ROOM * scale;
        std::vector<double> rows = evenlyFrom(size.height / 2 + MARGIN, top);
        if (keep.titled) rows.push_back(top - TITLE_ROOM);
        const double left = size.width / 2 + PORTRAIT_LEFT * scale + MARGIN;
        const double right = screen.width - size.width / 2 - MARGIN;
        const std::vector<double> columns = keep.keepsColumn ? std::vector{preferred.at.x} : evenlyFrom(left, right);
        for (const double x : columns) {
            for (const double y : rows) places.push_back({{{x, y}, scale, sizes[rank].width}, rank});
        }
    }
    return places;
}

}  // namespace

pf::Rect lettersOf(const pf::Label& label) {
    // A label draws its letters with a text of its own, which is one of its parts.
    for (const auto& part : label.parts()) {
        if (dynamic_cast<const pf::Text*>(part.get())) return part->worldBox();
    }
    return label.worldBox();
}

std::vector<pf::Rect> handWay(pf::Vec2 from, pf::Vec2 to, pf::Size hand) {
    const int steps =
        std::max(1, static_cast<int>(std::ceil(from.distanceTo(to) / (std::min(hand.width, hand.height) / 2))));
    std::vector<pf::Rect> way;
    for (int step = 0; step <= steps; ++step) {
        way.emplace_back(pf::mix(from, to, static_cast<double>(step) / steps) - pf::Vec2(0, hand.height), hand);
    }
    return way;
}

pf::Rect areaOf(pf::Size boxSize, const Place& place) {
    const pf::Size size = pf::Size{place.width.value_or(boxSize.width), boxSize.height} * place.scale;
    const double head = HEAD_ROOM * place.scale;
    const double portrait = PORTRAIT_LEFT * place.scale;
    return {place.at - pf::Vec2(size.width / 2 + portrait, size.height / 2),
            pf::Size{size.width + portrait, size.height + head}};
}

Place choose(pf::Size boxSize, const Place& preferred, const Keep& keep, std::optional<double> narrowWidth) {
    const std::vector<Thing> things = thingsOnScreen(keep);
    std::optional<std::tuple<double, std::size_t, double>> best;
    Place chosen = preferred;
    // Answers what the place hides, or none when it does not fit.
    const auto weigh = [&](const Place& place, std::size_t size) -> std::optional<double> {
        const pf::Rect area = areaOf(boxSize, place);
        if (!fits(area, keep)) return std::nullopt;
        // Quarters of a thing: a sliver more or less does not outweigh the size or the nearness of the place.
        const double covered = std::round(4 * weightUnder(area, things, keep));
        // Its smallest words are as hard to read as a picture hidden whole.
        const double unread = place.scale < SMALL ? 4 * PICTURE_WEIGHT : 0;
        const std::tuple rank{covered + unread, size, place.at.distanceTo(preferred.at)};
        if (!best || rank < *best) {
            best = rank;
            chosen = place;
        }
        return covered;
    };
    for (const auto& [place, size] : placesFor(boxSize, preferred, keep, narrowWidth)) {
        const auto covered = weigh(place, size);
        if (!covered || *covered == 0) continue;
        // A gap between two things may be narrower than the steps of the places: the box also tries to move just off
        // each thing that it would hide.
        const pf::Rect area = areaOf(boxSize, place);
        std::vector<pf::Rect> under;
        for (const Thing& thing : things) {
            if (overlaps(thing.box, area)) under.push_back(thing.box);
            // It may lie within a card's frame rather than across its edge.
            if (!thing.framed || !crossesEdge(thing.box, area)) continue;
            if (const auto inside = nudgeInto(place, area, thing.box)) weigh(*inside, size);
        }
        if (!keep.heavy.isEmpty() && overlaps(keep.heavy, area)) under.push_back(keep.heavy);
        for (const pf::Rect& thing : under) {
            for (const Place& nudged : nudgesOff(place, area, thing)) weigh(nudged, size);
        }
    }
    return chosen;
}

double hiddenUnder(const pf::Rect& area, const Keep& keep) {
    return std::round(4 * weightUnder(area, thingsOnScreen(keep), keep));
}

std::optional<Least> leastHidden(const std::vector<pf::Rect>& areas, const Keep& keep) {
    const std::vector<Thing> things = thingsOnScreen(keep);
    std::optional<Least> chosen;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        if (!fits(areas[index], keep)) continue;
        const double covered = std::round(4 * weightUnder(areas[index], things, keep));
        if (chosen && covered >= chosen->hidden) continue;
        chosen = Least{index, covered};
    }
    return chosen;
}

}  // namespace gm::GuideDialogPlace
