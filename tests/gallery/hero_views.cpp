/*
 * Each entry brings one hero screen into a set state, through a route's open call and, where that
 * state lies deeper, through steps, taps or a pushed server message. Views that show a hero by
 * template get fixed ids, while those about owned heroes draw on the account's data through the
 * helpers at the top. The two helpers that search throw when nothing fits, so the entry stops
 * before it opens a view. An entry that taps or pushes opens its panel and steps first, since the
 * panel must be there to take it.
 */
#include "gallery/entry.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "protocol/p17.pb.h"
#include "screens/hero/contract_rows.h"
#include "screens/hero/hero_tab_view.h"
#include "tables/t_partner_contract_table.h"

namespace gm {
namespace {

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

/// The first of the demo's heroes that passes the test.
HeroPtr demoHero(const std::function<bool(const HeroVO&)>& test) {
    // The list's own order settles which hero wins when several pass the test.
    for (const HeroPtr& hero : heroes().getHeroListByRace()) {
        if (test(*hero)) return hero;
    }
    // Callers read the hero's id without a null check, so a miss must leave by exception and not
    // as an empty pointer.
    throw std::runtime_error("the demo account has no such hero");
}

/// A contract of the protagonist for which the demo has candidates.
const tables::PartnerContract& signableContract() {
    for (const auto* contract : tables::where(&tables::PartnerContract::id, 1)) {
        // The owner, target id, star and quality asked about here are the ones
        // HERO_CONTRACT_LIST_VIEW is later opened with, so a row that passes has candidates to
        // list.
        if (!heroes()
                 .getHeroListByCondiction(PLAYER_AS_CONTRACT_OWNER, contract->target_id, contract->target_star,
                                          contract->target_quality)
                 .empty()) {
            return *contract;
        }
    }
    throw std::runtime_error("the demo account has no hero to sign");
}

}  // namespace

GALLERY(HERO_PREVIEW_PANEL) {
    HERO_PREVIEW_PANEL.open();
}

GALLERY(HERO_PREVIEW_PANEL, "race") {
    HERO_PREVIEW_PANEL.open({.race = 2});
}

// The last race's option stands next to the collection count.
GALLERY(HERO_PREVIEW_PANEL, "dragons") {
    HERO_PREVIEW_PANEL.open({.race = 7});
}

GALLERY(HERO_INFO_PANEL) {
    HERO_INFO_PANEL.open({.templateId = 601005, .quality = 3});
}

GALLERY(HERO_INFO_PANEL, "contracts") {
    HERO_INFO_PANEL.open({.templateId = 601005, .quality = 3});
    step(1);
    tap("contactBtn");
}

GALLERY(HERO_INFO_PANEL, "growth") {
    HERO_INFO_PANEL.open({.templateId = 602004, .quality = 1});
    step(1);
    tap("detailBtn");
}

GALLERY(GET_HERO_VIEW) {
    GET_HERO_VIEW.open({.templateId = 601005, .quality = 4, .star = 2});
}

GALLERY(HERO_DRAW_VIEW) {
    HERO_DRAW_VIEW.open({.templateId = 601005});
}

GALLERY(ALL_HERO_VIEW) {
    ALL_HERO_VIEW.open({.star = 3});
}

GALLERY(CONTRACT_DETAIL_VIEW) {
    CONTRACT_DETAIL_VIEW.open({.contract = findContract(1, 601002)});
}

GALLERY(CONTRACT_GOTO_VIEW) {
    CONTRACT_GOTO_VIEW.open({.contract = findContract(1, 601004)});
}

GALLERY(Hero::DETAIL_VIEW) {
    const HeroPtr hero = demoHero([](const HeroVO& each) { return heroes().getHeroPalInfo(each.templateId); });
    HERO_MAIN_PANEL.open({.heroId = hero->id});
}

GALLERY(Hero::DETAIL_VIEW, "player") {
    HERO_MAIN_PANEL.open({.index = 1});
    step(1);
    tap("skillRightBtn");
}

GALLERY(Hero::DETAIL_VIEW, "partner") {
    const HeroPtr hero = demoHero([](const HeroVO& each) { return heroes().getHeroPalInfo(each.templateId); });
    HERO_MAIN_PANEL.open({.heroId = hero->id});
    step(1);
    tap("palLable");
}

GALLERY(Hero::CONTRACT_VIEW) {
    HERO_MAIN_PANEL.open({.index = 1, .tabName = "contract"});
}

GALLERY(Hero::CONTRACT_VIEW, "signed") {
    HERO_MAIN_PANEL.open({.index = 1, .tabName = "contract"});
    // The panel must be up before the reply comes, hence the step; the short settling time then
    // catches the view soon after it.
    step(1);
    push<p17::sc_17025>("ret: 0");
    settleSeconds = 0.3;
}

GALLERY(Hero::BE_CONTRACT_VIEW) {
    const HeroPtr bound = demoHero([](const HeroVO& each) { return each.isUnderContract(); });
    HERO_MAIN_PANEL.open({.tabName = "beContract", .heroId = bound->id});
}

GALLERY(HERO_CONTRACT_LIST_VIEW) {
    const auto& contract = signableContract();
    HERO_CONTRACT_LIST_VIEW.open({.targetId = contract.target_id,
                                  .targetStar = contract.target_star,
                                  .targetQuality = contract.target_quality,
                                  .ownerId = PLAYER_AS_CONTRACT_OWNER});
}

GALLERY(HERO_SINGLE_LIST_VIEW) {
    HeroList some = heroes().getHeroListByRace();
    // Taking the smaller size means the list can be cut but not grown: nine heroes become six,
    // while four stay four. A plain resize to six would pad a shorter list with empty entries.
    some.resize(std::min<size_t>(some.size(), 6));
    HERO_SINGLE_LIST_VIEW.open({.heroes = some, .title = "满足打工条件的英雄列表"});
}

GALLERY(HERO_SINGLE_LIST_VIEW, "material") {
    HERO_SINGLE_LIST_VIEW.open({.title = "满足材料条件的英雄列表", .material = true});
}

}  // namespace gm
