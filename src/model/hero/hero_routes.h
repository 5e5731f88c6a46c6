// The screens of the heroes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/core/hero_vo.h"
#include "model/core/route.h"

namespace tables {
struct PartnerContract;
}

namespace gm {

struct HeroListArgs {
    int race = 0;  ///< 0 shows every race

    static HeroListArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};

/// A caller that knows the hero names its id: an index is valid only until the roster is sorted or changes, and the
/// screen sorts it as it opens. The index serves links and the callers that have no id.
struct HeroMainArgs {
    int index = 1;  ///< in the sorted roster; 1 is the player
    std::string tabName = "info";
    std::optional<Id64> heroId{};  ///< when given, wins over the index; the player's own id opens the player

    static HeroMainArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(1), options.text(2).value_or("info")};
    }
};

struct NewSkillArgs {
    int skillId = 0;
    std::optional<int> heroTemplateId{};  ///< absent for the player's own skill

    static NewSkillArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(0), options.number(2)};
    }
};

/// The catalogue of every hero template by initial star.
struct HeroPreviewArgs {
    int race = 0;  ///< 0 shows every race
};

/// One hero template: model, attributes, skills, partner, portrait and contracts.
struct HeroInfoPanelArgs {
    int templateId = 0;
    int quality = 1;
    int race = 0;           ///< what the stepping buttons walk; 0 is every race
    bool showBack = false;  ///< the back button, which returns to the catalogue
};

/// Picks one of the given heroes.
struct HeroPickerArgs {
    HeroList heroes{};  ///< shown in this order
    std::function<void(Id64)> callback{};
    std::string title = "英雄列表";
    bool material = false;  ///< offers the ways to more material heroes when the list is short
};

/// The heroes that an altar of one star can yield.
struct AllHeroArgs {
    std::optional<int> star{};  ///< absent: the highest altar star open to the player
};

/// Where to get a hero.
struct GetHeroArgs {
    int templateId = 0;
    int quality = 1;
    int star = 1;
};

/// A hero's full-body portrait.
struct HeroDrawArgs {
    int templateId = 0;
};

struct ContractDetailArgs {
    const tables::PartnerContract* contract = nullptr;
};

/// Where to raise or get the hero that a contract needs.
struct ContractGotoArgs {
    const tables::PartnerContract* contract = nullptr;
    std::optional<Id64> heroId{};  ///< the best candidate; absent sends the player to get one

    /// The contract of an owner's template id with a target's; none when the table has no such row.
    static ContractGotoArgs fromOptions(const ViewOptions& options);
};

/// Signs a contract, or replaces the hero bound by one.
struct HeroContractListArgs {
    int targetId = 0;  ///< template
    int targetStar = 1;
    int targetQuality = 1;
    Id64 ownerId{};                     ///< `PLAYER_AS_CONTRACT_OWNER` for the player
    std::optional<Id64> boundHeroId{};  ///< given for a contract that holds: replace mode
};

/// The tip of one skill.
struct SkillTipsArgs {
    int skillId = 0;         ///< template × 100 + level
    bool available = false;  ///< false while the hero has not opened the skill
    int level = 1;
    std::optional<int> heroStar{};
    bool show = false;
    std::optional<int> heroIndex{};
};

/// The skill-mastery levels of a hero.
struct SkillProficientArgs {
    int level = 0;       ///< 0 while the hero has fewer than five active skills
    int attackType = 1;  ///< 1 physical, any other magical
};

/// The bonuses of a hero skill's learning milestones.
struct SkillPhaseArgs {
    int skillId = 0;    ///< template × 100 + level
    int progress = 0;   ///< the skill's learning progress
    int threshold = 0;  ///< of the milestone touched
};

inline constexpr Route<HeroListArgs> HERO_LIST_VIEW{"HeroListView"};
inline constexpr Route<HeroMainArgs> HERO_MAIN_PANEL{"HeroMainPanel"};
inline constexpr Route<> HERO_EXTRACT_SOUL_PANEL{"Hero.HeroExtractSoulPanel"};
inline constexpr Route<NewSkillArgs> NEW_CHARACTER_SKILL_VIEW{"HeroNewCharacterSkillView"};
inline constexpr Route<HeroPreviewArgs> HERO_PREVIEW_PANEL{"HeroPreviewPanel"};
inline constexpr Route<HeroInfoPanelArgs> HERO_INFO_PANEL{"HeroInfoPanel"};
inline constexpr Route<HeroPickerArgs> HERO_SINGLE_LIST_VIEW{"HeroHeroSingleListView"};
inline constexpr Route<AllHeroArgs> ALL_HERO_VIEW{"Common.AllHeroView"};
inline constexpr Route<GetHeroArgs> GET_HERO_VIEW{"GetHeroView"};
inline constexpr Route<HeroDrawArgs> HERO_DRAW_VIEW{"HeroDrawView"};
inline constexpr Route<ContractDetailArgs> CONTRACT_DETAIL_VIEW{"ContractDetailView"};
inline constexpr Route<ContractGotoArgs> CONTRACT_GOTO_VIEW{"ContractGotoView"};
inline constexpr Route<HeroContractListArgs> HERO_CONTRACT_LIST_VIEW{"HeroContractListView"};
inline constexpr Route<SkillTipsArgs> SKILL_TIPS_VIEW{"SkillTipsView"};
inline constexpr Route<SkillProficientArgs> SKILL_PROFICIENT_VIEW{"SkillProficientView"};
inline constexpr Route<SkillPhaseArgs> SKILL_PHASE_VIEW{"SkillPhaseView"};

namespace Hero {

/// The member of the roster that a tab of the hero screen shows.
struct HeroTabArgs {
    int index = 1;  ///< in the roster as the hero screen last sorted it; 1 is the player
};

// Each tab view is a route of its own, so that the hero screen opens a tab without including it. A tab whose view
// is not registered yet answers as every unbuilt route does, and the screen keeps the tab it shows.
inline constexpr Route<HeroTabArgs> DETAIL_VIEW{"Hero.DetailView"};
inline constexpr Route<HeroTabArgs> LEVEL_UP_VIEW{"Hero.LevelUpView"};
inline constexpr Route<HeroTabArgs> EVOLUTION_VIEW{"Hero.EvolutionView"};
inline constexpr Route<HeroTabArgs> CHARACTER_SKILL_VIEW{"Hero.CharacterSkillView"};
inline constexpr Route<HeroTabArgs> PARTNER_SKILL_VIEW{"Hero.PartnerSkillView"};
inline constexpr Route<HeroTabArgs> TRAIN_VIEW{"Hero.TrainView"};
inline constexpr Route<HeroTabArgs> CONTRACT_VIEW{"Hero.ContractView"};
inline constexpr Route<HeroTabArgs> BE_CONTRACT_VIEW{"Hero.BeContractView"};

/// The popup of one protagonist skill.
struct SkillFitArgs {
    int skillId = 0;    ///< the level shown: template × 100 + level
    int level = 0;      ///< 0 for a skill not yet opened
    bool show = false;  ///< the skill-bar buttons; only from the skill tab

    static SkillFitArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(0), options.number(2).value_or(0), options.number(3).value_or(0) != 0};
    }
};

inline constexpr Route<SkillFitArgs> SKILL_FIT_VIEW{"SkillFitView"};

}  // namespace Hero

}  // namespace gm
