/*
 * A model is loaded late: `setName` only drops the old one, and `playAction` picks the part file
 * for the action, loads it if it differs from the current one and starts the movement. Position,
 * opacity, rotation, blend mode, scale and facing are kept in fields and applied again by `load`,
 * so they can be set before anything is loaded. The end callback waits in `_playEndCb` and is
 * taken out before it is called, at once or through a timer of `EndCallbacks`. `playAction` and
 * that timer hold the container, since a callback may release the component.
 */
#include "ui/models/armature.h"

#include <utility>

#include "framework/runtime.h"
#include "framework/scope.h"
#include "framework/tween.h"
#include "platform/nodes/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tables/t_model_height_table.h"
#include "ui/models/ground_shadow.h"
#include "ui/models/model_parts.h"
#include "ui/pools/armature_pool.h"

namespace gm::Plugin {
namespace {

constexpr int DEFAULT_HEIGHT = 130;

/// Holds the end callbacks that are on their way; they run even if their component ends first.
struct EndCallbacks : fw::Scope, fw::Singleton<EndCallbacks> {};

void callIfGiven(const Armature::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void Armature::setName(std::string modelId) {
    unload();
    if (_hasFinal) return;
    _armatureId = std::move(modelId);
    _loadStyle = loadStyleOf(_armatureId);
    _path = _armatureId.empty() ? std::string() : partPath(_armatureId, "%s");
}

int Armature::height() const {
    const auto* row = tables::find(&tables::ModelHeight::cfg_model, _armatureId);
    return row ? row->cfg_height : DEFAULT_HEIGHT;
}

void Armature::playAction(std::string_view action, int loop, Callback endCb, double rate, bool replace) {
    // A refusal calls only the new callback; the running action and its pending one go on.
    if (lock) return callIfGiven(endCb);
    const auto alive = ui();
    // Settled before the pending callback runs, which may itself play an action and change
    // `_actionName`.
    const bool restart = replace || action != _actionName;
    callPendingNow();
    if (_armatureId.empty()) return callIfGiven(endCb);

    _playEndCb = std::move(endCb);
    // An action that is not restarted keeps the new callback for its end rather than drop it: no caller waits forever.
    if (!restart && _armature) {
        if (!_armature->isPlaying()) callPendingNow();
        return;
    }
    loadPartOf(action);
    if (!_armature) return callPendingNow();
    _actionName = action;
    start(action, loop, rate);
}

void Armature::loadPartOf(std::string_view action) {
    // Standing and walking, which take turns at every step, lie in one part: the file's name is made again only when
    // an action lies in another.
    std::string key = actionPathKey(_loadStyle, action);
    if (key == _curPartKey) return;
    const std::string file = partPath(_armatureId, key);
    if (file != _curLoadPath) {
        // The tint is kept on the skeletal object alone, so it is carried over by hand.
        const pf::Color tint = _armature ? _armature->color() : pf::colors::White;
        unload();
        // Made before the load, whose `setPosition` and `setOpacity` reach the shadow too, even
        // when no skeleton comes back.
        if (!_shadow) _shadow = _layer.add<GroundShadow>();
        load(file);
        if (_armature) _armature->setColor(tint);
    }
    _curPartKey = std::move(key);
}

void Armature::load(const std::string& file) {
    // Set before the outcome is known: a file that failed is not tried again for further actions
    // of the same part.
    _curLoadPath = file;
    _curPartKey.clear();
    _armature = poolArmature ? fw::ArmaturePool::getArmature(file) : fw::ArmaturePool::getArmatureOutOfPool(file);
    setPosition(_position);
    setOpacity(_opacity);
    if (!_armature) return;
    setRotation(_rotation);
    setBlenMode(_blenMode);
    scaleTo(_defScale);
    _layer.addChild(_armature);
    _armature->setMovementHandler(fw::makeHandle(&_layer, [this](pf::MovementEvent event, const std::string&) {
        if (event == pf::MovementEvent::Complete) callPendingLater();
    }));
}

void Armature::unload() {
    _curLoadPath.clear();
    _curPartKey.clear();
    const auto loaded = std::exchange(_armature, nullptr);
    if (!loaded) return;
    // The flag must be as it was at the load, for it decides which way back the object takes.
    if (poolArmature) return fw::ArmaturePool::freeArmature(loaded);
    loaded->setMovementHandler({});
    loaded->removeFromParent();
}

void Armature::start(std::string_view movement, int loop, double rate) {
    _armature->setSpeed(rate);
    _armature->play(movement, loop);
}

void Armature::callPendingNow() {
    // The field is emptied before the call, so a callback that plays a new action can leave its
    // own callback there.
    callIfGiven(std::exchange(_playEndCb, {}));
}

void Armature::callPendingLater() {
    if (!_playEndCb || !_armature) return;
    // The zero delay leaves the skeleton's own event first, so the callback may unload that
    // skeleton.
    EndCallbacks::getInstance().after(0, [alive = ui(), callback = std::exchange(_playEndCb, {})]() mutable {
        // Both are moved out of the timer's closure: the callback and its captures go at the end
        // of the next line, the container after them.
        const auto held = std::exchange(alive, nullptr);
        std::exchange(callback, {})();
    });
}

void Armature::pause() {
    if (_armature) _armature->pause();
}

void Armature::resume() {
    if (_armature) _armature->resume();
}

void Armature::gotoAndPause(int frameIndex) {
    if (_armature) _armature->gotoAndPause(frameIndex);
}

void Armature::setPosition(pf::Vec2 offset) {
    _position = offset;
    if (_armature) _armature->setPosition(offset);
    if (_shadow) _shadow->setPosition(offset);
}

void Armature::setOpacity(double opacity) {
    _opacity = opacity;
    if (_armature) _armature->setOpacity(opacity);
    if (_shadow) _shadow->setOpacity(opacity);
}

void Armature::setFaceDict(int facing) {
    // The facing it has already is no turn, and leaves a scale tween that runs to go on to its end.
    if ((facing != 1 && facing != -1) || facing == _faceDict) return;
    _faceDict = facing;
    scaleTo(_defScale);
}

void Armature::setRotation(double degrees) {
    _rotation = degrees;
    if (_armature) _armature->setRotation(degrees);
}

void Armature::setBlenMode(pf::BlendMode mode) {
    _blenMode = mode;
    if (_armature) _armature->setBlendMode(mode);
}

void Armature::scaleTo(double value, double time, Callback cb) {
    _defScale = value;
    _scaleTween.stop();
    if (!_armature) return;
    // `_defScale` stays without offset and sign, so applying it again adds nothing up: 0.8 with
    // `oftScale` 0.1 and facing -1 gives 0.9 vertically and -0.9 horizontally.
    const double vertical = value + oftScale;
    const double horizontal = vertical * _faceDict;
    if (time > 0) {
        _scaleTween =
            fw::Tween::to(_armature, time, {.scaleX = horizontal, .scaleY = vertical, .onComplete = std::move(cb)});
        return;
    }
    _armature->setScale(horizontal, vertical);
    callIfGiven(cb);
}

void Armature::rotationTo(double degrees, double time, Callback cb) {
    _rotationTween.stop();
    if (time > 0) {
        // The final angle is stored at the start, so a part loaded during the turn appears at that
        // angle.
        _rotation = degrees;
        _rotationTween = fw::Tween::to(_armature, time, {.rotation = degrees, .onComplete = std::move(cb)});
        return;
    }
    setRotation(degrees);
    callIfGiven(cb);
}

void Armature::setShadowVisible(bool visible) {
    if (_shadow) _shadow->setVisible(visible);
}

bool Armature::finalize(bool remove) {
    if (std::exchange(_hasFinal, true)) return false;
    // Held because clearing the callback or leaving the parent may release the last owner.
    const auto alive = ui();
    _playEndCb = {};
    _armatureId.clear();
    _path.clear();
    unload();
    if (remove) _layer.removeFromParent();
    return true;
}

}  // namespace gm::Plugin
