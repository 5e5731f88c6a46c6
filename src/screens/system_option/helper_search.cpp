/*
 * Looks a text up in the encyclopedia and names the pages that show it. search goes through the
 * helper table row by row, letting entryHolds decide, and then through the race and item resource
 * tables, whose texts lie outside that table. Matching is a plain substring test, so case counts
 * and an empty text is found in every string.
 */
#include "screens/system_option/helper_search.h"

#include <algorithm>

#include "tables/t_game_helper_table.h"
#include "tables/t_item_resource_table.h"
#include "tables/t_race_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::GameHelper {
namespace {

constexpr int PROTAGONIST = 4;
constexpr Page RACES{2, 1};
constexpr Page SKILLS{2, 2};
constexpr Page EQUIPMENT{3, 1};
constexpr Page TOTEMS{4, 2};

bool holds(std::string_view haystack, std::string_view text) {
    return haystack.find(text) != std::string_view::npos;
}

bool entryHolds(const tables::GameHelper& row, std::string_view text) {
    if (holds(row.small_type_name, text)) return true;
    for (const auto& pair : row.desc) {
        if (holds(pair.title, text) || holds(pair.content, text)) return true;
    }
    // Two pages also show texts kept outside their row, so a miss in the row goes on to those:
    // type 2 with small type 2 tries the skills, type 3 with small type 1 the equipment parts.
    const Page page{row.type, row.small_type};
    if (page == SKILLS) {
        const auto skills = protagonistSkills();
        return std::ranges::any_of(
            skills, [&](const auto* skill) { return holds(skill->name, text) || holds(skill->desc, text); });
    }
    if (page == EQUIPMENT) {
        return std::ranges::any_of(
            EQUIP_PARTS, [&](const TwoColumns& part) { return holds(part.first, text) || holds(part.second, text); });
    }
    return false;
}

}  // namespace

std::vector<const tables::SkillTemplate*> protagonistSkills() {
    std::vector<const tables::SkillTemplate*> skills;
    for (const auto* skill : tables::all<tables::SkillTemplate>()) {
        if (skill->career == PROTAGONIST && skill->level == 1) skills.push_back(skill);
    }
    return skills;
}

std::vector<Page> search(std::string_view text) {
    std::vector<Page> found;
    for (const auto* row : tables::all<tables::GameHelper>()) {
        if (entryHolds(*row, text)) found.push_back({row->type, row->small_type});
    }
    // The first race that hits ends the loop, so RACES is added at most once here. A hit in the
    // name gives RACES and TOTEMS, a hit in the description RACES alone.
    for (const auto* race : tables::all<tables::RaceTemplate>()) {
        if (holds(race->cfg_racename, text)) {
            found.insert(found.end(), {RACES, TOTEMS});
            break;
        }
        if (holds(race->cfg_desc, text)) {
            found.push_back(RACES);
            break;
        }
    }
    // Totem texts need a pass of their own, since the loop above may stop before the last race.
    // TOTEMS can therefore appear twice in the result.
    const auto races = tables::all<tables::RaceTemplate>();
    if (std::ranges::any_of(races, [&](const auto* race) { return holds(race->cfg_totem, text); }))
        found.push_back(TOTEMS);
    const auto resources = tables::all<tables::ItemResource>();
    if (std::ranges::any_of(resources,
                            [&](const auto* row) { return holds(row->name, text) || holds(row->resourece, text); }))
        found.push_back({RESOURCE_CATEGORY, 0});
    return found;
}

}  // namespace gm::GameHelper
