#include "screens/guide/walk_guide_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "model/core/main_state_events.h"
#include "model/core/route.h"
#include "model/core/texts.h"
#include "model/core/town_links.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_command.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "scene/role/approach.h"
#include "scene/scene_manager.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/guide_pictures.h"
#include "ui/dialogs/floating_text.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

using namespace GuideResourceFactory;

constexpr double DIALOG_WIDTH = 350;
/// The turn of the guide's hand that points down from above its target.
constexpr double ABOVE_ROTATION = 215;
constexpr double WELL_PADDING = 16;
constexpr double REST_CHECK_SECONDS = 0.1;
/// The town rests within a second of a walk's end; after two the words show wherever it stands.
constexpr int REST_CHECKS = 20;

GroundTouches* ground() {
    return dynamic_cast<GroundTouches*>(findView("SceneView"));
}

/// Any view but the town's own and the lesson.
bool aScreenStandsOverTheTown(const fw::View& lesson) {
    return std::ranges::any_of(fw::openViews(), [&](const std::shared_ptr<fw::View>& view) {
        const std::string_view name = view->name();
        return view.get() != &lesson && name != fw::MAIN_VIEW_NAME && name != fw::SCENE_VIEW_NAME &&
               name != fw::GUIDE_VIEW_NAME;
    });
}

/// The town glides after the player for a moment after his walk, or after a drag.
bool townIsGliding() {
    constexpr double AT_REST = 1.5;  // the drawn position is rounded
    auto& scene = SceneManager::getInstance();
    if (scene.state() != SceneManager::STATUS::MAP) return false;
    return std::abs(scene.bgrManager.getOriginalX() - scene.bgrManager.getPositionX()) > AT_REST;
}

void bounce(pf::Node& hand, pf::Vec2 way, double seconds) {
    hand.runAction(pf::repeatForever(pf::sequence(pf::jumpBy(seconds, way, 0), pf::jumpBy(seconds, -way, 0))));
}

}  // namespace

WalkGuideView::WalkGuideView(std::optional<int> taskId) : View(std::string(WALK_GUIDE_VIEW.name)), _taskid(taskId) {}

void WalkGuideView::initialize() {
    const auto layer = createLayer(Layer::Game, pf::make<pf::Widget>());
    layer->setSize(pf::DESIGN_SIZE);
    layer->setAnchor(pf::anchor::BottomLeft);
    _spot = {layer->width() - 502, 148};
    // Sees every touch that nothing above it took, and passes it on.
    layer->shared<pf::Widget>()->setTouchFilter([this](const pf::Touch&) {
        removeDialog();
        return false;
    });
    layer->shared<pf::Widget>()->setTouchEnabled(true);
    _currStep = 0;
    runNextStep();
    setVisible(true);
}

void WalkGuideView::setVisible(bool isShow) {
    View::setVisible(isShow && !aScreenStandsOverTheTown(*this));
}

void WalkGuideView::finalize() {
    TaskCommand::SendScriptEnd(_taskid, true);
}

void WalkGuideView::runNextStep() {
    removeDialog();
    if (_pointer) std::exchange(_pointer, nullptr)->removeFromParent();
    _pointerBox = {};
    if (_tapCatcher) std::exchange(_tapCatcher, nullptr)->removeFromParent();
    switch (++_currStep) {
        case 1:
        case 5:
            createTapCatcher();
            waitForWalk();
            createDialog(true, _currStep == 1 ? "TEXT_GUIDE_DESC_1" : "TEXT_GUIDE_DESC_5");
            break;
        case 2:
        case 4:
            waitForWalk();
            createHandCircleWidget();
            createDialog(true, _currStep == 2 ? "TEXT_GUIDE_DESC_2" : "TEXT_GUIDE_DESC_4");
            break;
        case 3:
            createDragLesson();
            createDialog(false, "TEXT_GUIDE_DESC_3");
            break;
        default: closeView();
    }
}

void WalkGuideView::waitForWalk() {
    addEventHandler(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, [this] {
        removeEventHandler(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE);
        runNextStep();
    });
}

void WalkGuideView::createDialog(bool mirrored, std::string_view textId, bool waitsForRest) {
    removeDialog();
    const auto dialog = getLayer()->add<pf::Node>();
    const auto girl = dialog->add<pf::Image>(GUIDE_GIRL);
    girl->setName("walk_guide_girl");
    girl->setAnchor(pf::anchor::Left);
    // The words sit on a dark well, kept inside the screen, so that they read on any part of the town.
    const double left = _spot.x + (mirrored ? -145 : 170);
    const double width = std::min(DIALOG_WIDTH, getLayer()->width() - left - 2 * WELL_PADDING);
    const auto well = dialog->add<pf::Image>("guide_w_well.png");
    well->setName("walk_guide_words");
    // Gains that float meanwhile, as the town's first ones do, leave the girl and her words to be read.
    well->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    girl->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    well->setNineSlice();
    const auto text = well->add<RichTextField>();
    text->setText(Util::textWithStringID(textId), width, RichTextField::DEF_FONTSIZE, LCColor::WHITE,
                  RichTextField::ALL_LINES, 8);
    const pf::Size block{text->usedWidth(), text->getSize().height};
    well->setSize({block.width + 2 * WELL_PADDING, block.height + 2 * WELL_PADDING});
    well->setAnchor(pf::anchor::TopLeft);
    well->setPosition(left - WELL_PADDING, _spot.y + 136 + WELL_PADDING);
    text->setPosition(WELL_PADDING, block.height + WELL_PADDING);
    girl->setPosition(mirrored ? _spot.x + girl->width() / 2 : _spot.x - girl->width() / 2, _spot.y + 200);
    girl->setFlippedX(mirrored);
    // The drag lesson's track shows which way to drag: the words keep above it.
    if (_dragLesson) liftAbove(*dialog, *well, _trackBox);
    // The lesson is about the player walking: the girl and her words rise above him and his name when they would
    // hide him.
    if (liftAbove(*dialog, *well, GuideResourceFactory::townPlayerBox())) {
        standBesideTheWords(*girl, well->boundingBox());
    }
    clearTheTownsmen(*dialog, *girl, *well);
    _dialog = dialog;
    // Placed while the town still glides, the words would stand where the player and the townsmen no longer do: they
    // show once it rests, placed beside them there.
    if (waitsForRest && townIsGliding()) {
        dialog->setVisible(false);
        _dialogWait = every(
            REST_CHECK_SECONDS,
            [this, mirrored, id = std::string(textId)](const fw::Tick& tick) {
                if (!townIsGliding() || tick.left == 0) createDialog(mirrored, id, false);
            },
            REST_CHECKS);
    }
}

bool WalkGuideView::liftAbove(pf::Node& dialog, const pf::Node& well, const pf::Rect& box) {
    constexpr double ROOM = 8;
    const pf::Rect words = well.worldBox();
    if (box.isEmpty() || !words.intersects(box)) return false;
    const double highest = getLayer()->worldBox().top() - ROOM - words.top();
    dialog.setY(dialog.y() + std::min(box.top() + ROOM - words.y, highest));
    return true;
}

// Above words that were lifted over the player the girl would stand on the HUD's top row (组队, the purse): she comes
// down beside them, smaller, within their band.
void WalkGuideView::standBesideTheWords(pf::Node& girl, const pf::Rect& words) {
    constexpr double SCALE = 0.6;
    constexpr double GAP = 4;
    girl.setScale(SCALE);
    girl.setAnchor(pf::anchor::Right);
    girl.setPosition(words.x - GAP, words.center().y);
    girl.setFlippedX(false);
}

// The lesson leads to the townsmen: where the girl or her words would hide one of them, his plate or the player, they
// go where they hide least, weighed as the guide's own box is, the place given above first and then the nearest. Where
// every place hides something, the girl comes down beside her words as well, which takes less room, and where that
// still hides something, both are made smaller: the band between the announcement strip and the townsmen's plates is
// lower than her words at their size. Departure, for legibility of the town: the lesson's rule gives them one place.
void WalkGuideView::clearTheTownsmen(pf::Node& dialog, pf::Node& girl, const pf::Node& well) {
    constexpr double SMALL = 0.75, SMALLEST = 0.6;
    const auto [scale, anchor, at, flipped] =
        std::tuple(girl.scale(), girl.anchor(), girl.position(), girl.isFlippedX());
    const auto arrange = [&](bool beside, double size) {
        girl.setScale(scale);
        girl.setAnchor(anchor);
        girl.setPosition(at);
        girl.setFlippedX(flipped);
        if (beside) standBesideTheWords(girl, well.boundingBox());
        dialog.setScale(size);
        return leastHiddenShift(girl.worldBox().united(well.worldBox()));
    };
    const std::pair<bool, double> arrangements[] = {{false, 1},    {true, 1},         {false, SMALL},
                                                    {true, SMALL}, {false, SMALLEST}, {true, SMALLEST}};
    std::optional<std::tuple<double, std::pair<bool, double>, pf::Vec2>> best;
    for (const auto& arrangement : arrangements) {
        const auto [shift, hidden] = arrange(arrangement.first, arrangement.second);
        if (!best || hidden < std::get<0>(*best)) best = {hidden, arrangement, shift};
        if (hidden == 0) break;
    }
    const auto [hidden, arrangement, shift] = *best;
    arrange(arrangement.first, arrangement.second);
    dialog.setPosition(dialog.position() + shift);
}

// The places lie a stride apart across the town, and half a stride up and down, which finds the band between the
// announcement strip and the townsmen's plates. Each is weighed with a little room around it, so that the words never
// touch what they leave in view.
std::pair<pf::Vec2, double> WalkGuideView::leastHiddenShift(const pf::Rect& area) const {
    constexpr double STRIDE = 20;
    constexpr double ROOM = 4;
    const pf::Size screen = getLayer()->worldBox().size();
    std::vector<pf::Vec2> shifts;
    for (double x = ROOM; x + area.width + ROOM <= screen.width; x += STRIDE) {
        for (double y = ROOM; y + area.height + ROOM <= screen.height; y += STRIDE / 2)
            shifts.push_back(pf::Vec2(x, y) - area.origin());
    }
    std::ranges::stable_sort(shifts, {}, [](pf::Vec2 shift) { return shift.length(); });
    shifts.insert(shifts.begin(), pf::Vec2());
    std::vector<pf::Rect> areas;
    for (const pf::Vec2 shift : shifts) {
        areas.emplace_back(area.origin() + shift - pf::Vec2(ROOM, ROOM),
                           pf::Size{area.width + 2 * ROOM, area.height + 2 * ROOM});
    }
    GuideDialogPlace::Keep keep = townKeep();
    if (_dragLesson) keep.clear.push_back(_trackBox);
    if (!_pointerBox.isEmpty()) keep.clear.push_back(_pointerBox);
    const auto least = GuideDialogPlace::leastHidden(areas, keep);
    if (!least) return {pf::Vec2(), 0};
    return {shifts[least->index], least->hidden};
}

// The lesson leads to the townsmen and the player, and the town's HUD stays readable and in reach around it: the
// announcement strip with its time, the purse, the buttons.
GuideDialogPlace::Keep WalkGuideView::townKeep() const {
    return {.skip = {getLayer().get()},
            .heavy = townPlayerBox(),
            .lessonFigures = townsmen(),
            .kept = lessonHud(),
            .titled = false};
}

void WalkGuideView::createHandCircleWidget() {
    constexpr pf::Vec2 POKE{15, -15};
    const auto pointer = getLayer()->add<pf::Node>();
    pointer->setName("walk_guide_ring");
    pointer->setPosition(_spot);
    const auto circle = pointer->add<pf::Image>(getPicPath("guideCircle"));
    circle->setScale(0.4);
    pointer->setPosition(whereATapStops(freeGround(circle->worldBox())));
    const pf::Rect ring = circle->worldBox();
    circle->runAction(pf::repeatForever(pf::sequence(pf::scaleTo(0.5, 0.15), pf::scaleTo(0.5, 0.4))));
    const auto hand = pointer->add<pf::Image>(getPicPath("handRight"));
    hand->setAnchor(pf::anchor::TopLeft);
    const pf::Rect hangsDown = pokeBox(*hand, POKE);
    // Hanging down to the right of a ring near the HUD's lower edge, the hand lies on its buttons; it then points down
    // at the ring from above, turned as the guide's hand above a control is, its finger on the ring's upper edge.
    const pf::Vec2 above{0, -POKE.y};
    hand->setRotation(ABOVE_ROTATION);
    const auto least = GuideDialogPlace::leastHidden({hangsDown, pokeBox(*hand, above)}, townKeep());
    const bool fromAbove = least && least->index == 1;
    if (!fromAbove) hand->setRotation(0);
    bounce(*hand, fromAbove ? above : POKE, 0.5);
    _pointerBox = ring.united(pokeBox(*hand, fromAbove ? above : POKE));
    _pointer = pointer;
}

pf::Rect WalkGuideView::pokeBox(const pf::Image& hand, pf::Vec2 poke) {
    const pf::Rect box = drawnBox(hand);
    return box.united({box.origin() + poke, box.size()});
}

// The ring stands on the spot unless someone stands there, or so near that the player would stand on him: a tap on a
// townsman's feet would talk to him instead of walking. It then moves along the same line to the nearest ground where
// no one stands, staying on the screen.
pf::Vec2 WalkGuideView::freeGround(const pf::Rect& ring) const {
    constexpr double STRIDE = 20;
    constexpr double ROOM = 8;
    const std::vector<pf::Rect> figures = townFigureBoxes();
    const pf::Rect player = townPlayerBox();
    const double width = getLayer()->width();
    const auto isFree = [&](double shift) {
        const pf::Rect moved{ring.x + shift - ROOM, ring.y - ROOM, ring.width + 2 * ROOM, ring.height + 2 * ROOM};
        // He will stand there, his feet on the ring's middle: his figure keeps clear of the others' too.
        const pf::Vec2 feet = ring.center() + pf::Vec2(shift, 0);
        const pf::Rect standing{feet.x - player.width / 2 - ROOM, feet.y, player.width + 2 * ROOM, player.height};
        const auto isOn = [&](const pf::Rect& figure) {
            return figure.intersects(moved) || (!player.isEmpty() && figure != player && figure.intersects(standing));
        };
        return moved.x >= 0 && moved.right() <= width && std::ranges::none_of(figures, isOn);
    };
    for (double shift = 0; shift < width; shift += STRIDE) {
        if (isFree(shift)) return _spot + pf::Vec2(shift, 0);
        if (isFree(-shift)) return _spot - pf::Vec2(shift, 0);
    }
    return _spot;
}

// A tap on the ring walks him to the nearest place clear of the townsmen, which may lie a little beside it: the ring
// stands there, while the screen shows it.
pf::Vec2 WalkGuideView::whereATapStops(pf::Vec2 spot) const {
    auto& scene = SceneManager::getInstance();
    const double tapped = scene.curBgr().changeScenePosToMapPos(spot.x, spot.y).x;
    const pf::Vec2 stop = spot + pf::Vec2(Role::clearOfTownsmen(tapped) - tapped, 0);
    return stop.x > 0 && stop.x < getLayer()->width() ? stop : spot;
}

void WalkGuideView::createTapCatcher() {
    const auto catcher = getLayer()->add<pf::TouchLayer>();
    catcher->setName("walk_guide_tap");
    catcher->setOnTap(makeHandle(&WalkGuideView::runNextStep));
    _tapCatcher = catcher;
}

void WalkGuideView::createDragLesson() {
    const double width = getLayer()->width();
    const auto lesson = getLayer()->add<pf::Node>();
    if (ground()) {
        const auto zone = lesson->add<pf::TouchLayer>();
        zone->setName("walk_guide_drag");
        zone->setOnTouch(makeHandle([this](const pf::Touch& touch) {
            GroundTouches* map = ground();
            if (!map) return;
            if (touch.phase == pf::TouchPhase::Began) {
                removeDialog();
                map->onTouchBegan(touch.position.x, touch.position.y);
            } else if (touch.phase == pf::TouchPhase::Moved) {
                map->onTouchMoved(touch.position.x, touch.position.y);
                _dragWay += touch.position.distanceTo(touch.previous);
                if (++_dragMoves < DRAG_MOVES && _dragWay < HAND_STROKE) return;
                std::exchange(_dragLesson, nullptr)->removeFromParent();
                runNextStep();
            }
        }));
    }
    const auto line = lesson->add<pf::Image>("guide_w_line.png");
    line->setName("walk_guide_track");
    line->setAnchor(pf::anchor::Right);
    line->setPosition(width - 150, 200);
    const auto arrow = lesson->add<pf::Image>("guide_w_arrow.png");
    arrow->setAnchor(pf::anchor::Right);
    arrow->setPosition(width - 177, 200);
    const auto hand = lesson->add<pf::Image>(getPicPath("handRight"));
    hand->setAnchor(pf::anchor::TopLeft);
    const pf::Vec2 start{width - 190, 200};
    hand->setPosition(start);
    hand->runAction(
        pf::repeatForever(pf::sequence(pf::jumpBy(0.8, {-HAND_STROKE, 0}, 0), pf::delay(0.5), pf::place(start))));
    _trackBox = line->worldBox().united(arrow->worldBox());
    _dragLesson = lesson;
}

void WalkGuideView::removeDialog() {
    _dialogWait.remove();
    if (_dialog) std::exchange(_dialog, nullptr)->removeFromParent();
}

}  // namespace gm
