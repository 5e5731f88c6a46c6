// The constants of the world story.
#pragma once

#include <string_view>

namespace gm::WorldStory::Config {

enum State { STATE_OUT_STORY, STATE_IN_STORY };
enum SceneType { SCENE_TYPE_HUNTER = 1, SCENE_TYPE_HERO_ROAD = 2 };

inline constexpr std::string_view UNIT_TYPE_FIGHT_NPC = "npc";
inline constexpr std::string_view UNIT_TYPE_DOOR = "door";
/// A timeline cannot name a unit whose key begins with "t".
inline constexpr std::string_view UNIT_TYPE_TEAM = "member";
inline constexpr int UNIT_STYPE_BOSS = 1;

/// The story types. They are joined into the names of scripts.
inline constexpr std::string_view ENTER_WORLD = "EnterWorld";
inline constexpr std::string_view EXIT_WORLD = "ExitWorld";
inline constexpr std::string_view BEFORE_FIGHT = "BeforeFight";
inline constexpr std::string_view AFTER_FIGHT = "AfterFight";

}  // namespace gm::WorldStory::Config
