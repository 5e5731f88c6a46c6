// The names by which timelines are passed around, for those who need no more of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gm::FightData {
class FightHandle;
}

namespace gm::ActionNode {

class NodeBase;
using NodePtr = std::shared_ptr<NodeBase>;

/// What a tree will load, in tree order and with repeats.
struct Resources {
    std::vector<std::string> effect;
    std::vector<std::string> armature;
};

Resources resourcesOf(const NodePtr& tree);

}  // namespace gm::ActionNode
