/*
 * Shows what a crusade copy pays for each step of the reward table. The reward view adds one row
 * per table entry on a timer, while the message box shows the entry that matches the best record
 * and sends the request for an automatic battle. Both use itemsOf() to turn an entry and a copy
 * number into items.
 */
#include "screens/dungeons/burning_crusade_rewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "model/core/global_events.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "screens/dungeons/award_row.h"
#include "tables/t_burn_crusade_reward_table.h"
#include "ui/gauges/stars.h"

namespace gm {
namespace {

using Reward = tables::BurnCrusadeReward;

constexpr double SECONDS_A_ROW = 0.05;
constexpr double ICON_PITCH = 86;

// The copy number picks the column: copy 2 reads cfg_reward_2. A copy outside 1 to 4, or a drop
// missing from its table, gives no items.
Dungeons::Items itemsOf(const Reward& step, int copy) {
    const std::array drops{step.cfg_reward_1, step.cfg_reward_2, step.cfg_reward_3, step.cfg_reward_4};
    if (copy < 1 || copy > std::ssize(drops)) return {};
    return Dungeons::certainDropOf(drops[copy - 1]).value_or(Dungeons::Items());
}

}  // namespace

BurningCrusadeRewardView::BurningCrusadeRewardView(CrusadeCopyArgs args)
    : View(std::string(BURNING_CRUSADE_REWARD_VIEW.name)), _copyType(args.copyType) {}

void BurningCrusadeRewardView::initialize() {
    loadLayout("ui/new_burning_crusade_reward.json");
    setModal(true);
    onTap("frame_layer/frame/button_close", &BurningCrusadeRewardView::closeView);
    _rowTemplate = child("frame_layer/frame/ListViewItem");
    // Taken out of the layout so that it does not show itself; _rowTemplate keeps it alive for
    // cloning.
    _rowTemplate->removeFromParent();

    const auto steps = tables::all<Reward>();
    const auto list = child<pf::ListView>("frame_layer/frame/ListView_reward");
    // The list's own length says which entry comes next: with 4 rows in place, entry 4, the fifth,
    // is added.
    const auto addNext = [this, steps, list] { addRow(*steps.at(list->itemCount())); };
    // The timer is limited to one run per entry, so the index stays inside the table; 20 entries
    // take about a second.
    if (!steps.empty()) every(SECONDS_A_ROW, addNext, static_cast<int>(steps.size()));
}

void BurningCrusadeRewardView::addRow(const Reward& step) {
    const pf::NodePtr row = _rowTemplate->clone();
    row->child<pf::Label>("Label_wave")->setText(step.cfg_wave_desc);
    int number = 0;
    for (const auto& item : itemsOf(step, _copyType)) {
        // Slots are numbered from 1, so the first item goes to rewardItem1. An item whose slot is
        // not in the row is skipped.
        if (const auto slot = row->findChild(fmt::format("rewardItem{}", ++number))) {
            // A single item per slot, so the pitch has no effect.
            Dungeons::addAwardRow(*slot, {item}, 0);
        }
    }
    child<pf::ListView>("frame_layer/frame/ListView_reward")->addItem(row);
}

BurningCrusadeAutoBattleMessageBox::BurningCrusadeAutoBattleMessageBox(CrusadeCopyArgs args)
    : View(std::string(BURNING_CRUSADE_AUTO_BATTLE_BOX.name)), _copyType(args.copyType) {}

void BurningCrusadeAutoBattleMessageBox::initialize() {
    loadLayout("ui/new_burning_crusade_autobattle.json");
    setModal(true);
    onTap("container/fg/close", &BurningCrusadeAutoBattleMessageBox::closeView);
    onTap("container/fg/okBtn", [this] {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_AUTO_BATTLE, _copyType);
        closeView();
    });
    showAward();
}

void BurningCrusadeAutoBattleMessageBox::showAward() {
    const auto& records = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().copyInfoList;
    // Without a record for the copy the box shows neither stars nor awards.
    if (!records || !records->contains(_copyType)) return;
    const Dungeons::CopyProgress& best = records->at(_copyType);
    const auto place = child("container/fg/stars");
    // Limits only the stars drawn. The table search below uses the recorded value.
    const int starCount = std::clamp(best.star, 0, 3);
    const auto stars = place->add<Util::UIStar>(starCount);
    stars->setOpen(starCount);
    stars->centreOn(place->size().center());

    // Wave and star must both match exactly; otherwise the award area stays empty.
    const Reward* step = tables::find(&Reward::cfg_wave_num, best.wave, &Reward::cfg_star, best.star);
    if (step) Dungeons::addAwardRow(*child("container/fg/awardBg"), itemsOf(*step, _copyType), ICON_PITCH);
}

}  // namespace gm
