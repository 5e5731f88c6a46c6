// Forward declarations of the battle's types, and the short names of their lists.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace p13 {
class BattleUnit;
class cs_13002;
class sc_13001;
}  // namespace p13

namespace gm {
class Battlefield;
class FightManager;

namespace Role {
class RoleBase;
}

namespace FightVo {
class FightUnitBaseVo;
class FightUnitBuffVo;
class FightUnitPlayerVo;
class FightUnitSkillVo;
struct FightCaculateVo;
}  // namespace FightVo

namespace FightData {
class FightSceneVo;
class FightHandle;
struct SkillUse;
}  // namespace FightData

namespace FightUnit {
class FightUnitBase;
class FightUnitPlayer;
}  // namespace FightUnit

namespace FightBuffer {
class BufferBase;
}

using UnitPtr = std::shared_ptr<FightUnit::FightUnitBase>;
using SkillPtr = std::shared_ptr<FightVo::FightUnitSkillVo>;
using BuffVoPtr = std::shared_ptr<FightVo::FightUnitBuffVo>;
using BuffPtr = std::shared_ptr<FightBuffer::BufferBase>;

/// In order. A list of targets may hold one unit several times.
using Units = std::vector<UnitPtr>;
/// One side's units by row, then by column. A row exists once a unit has stood in it; the dead keep their slots.
using UnitGrid = std::map<int, std::map<int, UnitPtr>>;

}  // namespace gm
