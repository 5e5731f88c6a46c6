// Fills the routes of the hero screens: the list and main panel, the template screens, the contract tabs and
// popups, the growth tabs and their popups; and the hero link of chat messages.
#include <algorithm>

#include "model/core/prompts.h"
#include "model/core/screen_registry.h"
#include "screens/hero/all_hero_view.h"
#include "screens/hero/be_contract_view.h"
#include "screens/hero/character_skill_view.h"
#include "screens/hero/contract_detail_view.h"
#include "screens/hero/contract_goto_view.h"
#include "screens/hero/contract_list_view.h"
#include "screens/hero/contract_view.h"
#include "screens/hero/detail_view.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/get_hero_view.h"
#include "screens/hero/hero_draw_view.h"
#include "screens/hero/hero_extract_soul_panel.h"
#include "screens/hero/hero_info_panel.h"
#include "screens/hero/hero_list_view.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/hero/hero_preview_panel.h"
#include "screens/hero/hero_single_list_view.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/hero_templates.h"
#include "screens/hero/level_up_view.h"
#include "screens/hero/partner_skill_view.h"
#include "screens/hero/skill_fit_view.h"
#include "screens/hero/skill_phase_view.h"
#include "screens/hero/skill_proficient_view.h"
#include "screens/hero/skill_tips_view.h"
#include "screens/hero/train_view.h"
#include "tables/t_partner_template_table.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

constexpr char NO_SUCH_TEMPLATE[] = "暂无该英雄的资料";

/// A template outside the preview's list would show an empty panel.
void openTemplatePreview(const HeroInfoPanelArgs& args) {
    // The list is asked for the race in args, the same args that the panel is then built from, so
    // the check and the panel agree on the race.
    const auto shown = Hero::catalogueTemplates(args.race);
    if (std::ranges::none_of(shown, [&](const auto* hero) { return hero->id == args.templateId; })) {
        // Returning here leaves the screen as it was: the player gets the toast and no view is
        // added.
        return prompts().toast(NO_SUCH_TEMPLATE);
    }
    // The route is registered with this function instead of a view class, so the panel has to be
    // created and added by hand.
    Util::addView(std::make_shared<HeroInfoPanel>(args));
}

/// The link comes in another player's message: only a template of the catalogue, at a quality it can have.
void showHeroTemplate(int templateId, int quality) {
    // The check stands before the close, so a bad link costs the player only a toast and a panel
    // that is already open stays open.
    if (!Hero::isPreviewable(templateId, quality)) return prompts().toast(NO_SUCH_TEMPLATE);
    // Closed first, so that the panel is built anew for the linked template and does not stay on
    // the one it showed. The open then passes through openTemplatePreview with race 0, which
    // checks the template once more against the list for that race.
    HERO_INFO_PANEL.close();
    HERO_INFO_PANEL.open({.templateId = templateId, .quality = quality});
}

}  // namespace

// Has to run before a hero route is opened or a hero link in chat is tapped, because both find
// their targets through what is set here.
void registerHeroScreens() {
    // The typed form ties a route to the view class to create, whose constructor takes the route's
    // arguments, as SkillFitView takes SkillFitArgs. A new hero screen needs its line here as well
    // as its route constant.
    screens().add<Hero::ListView>(HERO_LIST_VIEW);
    screens().add<Hero::HeroMainPanel>(HERO_MAIN_PANEL);
    screens().add<Hero::HeroPreviewPanel>(HERO_PREVIEW_PANEL);
    // Takes a function, not a class, because this panel may refuse to open when its template is
    // not in the list.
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
    // A plain assignment to a shared slot: a later one would replace this handler, not add to it.
    linkHandlers().showHeroTemplate = showHeroTemplate;
    screens().add<Hero::LevelUpView>(Hero::LEVEL_UP_VIEW);
    screens().add<Hero::EvolutionView>(Hero::EVOLUTION_VIEW);
    screens().add<Hero::CharacterSkillView>(Hero::CHARACTER_SKILL_VIEW);
    screens().add<Hero::SkillFitView>(Hero::SKILL_FIT_VIEW);
    screens().add<Hero::SkillTipsView>(SKILL_TIPS_VIEW);
    screens().add<Hero::EvolutionTipView>(Hero::EVOLUTION_TIP_VIEW);
    screens().add<Hero::PartnerSkillView>(Hero::PARTNER_SKILL_VIEW);
    screens().add<Hero::SkillPhaseView>(SKILL_PHASE_VIEW);
    screens().add<Hero::TrainView>(Hero::TRAIN_VIEW);
    screens().add<Hero::HeroExtractSoulPanel>(HERO_EXTRACT_SOUL_PANEL);
    screens().add<Hero::SkillProficientView>(SKILL_PROFICIENT_VIEW);
}

}  // namespace gm
