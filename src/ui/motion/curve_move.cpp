/*
 * Moves widgets along a list of points, with slots of several pages possibly under way at once.
 * `setPage` sends the old page on and adds the new one, and `update` steps the running slots
 * through `advance`. A released slot is only marked as ended and is erased by the next `update`,
 * so callbacks may run while the list is walked.
 */
#include "ui/motion/curve_move.h"

#include <utility>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "platform/actions/actions.h"

namespace gm::Util {
namespace {

constexpr int FRAMES_BETWEEN_SLOTS = 10;

}  // namespace

UICurveMove::UICurveMove(std::vector<PathPoint> path, std::vector<int> stopIndex, Callbacks callbacks)
    : _path(std::move(path)), _stopIndex(std::move(stopIndex)), _callbacks(std::move(callbacks)) {
    _scope.every(0, [this] { update(); });
}

void UICurveMove::setPage(int page) {
    if (_scope.hasEnded() || page == _page) return;
    for (Slot& slot : _slots) {
        // Slots of pages left earlier are already on their way out and get no second `resume`. A
        // slot of this page gets it even if it has not reached its stop.
        if (slot.page != _page || slot.state == State::STATE_END) continue;
        if (_callbacks.resume) _callbacks.resume(slot.page, slot.index, slot.ui);
        slot.state = State::STATE_RUNING;
        slot.pauseStep = std::nullopt;
    }
    _page = page;
    int index = 0;
    for (const int pauseStep : _stopIndex) {
        const pf::NodePtr ui = _callbacks.createUi(page, ++index);
        // Keeps the widget invisible until its step reaches the first point.
        ui->setScale(0);
        // Slot 1 starts at step 0, slot 2 at -10 and slot 3 at -20, so slot 3 takes the first
        // point in its 21st update. A list keeps references to its slots valid when a callback
        // adds more.
        _slots.push_back({page, index, ui, -FRAMES_BETWEEN_SLOTS * (index - 1), pauseStep});
    }
}

void UICurveMove::update() {
    _slots.remove_if([](const Slot& slot) { return slot.state == State::STATE_END; });
    // A callback inside `advance` may destroy this object, so the loop checks before it touches
    // the list again.
    const auto alive = _scope.lifetime();
    for (Slot& slot : _slots) {
        if (slot.state == State::STATE_RUNING) advance(slot);
        if (alive.expired()) return;
    }
}

void UICurveMove::advance(Slot& slot) {
    // `std::ssize` is signed, which matters for the negative steps of waiting slots: against an
    // unsigned size they would count as huge and be released at once.
    if (++slot.step > std::ssize(_path)) return release(slot);
    if (slot.step >= 1) {
        const PathPoint& point = _path[slot.step - 1];
        slot.ui->setPosition(point.x, point.y);
        slot.ui->setScale(point.scale);
    }
    // An empty `pauseStep` equals no step, so a slot sent on runs to the end of the path.
    if (slot.step != slot.pauseStep) return;
    slot.state = State::STATE_PAUSE;
    if (_callbacks.stop) _callbacks.stop(slot.page, slot.index, slot.ui);
}

void UICurveMove::release(Slot& slot) {
    // Marked before the callback runs, so a nested `finalize` cannot hand over the same widget
    // twice.
    if (std::exchange(slot.state, State::STATE_END) == State::STATE_END) return;
    const auto ui = std::exchange(slot.ui, nullptr);
    if (_callbacks.freeUi) _callbacks.freeUi(slot.page, slot.index, ui);
}

void UICurveMove::finalize() {
    // Ended first, so that a `setPage` from within `freeUi` adds no new slots.
    _scope.endScope();
    for (Slot& slot : _slots) release(slot);
}

void UICurveMove::printPath(const std::vector<pf::Vec2>& bezierPoints, const std::vector<double>& bezierTime,
                            const pf::NodePtr& ui) {
    std::vector<pf::Action> segments;
    // Neighbouring segments share a point: five points give 0-1-2 and 2-3-4, timed by entries 0
    // and 1. `at` throws if there are too few times.
    for (std::size_t i = 0; i + 2 < bezierPoints.size(); i += 2) {
        segments.push_back(
            pf::bezierTo(bezierTime.at(i / 2), bezierPoints[i], bezierPoints[i + 1], bezierPoints[i + 2]));
    }
    const pf::Action moves = pf::sequence(segments);
    fmt::print("{}\n{{\n", std::string(83, '='));
    ui->setPosition(bezierPoints.at(0));
    ui->setScale(0);

    const auto printEntry = [node = ui.get(), number = std::make_shared<int>(0)] {
        fmt::print("[{}] = {{ {}, {}, {:f} }},\n", ++*number, fw::toInt(node->x()), fw::toInt(node->y()),
                   node->scaleX());
    };
    // Only the node's action holds the timer, so that both end with the node.
    const auto timer = std::make_shared<fw::Timer>(printEntry, 0);
    timer->fire();
    ui->runAction(pf::sequence(pf::spawn(moves, pf::scaleTo(moves.duration(), 1)), pf::call([printEntry, timer] {
                                   printEntry();
                                   fmt::print("}}\n");
                                   timer->remove();
                               })));
}

}  // namespace gm::Util
