/*
 * Shows a scrolling grid of hero heads for one altar star and opens a panel for the head that is
 * tapped. The star is settled first, since both the title and the list read it. The hotel proxy
 * then gives that star's template ids, and the hero proxy turns each into a head and tells whether
 * the player owns it.
 */
#include "screens/hero/all_hero_view.h"

#include "model/core/context.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hotel/hotel_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "screens/hero/hero_templates.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"

namespace gm::Common {
namespace {

constexpr int ALTAR_QUALITY = 1;

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

}  // namespace

AllHeroView::AllHeroView(const AllHeroArgs& args) : View(std::string(ALL_HERO_VIEW.name)), _askedStar(args.star) {}

void AllHeroView::initialize() {
    // Without a star asked for, the highest altar star open to the player.
    _star = _askedStar.value_or(std::max(1, fw::getDataProxy<HotelDataProxy>().getAltarPageNum()));
    loadLayout("ui/new_hero_all.json");
    child<pf::Label>("frameLayer/titleLabel")
        ->setText(Context::getChinaNum(_star).value_or(std::to_string(_star)) + "星祭坛英雄");
    onTap("closBtn", &AllHeroView::closeView);
    initListView();
}

void AllHeroView::initListView() {
    const std::vector<int> templateIds = fw::getDataProxy<HotelDataProxy>().getStarAllHero(_star);
    if (templateIds.empty()) return;
    // Rounds up so that a partly filled last row counts: 9 heroes at 4 a row give (9 + 3) / 4 = 3
    // rows.
    const int rows = static_cast<int>((templateIds.size() + HEADS_A_ROW - 1) / HEADS_A_ROW);
    const auto scroll = child("frameLayer/heroes")->add<pf::ScrollView>(SCROLL_SIZE);
    scroll->setBounces(true);
    const auto grid = pf::make<pf::Panel>(pf::Size{GRID_ROW.width, GRID_ROW.height * rows});
    for (int k = 0; k < std::ssize(templateIds); ++k) {
        const auto* hero = heroes().getHeroInfoByTemplateId(templateIds[static_cast<size_t>(k)]);
        // The cell stays empty, because k advances all the same.
        if (!hero) continue;
        const auto head = grid->add<Util::UIHeroIcon>(hero->id, true);
        // Centres the columns in the row and counts rows down from the top: with 3 rows, k = 5 is
        // column 1 of row 1, so x = 120 + 60 + 15 = 195 and y = 330 - 110 - 55 = 165.
        head->setPosition({PITCH_X * (k % HEADS_A_ROW) + PITCH_X / 2 + (GRID_ROW.width - PITCH_X * HEADS_A_ROW) / 2,
                           GRID_ROW.height * rows - PITCH_Y * (k / HEADS_A_ROW) - PITCH_Y / 2});
        head->setName("head_" + std::to_string(hero->id));
        head->setRecommend(hero->recommend == Hero::RECOMMENDED_TEMPLATE);
        head->setStyle(hero->style);
        head->setRace(hero->race);
        head->setGray(!heroes().checkHeroExitByTemplateId(hero->id));
        head->setOnTap(makeHandle([this, id = hero->id] { openHero(id); }));
    }
    scroll->setContentSize(grid->size());
    scroll->addChild(grid);
    scroll->scrollToStart();
}

void AllHeroView::openHero(int templateId) const {
    // Asked again at the tap, not kept from when the head was drawn. The test is for presence, so
    // index 0 counts as owned.
    if (const auto index = heroes().checkHeroExitByTemplateId(templateId)) {
        HERO_MAIN_PANEL.open({.index = *index});
    } else {
        HERO_INFO_PANEL.open({.templateId = templateId, .quality = ALTAR_QUALITY});
    }
}

}  // namespace gm::Common
