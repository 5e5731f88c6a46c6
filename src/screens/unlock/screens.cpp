/*
 * Binds the unlock routes to their popups: two by view class, and the two skill popups through
 * their static open, which may queue the skill or show nothing.
 */
#include "model/core/screen_registry.h"
#include "screens/unlock/levelup_dialog_view.h"
#include "screens/unlock/new_character_skill_view.h"
#include "screens/unlock/new_skill_open_view.h"
#include "screens/unlock/system_open_view.h"

namespace gm {

void registerUnlockScreens() {
    screens().add<Levelup::LevelupDialogView>(LEVELUP_DIALOG_VIEW);
    screens().add<SystemOpenView>(SYSTEM_OPEN_VIEW);
    screens().add(NEW_CHARACTER_SKILL_VIEW, &Hero::NewCharacterSkillView::open);
    screens().add(NEW_SKILL_OPEN_VIEW, [](const auto& args) { NewSkillOpenView::open(args.level, args.functionId); });
}

}  // namespace gm
