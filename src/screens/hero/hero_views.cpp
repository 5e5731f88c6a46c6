// Fills the routes of the hero template screens, the popups around them and the hero link.
#include <algorithm>

#include "model/core/prompts.h"
#include "model/core/screen_registry.h"
#include "screens/hero/be_contract_view.h"
#include "screens/hero/contract_list_view.h"
#include "screens/hero/contract_popups.h"
#include "screens/hero/contract_view.h"
#include "screens/hero/detail_view.h"
#include "screens/hero/hero_info_panel.h"
#include "screens/hero/hero_preview_panel.h"
#include "screens/hero/hero_single_list_view.h"
#include "screens/hero/hero_template_popups.h"
#include "screens/hero/hero_templates.h"
#include "screens/hero/hero_views.h"
#include "tables/t_partner_template_table.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

constexpr char NO_SUCH_TEMPLATE[] = "暂无该英雄的资料";

/// A template outside the preview's list would show an empty panel.
void openTemplatePreview(const HeroInfoPanelArgs& args) {
    const auto shown = Hero::catalogueTemplates(args.race);
    if (std::ranges::none_of(shown, [&](const auto* hero) { return hero->id == args.templateId; })) {
        return prompts().toast(NO_SUCH_TEMPLATE);
    }
    Util::addView(std::make_shared<HeroInfoPanel>(args));
}

/// The link comes in another player's message: only a template of the catalogue, at a quality it can have.
void showHeroTemplate(int templateId, int quality) {
    if (!Hero::isPreviewable(templateId, quality)) return prompts().toast(NO_SUCH_TEMPLATE);
    HERO_INFO_PANEL.close();
    HERO_INFO_PANEL.open({.templateId = templateId, .quality = quality});
}

}  // namespace

void registerHeroViewScreens() {
    screens().add<Hero::HeroPreviewPanel>(HERO_PREVIEW_PANEL);
    screens().add(HERO_INFO_PANEL, openTemplatePreview);
    screens().add<Common::AllHeroView>(ALL_HERO_VIEW);
    screens().add<GetHeroView>(GET_HERO_VIEW);
    screens().add<HeroDrawView>(HERO_DRAW_VIEW);
    screens().add<ContractDetailView>(CONTRACT_DETAIL_VIEW);
    screens().add<ContractGotoView>(CONTRACT_GOTO_VIEW);
    screens().add<Hero::ContractListView>(HERO_CONTRACT_LIST_VIEW);
    screens().add<Common::HeroSingleListView>(HERO_SINGLE_LIST_VIEW);
    screens().add<Hero::DetailView>(Hero::DETAIL_VIEW);
    screens().add<Hero::ContractView>(Hero::CONTRACT_VIEW);
    screens().add<Hero::BeContractView>(Hero::BE_CONTRACT_VIEW);
    linkHandlers().showHeroTemplate = showHeroTemplate;
}

}  // namespace gm
