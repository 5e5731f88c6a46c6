#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_routes.h"
#include "model/unlock/unlock_routes.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_skill_template_table.h"

using namespace gm;

GALLERY(LEVELUP_DIALOG_VIEW) {
    LEVELUP_DIALOG_VIEW.open({58});
}

// A task's level brings power with it: the power tip rises beside the dialog's button, clear of the words.
GALLERY(LEVELUP_DIALOG_VIEW, "power") {
    Util::getCharacterVO().level = 6;
    LEVELUP_DIALOG_VIEW.open({5});
    prompts().powerChange(312, 18);
    step(0.9);
    settleSeconds = 0;
}

GALLERY(LEVELUP_DIALOG_VIEW, "features") {
    // No level of the starter pack lists features.
    const_cast<tables::ExpTemplate&>(tables::get(&tables::ExpTemplate::level, 60)).function_open_icon = {5, 13, 17};
    LEVELUP_DIALOG_VIEW.open({59});
}

GALLERY(SYSTEM_OPEN_VIEW) {
    SYSTEM_OPEN_VIEW.open({501});
}

GALLERY(NEW_CHARACTER_SKILL_VIEW) {
    NEW_CHARACTER_SKILL_VIEW.open({10000201});
}

GALLERY(NEW_CHARACTER_SKILL_VIEW, "hero") {
    using Skill = tables::SkillTemplate;
    NEW_CHARACTER_SKILL_VIEW.open({tables::get(&Skill::career, 0, &Skill::show_index, 2).id, 601001});
}

GALLERY(NEW_SKILL_OPEN_VIEW) {
    NEW_SKILL_OPEN_VIEW.open({.level = 6, .functionId = 3});
}

// The normal attack, of two sentences.
GALLERY(NEW_SKILL_OPEN_VIEW, "normal_attack") {
    NEW_SKILL_OPEN_VIEW.open({.level = 1, .functionId = 1});
}

GALLERY("MainView", "unlock_tip") {
    Util::getCharacterVO().level = 36;
    fw::getDataProxy<System::SystemDataProxy>().notifySystemOpen();
    closes = false;
}
