/*
 * Loads a skeletal effect by its id and plays it, with one end callback pending at a time. `play`
 * settles the previous callback before it stores the new one, and `playOnce` wraps the caller's in
 * one that first finalizes the effect.
 */
#include "ui/models/effect.h"

#include "model/core/model_paths.h"
#include "platform/skeleton/skeleton.h"

namespace gm::Plugin {

std::shared_ptr<Effect> Effect::create(std::string effectId) {
    auto effect = createWithContainer<Effect>();
    effect->setEffectId(std::move(effectId));
    return effect;
}

std::shared_ptr<Effect> Effect::addTo(pf::Node& parent, std::string effectId, pf::Vec2 position, int zOrder) {
    auto effect = create(std::move(effectId));
    effect->ui()->setPosition(position);
    parent.addChild(effect->ui(), zOrder);
    return effect;
}

void Effect::setEffectId(std::string effectId) {
    unload();
    // Cleared before the test, so that `effectId()` names nothing once the old effect is unloaded.
    _effectId.clear();
    if (hasFinal() || effectId.empty()) return;
    _effectId = std::move(effectId);
    _path = Util::getEffectFilePath(_effectId);
    load(_path);
}

void Effect::play(int loop, Callback endCb, double rate, std::optional<double> duration) {
    // Holds the container during the call, since a callback run here may let go of the effect.
    const auto alive = ui();
    callPendingNow();
    _playEndCb = std::move(endCb);
    // Without a skeleton no end would ever come, so the callback runs at once.
    if (!armature()) return callPendingNow();
    start(_effectId, loop, rate);
    if (duration) _durations.after(*duration, [this] { callPendingLater(); });
}

void Effect::playOnce(Callback endCb, double rate, std::optional<double> duration) {
    const auto end = [this, endCb = std::move(endCb)] {
        finalize();
        if (endCb) endCb();
    };
    play(PLAY_ONCE, end, rate, duration);
}

void Effect::scaleX(double value) {
    if (armature()) armature()->setScaleX(value);
}

}  // namespace gm::Plugin
