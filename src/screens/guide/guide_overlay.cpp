// What a guide step lays over its screen: the pulsing frame, the shade whose hole closes in on the target, the touch
// layer with its hot zones, the pointer, and the girl's box, placed where it hides least of the screen.
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/core/prompts.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "screens/guide/guide_view.h"
#include "tables/t_guide_table.h"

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

/// The hole, from the whole screen to the target, as the tween goes from 0 to 1. The shade is made of rectangles, so
/// a round hole closes in from a square and ends on the target with a little room: a square as wide as a wide target
/// would lay bare the panels above and below it.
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

void placeShade(pf::Node& shade, pf::Rect hole) {
    placeAround(shade, hole, {{0, 0}, pf::DESIGN_SIZE});
}

/// Four panels of one colour, placed by `placeAround`.
std::shared_ptr<pf::Node> makePieces(pf::Color color) {
    const auto pieces = pf::make<pf::Node>();
    for (int piece = 0; piece < 4; ++piece) {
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
    const auto shade = makePieces(MASK_COLOR.withAlpha(row.cfg_mode == DARK_MASK ? 180 : 0));
    shade->setName("guide_mask");
    _layer->addChild(shade, -1);

    const pf::Rect target = getClickRect();
    const int shape = row.cfg_stencil_shape;
    placeShade(*shade, holeAt(shape, target, 0));
    shade->runAction(pf::sequence(
        pf::animate(HOLE_SECONDS,
                    [shade = shade.get(), shape, target](double t) { placeShade(*shade, holeAt(shape, target, t)); }),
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
    setDialogPos(pf::DESIGN_SIZE, targetCenter, box);
    const std::string& viewName = _cfgCurrGuideData->cfg_view_name;
    const pf::Rect target = getClickRect();
    GuideDialogPlace::Keep keep{
        .clear = {{target.x - TARGET_ROOM, target.y - TARGET_ROOM, target.width + 2 * TARGET_ROOM,
                   target.height + 2 * TARGET_ROOM}},
        .skip = {_layer.get(), _touchLayer.get()},
        // Over the town the walking player counts more than anything the HUD shows; the town has no title.
        .heavy = viewName == TOWN_VIEW ? townPlayerBox() : pf::Rect(),
        // The town's lessons lead to the townsmen and what they offer; a battle's are about those who fight.
        .lessonFigures = viewName == TOWN_VIEW ? townsmen() : fighterFigures(),
        .titled = viewName != TOWN_VIEW};
    if (!pointer.isEmpty()) keep.clear.push_back(pointer);
    // The guide answers the screen's close button too: it stays in reach.
    if (_closeBtn) keep.clear.push_back(_closeBtn->worldBox());
    const auto place = GuideDialogPlace::choose(box.size(), {box.position(), box.scale()}, keep);
    box.setPosition(place.at);
    box.setScale(place.scale);
}

void GuideView::addPointerAndDialog() {
    if (!_layer || !_guideTarget || !_guideTarget->parent()) return;
    const tables::Guide& row = *_cfgCurrGuideData;
    const pf::Vec2 center = *targetCenter();
    if (row.cfg_has_circle == 1) createGuideCircle(*_layer, _layer->toLocal(center), 1);
    const auto pointer = createGuideRes(row.cfg_guide_arrow_type, *_guideTarget, row.cfg_guide_target_original_point);
    if (pointer) {
        pointer->setName("guide_pointer");
        pointer->setPosition(_layer->toLocal(pointer->position()));
        _layer->addChild(pointer, 2);
        if (picTypeOf(row.cfg_guide_arrow_type) == GUIDE_PIC_TYPE::POP && !row.cfg_guide_pic_desc.empty()) {
            const auto words = pointer->add<pf::Label>(row.cfg_guide_pic_desc, 20);
            words->setColor(pf::colors::White);
            words->setPosition(pointer->width() / 2, (pointer->height() + 25) / 2);
            words->setFlippedY(row.cfg_guide_arrow_type == "popTop");
        }
    }
    if (row.cfg_dialog_desc.empty()) return;
    _girl = std::make_unique<GirlView>(nullptr, row.cfg_dialog_desc);
    (_touchLayer ? _touchLayer : _layer)->addChild(_girl->bg(), 3);
    const pf::Rect reach =
        pointer ? pointerReach(*pointer, row.cfg_guide_arrow_type, getGuideSize(*_guideTarget)) : pf::Rect();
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
