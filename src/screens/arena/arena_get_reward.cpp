#include "screens/arena/arena_get_reward.h"

#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/widgets/widget.h"
#include "screens/arena/band_rewards.h"
#include "tables/t_arena_table.h"
#include "tables/t_drop_template_table.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Arena {
namespace {

constexpr int ICON_SCORE_EXTRA = 2;
constexpr double ICON_SCALE = 0.8;
constexpr double GLOW_TURN_SECONDS = 2;

}  // namespace

GetReward::GetReward() : View(std::string(ARENA_GET_REWARD.name)) {}

void GetReward::initialize() {
    View::initialize();
    loadLayout("ui/new_arena_get_reward.json");
    onTap("View/BtnGetReward", &GetReward::claim);
    const auto& waiting = fw::getDataProxy<ArenaDataProxy>().rewardList();
    if (!waiting.empty()) _cupId = waiting.front();
    showBand();
}

void GetReward::showBand() {
    const auto* band = _cupId ? tables::find(&tables::Arena::id, *_cupId) : nullptr;
    if (_cupId && !band) pf::log("Arena", "no cup band " + std::to_string(*_cupId));
    // The lowest band's drop id names no drop: neither rewards nor cup show, and the claim still goes out.
    if (!band || !tables::find(&tables::DropTemplate::id, band->drop_id)) return;
    _rewards = addBandRewards(band->drop_id, *child("View/ImgBg1"));
    const auto glow = child("View/ImgIconBg");
    _cup = glow->parent()->add<AreanIcon>();
    _cup->setSource(band->min_score + ICON_SCORE_EXTRA);
    _cup->setPosition(glow->position());
    _cup->setScale(ICON_SCALE / AreanIcon::GRADE_SCALE);
    _cup->setZOrder(glow->zOrder() + 1);
    glow->runAction(pf::repeatForever(pf::rotateBy(GLOW_TURN_SECONDS, 360)));
}

/// Closes at once: the answer comes as a floating text, and the list changes with the next arena data.
void GetReward::claim() {
    if (!_cupId) return;
    fw::sendGlobalEvent(ARENA.ASK_GET_REWARD, *_cupId);
    closeView();
}

void GetReward::finalize() {
    for (const auto& icon : _rewards) icon->removeFromParent();
    child("View/ImgIconBg")->stopAllActions();
    View::finalize();
}

}  // namespace gm::Arena
