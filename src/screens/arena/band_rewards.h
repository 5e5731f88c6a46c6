// The first two rewards of a cup band's drop, each in its cell "reward1" and "reward2" of a panel, with their tips.
#pragma once

#include <memory>
#include <vector>

namespace pf {
class Node;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::Arena {

/// Nothing for a drop that does not exist.
std::vector<std::shared_ptr<Util::UIItemIcon>> addBandRewards(int dropId, pf::Node& cells);

}  // namespace gm::Arena
