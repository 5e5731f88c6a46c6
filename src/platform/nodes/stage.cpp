/*
 * A requested scene waits until the next update, which makes it the running one and keeps the old
 * one as outgoing while the transition lasts. Drawing blends the two by elapsed time. When the
 * time is up, the outgoing scene is retired and the running one finishes entering.
 */
#include "platform/nodes/stage.h"

#include <cmath>
#include <utility>

#include "platform/actions/motion.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace pf {

void Stage::replace(std::shared_ptr<Scene> scene, Transition transition) {
    if (!scene) throw Error("cannot run a null scene");
    _waiting = std::move(scene);
    _waitingTransition = transition.kind == Transition::Kind::None ? Transition() : transition;
}

void Stage::update(double dt) {
    if (_waiting) takeOver();
    if (!_inTransition) return;
    _elapsed += dt;
    if (!hasReached(_elapsed, _transition.seconds)) return;
    _inTransition = false;
    retire(_outgoing);
    _running->finishEnteringTree();
}

void Stage::takeOver() {
    auto incoming = std::exchange(_waiting, nullptr);
    // Asking for the scene that already runs changes nothing, and a transition under way goes on.
    if (incoming == _running) return;
    _transition = _waitingTransition;
    // A change during a transition first retires the scene still going out, as its slot is needed.
    retire(_outgoing);
    _outgoing = std::exchange(_running, std::move(incoming));
    if (_transition.seconds <= 0) retire(_outgoing);
    // Set even for a change without duration, so that update also finishes entering that scene.
    _inTransition = true;
    _elapsed = 0;
    _running->enterTree();
}

void Stage::retire(std::shared_ptr<Scene>& slot) {
    const auto scene = std::exchange(slot, nullptr);
    if (!scene) return;
    scene->exitTree();
    scene->stopTreeActions();
    Engine::current().releaseLater(scene);
}

void Stage::clear() {
    retire(_outgoing);
    retire(_running);
    _waiting.reset();
    _inTransition = false;
}

void Stage::draw(Renderer& renderer) {
    if (!_running) return;
    if (!_inTransition) return _running->visit(renderer, {});

    const double progress = _elapsed / _transition.seconds;
    if (_transition.kind == Transition::Kind::CrossFade) {
        if (_outgoing) _outgoing->visit(renderer, {});
        return _running->visit(renderer, {.color = colors::White.withAlpha(255 * progress)});
    }
    if (const auto& shown = progress < 0.5 ? _outgoing : _running) shown->visit(renderer, {});
    // Black is 0 at both ends and full halfway, where the scenes swap: progress 0.25 gives 0.5.
    const double darkness = 1 - std::abs(2 * progress - 1);
    renderer.fillRect(Rect({}, DESIGN_SIZE), {.color = colors::Black.withAlpha(255 * darkness)});
}

}  // namespace pf
