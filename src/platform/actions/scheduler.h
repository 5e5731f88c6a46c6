// Advances the running actions and makes the nodes' frame calls.
#pragma once

#include <memory>
#include <vector>

#include "platform/nodes/node.h"

namespace pf {

/// Nodes enlist themselves. What is enlisted during a pass begins with the next one.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    void add(std::shared_ptr<ActionRun> run) { _runs.push_back(std::move(run)); }
    void addFrameCalls(Node& node);
    void update(double dt);
    void stopAllActions();

private:
    void advanceActions(double dt);
    void callFrames(double dt);

    std::vector<std::shared_ptr<ActionRun>> _runs;
    std::vector<std::weak_ptr<Node>> _frameNodes;
};

}  // namespace pf
