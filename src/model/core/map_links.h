// What the figures on the map ask of features. A feature's proxy keeps its own entries, from its `initialize` on.
#pragma once

#include <functional>
#include <optional>

#include "framework/binding/property.h"

namespace gm {

/// The reasons for an NPC to show its notice mark.
struct NpcNotices {
    /// The dungeons' `hunterHasAward`.
    fw::Property<bool> hunterShall;
    /// The burning crusade's `challengeTimes` is above 0.
    fw::Property<bool> burncrusade;
    /// The arena's `rewardList` is not empty, or it `canChallenge`.
    fw::Property<bool> arena;
    /// The garden's `createAppleNum` is above 0 and at least `createAppleMax`.
    fw::Property<bool> apple;
    /// The guild's `workState` is 0, or the player's guild `hasWorkStation`; renewed when `workState` changes.
    fw::Property<bool> unionWork;
    /// That activity's `currActState` is 1. Left as they are without a guild of `UNION_LEVEL_LIMIT` or above.
    fw::Property<bool> unionboss;
    fw::Property<bool> unionbattle;
    /// `canShowUnionTeamActOpenNotice`, renewed when `unionDupState` changes.
    fw::Property<bool> unionteam;
    /// `unionTrialNoticeVisible`, renewed when the trial's `currentLevel` or `myUnion` changes.
    fw::Property<bool> unionTrial;
    /// Resets are left, and the cost list has the entry 0 for `curResetTimes`.
    fw::Property<bool> soulTemple;
};

struct MapLinks {
    NpcNotices notices;

    // The guild battle.
    std::function<bool(int guildId)> judgeFriendSide = [](int) { return true; };
    std::function<bool()> judgeMeKingUnion = [] { return false; };

    // The guild boss. The scene notifies, and the guild listens.
    /// The player has reached a monster, whose id this carries: `send30307`.
    fw::Signal<int> unionBossFight;
    /// The player has reached the way to the next stage: `send30305`.
    fw::Signal<> unionBossEnter;
    /// A list of monsters has been placed: the moment for `UNION_BOSS_AUTO_FIND_PATH`.
    fw::Signal<> monsterListPlaced;
    /// The monster id of the transfer array, while it stands on the map; `getMonsterById` gives its role.
    fw::Property<std::optional<int>> passStageNpc;
};

MapLinks& mapLinks();

}  // namespace gm
