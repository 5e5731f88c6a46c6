/*
 * Tweens a node to a destination and plays the model's actions to match. Moves by speed, time or
 * ease and both jump halves pass through begin, which ends the previous move and settles one that
 * needs no tween; track then runs the rest and leads to arrive. Callbacks and observers may end
 * this object, so a lifetime token is checked after they run and before members are touched again.
 */
#include "scene/plugin/move.h"

#include <utility>

#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "ui/models/armature.h"

namespace gm::Plugin {

Move::Move(pf::NodePtr target, std::shared_ptr<Armature> plugArmature)
    : _target(std::move(target)), _model(std::move(plugArmature)) {}

void Move::finalize() {
    if (hasFinal()) return;
    // Ending the scope first keeps stop from playing the stand action, because act does nothing
    // once hasFinal is true.
    endScope();
    stop();
    _target = nullptr;
    _model = nullptr;
}

void Move::setOpenBinding(bool open) {
    if (open == openBinding()) return;
    if (!open) return _announcer.remove();
    // The timer also runs between moves, but stays silent while _moving is false.
    _announcer = every(0, [this] {
        if (_moving) positionChanged.notify();
    });
}

void Move::moveBySpeed(double x, double y, Callback cb, double speed, const MoveOptions& options) {
    // A distance of 300 at speed 150 takes 2 seconds; a speed of 0 or less gives no time, so the
    // node is placed at once.
    moveByEase(x, y, speed > 0 ? position().distanceTo({x, y}) / speed : 0, std::move(cb), options);
}

void Move::moveByTime(double x, double y, double time, Callback cb, const MoveOptions& options) {
    moveByEase(x, y, time, std::move(cb), options);
}

void Move::moveByEase(double x, double y, double time, Callback cb, const MoveOptions& options) {
    // Set before begin, whose stop and arrive already act by it.
    _autoAct = options.autoAct;
    if (!begin({x, y}, time, std::move(cb), options)) return;
    const pf::Action path = pf::moveTo(time, {x, y});
    // A linear ease would only map each frame's time onto itself.
    track(options.ease == pf::Ease::Linear ? path : pf::ease(options.ease, path, options.easeArg));
    act(Armature::ACT_MOVE);
}

void Move::moveBySineUp(double throwX, double throwY, double time, Callback cb, const MoveOptions& options) {
    jumpHalf({throwX, throwY}, time, std::move(cb), options, pf::Ease::Out);
}

void Move::moveBySineDown(double x, double y, double time, Callback cb, const MoveOptions& options) {
    jumpHalf({x, y}, time, std::move(cb), options, pf::Ease::In);
}

void Move::jumpHalf(pf::Vec2 dest, double time, Callback cb, const MoveOptions& options, pf::Ease verticalEase) {
    if (!begin(dest, time, std::move(cb), options)) return;
    pf::Node* node = _target.get();
    const pf::Vec2 from = position();
    node->runAction(pf::ease(verticalEase, pf::animate(time, [=](double t) { node->setY(pf::mix(from, dest, t).y); })));
    // Only the height is eased, which bends the path into an arc. This horizontal half is the one
    // tracked, so it alone brings the arrival.
    track(pf::animate(time, [=](double t) { node->setX(pf::mix(from, dest, t).x); }));
}

bool Move::begin(pf::Vec2 dest, double time, Callback cb, const MoveOptions& options) {
    if (hasFinal()) {
        pf::log("Plugin.Move", "asked to move after finalize");
        return false;
    }
    // Stopping runs callbacks, and any of them may end the role.
    const auto alive = lifetime();
    stop(options.callPreCb);
    if (alive.expired()) return false;
    _moveAction.stop();

    const bool isThere = position() == dest;
    if (!isThere && options.autoFace) _model->setFaceDict(dest.x > x() ? 1 : -1);
    // Stored only after stop, which clears the callback it finds.
    _curMoveEndCb = std::move(cb);
    _moving = !isThere;
    if (isThere || time <= 0) {
        _target->setPosition(dest);
        arrive();
        return false;
    }
    _dest = dest;
    return true;
}

void Move::track(const pf::Action& action) {
    _moveAction = _target->runAction(pf::sequence(action, pf::call(makeHandle(&Move::arrive))));
}

void Move::arrive() {
    const auto alive = lifetime();
    act(Armature::ACT_STAND);
    if (alive.expired()) return;
    positionChanged.notify();
    if (alive.expired()) return;
    _moveAction = {};
    _moving = false;
    _dest = {};
    // The state is reset and the callback taken out before the call, so a new move started inside
    // it is not overwritten.
    if (const auto callback = std::exchange(_curMoveEndCb, nullptr)) callback();
}

void Move::stop(bool callPreCb) {
    if (callPreCb && _curMoveEndCb) {
        const auto alive = lifetime();
        // Taken out before it runs, so a nested stop cannot call it twice.
        std::exchange(_curMoveEndCb, nullptr)();
        if (alive.expired()) return;
    }
    _moveAction.stop();
    _curMoveEndCb = nullptr;
    _moving = false;
    act(Armature::ACT_STAND);
}

void Move::jumpTo(double x, double y) {
    if (_target) _target->setPosition(x, y);
}

void Move::act(const char* action) {
    // The temporary copy keeps the model alive through the call, even if finalize drops _model
    // meanwhile.
    if (_autoAct && !hasFinal()) std::shared_ptr(_model)->playAction(action);
}

}  // namespace gm::Plugin
