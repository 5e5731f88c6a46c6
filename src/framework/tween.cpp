/*
 * Turns a set of optional target values into one platform action and can run it on a node. The
 * changes run side by side; a delay goes before the group and the completion call after it. The
 * node's position and scale are read while building, so an action built early still uses the
 * values from then.
 */
#include "framework/tween.h"

namespace fw {

namespace {

std::vector<pf::Action> changesOf(const pf::Node& node, double time, const Tween::Properties& to) {
    std::vector<pf::Action> changes;
    // A move needs both coordinates: with only x = 50 on a node at (10, 20), the target is (50,
    // 20).
    if (to.x || to.y) changes.push_back(pf::moveTo(time, {to.x.value_or(node.x()), to.y.value_or(node.y())}));
    if (to.opacity) changes.push_back(pf::fadeTo(time, *to.opacity));
    if (to.scale) {
        changes.push_back(pf::scaleTo(time, *to.scale));
    } else if (to.scaleX || to.scaleY) {
        changes.push_back(pf::scaleTo(time, to.scaleX.value_or(node.scaleX()), to.scaleY.value_or(node.scaleY())));
    }
    if (to.color) changes.push_back(pf::tintTo(time, *to.color));
    if (to.rotation) changes.push_back(pf::rotateTo(time, *to.rotation));
    if (to.ease) {
        // Eased one by one, so the delay and the completion call stay outside the curve.
        for (pf::Action& change : changes) change = pf::ease(*to.ease, change, to.easeArg);
    }
    return changes;
}

}  // namespace

pf::Action Tween::parseAction(const pf::NodePtr& node, double time, const Properties& properties) {
    if (!node) return {};
    const auto changes = changesOf(*node, time, properties);
    pf::Action action = changes.empty() ? pf::delay(time) : pf::spawn(changes);
    if (properties.delay) action = pf::sequence(pf::delay(*properties.delay), action);
    if (properties.onComplete) action = pf::sequence(action, pf::call(properties.onComplete));
    return action;
}

pf::ActionHandle Tween::to(const pf::NodePtr& node, double time, const Properties& properties) {
    return node ? node->runAction(parseAction(node, time, properties)) : pf::ActionHandle();
}

pf::ActionHandle Tween::repeatSequeue(const pf::NodePtr& node, const std::vector<pf::Action>& actions) {
    return node ? node->runAction(pf::repeatForever(pf::sequence(actions))) : pf::ActionHandle();
}

}  // namespace fw
