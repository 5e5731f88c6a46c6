/*
 * Pairs the routes of the growth tabs and their popups with the view classes that they open, in
 * the registry that screens() returns.
 */
#include "screens/hero/growth_screens.h"

#include "model/core/screen_registry.h"
#include "screens/hero/character_skill_view.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/hero_extract_soul_panel.h"
#include "screens/hero/level_up_view.h"
#include "screens/hero/partner_skill_view.h"
#include "screens/hero/skill_fit_view.h"
#include "screens/hero/skill_progress_popups.h"
#include "screens/hero/skill_tips_view.h"
#include "screens/hero/train_view.h"

namespace gm {

// A route can be opened without knowing its view class, as EvolutionView does with
// EVOLUTION_TIP_VIEW, so a new popup needs its pair here. Routes written without Hero:: are
// declared in gm, although their views live in gm::Hero.
void registerHeroGrowthScreens() {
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
