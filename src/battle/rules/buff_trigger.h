// The test of whether one buff may fire on one unit.
#pragma once

#include <span>
#include <string_view>

#include "battle/rules/fwd.h"

namespace gm::FightBuffer::BufferTrigger {

/// The trigger types that a pass admits.
using Rules = std::span<const std::string_view>;

/// It may draw one random number, and marks a unit whose immunity refuses a stun. With `checkUnit`, the buff's state
/// condition must hold for that unit's result in `use`.
bool checkEnabled(const FightVo::FightUnitBuffVo& buff, Rules rules, FightUnit::FightUnitBase& effector,
                  const FightData::SkillUse* use = nullptr, const FightUnit::FightUnitBase* checkUnit = nullptr);

}  // namespace gm::FightBuffer::BufferTrigger
