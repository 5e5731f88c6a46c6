// The cast of a playing scene as the player sees it, to test what lies on what.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "battle/timeline/fight_handle.h"
#include "platform/geometry/geometry.h"

namespace test {

/// A role of the scene: its figure, the name under its feet and its speech bubble, each empty when not shown.
struct Standing {
    std::string key;
    pf::Rect figure, name, bubble;
    /// The words of its name, shown or not.
    std::string nickname;
};

using Units = gm::FightData::FightHandle::NamedUnits;

/// The shown roles of those lists that stand on the screen. A bubble counts once it has popped in, which takes its
/// first tenth of a second.
std::vector<Standing> standingCast(std::initializer_list<const Units*> lists);

/// The coverings of `all` that `left` does not list.
std::set<std::string> without(const std::set<std::string>& all, const std::set<std::string>& left);

}  // namespace test
