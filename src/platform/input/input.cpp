/*
 * Decides which nodes hear a pointer, a wheel turn or typed input, working on the running scene. A
 * press collects the targets under the point, topmost first, and those that claim it become the
 * owners; later moves and the release go to these owners without a new search. A move may hand an
 * owner's place to an ancestor that wants the drag. Typed input goes to the receiver of the one
 * focused node. Owners and focus are weak references, locked before use, so a deleted node drops
 * out.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/window/window.h"

namespace pf {
namespace {

/// Walks in drawing order, so the topmost target comes last.
void collectTargets(Node& node, Vec2 point, std::vector<Input::TargetPtr>& targets) {
    const auto& children = node.children();
    const auto end = node.isVisible() ? children.end() : children.begin();
    auto child = children.begin();
    // Children must be sorted by z order: the loop stops at the first one that is not negative.
    // With orders -1, 0 and 2, the first is collected before the node itself and the others after
    // it, on top.
    for (; child != end && (*child)->zOrder() < 0; ++child) collectTargets(**child, point, targets);
    const auto* target = dynamic_cast<TouchTarget*>(&node);
    if (target && target->takesTouches() && target->hitTest(point)) targets.push_back(node.shared<TouchTarget>());
    for (; child != end; ++child) collectTargets(**child, point, targets);
}

/// The node and its ancestors, nearest first, as far as they are touch targets.
std::vector<Input::TargetPtr> lineage(Node* node) {
    std::vector<Input::TargetPtr> targets;
    for (; node; node = node->parent()) {
        if (dynamic_cast<TouchTarget*>(node)) targets.push_back(node->shared<TouchTarget>());
    }
    return targets;
}

}  // namespace

TouchTarget::TouchTarget() {
    // A service hears input only once it exists.
    if (Engine* engine = Engine::currentOrNull()) engine->service<Input>();
}

std::vector<Input::TargetPtr> Input::targetsAt(Vec2 point) const {
    std::vector<TargetPtr> targets;
    if (_engine.runningScene()) collectTargets(*_engine.runningScene(), point, targets);
    std::reverse(targets.begin(), targets.end());
    return targets;
}

void Input::cancelTouch() {
    // The list is emptied before anyone is told, so a handler that cancels again finds no owners
    // and none hears it twice.
    for (const auto& owner : std::exchange(_owners, {})) {
        if (const auto target = owner.lock()) deliver(*target, TouchPhase::Cancelled);
    }
}

void Input::setFocus(Node& node, TextReceiver& receiver) {
    if (focus().get() == &node) return;
    clearFocus();
    _focus = node.shared();
    _receiver = &receiver;
    if (Window* window = _engine.window()) window->setTextInput(node.worldBox());
}

void Input::clearFocus() {
    // Both fields are cleared before the callback, so a receiver that calls this again from
    // `onFocusLost` returns early. The receiver is called only while its node is still alive.
    TextReceiver* receiver = std::exchange(_receiver, nullptr);
    const NodePtr node = std::exchange(_focus, {}).lock();
    if (!receiver) return;
    if (Window* window = _engine.window()) window->setTextInput(std::nullopt);
    if (node) guarded("text input", [&] { receiver->onFocusLost(); });
}

void Input::update(double /*dt*/) {
    const NodePtr node = focus();
    if (!node || !node->isRunning() || !node->isShown()) clearFocus();
}

void Input::onInput(const InputEvent& event) {
    std::visit([this](const auto& each) { handle(each); }, event);
}

void Input::handle(const PointerEvent& event) {
    _touch.previous = std::exchange(_touch.position, event.position);
    switch (event.phase) {
        case PointerEvent::Phase::Down: return begin(event.position);
        case PointerEvent::Phase::Move: return move();
        case PointerEvent::Phase::Up: return release();
        case PointerEvent::Phase::Cancel: return cancelTouch();
    }
}

void Input::handle(const WheelEvent& event) {
    for (const TargetPtr& target : targetsAt(event.position)) {
        for (const TargetPtr& taker : lineage(target.get())) {
            if (taker->takesTouches() && taker->handleWheel(event.notches)) return;
        }
        if (target->swallowsTouches()) return;
    }
}

void Input::handle(const TextEvent& event) {
    if (const NodePtr node = focus()) _receiver->onText(event.text);
}

void Input::handle(const CompositionEvent& event) {
    if (const NodePtr node = focus()) _receiver->onComposition(event.text);
}

void Input::handle(const KeyEvent& event) {
    if (const NodePtr node = focus()) _receiver->onKey(event.key);
}

void Input::begin(Vec2 point) {
    cancelTouch();
    _touch = {TouchPhase::Began, point, point, point};
    if (const NodePtr node = focus(); node && !node->containsWorldPoint(point)) clearFocus();
    // The old touch and the focus have been dealt with by now; a touch that begins during a scene
    // change just gets no owner.
    if (_engine.isChangingScene()) return;

    for (const TargetPtr& target : targetsAt(point)) {
        bool claimed = false;
        if (target->isRunning()) guarded("touch", [&] { claimed = target->claims(_touch); });
        if (!claimed) continue;
        _owners.push_back(target);
        deliver(*target, TouchPhase::Began);
        if (target->swallowsTouches()) return;
    }
}

void Input::move() {
    // By index, since a handler may cancel the touch.
    for (size_t i = 0; i < _owners.size(); ++i) {
        const TargetPtr owner = _owners[i].lock();
        if (!owner || !owner->isRunning()) continue;
        const TargetPtr taker = dragTaker(*owner);
        if (!taker) {
            deliver(*owner, TouchPhase::Moved);
            continue;
        }
        const bool ownsAlready = std::ranges::any_of(_owners, [&](const auto& each) { return each.lock() == taker; });
        // The slot is emptied, not erased, so the indexes of the other owners hold. It changes
        // before the Cancelled goes out, since that handler may clear the list and leave `i` out
        // of range.
        _owners[i] = ownsAlready ? nullptr : taker;
        deliver(*owner, TouchPhase::Cancelled);
        if (ownsAlready) continue;
        deliver(*taker, TouchPhase::Began);
        deliver(*taker, TouchPhase::Moved);
    }
}

void Input::release() {
    for (const auto& owner : std::exchange(_owners, {})) {
        const TargetPtr target = owner.lock();
        if (!target) continue;
        // A node that was detached or switched off during the touch gets Cancelled, even under the
        // finger.
        const bool onIt = target->isRunning() && target->takesTouches() && target->hitTest(_touch.position);
        deliver(*target, onIt ? TouchPhase::Ended : TouchPhase::Cancelled);
    }
}

Input::TargetPtr Input::dragTaker(const TouchTarget& owner) const {
    if (owner._keepsDrags || owner.wantsDrag(_touch)) return nullptr;
    // Starts at the parent, so the owner is never its own taker, and the innermost willing
    // ancestor wins.
    for (const TargetPtr& ancestor : lineage(owner.parent())) {
        if (ancestor->takesTouches() && ancestor->wantsDrag(_touch)) return ancestor;
    }
    return nullptr;
}

void Input::deliver(TouchTarget& target, TouchPhase phase) const {
    // A copy, so the phase of one delivery does not leak into `_touch`, which all owners share.
    Touch touch = _touch;
    touch.phase = phase;
    guarded("touch", [&] {
        for (const TargetPtr& holder : lineage(&target)) holder->onTouchWithin(touch);
        target.handleTouch(touch);
    });
}

}  // namespace pf
