// What models may know and ask of the scene, the battle and the story. Those floors write it; everyone may bind to it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/binding/property.h"
#include "model/core/battle_kinds.h"

namespace gm {

namespace MAP_ID {
inline constexpr int WORLDBOSS = 815037;
inline constexpr int MINE_WARFARE = 815046;
}  // namespace MAP_ID

namespace NPC_ID {
inline constexpr int DARK_ABYSS = 2;
inline constexpr int TRANSFER = 3;
inline constexpr int BURNING_CRUSADE = 4;
inline constexpr int ARENA = 5;
inline constexpr int TEAM_HALL = 9;
inline constexpr int SOUL_TEMPLE = 12;
inline constexpr int MYSTICAL_TRADER = 13;
}  // namespace NPC_ID

enum class SceneStatus { MAP, BATTLE, STORY };

/// The battle that runs, or else the last one. Set before `inBattle` announces the change.
struct BattleSummary {
    int sceneType = 0;
    bool myWin = false;
};

class WorldStatus {
public:
    // The scene.
    fw::Property<int> mapId;  ///< 0 before the first map
    fw::Property<SceneStatus> sceneStatus;
    fw::Property<bool> mapCanMove{true};
    double offsetY = 0;  ///< roles walk between this and `canMoveHeight`
    double canMoveHeight = 210;
    fw::Property<bool> mysticalTraderPresent;
    fw::Property<std::int64_t> mysticalTraderNextTime;

    bool checkIsMainTown() const;

    // The battle.
    fw::Property<BattleState> inBattle;
    std::optional<BattleSummary> battle;
    /// Automatic battles still to fight.
    fw::Property<int> trusteeship;

    /// Whether the current state shows a battle, from its start until its screens have closed.
    bool isBattleShown() const;

    // The story.
    fw::Property<bool> inStory;
    /// The dark-abyss stage whose walk is running.
    std::optional<int> heroRoadId;

    /// `initiative` is true when the player or the leader chose to leave.
    using StoryEndCallback = std::function<void(bool initiative)>;
    void onStoryEnd(StoryEndCallback callback);
    /// Clears `inStory`, then runs the callbacks once. One that is added meanwhile belongs to the next story.
    void endStory(bool initiative = false);

    /// Runs `work` when the story that plays ends, else when the battle that shows ends, else now.
    void runWhenIdle(std::function<void()> work);

    /// The scene and the story fill these. Asking for one that is not filled is reported.
    struct Actions {
        std::function<void(int npcId, std::function<void()> onArrival)> findPathToNpc{};
        std::function<void(int stageId)> enterWorld{};
        std::function<void(int combatId, int stageId)> enterHeroRoad{};
        std::function<void(bool initiative)> exitHeroRoad{};
    };
    Actions actions;

    /// Walks the player to an NPC, which then opens its feature unless `onArrival` is given.
    void findPathToNpc(int npcId, std::function<void()> onArrival = {}) const;
    /// Takes the player into a campaign stage.
    void enterWorld(int stageId) const;
    /// Starts and ends the walk of a dark-abyss combat.
    void enterHeroRoad(int combatId, int stageId) const;
    void exitHeroRoad(bool initiative = false) const;

private:
    std::vector<StoryEndCallback> _storyEndCbList;
};

WorldStatus& worldStatus();

}  // namespace gm
