/*
 * Plays a looping hand between two targets and sets the girl's box where it leaves that path
 * clear. The constructor does all the work in a fixed order: the box, the two end points, the
 * hand, then the box's final place, which needs the hand's size. After that the action runs by
 * itself until `finalize` takes both parts away.
 */
#include "screens/guide/drag_guide_view.h"

#include <algorithm>
#include <iterator>

#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "tables/t_guide_task_special_table.h"

namespace gm {
namespace {

/// From a target's position to the hero's middle and to the middle of the board's place.
constexpr pf::Vec2 FROM_OFFSET{115, -47};
constexpr pf::Vec2 TO_OFFSET{88, 53};
constexpr double RIGHT_BOX_SHIFT = 280;
constexpr double PAUSE_SECONDS = 0.3;
constexpr int HAND_Z = 100;

}  // namespace

GuideSlideView::GuideSlideView(const std::shared_ptr<pf::Node>& parent, const std::shared_ptr<pf::Node>& targetFrom,
                               const std::shared_ptr<pf::Node>& targetTo, const tables::GuideTaskSpecial& cfgData)
    : _parent(parent), _cfgData(cfgData) {
    // With a target missing, both members stay null, so `isShown` is false and `finalize` finds
    // nothing to remove.
    if (!parent || !targetFrom || !targetTo) return;
    initComponents(*targetFrom, *targetTo);
}

GuideSlideView::~GuideSlideView() {
    finalize();
}

// A node's position is in its parent's space, so it is converted before the screen offset is
// added: a target at (100, 200) on the screen gives (215, 153) for "from". Any other type gets the
// end offset, here (188, 253).
pf::Vec2 GuideSlideView::getTargetWorldPos(const pf::Node& target, std::string_view type) {
    const pf::Vec2 position = target.parent() ? target.parent()->toWorld(target.position()) : target.position();
    return position + (type == "from" ? FROM_OFFSET : TO_OFFSET);
}

void GuideSlideView::initComponents(const pf::Node& targetFrom, const pf::Node& targetTo) {
    const auto parent = _parent.lock();
    std::optional<double> boxX;
    if (_cfgData.cfg_param_2 == RIGHT_HAND_PLACE) boxX = pf::DESIGN_SIZE.width / 2 + RIGHT_BOX_SHIFT;
    _girl = std::make_unique<GirlView>(parent, _cfgData.cfg_desc, boxX);
    const pf::Vec2 from = getTargetWorldPos(targetFrom, "from");
    const pf::Vec2 to = getTargetWorldPos(targetTo, "to");
    createHandWidget(from, to);
    placeDialog({targetFrom.worldBox(), targetTo.worldBox()}, from, to);
}

// Where the guide's rule puts the box, unless it would hide the line-up there: then higher or lower in the column that
// the rule gives, never over the hero, the place or the hand's way between them.
void GuideSlideView::placeDialog(std::vector<pf::Rect> targets, pf::Vec2 from, pf::Vec2 to) {
    const pf::Node& box = *_girl->bg();
    const pf::Size hand = _hand->size();
    std::ranges::copy(GuideDialogPlace::handWay(from, to, hand), std::back_inserter(targets));
    // The box and the hand are skipped so that the guide's own pictures don't count as something
    // hidden.
    const GuideDialogPlace::Keep keep{.clear = std::move(targets), .skip = {&box, _hand.get()}, .keepsColumn = true};
    // Places are chosen in screen coordinates, hence the conversion here and the way back below.
    const auto place = GuideDialogPlace::choose(box.size(), {box.parent()->toWorld(box.position()), 1}, keep);
    _girl->bg()->setPosition(box.parent()->toLocal(place.at));
    _girl->bg()->setScale(place.scale);
}

void GuideSlideView::createHandWidget(pf::Vec2 begin, pf::Vec2 end) {
    const auto parent = _parent.lock();
    const pf::Vec2 start = parent->toLocal(begin);
    const pf::Vec2 way = end - begin;
    _hand = std::make_shared<pf::Image>(GuideResourceFactory::getPicPath("handRight"));
    _hand->setName("drag_guide_hand");
    _hand->setAnchor(pf::anchor::TopLeft);
    _hand->setPosition(start);
    parent->addChild(_hand, HAND_Z);
    // A way of 600 takes 2 seconds. The move is relative, so without the final jump to `start`
    // each round would begin where the last one ended.
    _hand->runAction(pf::repeatForever(
        pf::sequence(pf::moveBy(way.length() / HAND_SPEED, way), pf::delay(PAUSE_SECONDS), pf::place(start))));
}

// Each member is emptied before its object is taken down, so the destructor may follow an earlier
// call.
void GuideSlideView::finalize() {
    if (_hand) std::exchange(_hand, nullptr)->removeFromParent();
    if (_girl) std::exchange(_girl, nullptr)->finalize();
}

}  // namespace gm
