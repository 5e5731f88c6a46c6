/*
 * Each update advances the actions first and then calls the nodes' `onFrame`. Stopping a run only
 * clears its node pointer; `advanceActions` drops it from the list after its pass, so a handle or
 * callback can stop one at any point. Handles hold runs weakly.
 */
#include "platform/actions/scheduler.h"

#include <utility>

#include "platform/actions/motion.h"
#include "platform/base/error.h"

namespace pf {

void ActionRun::advance(double dt) {
    if (!_playback) _playback = _action.motion().start(*this);
    // Speed scales the step, not the time so far, so a change causes no jump: one second at speed
    // 1 and one at 2 make 3.
    _time += dt * _speed;
    if (!hasReached(_time, _action.duration())) return _playback->seek(_time);
    _playback->finish();
    stop();
}

bool ActionHandle::isRunning() const {
    const auto run = _run.lock();
    return run && !run->isStopped();
}

void ActionHandle::stop() const {
    if (const auto run = _run.lock()) run->stop();
}

void ActionHandle::setSpeed(double factor) const {
    if (const auto run = _run.lock()) run->setSpeed(factor);
}

Scheduler::~Scheduler() {
    stopAllActions();
}

void Scheduler::addFrameCalls(Node& node) {
    // The flag keeps a node from being listed twice; `callFrames` clears it on dropping the node.
    if (!std::exchange(node._listedForFrames, true)) _frameNodes.push_back(node.weak_from_this());
}

void Scheduler::update(double dt) {
    advanceActions(dt);
    callFrames(dt);
}

void Scheduler::stopAllActions() {
    while (!_runs.empty()) {
        // Destroying runs may start new ones, hence the outer loop.
        for (const auto& run : std::exchange(_runs, {})) run->stop();
    }
}

void Scheduler::advanceActions(double dt) {
    // A callback may add runs: indexes survive the list's growth, and the count fixed here leaves
    // newcomers for the next pass.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        ActionRun& run = *_runs[i];
        if (run.isStopped() || !run.node().isRunning() || run.node().isPaused()) continue;
        if (!guarded("action", [&] { run.advance(dt); })) run.stop();
    }
    // What a callback holds may start actions as it is destroyed, so that waits until the list is whole again.
    std::vector<std::shared_ptr<ActionRun>> ended;
    for (auto& run : _runs) {
        if (run->isStopped()) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(_runs, nullptr);
}

void Scheduler::callFrames(double dt) {
    for (size_t i = 0, count = _frameNodes.size(); i < count; ++i) {
        const NodePtr node = _frameNodes[i].lock();
        if (!node) continue;
        if (!node->_wantsFrames || !node->isRunning()) {
            node->_listedForFrames = false;
            _frameNodes[i].reset();
        } else if (!node->isPaused()) {
            guarded("frame call", [&] { node->onFrame(dt); });
        }
    }
    std::erase_if(_frameNodes, [](const auto& node) { return node.expired(); });
}

}  // namespace pf
