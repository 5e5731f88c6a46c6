// The people of the stage scenes: who they are, and how a scene puts them on the stage.
#pragma once

#include "battle/timeline/script.h"

namespace gm::Script {

/// Stands for its role's key wherever a node wants one.
struct Character {
    Key key;
    std::string modelId;
    std::string name;
    int quality = 1;

    operator Key() const { return key; }
    operator Targets() const { return key; }

    /// Another of its kind: the key gains the number.
    Character numbered(int number) const;
};

inline const Key PLAYER = "player";

inline const Character RUZ{"story_npc_vovovi", "800000", "ruz"};
inline const Character STRANGER{"story_npc_shenmiren", "604004", "神秘人"};
inline const Character XINGLAN{"story_npc_xinglan", "604003", "星岚"};
inline const Character PYROMANCER{"story_npc_yanshushi", "800500", "炎术士"};
inline const Character GREY{"story_npc_gelei", "800100", "格雷"};
inline const Character IVY{"story_npc_aiwei", "800200", "艾薇"};
inline const Character XIAOLI{"story_npc_xiaoli", "800400", "晓莉"};
inline const Character FROST_SPEAKER{"story_npc_shuangyuzhe", "800600", "霜语者"};
inline const Character PRINCESS{"story_npc_keke", "801800", "可可公主"};
inline const Character TREE_GUARDIAN{"story_npc_shouwei", "603025", "神树守卫"};
inline const Character SEA_DRAGON{"story_npc_hailongnv", "604005", "海龙女"};

/// Without a depth, the role's height decides its draw order.
Node npc(const Character& who, Place position, int facing = RIGHT, Depth depth = {});
Node hiddenNpc(const Character& who, Place position, int facing = RIGHT, Depth depth = {});
/// An `npc` in the cult's aura.
Node cultist(const Character& who, Place position, int facing = LEFT, Depth depth = {});
/// `z` is within the role, whose model is at 100.
Node darkAura(Key target, int z = 101);

}  // namespace gm::Script
