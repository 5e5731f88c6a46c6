#include "gallery/entry.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/level_up_view.h"

namespace gm {
namespace {

/// The demo hero that stands one level below its cap.
Id64 nearCapHero() {
    auto& heroes = fw::getDataProxy<Hero::HeroDataProxy>();
    for (const HeroPtr& hero : heroes.getHeroListByRace()) {
        if (hero->level + 1 == heroes.getHeroLevelLimit(*hero)) return hero->id;
    }
    return heroes.getHeroListByRace().front()->id;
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

}  // namespace gm
