// The walk-in at the start of each wave, during which the battle and its messages wait.
#pragma once

#include <optional>

#include "battle/rules/fwd.h"
#include "framework/scope.h"
#include "platform/geometry/geometry.h"

namespace gm::FightPlugin {

class Interlude : public fw::Scope {
public:
    static constexpr double DURATION_TIME = 1;

    fw::Property<bool> lock;

    /// Walks every living unit to its slot, and the camera with them.
    void move(const Battlefield& field);

    /// The scene point on which the camera centres for that wave, or the current one.
    static pf::Vec2 getCenterPos(const Battlefield& field, std::optional<int> wave = {});
};

}  // namespace gm::FightPlugin
