/*
 * Gives the feature hooks harmless answers until a feature's proxy replaces them, and hands out
 * the one set that the runtime holds. Queries answer as if nothing were owned, opened or passed,
 * while the hooks that open a view or map report the missing link.
 */
#include "model/core/feature_links.h"

#include "framework/runtime.h"
#include "model/core/prompts.h"

namespace gm {

FeatureLinks::FeatureLinks() {
    // The lambda holds `this`, so a copied `FeatureLinks` would still read the flag of the object
    // it was copied from.
    showGain = [this](int templateId, std::int64_t amount) {
        if (itemTipsEnabled) prompts().gainedItem(templateId, amount);
    };
    itemAmount = [](int) { return 0; };

    isSomeHeroCanEvolute = [] { return false; };
    wornSuit = wornRing = [] { return std::nullopt; };

    isStagePassed = isStageUnlocked = [](int) { return false; };
    chapterNameOfStage = [](int) { return std::string(); };
    openChapterLevel = [](int) { return std::nullopt; };
    addUndertownView = [] { pf::report("the underground city is not linked"); };

    hasUnion = unionTrialOpen = [] { return false; };
    isHeroWorking = [](Id64) { return false; };
    enterUnionBossMap = [] { pf::report("the guild boss is not linked"); };

    // With no main task, every task counts as done.
    isTaskFinished = [](int) { return true; };
    worldBossId = [] { return std::nullopt; };
    divorceState = [] { return DivorceState::NONE; };
}

FeatureLinks& featureLinks() {
    return fw::Runtime::current().get<FeatureLinks>();
}

}  // namespace gm
