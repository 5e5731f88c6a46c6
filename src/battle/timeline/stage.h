// What timelines ask of the battle and the story around them. Those fill it; an empty entry has its stated default.
#pragma once

#include <functional>

#include "platform/nodes/node.h"

namespace gm::ActionNode {

struct StageLinks {
    /// The point "$,0,0": the walk-in's centre while a battle has one, else the middle of the screen.
    std::function<pf::Vec2()> center{};
    /// Adds a node to the battle's `TOP_LAYER`; by default it goes to the state's front layer.
    std::function<void(pf::NodePtr node)> addToTopLayer{};
    /// Creates a summon buff on the battle's player unit and plays its visual.
    std::function<void(int buffId)> summon{};
    /// Whether a stage has story scenes; the story preview asks.
    std::function<bool(int stageId)> hasStory{};
};

StageLinks& stageLinks();

}  // namespace gm::ActionNode
