/*
 * Reads the template, growth and race tables and turns their rows into what the catalogue and the
 * preview show. The list and the check by id apply the same hidden mark, so a template left out of
 * the one is refused by the other. For a chosen hero, levelOneValues works out the numbers and
 * captions, and levelOneTexts pairs them with label names without touching a view. Nothing is kept
 * between calls.
 */
#include "screens/hero/hero_templates.h"

#include <fmt/core.h>

#include "framework/data_proxy.h"
#include "framework/util/math.h"
#include "model/hero/hero_data_proxy.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_race_template_table.h"

namespace gm::Hero {
namespace {

constexpr int LOWEST_QUALITY = 1;
constexpr int HIGHEST_PREVIEW_QUALITY = 5;

std::string aptitude(double value) {
    return fmt::format("(资质{:.1f})", value);
}

// The sum is rounded once, after adding one level's growth to the constant: 100 and 12.6 give 113.
int atLevelOne(int constant, double growth) {
    return fw::toInt(fw::round(constant + growth));
}

}  // namespace

// The result points at the table's own rows and owns none of them.
std::vector<const tables::PartnerTemplate*> catalogueTemplates(int race, int star) {
    std::vector<const tables::PartnerTemplate*> shown;
    for (const tables::PartnerTemplate* hero : tables::all<tables::PartnerTemplate>()) {
        if (hero->recommend == HIDDEN_TEMPLATE) continue;
        if ((race == 0 || hero->race == race) && (star == 0 || hero->star == star)) shown.push_back(hero);
    }
    return shown;
}

bool isPreviewable(int templateId, int quality) {
    // Only the range of the quality is tested, not whether the template has a growth row at it.
    if (quality < LOWEST_QUALITY || quality > HIGHEST_PREVIEW_QUALITY) return false;
    const auto* hero = tables::find(&tables::PartnerTemplate::id, templateId);
    return hero && hero->recommend != HIDDEN_TEMPLATE;
}

LevelOneValues levelOneValues(const tables::PartnerTemplate& hero, const tables::PartnerGrowth& growth) {
    // One flag picks the caption, the constant and the growth together, so the attack shown
    // matches its caption. Speed is the bare constant, with no growth added.
    const bool physical = attacksPhysically(&hero);
    return {
        .attackCaption = physical ? "物攻：" : "法攻：",
        .hp = atLevelOne(growth.hp_const, growth.hp),
        .attack = physical ? atLevelOne(growth.patk_const, growth.patk) : atLevelOne(growth.matk_const, growth.matk),
        .pdef = atLevelOne(growth.pdef_const, growth.pdef),
        .mdef = atLevelOne(growth.mdef_const, growth.mdef),
        .speed = growth.speed_const,
        .hpAptitude = aptitude(growth.hp_aptitude),
        .attackAptitude = aptitude(growth.atk_aptitude),
        .pdefAptitude = aptitude(growth.pdef_aptitude),
        .mdefAptitude = aptitude(growth.mdef_aptitude),
        .speedWord = "(" + fw::getDataProxy<HeroDataProxy>().getOnlySpeedDescribeByValue(growth.speed_const) + ")",
    };
}

std::vector<std::pair<std::string, std::string>> levelOneTexts(const LevelOneValues& values) {
    return {{"attName", values.attackCaption},
            {"hpValue1", std::to_string(values.hp)},
            {"attValue1", std::to_string(values.attack)},
            {"pdefValue1", std::to_string(values.pdef)},
            {"mdefValue1", std::to_string(values.mdef)},
            {"speedValue1", std::to_string(values.speed)},
            {"hpValue2", values.hpAptitude},
            {"attValue2", values.attackAptitude},
            {"pdefValue2", values.pdefAptitude},
            {"mdefValue2", values.mdefAptitude},
            {"speedValue2", values.speedWord}};
}

std::string templateName(int templateId) {
    const auto* row = tables::find(&tables::PartnerTemplate::id, templateId);
    return row ? row->name : std::string();
}

std::vector<RaceOption> raceOptions() {
    std::vector<RaceOption> options{{0, "全部"}};
    for (const tables::RaceTemplate* race : tables::all<tables::RaceTemplate>()) {
        // Race 0 already stands first as the option that filters nothing in catalogueTemplates; a
        // row for it would offer that twice.
        if (race->cfg_race != 0 && race->cfg_race != 8 && race->cfg_race != 9) {
            options.push_back({race->cfg_race, race->cfg_racename});
        }
    }
    return options;
}

}  // namespace gm::Hero
