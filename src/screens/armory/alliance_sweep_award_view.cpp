#include "screens/armory/alliance_sweep_award_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "screens/dungeons/award_row.h"

namespace gm {
namespace {

constexpr double ICON_PITCH = Dungeons::AWARD_ICON_SIZE + 5;

}  // namespace

HeroAllianceSweepAwardView::HeroAllianceSweepAwardView() : View(std::string(HERO_ALLIANCE_SWEEP_AWARD_VIEW.name)) {}

void HeroAllianceSweepAwardView::initialize() {
    auto& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(true);
    if (const auto stage = dungeons.allianceSweep.awardLevelUID) {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_AWARD, *stage);
    }
    const std::map<int, Dungeons::Items> runs = dungeons.allianceSweep.awardItems;

    loadLayout("ui/new_alliance_sweep_award.json");
    onTap("Panel/Button_ok", &HeroAllianceSweepAwardView::closeView);
    const auto list = child<pf::ListView>("Panel/ListView_awardItem");
    list->removeAllItems();
    // Every run that is held, in order, not only those up to the first missing run: the popup claims them all, and a
    // lost answer for one run would otherwise hide what the later runs gave.
    for (auto [run, items] : runs) {
        const auto row = pf::loadLayout("ui/new_alliance_sweep_award_item.json");
        row->setName(fmt::format("run_{}", run));
        // A run above nine is written out ("十二"), not as the zero digit that would name it "第零次".
        row->child<pf::Label>("Label_numb")->setText(fmt::format("第{}次", Context::toChineseNumeral(run)));
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.tid < b.tid; });
        Dungeons::addAwardRow(*row->child("Image_bg"), items, ICON_PITCH);
        list->addItem(row);
    }
}

void HeroAllianceSweepAwardView::finalize() {
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false);
}

}  // namespace gm
