// Turns the target keys and position expressions of node options into units and points.
#pragma once

#include <string_view>

#include "battle/timeline/actor.h"

namespace gm::FightPlugin::TargetParser {

/// Null when the key names no unit, or one that has been finalized.
FightUnit::ActorPtr getTarget(const FightData::FightHandle& handle, std::string_view key);

}  // namespace gm::FightPlugin::TargetParser

namespace gm::FightPlugin::TargetPos {

/// A point of the roles' layer; (0, 0) when a unit is missing. An empty expression is the birth point of `target`.
pf::Vec2 getPos(const FightData::FightHandle& handle, std::string_view target, std::string_view expression);

}  // namespace gm::FightPlugin::TargetPos
