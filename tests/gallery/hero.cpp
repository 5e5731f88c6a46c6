#include "gallery/entry.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/marry/marry_data_proxy.h"

namespace gm {

GALLERY(HERO_MAIN_PANEL) {
    HERO_MAIN_PANEL.open();
    settleSeconds = 2;
}

GALLERY(HERO_MAIN_PANEL, "gain") {
    HERO_MAIN_PANEL.open();
    step(2);
    prompts().toast("升级成功");
    prompts().gainedItem(1, 10);
    prompts().gainedItem(317001, 1);
    step(0.6);
    settleSeconds = 0;
}

GALLERY(HERO_MAIN_PANEL, "hero") {
    HERO_MAIN_PANEL.open({.index = 2});
    settleSeconds = 2;
}

// A locked tab's refusal over a hero's attributes: it stands between his fury note and his skills while it holds.
GALLERY(HERO_MAIN_PANEL, "refusal") {
    HERO_MAIN_PANEL.open({.index = 2});
    step(2);
    constexpr int TRAINING = 1016;
    prompts().toast(Util::getSystemOpenTip(TRAINING).value_or(""));
    step(0.5);
    settleSeconds = 0;
}

// The demo's tallest hero, 虚空行者, under his name.
GALLERY(HERO_MAIN_PANEL, "tall") {
    for (const HeroPtr& hero : fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace()) {
        if (hero->templateId == 603018) HERO_MAIN_PANEL.open({.tabName = "contract", .heroId = hero->id});
    }
    settleSeconds = 2;
}

// The marriage feature brings the record, and the practice server answers every account as single: the entry
// writes a married one, before the screen draws and again after the server's answer.
GALLERY(HERO_MAIN_PANEL, "couple") {
    const auto marry = [] {
        Marry::MarryVo& record = fw::getDataProxy<Marry::MarryDataProxy>().marryVo;
        record.marryState = Marry::MarryState::MARRIED;
        record.coupleName = "月影";
        record.coupleStarlv = 2;
    };
    marry();
    HERO_MAIN_PANEL.open();
    step(0.5);
    marry();
    settleSeconds = 2;
}

GALLERY(HERO_LIST_VIEW) {
    HERO_LIST_VIEW.open();
}

GALLERY(HERO_LIST_VIEW, "scrolled") {
    HERO_LIST_VIEW.open();
    step(1);
    for (int drags = 0; drags < 3; ++drags) pilot::drag({1000, 240}, {100, 240}, [this] { step(); });
}

GALLERY(HERO_LIST_VIEW, "beasts") {
    HERO_LIST_VIEW.open();
    step(1);
    tap("兽族");
}

}  // namespace gm
