// Keeps running plays alive, and owns the timers that must outlive the node that started them.
#pragma once

#include <memory>
#include <vector>

#include "battle/timeline/node_ptr.h"
#include "framework/runtime.h"
#include "framework/scope.h"

namespace gm::ActionNode {

struct Timelines : fw::Singleton<Timelines>, fw::Scope {
    std::vector<std::shared_ptr<FightData::FightHandle>> running;
};

}  // namespace gm::ActionNode
