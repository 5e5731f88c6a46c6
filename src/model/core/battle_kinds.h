// The states and scene types of a battle, which features follow as well as the battle itself.
#pragma once

namespace gm {

enum class BattleState { STATE_UNKNOW, STATE_PRELAOD, STATE_FIGHTING, STATE_RESULT, STATE_END };

}  // namespace gm

namespace gm::Fight::Config {

using enum gm::BattleState;

// The `type` column of t_combat_table. TEAM, DARK, TREASURE and PVP are controlled by the server.
inline constexpr int SCENE_TYPE_NORMAL_BATTLE = 0;
inline constexpr int SCENE_TYPE_TREASURE = 1;
inline constexpr int SCENE_TYPE_5VE = 2;
inline constexpr int SCENE_TYPE_RSYZ = 3;
inline constexpr int SCENE_TYPE_ARENA = 4;
inline constexpr int SCENE_TYPE_WORLD_BOSS = 5;
inline constexpr int SCENE_TYPE_PVP = 6;
inline constexpr int SCENE_TYPE_TEAM = 7;
inline constexpr int SCENE_TYPE_APPLE = 8;
inline constexpr int SCENE_TYPE_DARK = 9;

}  // namespace gm::Fight::Config
