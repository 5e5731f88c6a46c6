#include "screens/guide/guide_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/rules/fight_config.h"
#include "framework/game/state.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/task/task_command.h"
#include "platform/actions/actions.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "tables/t_guide_table.h"
#include "ui/popup_layers.h"

namespace gm {
namespace {

using namespace GuideResourceFactory;

constexpr char MESSAGE_BOX[] = "MessageBox";
constexpr char ON_LINE_VIEW[] = "GuideOnLineView";
constexpr double WAIT_SECONDS = 3;
constexpr double WATCH_SECONDS = 0.05;
constexpr int WATCH_RUNS = 100;
constexpr double MOVE_THAT_COUNTS = 10;
constexpr double HOLE_SECONDS = 0.3;
constexpr pf::Color MASK_COLOR{16, 13, 10};
enum Mode { NO_MASK = 0, DARK_MASK = 1, CLEAR_MASK = 2 };
enum Shape { RECTANGLE = 0, CIRCLE = 1 };

const tables::Guide* firstRowOf(int guideId) {
    return tables::find(&tables::Guide::cfg_guide_id, guideId);
}

std::vector<int> indexListOf(const tables::Cell& cell) {
    std::vector<int> indices;
    if (!cell.isList()) {
        if (const auto number = cell.toNumber()) indices.push_back(static_cast<int>(*number));
        return indices;
    }
    for (const tables::Cell& item : cell.items()) {
        if (const auto number = item.toNumber()) indices.push_back(static_cast<int>(*number));
    }
    return indices;
}

std::string describe(const tables::Guide& row) {
    return "guide " + std::to_string(row.cfg_guide_id) + " step " + std::to_string(row.cfg_step_id) + " (" +
           row.cfg_view_name + ")";
}

pf::Rect boxAround(pf::Vec2 center, pf::Size size) {
    return {center - pf::Vec2(size.width / 2, size.height / 2), size};
}

constexpr double DIALOG_MARGIN = 8;
/// The town's HUD, over the map where the player walks.
constexpr std::string_view TOWN_VIEW = "MainView";
/// Where the box at its full size would cover too much.
constexpr double SMALL_DIALOG = 0.75;
/// The girl's head juts this far out of the top of her box.
constexpr double PORTRAIT_ROOM = 44;

/// How much of what a screen shows the area would cover: its texts count twice, its pictures smaller than a quarter
/// of the screen once.
int coveredParts(const pf::Node& node, const pf::Rect& area) {
    int covered = 0;
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const pf::Rect box = child->worldBox();
        const bool isText = dynamic_cast<const pf::Label*>(child.get()) != nullptr;
        const bool isSmall = box.width * box.height < pf::DESIGN_SIZE.width * pf::DESIGN_SIZE.height / 4;
        const bool isPicture = dynamic_cast<const pf::Image*>(child.get()) && isSmall;
        if ((isText || isPicture) && box.width > 0 && box.intersects(area)) covered += isText ? 2 : 1;
        covered += coveredParts(*child, area);
    }
    return covered;
}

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

GuideView::GuideView(GuideArgs args) : GuideView(std::string(fw::GUIDE_VIEW_NAME), std::move(args)) {}

GuideView::GuideView(std::string viewName, GuideArgs args)
    : View(std::move(viewName)), _viewInfo(std::move(args)), _taskid(_viewInfo.taskId) {}

GuideView::~GuideView() = default;

void GuideView::removeGuideView() {
    for (const std::string_view name : {fw::GUIDE_VIEW_NAME, std::string_view(ON_LINE_VIEW)}) {
        if (auto* guide = dynamic_cast<GuideView*>(findView(name))) guide->finalizeView();
    }
}

void GuideView::endIfPointingAt(const fw::View& view) {
    auto* guide = dynamic_cast<GuideView*>(findView(fw::GUIDE_VIEW_NAME));
    const std::string* pointedAt = guide ? guide->getCurrGuideViewName() : nullptr;
    if (pointedAt && *pointedAt == view.name()) guide->finalizeView();
}

bool GuideView::isPausable() const {
    return name() == fw::GUIDE_VIEW_NAME;
}

void GuideView::lookAgainIfPointingAt(const fw::View& view) {
    for (const std::string_view name : {fw::GUIDE_VIEW_NAME, std::string_view(ON_LINE_VIEW)}) {
        auto* guide = dynamic_cast<GuideView*>(findView(name));
        const std::string* pointedAt = guide ? guide->getCurrGuideViewName() : nullptr;
        if (!pointedAt || *pointedAt != view.name() || !guide->_layer) continue;
        guide->stopTimers();
        guide->cleanViewInfo();
        guide->runStepScript(guide->_cfgCurrGuideData);
    }
}

void GuideView::initialize() {
    if (isPausable()) {
        guidePauses().setGuideOpen(true);
        bind(guidePauses().guideEnabled, &GuideView::onEnabled, fw::CallNow::No);
    }
    createLayer(Layer::Game);
    _currStepID = 1;
    startNextGuide();
}

void GuideView::finalize() {
    stopTimers();
    cleanViewInfo();
    if (isPausable()) guidePauses().setGuideOpen(false);
}

void GuideView::finalizeView() {
    if (std::exchange(_ended, true) || !getState()) return;
    stopTimers();
    cleanViewInfo();
    closeView();
    TaskCommand::SendScriptEnd(_taskid, true);
}

const std::string* GuideView::getCurrGuideViewName() const {
    return _cfgCurrGuideData ? &_cfgCurrGuideData->cfg_view_name : nullptr;
}

void GuideView::startNextGuide() {
    if (_viewInfo.guideIDList.empty()) return finalizeView();
    _currGuideID = _viewInfo.guideIDList.front();
    _viewInfo.guideIDList.erase(_viewInfo.guideIDList.begin());
    const tables::Guide* row = firstRowOf(_currGuideID);
    if (!row) {
        pf::report("GuideView: guide " + std::to_string(_currGuideID) + " has no steps");
        return finalizeView();
    }
    runStepScript(row);
}

void GuideView::runStepScript(const tables::Guide* row) {
    if (!row) return;
    _cfgCurrGuideData = row;
    _currStepID = row->cfg_step_id;
    row->cfg_delay > 0 ? delayShowGuideView() : showGuideView();
}

void GuideView::delayShowGuideView() {
    stopTimers();
    setModal(true, true);
    const double delay = _cfgCurrGuideData->cfg_delay;
    const int runs = std::max(1, static_cast<int>(std::floor(WAIT_SECONDS / delay)));
    _waitTimer =
        fw::Timer([this, row = _cfgCurrGuideData](const fw::Tick& tick) { checkTarget(tick, row); }, delay, runs);
    _waitTimer.fire();
}

void GuideView::checkTarget(const fw::Tick& tick, const tables::Guide* row) {
    if (tick.left == 0) {
        // The player may have closed the screen: a console line, and the guide ends so that nothing stays blocked.
        pf::log("GuideView", describe(*row) + " found no target in time");
        return finalizeView();
    }
    if (viewHasFinal() || row != _cfgCurrGuideData) return stopTimers();
    fw::View* view = guidedView();
    if (!view || !view->hasInitialize() || !view->getLayer() || !view->getLayer()->isShown()) return;
    const GuideInfo info{indexListOf(row->cfg_guide_index), row->cfg_guide_target_desc};
    const Targets targets = view->getGuideTargetByChildIndex(info);
    if (targets.empty()) return;

    setModal(false);
    cleanViewInfo();
    stopTimers();
    showGuideView();
    watchPosition(row);
}

void GuideView::watchPosition(const tables::Guide* row) {
    _watchTimer = fw::Timer(
        [this, row] {
            if (viewHasFinal() || row != _cfgCurrGuideData) return stopTimers();
            const auto now = targetCenter();
            if (!now || !_shownAt || now->distanceTo(*_shownAt) < MOVE_THAT_COUNTS) return;
            showGuideView();
        },
        WATCH_SECONDS, WATCH_RUNS);
    _watchTimer.fire();
}

void GuideView::showGuideView() {
    if (isPausable() && guidePauses().guideCount() > 0) return;
    cleanViewInfo();
    const tables::Guide& row = *_cfgCurrGuideData;
    fw::View* view = guidedView();
    if (!view) {
        // Nothing shows until the step runs again, as on a resume: the screen may have opened by then.
        pf::log("GuideView", describe(row) + " points at a screen that is not open");
        return;
    }
    _guideTargetList = view->getGuideTargetByChildIndex({indexListOf(row.cfg_guide_index), row.cfg_guide_target_desc});
    if (_guideTargetList.empty() || !_guideTargetList.front()) {
        pf::report("GuideView: " + describe(row) + " finds no target");
        return finalizeView();
    }
    _guideTarget = _guideTargetList.front();
    _closeBtn = view->getCloseBtn();
    if (_closeBtn == _guideTarget) _closeBtn = nullptr;
    if (!view->getLayer()) return pf::log("GuideView", describe(row) + " points at a screen without a layer");
    if (!targetCenter()) {
        pf::report("GuideView: " + describe(row) + " cannot place its pointer");
        return finalizeView();
    }
    _layer = pf::make<pf::Node>();
    layerParent()->addChild(_layer);
    _shownAt = targetCenter();
    showViews();
}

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

/// A touch that ends on the target does what the target does, and then the guide goes on.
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

// The place that the guide's rule gives, unless the box would cover more of what the guided screen shows there than
// at the top or the bottom of the screen, or smaller there; never on the target.
void GuideView::placeDialog(pf::Node& box, pf::Vec2 targetCenter) {
    setDialogPos(pf::DESIGN_SIZE, targetCenter, box);
    const auto view = fw::getViewByName(_cfgCurrGuideData->cfg_view_name);
    if (!view || !view->getLayer()) return;
    struct Place {
        pf::Vec2 at;
        double scale;
    };
    std::vector<Place> places{{box.position(), 1}};
    for (const double scale : {1.0, SMALL_DIALOG}) {
        const pf::Size size = box.size() * scale;
        places.push_back({{box.x(), pf::DESIGN_SIZE.height - size.height / 2 - PORTRAIT_ROOM * scale}, scale});
        places.push_back({{box.x(), size.height / 2 + DIALOG_MARGIN}, scale});
    }
    const pf::Rect target = getClickRect();
    // Over the town the walking player counts as well, more than anything the HUD shows.
    const pf::Rect player =
        _cfgCurrGuideData->cfg_view_name == TOWN_VIEW ? GuideResourceFactory::townPlayerBox() : pf::Rect();
    constexpr int PLAYER_WEIGHT = 100;
    std::optional<std::pair<int, Place>> best;
    for (const Place& place : places) {
        const pf::Rect area = boxAround(place.at, box.size() * place.scale);
        if (area.intersects(target)) continue;
        int covered = coveredParts(*view->getLayer(), area);
        if (!player.isEmpty() && area.intersects(player)) covered += PLAYER_WEIGHT;
        if (!best || covered < best->first) best = {covered, place};
    }
    if (!best) return;
    box.setPosition(best->second.at);
    box.setScale(best->second.scale);
}

void GuideView::addPointerAndDialog() {
    if (!_layer || !_guideTarget || !_guideTarget->parent()) return;
    const tables::Guide& row = *_cfgCurrGuideData;
    const pf::Vec2 center = *targetCenter();
    if (!row.cfg_dialog_desc.empty()) {
        _girl = std::make_unique<GirlView>(nullptr, row.cfg_dialog_desc);
        (_touchLayer ? _touchLayer : _layer)->addChild(_girl->bg(), 3);
        placeDialog(*_girl->bg(), center);
        GuideTweenScale::pop(_girl->bg());
    }
    if (row.cfg_has_circle == 1) createGuideCircle(*_layer, _layer->toLocal(center), 1);
    const auto pointer = createGuideRes(row.cfg_guide_arrow_type, *_guideTarget, row.cfg_guide_target_original_point);
    if (!pointer) return;
    pointer->setPosition(_layer->toLocal(pointer->position()));
    _layer->addChild(pointer, 2);
    if (picTypeOf(row.cfg_guide_arrow_type) == GUIDE_PIC_TYPE::POP && !row.cfg_guide_pic_desc.empty()) {
        const auto words = pointer->add<pf::Label>(row.cfg_guide_pic_desc, 20);
        words->setColor(pf::colors::White);
        words->setPosition(pointer->width() / 2, (pointer->height() + 25) / 2);
        words->setFlippedY(row.cfg_guide_arrow_type == "popTop");
    }
}

void GuideView::completeStep(const pf::WidgetPtr& target) {
    cleanViewInfo();
    target->activate();
    // What the target did may have ended this guide, as a new guide or a closed screen does.
    if (!_ended && !viewHasFinal()) goOnNextStep();
}

void GuideView::closeGuidedView() {
    const pf::WidgetPtr close = _closeBtn;
    cleanViewInfo();
    if (close) close->activate();
    if (_ended || viewHasFinal()) return;
    runStepScript(firstRowOf(_currGuideID));
}

void GuideView::goOnNextStep() {
    const tables::Guide& row = *_cfgCurrGuideData;
    cleanViewInfo();
    if (row.cfg_next_step_id != 0) {
        const auto* next =
            tables::find(&tables::Guide::cfg_guide_id, _currGuideID, &tables::Guide::cfg_step_id, row.cfg_next_step_id);
        if (!next) {
            pf::report("GuideView: guide " + std::to_string(_currGuideID) + " has no step " +
                       std::to_string(row.cfg_next_step_id));
            return finalizeView();
        }
        return runStepScript(next);
    }
    startNextGuide();
}

void GuideView::onEnabled(bool enable, bool isPop) {
    if (_ended || viewHasFinal()) return;
    if (!isPop) {
        // A popup covers the screen: the guided screen gets its own touches back meanwhile.
        stopTimers();
        setModal(false);
        cleanViewInfo();
    }
    if (enable && guidePauses().guideCount() == 0 && _cfgCurrGuideData) runStepScript(_cfgCurrGuideData);
}

void GuideView::cleanViewInfo() {
    if (_girl) std::exchange(_girl, nullptr)->finalize();
    _guideTargetList.clear();
    _closeBtn = nullptr;
    if (_layer) std::exchange(_layer, nullptr)->removeFromParent();
    if (_touchLayer) std::exchange(_touchLayer, nullptr)->removeFromParent();
}

void GuideView::stopTimers() {
    _waitTimer.invalidate();
    _watchTimer.invalidate();
}

fw::View* GuideView::guidedView() const {
    return _cfgCurrGuideData ? findView(_cfgCurrGuideData->cfg_view_name) : nullptr;
}

pf::NodePtr GuideView::layerParent() const {
    fw::State& state = *getState();
    if (state.battleState()) return getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER);
    return state.getLayer(_cfgCurrGuideData->cfg_view_name == MESSAGE_BOX ? Layer::Popup : Layer::Game);
}

std::optional<pf::Vec2> GuideView::targetCenter() const {
    if (!_guideTarget || !_cfgCurrGuideData) return std::nullopt;
    return getWorldPos(*_guideTarget, _cfgCurrGuideData->cfg_guide_target_original_point);
}

pf::Rect GuideView::getClickRect() const {
    return boxAround(targetCenter().value_or(pf::Vec2()), getGuideSize(*_guideTarget));
}

}  // namespace gm
