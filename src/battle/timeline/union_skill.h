// The intro and outro that frame every combined skill: "f" is the caster, "U1" and "U2" are its partners.
#pragma once

#include "battle/timeline/node_ptr.h"

namespace gm::FightEffect {

/// The call, the banner with the heroes' portraits and the skill's name, then the partners fade and the caster grows.
ActionNode::NodePtr unionPreEft(const FightData::FightHandle* handle, int skillId);
ActionNode::NodePtr unionAftEft();

}  // namespace gm::FightEffect
