// The screens of the heroes.
#pragma once

#include "model/core/route.h"

namespace gm {

struct HeroListArgs {
    int race = 0;  ///< 0 shows every race

    static HeroListArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};

struct HeroMainArgs {
    int index = 1;  ///< in the sorted roster; 1 is the player
    std::string tabName = "info";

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

inline constexpr Route<HeroListArgs> HERO_LIST_VIEW{"HeroListView"};
inline constexpr Route<HeroMainArgs> HERO_MAIN_PANEL{"HeroMainPanel"};
inline constexpr Route<> HERO_EXTRACT_SOUL_PANEL{"Hero.HeroExtractSoulPanel"};
inline constexpr Route<NewSkillArgs> NEW_CHARACTER_SKILL_VIEW{"HeroNewCharacterSkillView"};

}  // namespace gm
