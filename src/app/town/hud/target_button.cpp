/*
 * Draws the target button as the target proxy's model directs: the bindings change its icon, show
 * or park it, fly it in, make it glow and slide it out. Its resting place, _home, depends on
 * whether there are branch tasks, so it is worked out before the bindings that use it. Moves go
 * through moveTo, which stops the earlier one first, so that two never pull at the button
 * together.
 */
#include "app/town/hud/target_button.h"

#include "model/core/global_events.h"
#include "model/target/target_data_proxy.h"
#include "model/task/task_vo.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "ui/dialogs/float_places.h"

namespace gm::Main {
namespace {

constexpr pf::Vec2 PARKED{9999, 9999};
constexpr double MAKE_ROOM_SECONDS = 0.5;

TargetDataProxy& targets() {
    return fw::getDataProxy<TargetDataProxy>();
}

}  // namespace

// The layout's place is read here, before anything moves the button; later its position may be the
// parked one or one on the way.
TargetButton::TargetButton(pf::WidgetPtr root)
    : HudPart(std::move(root)),
      _button(child("target")),
      _icon(_button),
      _ownPlace(_button->position()),
      _home(_ownPlace) {}

void TargetButton::initialize() {
    // The guide presses the button itself.
    for (const char* path : {"target", "target/di"}) onTap(path, [] { targets().onTouchTarget(); });
    addEventHandler(GLOBAL_EVENT.TASK_INFO_UPDATE, &TargetButton::updateTargetWidgetPos);
    updateTargetWidgetPos();

    const TargetButtonModel& model = targets().button;
    bind(model.target, [this, &model](const tables::Target* target) {
        _icon.setTargetInfo(target);
        _icon.updateState(model.state());
    });
    bind(model.state, [this](const std::optional<TargetState>& state) { _icon.updateState(state); });
    bind(model.shown, [this](bool shown) {
        _button->setVisible(shown);
        if (shown) return;
        // Stopped first, or a running move would carry the button back from its parking place.
        _button->stopAllActions();
        _button->setPosition(PARKED);
    });
    bind(model.flyIn, &TargetButton::flyIn);
    bind(
        model.glow, [this] { _icon.showEffect(); }, fw::CallNow::No);
    const auto slideOut = [this] {
        moveTo(TargetButtonModel::SLIDE_OUT_SECONDS, _home + pf::Vec2(TargetButtonModel::SLIDE_OUT_DISTANCE, 0));
    };
    bind(model.slideOut, slideOut, fw::CallNow::No);
    if (model.shown()) _button->setPosition(_home);
}

void TargetButton::updateTargetWidgetPos() {
    const bool hasBranchTask = !TaskVo::getInstance().getTaskListByType(TASK_TYPE::BRANCH).empty();
    pf::Vec2 place = _ownPlace;
    if (!hasBranchTask) {
        // The branch button stands beside the main task: in its place, the button's right edge is where its was.
        const auto branch = child("branch_task");
        // With the branch button's right edge at 300 and this button's own edge 50 to the right of
        // its x, x becomes 250. Only that difference is used, so it holds wherever the button is
        // at the time.
        place = {branch->boundingBox().right() - (_button->boundingBox().right() - _button->x()), branch->y() - 10};
    }
    // The new home is stored even while the button is hidden, for its next flight; a task update
    // that leaves the place as it was starts no move.
    if (std::exchange(_home, place) != place && targets().button.shown()) moveTo(MAKE_ROOM_SECONDS, _home);
}

void TargetButton::flyIn(bool fromCentre) {
    if (fromCentre) _button->setPosition(_root->toLocal(pf::DESIGN_SIZE.center()));
    const double seconds =
        fromCentre ? TargetButtonModel::FLY_FROM_CENTRE_SECONDS : TargetButtonModel::FLY_IN_PLACE_SECONDS;
    // Gains that float as it flies leave its place clear, where it lands under them.
    Common::FloatPlaces::keepRoom(*_button, _home, _button->scale(), seconds);
    moveTo(seconds, _home);
}

void TargetButton::moveTo(double seconds, pf::Vec2 position) {
    _button->stopAllActions();
    _button->runAction(pf::moveTo(seconds, position));
}

}  // namespace gm::Main
