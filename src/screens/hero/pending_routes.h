// TEMPORARY: the hero routes that the hero screen's branch declares in model/hero/hero_routes.h.
#pragma once

#include <functional>

#include "model/core/hero_vo.h"
#include "model/hero/hero_routes.h"

namespace gm {

struct HeroPreviewArgs {
    // An empty optional means no race was given, which stays distinct from race 0.
    std::optional<int> race{};
};

// The chat link in screens.cpp sets only the template and its quality, so its panel opens with
// race 0 and without showBack.
struct HeroInfoArgs {
    int templateId = 0;
    int quality = 1;
    int race = 0;
    bool showBack = false;
};

struct HeroSingleListArgs {
    HeroList heroList{};
    // Empty by default, and calling an empty std::function throws std::bad_function_call, so code
    // that takes these args has to test it first.
    std::function<void(Id64)> callback{};
    std::string title = "英雄列表";
    bool isMatrail = false;
};

struct AllHeroArgs {
    std::optional<int> star{};
};

struct GetHeroArgs {
    int templateId = 0;
    int quality = 1;
    int star = 1;
};

struct HeroDrawArgs {
    int templateId = 0;
};

struct ContractRowArgs {
    int ownerTemplateId = 0;
    int targetTemplateId = 0;
};

struct ContractGotoArgs {
    int ownerTemplateId = 0;
    int targetTemplateId = 0;
    // Unset means no particular hero, which 0 would not express clearly.
    std::optional<Id64> heroId{};
};

struct ContractListArgs {
    int targetTemplateId = 0;
    int targetStar = 0;
    int targetQuality = 0;
    Id64 ownerId{};
    std::optional<Id64> boundHeroId{};
};

struct SkillTipsArgs {
    int skillId = 0;
    bool available = true;
    int level = 0;
    int star = 0;
};

// Each route's template argument fixes the struct its open call takes, so a wrong field fails to
// compile. The strings do not follow from the constants' names (ALL_HERO_VIEW is
// "Common.AllHeroView"), so copy them from here instead of deriving them.
inline constexpr Route<HeroPreviewArgs> HERO_PREVIEW_PANEL{"HeroPreviewPanel"};
inline constexpr Route<HeroInfoArgs> HERO_INFO_PANEL{"HeroInfoPanel"};
inline constexpr Route<HeroSingleListArgs> HERO_SINGLE_LIST_VIEW{"HeroHeroSingleListView"};
inline constexpr Route<AllHeroArgs> ALL_HERO_VIEW{"Common.AllHeroView"};
inline constexpr Route<GetHeroArgs> GET_HERO_VIEW{"GetHeroView"};
inline constexpr Route<HeroDrawArgs> HERO_DRAW_VIEW{"HeroDrawView"};
inline constexpr Route<ContractRowArgs> CONTRACT_DETAIL_VIEW{"ContractDetailView"};
inline constexpr Route<ContractGotoArgs> CONTRACT_GOTO_VIEW{"ContractGotoView"};
inline constexpr Route<ContractListArgs> HERO_CONTRACT_LIST_VIEW{"HeroContractListView"};
inline constexpr Route<SkillTipsArgs> SKILL_TIPS_VIEW{"SkillTipsView"};

}  // namespace gm
