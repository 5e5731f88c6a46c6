#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "protocol/p17.pb.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/hero_soul_item.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/level_up_view.h"
#include "screens/hero/skill_fit_view.h"

namespace gm {
namespace {

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

HeroPtr demoHero(const std::function<bool(const HeroVO&)>& test) {
    for (const HeroPtr& hero : heroes().getHeroListByRace()) {
        if (test(*hero)) return hero;
    }
    return heroes().getHeroListByRace().front();
}

/// The demo hero that stands one level below its cap.
Id64 nearCapHero() {
    return demoHero([](const HeroVO& hero) { return hero.level + 1 == heroes().getHeroLevelLimit(hero); })->id;
}

/// A purple spare of star 1, whose step to quality 5 takes another such hero.
HeroPtr purpleSpare(std::optional<Id64> besides = {}) {
    return demoHero([&](const HeroVO& hero) {
        return hero.star == 1 && hero.quality == 4 && hero.contractOwner.isZero() && hero.id != besides;
    });
}

}  // namespace

GALLERY(Hero::LEVEL_UP_VIEW) {
    HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = nearCapHero()});
    settleSeconds = 2;
}

// One kind chosen: the preview reaches the cap, and the cell shows what is left.
GALLERY(Hero::LEVEL_UP_VIEW, "chosen") {
    HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = nearCapHero()});
    auto* tab = Hero::LEVEL_UP_VIEW.find<Hero::LevelUpView>();
    if (!tab) return;
    // What a tap on a potion runs; the list's cells are not made yet.
    tab->touchOnItem(1, pf::TouchPhase::Ended);
    settleSeconds = 2;
}

GALLERY(Hero::EVOLUTION_VIEW) {
    HERO_MAIN_PANEL.open({.tabName = "evolve", .heroId = nearCapHero()});
    settleSeconds = 2;
}

GALLERY(Hero::EVOLUTION_VIEW, "star") {
    const HeroPtr hero = demoHero([](const HeroVO& each) { return each.star == 1 && each.quality == 5; });
    HERO_MAIN_PANEL.open({.tabName = "evolve", .heroId = hero->id});
    settleSeconds = 2;
}

// The material hero chosen, as the picker hands it back.
GALLERY(Hero::EVOLUTION_VIEW, "material") {
    const HeroPtr hero = purpleSpare();
    HERO_MAIN_PANEL.open({.tabName = "evolve", .heroId = hero->id});
    if (auto* tab = Hero::EVOLUTION_VIEW.find<Hero::EvolutionView>()) tab->onPickHero(purpleSpare(hero->id)->id);
    settleSeconds = 2;
}

// The client is told of a hero past every step of the table.
GALLERY(Hero::EVOLUTION_VIEW, "top") {
    const HeroPtr hero = purpleSpare();
    push<p17::sc_17000>("info { id { high: " + std::to_string(hero->id.high) + " low: " + std::to_string(hero->id.low) +
                        " } template_id: " + std::to_string(hero->templateId) +
                        " estimate: 51200 is_in_team: true lv: 99 star: 9 quality: 5"
                        " attribute { patk: 4820 matk: 4820 pdef: 2960 mdef: 2960 hp: 31500 } }");
    HERO_MAIN_PANEL.open({.tabName = "evolve", .heroId = hero->id});
    settleSeconds = 2;
}

GALLERY(Hero::CHARACTER_SKILL_VIEW) {
    HERO_MAIN_PANEL.open({.index = Hero::PLAYER_INDEX, .tabName = "skill"});
    settleSeconds = 2;
}

// An owned skill that is not carried, from the skill tab.
GALLERY(Hero::SKILL_FIT_VIEW) {
    const auto& player = Util::getCharacterVO();
    int shown = player.skills.empty() ? 10000101 : player.skills.back();
    Hero::SKILL_FIT_VIEW.open({shown, shown % 100, true});
}

GALLERY(Hero::SKILL_FIT_VIEW, "unopened") {
    Hero::SKILL_FIT_VIEW.open({10000601, 0, true});
}

// The first raise, whose condition names the task it waits for: one line.
GALLERY(Hero::SKILL_FIT_VIEW, "task") {
    Hero::SKILL_FIT_VIEW.open({10000101, 1, true});
}

GALLERY(Hero::SKILL_FIT_VIEW, "top") {
    Hero::SKILL_FIT_VIEW.open({10000105, 5});
}

GALLERY(SKILL_TIPS_VIEW) {
    SKILL_TIPS_VIEW.open({.skillId = 20020201, .available = true, .level = 1});
}

// The single form of a combined skill at level 3.
GALLERY(SKILL_TIPS_VIEW, "combined") {
    SKILL_TIPS_VIEW.open({.skillId = 20010203, .available = true, .level = 3});
}

GALLERY(SKILL_TIPS_VIEW, "unopened") {
    SKILL_TIPS_VIEW.open({.skillId = 20010301, .available = false});
}

GALLERY(Hero::EVOLUTION_TIP_VIEW) {
    Hero::EVOLUTION_TIP_VIEW.open({heroes().getHeroIndexById(nearCapHero()).value_or(1)});
}

GALLERY(Hero::EVOLUTION_TIP_VIEW, "star") {
    const HeroPtr hero = demoHero([](const HeroVO& each) { return each.star == 1 && each.quality == 5; });
    Hero::EVOLUTION_TIP_VIEW.open({heroes().getHeroIndexById(hero->id).value_or(1)});
}

GALLERY(Hero::EVOLUTION_TIP_VIEW, "player") {
    Hero::EVOLUTION_TIP_VIEW.open({Hero::PLAYER_INDEX});
}

/// A demo hero whose first skill may still be learned at its star, with progress on its bar.
HeroPtr learningHero() {
    return demoHero([](const HeroVO& hero) {
        return hero.star >= 1 && !hero.skills.empty() && hero.skills.front().skill_id % 100 < 5;
    });
}

GALLERY(Hero::PARTNER_SKILL_VIEW) {
    HERO_MAIN_PANEL.open({.tabName = "partnerSkill", .heroId = learningHero()->id});
    settleSeconds = 2;
}

// The demo's 1-star hero whose first skill has reached the star's cap.
GALLERY(Hero::PARTNER_SKILL_VIEW, "cap") {
    const HeroPtr hero = demoHero([](const HeroVO& each) {
        return each.star == 1 && !each.skills.empty() && each.skills.front().skill_id % 100 == 5;
    });
    HERO_MAIN_PANEL.open({.tabName = "partnerSkill", .heroId = hero->id});
    settleSeconds = 2;
}

GALLERY(SKILL_PHASE_VIEW) {
    SKILL_PHASE_VIEW.open({.skillId = 20030105, .progress = 150, .threshold = 200});
}

GALLERY(SKILL_PHASE_VIEW, "none") {
    SKILL_PHASE_VIEW.open({.skillId = 20030105, .progress = 50, .threshold = 100});
}

GALLERY(SKILL_PROFICIENT_VIEW) {
    SKILL_PROFICIENT_VIEW.open({.level = 0, .attackType = 1});
}

GALLERY(SKILL_PROFICIENT_VIEW, "middle") {
    SKILL_PROFICIENT_VIEW.open({.level = 4, .attackType = 2});
}

GALLERY(SKILL_PROFICIENT_VIEW, "top") {
    SKILL_PROFICIENT_VIEW.open({.level = 10, .attackType = 1});
}

// The protagonist, with the demo's unsaved roll.
GALLERY(Hero::TRAIN_VIEW) {
    HERO_MAIN_PANEL.open({.index = Hero::PLAYER_INDEX, .tabName = "train"});
    settleSeconds = 2;
}

// A hero with one attribute at its limit, and the count list open.
GALLERY(Hero::TRAIN_VIEW, "hero") {
    const HeroPtr hero = learningHero();
    push<p17::sc_17000>(
        "info { id { high: " + std::to_string(hero->id.high) + " low: " + std::to_string(hero->id.low) +
        " } template_id: " + std::to_string(hero->templateId) +
        " estimate: 900 is_in_team: true lv: " + std::to_string(hero->level) + " star: " + std::to_string(hero->star) +
        " quality: " + std::to_string(hero->quality) +
        " train_attr { hp: 120 attack: 200 pdef: 30 mdef: 12 } train_result { hp: 6 attack: 0 pdef: -1 mdef: 2 } }");
    HERO_MAIN_PANEL.open({.tabName = "train", .heroId = hero->id});
    settleSeconds = 2;
}

GALLERY(HERO_EXTRACT_SOUL_PANEL) {
    HERO_EXTRACT_SOUL_PANEL.open();
    settleSeconds = 2;
}

// Every spare hero has left the client's roster.
GALLERY(HERO_EXTRACT_SOUL_PANEL, "empty") {
    std::string gone;
    for (const HeroPtr& hero : heroes().getHeroListByRace()) {
        if (!Common::isDismissable(*hero)) continue;
        gone += "info { id { high: " + std::to_string(hero->id.high) + " low: " + std::to_string(hero->id.low) +
                " } is_in_team: false } ";
    }
    push<p17::sc_17000>(gone);
    HERO_EXTRACT_SOUL_PANEL.open();
    settleSeconds = 2;
}

}  // namespace gm
