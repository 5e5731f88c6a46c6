// What the core asks of features. A feature's proxy fills its entries in `initialize`; until then each gives the
// answer of a feature that holds no data yet.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "protocol/id64.h"

namespace gm {

enum class DivorceState { NONE, REQUESTED_BY_ME, REQUESTED_BY_PARTNER };

struct FeatureLinks {
    FeatureLinks();

    // The bag.
    /// Queues a gain for the gains display, and starts that.
    std::function<void(int templateId, std::int64_t amount)> showGain;
    std::function<int(int templateId)> itemAmount;
    /// While false, the bag drops its queued gains instead of floating them.
    bool itemTipsEnabled = true;

    // Heroes and equipment.
    std::function<bool()> isSomeHeroCanEvolute;
    /// The item templates of the fashions that the player wears.
    std::function<std::optional<int>()> wornSuit;
    std::function<std::optional<int>()> wornRing;

    // Dungeons.
    std::function<bool(int stageId)> isStagePassed;
    std::function<bool(int stageId)> isStageUnlocked;
    /// Empty when the stage's chapter is not known.
    std::function<std::string(int stageId)> chapterNameOfStage;
    /// The entry level of a campaign chapter; absent while the chapter is not open.
    std::function<std::optional<int>(int chapterId)> openChapterLevel;
    /// Opens the underground city after its own checks.
    std::function<void()> addUndertownView;

    // The guild.
    std::function<bool()> hasUnion;
    /// Absent without a guild.
    std::function<std::optional<int>()> unionLevel = [] { return std::nullopt; };
    std::function<bool()> unionTrialOpen;
    std::function<bool(Id64 heroId)> isHeroWorking;
    std::function<void()> enterUnionBossMap;

    // The arena.
    /// The fights bought today.
    std::function<int()> arenaBuyFightCount = [] { return 0; };

    // Tasks, activities and marriage.
    std::function<bool(int taskId)> isTaskFinished;
    /// 0 while the player has none.
    std::function<int()> mainTaskId = [] { return 0; };
    std::function<std::optional<int>()> worldBossId;
    std::function<DivorceState()> divorceState;
};

FeatureLinks& featureLinks();

}  // namespace gm
