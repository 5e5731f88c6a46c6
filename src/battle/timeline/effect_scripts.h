// Finds the script of a skill, a buff visual or a hero's showcase by the name that the data gives, and builds its tree.
#pragma once

#include <string>
#include <string_view>

#include "battle/timeline/node_ptr.h"

namespace gm::FightEffect::Common {

struct SkillScriptKey {
    std::string scriptId{};
    /// Of the acting unit's record.
    int sex = 0;
    int skillId = 0;
    bool isUnion = false;
};

/// "skill", the script id, and "_a" for a man or "_b" for a woman.
std::string skillEntryName(std::string_view scriptId, int sex);

/// Never null: a script without a variant for the sex plays plain, and a missing one is reported and plays a simple
/// attack. Results that the script leaves unapplied are applied at its end. The handle is null while preloading.
ActionNode::NodePtr getSkillEffectNode(const SkillScriptKey& skill, const FightData::FightHandle* handle);

/// Null for an empty name, and, after a report, for one that has no script. Start it with `FightHandle::execute`.
ActionNode::NodePtr getBuffEffectNode(std::string_view visual, const FightData::FightHandle* handle);

/// Null when the model has no showcase.
ActionNode::NodePtr getHeroEffectNode(std::string_view modelId, const FightData::FightHandle* handle);

}  // namespace gm::FightEffect::Common
