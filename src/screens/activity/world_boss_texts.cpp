/*
 * Looks up the boss's texts by line number, and formats and animates the bonus percentage.
 */
#include "screens/activity/world_boss_texts.h"

#include "model/core/new_lang.h"
#include "model/core/util.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Activity {

std::string bossText(int line) {
    // A missing line gives an empty text, so callers need no check.
    return Common::NewLang::getInstance().getText("worldboss", line).value_or("");
}

std::string bonusText(int percent) {
    return "+" + std::to_string(percent) + "%";
}

void pulseBonus(pf::Label& label, int percent) {
    label.setText(bonusText(percent));
    label.setTextColor(Common::UIStyle::qualityColor(6));
    // Ends a pulse still running, so that two do not change the scale together. The new one lasts
    // half a second and turns orange at its end.
    label.stopAllActions();
    label.runAction(
        pf::sequence(pf::scaleTo(0.3, 2.5), pf::scaleTo(0.2, 1), pf::tintTo(0, Util::colorWithId(FONT_COLOR::ORANGE))));
}

}  // namespace gm::Activity
