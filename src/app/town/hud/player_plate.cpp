/*
 * Fills the player's plate from the character's data: level, experience and power through
 * bindings, name and VIP level through events. Level and experience share one method, since the
 * bar depends on both.
 */
#include "app/town/hud/player_plate.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/vip/vip_events.h"
#include "model/vip/vip_routes.h"
#include "platform/widgets/loading_bar.h"
#include "tables/t_exp_template_table.h"
#include "ui/icons/user_icon.h"
#include "ui/node_helpers.h"

namespace gm::Main {

void PlayerPlate::initialize() {
    const CharacterVO& player = Util::getCharacterVO();
    Util::addCentred<Util::UIUserIcon>(*child("head"), player.id)->setScale(0.9);
    onTap("head", [] { HERO_MAIN_PANEL.open(); });
    onTap("vip", [] { VIP_VIEW.open(); });

    bind(player.level, &PlayerPlate::showLevel);
    bind(player.exp, &PlayerPlate::showLevel);
    bind(player.teamEstimate, [this](int power) { setText("power", std::to_string(power)); });
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &PlayerPlate::showIdentity);
    addEventHandler(VipConst::STATE_EVENT.UPDATE_VIP_INFO, &PlayerPlate::showIdentity);
    // Event handlers run only when an event comes, so the first text is set here.
    showIdentity();
}

void PlayerPlate::showIdentity() {
    const CharacterVO& player = Util::getCharacterVO();
    setText("name", player.name);
    setText("vip/text", fmt::format("VIP{}", player.vipLv));
}

void PlayerPlate::showLevel() {
    const CharacterVO& player = Util::getCharacterVO();
    // The level comes from the server: the one past the last is no row, and neither is one past the largest number.
    const int level = player.level();
    // At INT_MAX, level + 1 would overflow, so that level is treated as one without a next row.
    const auto* next = level < INT_MAX ? tables::find(&tables::ExpTemplate::level, level + 1) : nullptr;
    // With 50 of 200 the bar stands at 25%. Without a next row, or with one that asks for no
    // experience, it is full, which also avoids a division by zero.
    const double share = next && next->exp > 0 ? static_cast<double>(player.exp()) / next->exp : 1;
    const double percent = 100 * std::clamp(share, 0.0, 1.0);
    setText("level", std::to_string(level));
    // The cast cuts off the fraction, so 99.9 reads 99%, and 100% appears only for a full bar.
    setText("exp/text", fmt::format("{}%", static_cast<int>(percent)));
    child<pf::LoadingBar>("exp")->setPercent(percent);
}

}  // namespace gm::Main
