// What a guide step lays over its screen: the pulsing frame, the shade whose hole closes in on the target, the touch
// layer with its hot zones, the pointer, and the girl's box, placed where it hides least of the screen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/views/screen_cover.h"
#include "model/core/prompts.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "screens/guide/guide_view.h"
#include "tables/t_guide_table.h"
#include "ui/dialogs/floating_text.h"

namespace gm {
namespace {

using namespace GuideResourceFactory;

constexpr double HOLE_SECONDS = 0.3;
constexpr pf::Color MASK_COLOR{16, 13, 10};
enum Mode { NO_MASK = 0, DARK_MASK = 1, CLEAR_MASK = 2 };
enum Shape { RECTANGLE = 0, CIRCLE = 1 };

pf::Rect boxAround(pf::Vec2 center, pf::Size size) {
    return {center - pf::Vec2(size.width / 2, size.height / 2), size};
}

/// The town's HUD, over the map where the player walks.
constexpr std::string_view TOWN_VIEW = "MainView";
/// Room between the target and the girl's box.
constexpr double TARGET_ROOM = 8;

constexpr double HOLE_ROOM = 6;
/// The bands beside each rounded end of a round hole.
constexpr int ROUND_BANDS = 32;

/// The box of the hole, from the whole screen to the target, as the tween goes from 0 to 1. A round hole closes in
/// from the circle of a square as wide as the screen, its corners rounded less and less (`holeRadius`), and ends on
/// the target with a little room: a circle as wide as a wide target would lay bare the panels above and below it.
pf::Rect holeAt(int shape, pf::Rect target, double progress) {
    const pf::Size screen = pf::DESIGN_SIZE;
    if (shape == CIRCLE) {
        const pf::Vec2 center = target.center();
        const pf::Size size{std::lerp(screen.width, target.width + 2 * HOLE_ROOM, progress),
                            std::lerp(screen.width, target.height + 2 * HOLE_ROOM, progress)};
        return {center - pf::Vec2(size.width / 2, size.height / 2), size};
    }
    const pf::Rect all{{0, 0}, screen};
    return {pf::mix(all.origin(), target.origin(), progress),
            pf::Size{std::lerp(all.width, target.width, progress), std::lerp(all.height, target.height, progress)}};
}

/// The rounding of the hole's corners: a round hole starts as the circle of its square and ends square on the target.
double holeRadius(int shape, pf::Rect hole, double progress) {
    return shape == CIRCLE ? (1 - progress) * std::min(hole.width, hole.height) / 2 : 0;
}

/// Four panels fill `outer` but for the hole: the shade around the target, or a ring of the highlight frame.
void placeAround(pf::Node& pieces, pf::Rect hole, pf::Rect outer) {
    const double below = std::max(0.0, hole.y - outer.y);
    const double above = std::max(0.0, outer.top() - hole.top());
    const double left = std::max(0.0, hole.x - outer.x);
    const double right = std::max(0.0, outer.right() - hole.right());
    const pf::Rect parts[] = {{outer.origin(), pf::Size{outer.width, below}},
                              {{outer.x, hole.top()}, pf::Size{outer.width, above}},
                              {{outer.x, hole.y}, pf::Size{left, hole.height}},
                              {{hole.right(), hole.y}, pf::Size{right, hole.height}}};
    for (size_t index = 0; index < std::size(parts); ++index) {
        auto& piece = *pieces.children().at(index);
        piece.setPosition(parts[index].origin());
        piece.setSize(parts[index].size());
    }
}

/// How far the point lies from the box: 0 within it.
double gapTo(const pf::Rect& box, pf::Vec2 point) {
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.top()});
    return std::hypot(dx, dy);
}

/// The kinds that point the same picture from another side: a hand may come from any side, an arrow too. A bubble
/// keeps its side, for its words are written to be read there.
std::vector<std::string_view> kindsLike(std::string_view kind) {
    static constexpr std::string_view HANDS[] = {"handRight", "handLeft",    "handUp",
                                                 "handDown",  "H_handRight", "H_handLeft"};
    static constexpr std::string_view ARROWS[] = {"arrowTop", "arrowBottom", "arrowLeft", "arrowRight"};
    std::vector<std::string_view> kinds{kind};
    for (const auto& group : {std::span<const std::string_view>(HANDS), std::span<const std::string_view>(ARROWS)}) {
        if (std::ranges::find(group, kind) == group.end()) continue;
        for (const std::string_view other : group) {
            if (other != kind) kinds.push_back(other);
        }
    }
    return kinds;
}

/// Room between a hand's finger at rest and its target: our hand's finger lies back from the corner pinned on the
/// target's side, and a hand so pinned would point at the space before the target, such as above a card.
constexpr double FINGER_ROOM = 8;

bool stopsShort(const pf::Image& pointer, pf::Vec2 shift, const pf::Rect& targetBox) {
    if (pointer.picture() != getPicPath("handRight")) return false;
    return gapTo(targetBox, fingerOf(pointer) + shift) > FINGER_ROOM;
}

/// A pointer of a kind, moved along the side of the target at which it stands.
struct Pointing {
    std::string_view kind;
    pf::Vec2 shift;
};

/// The step's own kind, unless where it points from it hides a figure, a text or a control that another side of the
/// target leaves in view: then the side that hides least, by the weights of the girl's box. Where the middle of every
/// side hides something, the pointer may also stand further along a side, still pointing at the target: above a skill
/// button a fighter may stand over the button's middle but not over its corner. A hand's finger comes to rest on the
/// target, never short of it. A pointer that stands nearer another of the screen's controls than its target, such as
/// a chest on the chapter map's path, or the summon's twelve-draw across the gap beside the single draw, would be
/// taken to point there: it stands so only where every way does.
Pointing pointingFor(const tables::Guide& row, const pf::Node& target, const pf::Rect& targetBox,
                     const std::vector<pf::Rect>& others, const GuideDialogPlace::Keep& keep) {
    const std::vector<std::string_view> kinds = kindsLike(row.cfg_guide_arrow_type);
    if (kinds.size() == 1) return {kinds.front(), {}};
    const pf::Size size = getGuideSize(target);
    std::vector<Pointing> ways;
    for (const std::string_view kind : kinds) ways.push_back({kind, {}});
    for (const std::string_view kind : kinds) {
        const auto pinned = createGuideRes(kind, target, row.cfg_guide_target_original_point);
        const pf::Vec2 finger = pinned ? fingerOf(*pinned) - pinned->position() : pf::Vec2();
        for (const pf::Vec2 shift : pointerShifts(kind, size, finger)) ways.push_back({kind, shift});
    }
    std::vector<Pointing> drawn;
    std::vector<pf::Rect> reaches;
    for (const Pointing& way : ways) {
        const auto pointer = createGuideRes(way.kind, target, row.cfg_guide_target_original_point);
        if (!pointer) continue;
        const pf::Rect reach = pointerReach(*pointer, way.kind, size);
        const pf::Vec2 middle = reach.center() + way.shift;
        if (stopsShort(*pointer, way.shift, targetBox)) continue;
        // What lies on the target, such as a stage's name plate on its button, is the same thing to the player.
        const bool misleads = std::ranges::any_of(others, [&](const pf::Rect& other) {
            return !other.intersects(targetBox) && gapTo(other, middle) < gapTo(targetBox, middle);
        });
        if (misleads) continue;
        drawn.push_back(way);
        reaches.emplace_back(reach.origin() + way.shift, reach.size());
    }
    const auto least = GuideDialogPlace::leastHidden(reaches, keep);
    return least ? drawn.at(least->index) : Pointing{kinds.front(), {}};
}

/// The panels that shade the screen but for a hole whose corners are rounded by `radius`: above and below it, beside
/// its straight middle, and beside each band of its rounded ends, as far in as the arc at the band's middle.
std::vector<pf::Rect> shadeAround(pf::Rect hole, double radius) {
    const pf::Size screen = pf::DESIGN_SIZE;
    std::vector<pf::Rect> parts{{{0, 0}, pf::Size{screen.width, std::max(0.0, hole.y)}},
                                {{0, hole.top()}, pf::Size{screen.width, std::max(0.0, screen.height - hole.top())}}};
    const auto beside = [&](double y, double height, double inset) {
        const double left = hole.x + inset, right = hole.right() - inset;
        parts.push_back({{0, y}, pf::Size{std::max(0.0, left), height}});
        parts.push_back({{right, y}, pf::Size{std::max(0.0, screen.width - right), height}});
    };
    beside(hole.y + radius, hole.height - 2 * radius, 0);
    const double band = radius / ROUND_BANDS;
    for (int index = 0; index < ROUND_BANDS; ++index) {
        const double fromMiddle = (index + 0.5) * band;
        const double inset = radius - std::sqrt(radius * radius - fromMiddle * fromMiddle);
        beside(hole.top() - radius + index * band, band, inset);
        beside(hole.y + radius - (index + 1) * band, band, inset);
    }
    return parts;
}

void placeShade(pf::Node& shade, pf::Rect hole, double radius) {
    const std::vector<pf::Rect> parts = shadeAround(hole, radius);
    for (size_t index = 0; index < parts.size(); ++index) {
        auto& piece = *shade.children().at(index);
        piece.setPosition(parts[index].origin());
        piece.setSize(parts[index].size());
    }
}

/// Panels of one colour, four for `placeAround` and more for `placeShade`.
std::shared_ptr<pf::Node> makePieces(pf::Color color, int count = 4) {
    const auto pieces = pf::make<pf::Node>();
    for (int piece = 0; piece < count; ++piece) {
        const auto part = pieces->add<pf::Panel>();
        part->setAnchor(pf::anchor::BottomLeft);
        part->setBackgroundColor(color);
    }
    return pieces;
}

}  // namespace

void GuideView::showViews() {
    const tables::Guide& row = *_cfgCurrGuideData;
    showChildView();
    if (row.cfg_guide_frame == 1) addFrame();
    if (row.cfg_mode == NO_MASK) {
        for (const auto& target : _guideTargetList) addHotZone(target, false);
        if (_closeBtn) addHotZone(_closeBtn, true);
        addPointerAndDialog();
        return;
    }
    addMask();
    addTouchLayer();
}

/// Two pulsing rings around the target, which itself stays clear.
void GuideView::addFrame() {
    const pf::Rect box = getClickRect();
    for (const auto& [grow, color] : {std::pair{16.0, pf::Color(255, 246, 172)}, {7.0, pf::Color(255, 255, 0)}}) {
        const auto ring = makePieces(color.withAlpha(255));
        ring->setName("guide_frame");
        placeAround(*ring, box,
                    {box.origin() - pf::Vec2(grow / 2, grow / 2), pf::Size{box.width + grow, box.height + grow}});
        ring->setOpacity(40);
        ring->runAction(pf::repeatForever(pf::sequence(pf::fadeTo(1, 40), pf::fadeTo(0.5, 0))));
        _layer->addChild(ring);
    }
}

void GuideView::addMask() {
    const tables::Guide& row = *_cfgCurrGuideData;
    const pf::Rect target = getClickRect();
    const int shape = row.cfg_stencil_shape;
    const auto closeIn = [shape, target](pf::Node& shade, double t) {
        const pf::Rect hole = holeAt(shape, target, t);
        placeShade(shade, hole, holeRadius(shape, hole, t));
    };
    const auto shade = makePieces(MASK_COLOR.withAlpha(row.cfg_mode == DARK_MASK ? 180 : 0),
                                  static_cast<int>(shadeAround(target, 0).size()));
    shade->setName("guide_mask");
    _layer->addChild(shade, -1);
    closeIn(*shade, 0);
    shade->runAction(
        pf::sequence(pf::animate(HOLE_SECONDS, [shade = shade.get(), closeIn](double t) { closeIn(*shade, t); }),
                     pf::call(makeHandle(&GuideView::addPointerAndDialog))));
}

void GuideView::addTouchLayer() {
    const tables::Guide& row = *_cfgCurrGuideData;
    const auto touches = pf::make<pf::TouchLayer>();
    touches->setOnTap([] { prompts().toast("请按照指引进行"); });
    _touchLayer = touches;
    layerParent()->addChild(_touchLayer);
    if (row.cfg_transmit_mouse_event == 1) {
        // Only a touch that begins over the main target goes through, to whichever target lies there.
        for (const auto& target : _guideTargetList) addHotZone(target, false, getClickRect());
    } else {
        addHotZone(_guideTarget, false);
    }
}

/// A touch that ends on the target does what the target does, and then the guide goes on. A widget does not lend out
/// its handler, so a zone over the target takes the touch in its place and runs the target's own action.
void GuideView::addHotZone(const pf::WidgetPtr& target, bool isClose, std::optional<pf::Rect> within) {
    if (!target) return;
    const auto center = getWorldPos(*target, _cfgCurrGuideData->cfg_guide_target_original_point);
    if (!center) return;
    pf::Rect box = boxAround(*center, getGuideSize(*target));
    if (within) box = box.intersection(*within);
    if (box.isEmpty()) return;
    const pf::NodePtr& parent = _touchLayer ? _touchLayer : _layer;
    const auto zone = parent->add<pf::Widget>();
    zone->setName(isClose ? "guide_close" : "guide_target");
    zone->setSize(box.size());
    zone->setPosition(parent->toLocal(box.center()));
    zone->setTouchEnabled(true);
    std::weak_ptr<pf::Widget> weak = target;
    zone->setOnTap(makeHandle([this, weak, isClose] {
        const auto pressed = weak.lock();
        if (!pressed) return;
        isClose ? closeGuidedView() : completeStep(pressed);
    }));
}

// The place that the guide's rule gives, unless the box would hide part of the screen there: then the place that hides
// least, never over the target, its circle, its pointer or the screen's close button.
void GuideView::placeDialog(pf::Node& box, pf::Vec2 targetCenter, const pf::Rect& pointer) {
    _girl->setWidth(std::nullopt);  // whole, to begin with
    setDialogPos(pf::DESIGN_SIZE, targetCenter, box);
    const GuideDialogPlace::Keep keep = dialogKeep(pointer);
    const auto place = GuideDialogPlace::choose(box.size(), {box.position(), 1}, keep, _girl->narrowWidth());
    _girl->setWidth(place.width);
    box.setPosition(place.at);
    box.setScale(place.scale);
    const pf::Rect area = GuideDialogPlace::areaOf(box.size(), place);
    _dialogPlaced = DialogPlaced{targetCenter, pointer, area, GuideDialogPlace::hiddenUnder(area, keep)};
}

GuideDialogPlace::Keep GuideView::dialogKeep(const pf::Rect& pointer) const {
    const std::string& viewName = _cfgCurrGuideData->cfg_view_name;
    const pf::Rect target = getClickRect();
    GuideDialogPlace::Keep keep{
        .clear = {{target.x - TARGET_ROOM, target.y - TARGET_ROOM, target.width + 2 * TARGET_ROOM,
                   target.height + 2 * TARGET_ROOM}},
        .skip = {_layer.get(), _touchLayer.get()},
        // Over the town the walking player counts more than anything the HUD shows; the town has no title.
        .heavy = viewName == TOWN_VIEW ? townPlayerBox() : pf::Rect(),
        .lessonFigures = lessonFigures(),
        // Around the lesson the town's HUD, or the battle's panels with the chat strip and 逃跑, stay readable.
        .kept = lessonHud(),
        .titled = viewName != TOWN_VIEW};
    if (!pointer.isEmpty()) keep.clear.push_back(pointer);
    // The guide answers the screen's close button too: it stays in reach.
    if (_closeBtn) keep.clear.push_back(_closeBtn->worldBox());
    return keep;
}

namespace {

void collectFigures(const pf::Node& node, std::vector<const pf::Node*>& figures) {
    if (!node.isShown()) return;
    if (dynamic_cast<const pf::Skeleton*>(&node)) figures.push_back(&node);
    for (const auto& child : node.children()) collectFigures(*child, figures);
}

}  // namespace

// The town's lessons lead to the townsmen and what they offer; a battle's are about those who fight; another screen's
// about the figures that it shows, such as the hero whom the hero screens raise.
std::vector<const pf::Node*> GuideView::lessonFigures() const {
    if (_cfgCurrGuideData->cfg_view_name == TOWN_VIEW) return townsmen();
    std::vector<const pf::Node*> figures = fighterFigures();
    const fw::View* screen = guidedView();
    if (figures.empty() && screen && screen->getLayer()) collectFigures(*screen->getLayer(), figures);
    return figures;
}

// A screen may show a control a moment after the step, such as the cards' 自动翻牌 once they have all landed, where the
// box stands: the box then moves once more, by the same rule, rather than hide it.
void GuideView::placeDialogAgainIfCovered() {
    // While it pops in, it grows to the place that it was given.
    if (!_girl || !_dialogPlaced || _girl->bg()->actionCount() > 0) return;
    const DialogPlaced placed = *_dialogPlaced;
    const double hidden = GuideDialogPlace::hiddenUnder(placed.area, dialogKeep(placed.reach));
    if (hidden < placed.hidden + 4 * GuideDialogPlace::CONTROL_WEIGHT) return;
    placeDialog(*_girl->bg(), placed.targetCenter, placed.reach);
}

namespace {

bool isWithin(const pf::Node& node, const pf::Node& outer) {
    for (const pf::Node* at = &node; at; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}

/// The shown controls that take a tap, but for the target, what lies in it and what holds it.
void otherControls(const pf::Node& node, const pf::Node& target, const std::vector<const pf::Node*>& skip,
                   std::vector<pf::Rect>& boxes) {
    if (!node.isShown() || std::ranges::find(skip, &node) != skip.end()) return;
    // Drawn in this order: what a screen that fills it covers is out of sight, and takes no tap either.
    if (fw::coversTheScreen(node)) boxes.clear();
    const auto* widget = dynamic_cast<const pf::Widget*>(&node);
    const pf::Rect box = node.worldBox();
    const pf::Size screen = pf::DESIGN_SIZE;
    if (widget && widget->takesTouches() && widget->hasTapHandler() && !isWithin(node, target) &&
        !isWithin(target, node) && box.width * box.height < screen.width * screen.height / 4) {
        boxes.push_back(box);
    }
    for (const auto& child : node.children()) otherControls(*child, target, skip, boxes);
}

/// A caption is a word or two; a longer text is a line to read, such as a task entry's 已完成，点击领取奖励.
constexpr std::size_t CAPTION_LETTERS = 4;

std::size_t lettersIn(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// What a target shows of itself that a hand would hide, such as a hero card's level and power or a task entry's line
/// of words, but for a caption, which a hand may press.
void countsWithin(const pf::Node& node, std::vector<pf::Rect>& counts) {
    if (!node.isShown()) return;
    const auto* button = dynamic_cast<const pf::Button*>(&node);
    for (const auto& child : node.children()) {
        const auto* label = dynamic_cast<const pf::Label*>(child.get());
        if (button && label && label->text() == button->title()) continue;
        const bool read = label && (std::ranges::any_of(label->text(), [](char c) { return c >= '0' && c <= '9'; }) ||
                                    lettersIn(label->text()) > CAPTION_LETTERS);
        if (read && label->isShown()) counts.push_back(label->worldBox());
        countsWithin(*child, counts);
    }
}

}  // namespace

// The controls of the screen that the player sees beside the target.
std::vector<pf::Rect> GuideView::controlsBeside() const {
    std::vector<pf::Rect> boxes;
    if (const auto& scene = pf::Engine::current().runningScene()) {
        otherControls(*scene, *_guideTarget, {_layer.get(), _touchLayer.get(), _guideTarget.get()}, boxes);
    }
    return boxes;
}

// The pointer passes over its own target, but for the counts that it shows, and stays on the screen; the screen's close
// button stays in reach.
GuideDialogPlace::Keep GuideView::pointerKeep() const {
    GuideDialogPlace::Keep keep{.skip = {_layer.get(), _touchLayer.get(), _guideTarget.get()},
                                .lessonFigures = lessonFigures(),
                                .byLetters = true,
                                .target = getClickRect(),
                                .figuresByShare = _cfgCurrGuideData->cfg_view_name == TOWN_VIEW};
    countsWithin(*_guideTarget, keep.clear);
    // What stands beside the target in the same item, such as a stage's name under its button, tells what it is.
    if (_guideTarget->parent()) keep.lessonFigures.push_back(_guideTarget->parent());
    if (_closeBtn && _closeBtn != _guideTarget) keep.clear.push_back(_closeBtn->worldBox());
    // A control may bob or pulse: a pointer over the middle half of one would look as if it pointed there.
    for (const pf::Rect& box : controlsBeside()) {
        keep.clear.emplace_back(box.center() - pf::Vec2(box.width / 4, box.height / 4), box.size() * 0.5);
    }
    return keep;
}

namespace {

/// Gains that float meanwhile leave the pointer to be seen: an empty node over all that it covers as it moves stays in
/// view, as the girl's box does.
void keepPointerInView(pf::Node& layer, const pf::Rect& reach) {
    const auto room = layer.add<pf::Node>();
    room->setName("guide_pointer_room");
    room->setAnchor({0, 0});
    room->setSize(reach.size());
    room->setPosition(layer.toLocal(reach.origin()));
    room->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
}

}  // namespace

void GuideView::addPointerAndDialog() {
    if (!_layer || !_guideTarget || !_guideTarget->parent()) return;
    const tables::Guide& row = *_cfgCurrGuideData;
    const pf::Vec2 center = *targetCenter();
    if (row.cfg_has_circle == 1) createGuideCircle(*_layer, _layer->toLocal(center), 1);
    const auto [kind, shift] = pointingFor(row, *_guideTarget, getClickRect(), controlsBeside(), pointerKeep());
    const auto pointer = createGuideRes(kind, *_guideTarget, row.cfg_guide_target_original_point);
    if (pointer) {
        pointer->setName("guide_pointer");
        pointer->setPosition(_layer->toLocal(pointer->position() + shift));
        _layer->addChild(pointer, 2);
        keepPointerInView(*_layer, pointerReach(*pointer, kind, getGuideSize(*_guideTarget)));
        if (picTypeOf(kind) == GUIDE_PIC_TYPE::POP && !row.cfg_guide_pic_desc.empty()) {
            const auto words = pointer->add<pf::Label>(row.cfg_guide_pic_desc, 20);
            words->setColor(pf::colors::White);
            words->setPosition(pointer->width() / 2, (pointer->height() + 25) / 2);
            words->setFlippedY(row.cfg_guide_arrow_type == "popTop");
        }
    }
    if (row.cfg_dialog_desc.empty()) return;
    _girl = std::make_unique<GirlView>(nullptr, row.cfg_dialog_desc);
    (_touchLayer ? _touchLayer : _layer)->addChild(_girl->bg(), 3);
    const pf::Rect reach = pointer ? pointerReach(*pointer, kind, getGuideSize(*_guideTarget)) : pf::Rect();
    placeDialog(*_girl->bg(), center, reach);
    GuideTweenScale::pop(_girl->bg());
}

std::optional<pf::Rect> GuideView::shownTarget() const {
    if (!_layer || !_guideTarget) return std::nullopt;
    return getClickRect();
}

pf::Rect GuideView::getClickRect() const {
    return boxAround(targetCenter().value_or(pf::Vec2()), getGuideSize(*_guideTarget));
}

}  // namespace gm
