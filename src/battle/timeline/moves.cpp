/*
 * Composes the basic nodes into larger trees. Nothing moves while a function here runs: it only
 * returns a tree, which acts once it is executed. In a sequence each step waits for the one
 * before, so the order of the steps is the order on the stage.
 */
#include "battle/timeline/moves.h"

#include "framework/runtime.h"
#include "framework/util/math.h"

namespace gm::Script {
namespace {

struct AnchorNames : fw::Singleton<AnchorNames> {
    // The count is never reset, so unnamed anchors get "anchor#1", "anchor#2" and so on. A
    // repeated name would make `tempRole` keep the first anchor instead of making a second.
    Key next() { return "anchor#" + std::to_string(++count); }
    std::uint64_t count = 0;
};

}  // namespace

Node meleeRun(const MeleeOptions& options) {
    // Raising and resetting go together: without a depth neither step is added.
    const bool raised = options.z.isGiven();
    Nodes steps{moveTo("f", options.to, options.time, {.to44 = options.to44, .ghost = options.ghost})};
    if (raised) steps.push_back(zOrder("f", options.z));
    steps.push_back(actionOnce("f", options.action, {.rate = options.rate}));
    steps.push_back(moveHome("f", options.timeBack));
    if (raised) steps.push_back(resetZ("f"));
    steps.push_back(stand("f"));
    return seq(std::move(steps));
}

Node effectAt(Place to, std::string eid, const AnchorOptions& options) {
    // Fixed while the tree is built, as the role, its effect and its draw order must all use the
    // same name.
    const Key name = options.name.empty() ? AnchorNames::getInstance().next() : options.name;
    Nodes steps{tempRole(name, std::move(to), {.to44 = options.to44, .side = options.side, .face = options.face}),
                effect(name, std::move(eid),
                       {.scale = options.scale,
                        .scale44 = options.scale44,
                        .rate = options.rate,
                        .x = options.x,
                        .y = options.y,
                        .rotation = options.rotation,
                        .opacity = options.opacity,
                        .duration = options.duration,
                        .loop = options.loop,
                        .z = options.effectZ})};
    if (options.z.isGiven()) steps.push_back(zOrder(name, options.z));
    return seq(std::move(steps));
}

Node suffer(Key target) {
    return seq(actionOnce(target, "suffer"), stand(target));
}

Key targetKey(int position) {
    return "t" + std::to_string(position);
}

Node eachTarget(int count, const std::function<Node(const Key&)>& branch) {
    Nodes branches;
    for (int position = 1; position <= count; ++position) {
        // The unit is looked up only when the branch runs. A count of 3 builds branches for "t1",
        // "t2" and "t3".
        branches.push_back(ifTarget(targetKey(position), branch(targetKey(position))));
    }
    return spawn(std::move(branches));
}

Node cameraShake(int jolts, double height, double interval) {
    Nodes steps;
    for (int jolt = 0; jolt < jolts; ++jolt) {
        // Each offset is taken from "$", not from the last jolt: three jolts of 10 go to -10, 10
        // and -10.
        steps.push_back(camera(offset("$", 0, jolt % 2 == 0 ? -height : height)));
        steps.push_back(delay(interval));
    }
    return seq(std::move(steps));
}

Place offset(const Key& from, double dx, double dy) {
    return from + "," + fw::numberToText(dx) + "," + fw::numberToText(dy);
}

}  // namespace gm::Script
