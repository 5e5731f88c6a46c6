/*
 * Handles the buttons common to the activity maps' overlays. Whether other players are visible is
 * kept in the character model, so the toggle is drawn from there and holds no state of its own.
 */
#include "screens/activity/map_hud_buttons.h"

#include "model/core/character_data_proxy.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/star/star_routes.h"
#include "platform/widgets/widget.h"
#include "screens/activity/world_boss_texts.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

constexpr int LINE_UP_SYSTEM = 211;

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

}  // namespace

void openLineUp() {
    if (!Util::isSystemOpened(LINE_UP_SYSTEM))
        return prompts().toast(Util::getSystemOpenTip(LINE_UP_SYSTEM).value_or(""));
    STAR_MAIN_VIEW.open();
}

void showOthersToggle(pf::Widget& showBtn, pf::Widget& hideBtn) {
    const bool visible = character().getOtherCharacterVisible();
    // `hideBtn` takes over while the others are hidden, and `showBtn` then stops taking touches
    // beneath it.
    Util::setShown(hideBtn, !visible);
    showBtn.setTouchEnabled(visible);
}

void setOthersVisible(pf::Widget& showBtn, pf::Widget& hideBtn, bool visible) {
    // The model changes before the toggle is redrawn and the events go out, since
    // `showOthersToggle` reads it back.
    character().setOtherCharacterVisible(visible);
    showOthersToggle(showBtn, hideBtn);
    fw::sendStateEvent(MAIN_STATE_EVENT.HIDE_SHOW_PLAYER);
    fw::sendStateEvent(MAIN_STATE_EVENT.HIDE_OR_SHOW_PLAYER);
}

}  // namespace gm::Activity
