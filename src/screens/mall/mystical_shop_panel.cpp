/*
 * Opens by adding its command and asking for the shop's state, then draws whatever the answers
 * bring. The offers live in _shopCfgData, which the list's callbacks read, so each change to it is
 * followed by a reload or a refresh of the list. The refresh count goes to the data proxy, which
 * is asked for the refresh price. A one-second timer runs the visit down and closes the panel at
 * its end.
 */
#include "screens/mall/mystical_shop_panel.h"

#include <fmt/core.h>

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "model/mall/mall_routes.h"
#include "model/mall/mystical_shop_data_proxy.h"
#include "platform/widgets/label.h"
#include "protocol/p36.pb.h"
#include "screens/mall/mystical_shop_command.h"
#include "screens/mall/mystical_shop_item.h"

namespace gm::Mall {
namespace {

constexpr int VISIT_OPEN = 1;
constexpr int REFRESHED = 0;
constexpr int PAID_REFRESH = 0;

MysticalShopDataProxy& shop() {
    return fw::getDataProxy<MysticalShopDataProxy>();
}

int rowsFor(std::size_t offers) {
    // Rounds up, so an odd last offer gets a row: 5 offers need 3 rows, and none need 0.
    return static_cast<int>((offers + 1) / 2);
}

}  // namespace

MysticalShopPanel::MysticalShopPanel() : View(std::string(MYSTICAL_SHOP_PANEL.name), FullScreen) {}

// Defined here because destroying the vector of offers needs the complete p36::bm_item, which the
// header only declares.
MysticalShopPanel::~MysticalShopPanel() = default;

void MysticalShopPanel::initialize() {
    getState()->removeCommand("MysticalShopCommand");  // one of this name at a time, and this panel's own
    addCommand<MysticalShopCommand>();
    loadLayout("ui/new_mystical_shop_panel.json");
    setModal(true);
    const auto fill = [this](MysticalShopItem& row, int index) {
        for (int slot = 1; slot <= 2; ++slot) {
            // Rows and slots count from 1 and the vector from 0: row 2, slot 1 gives 2 * 1 + 1 - 1
            // = 2, the third offer. Past the end, null hides the slot.
            const std::size_t position = static_cast<std::size_t>(2 * (index - 1) + slot - 1);
            row.setData(slot, position < _shopCfgData.size() ? &_shopCfgData[position] : nullptr);
        }
    };
    _list = Common::RowList<MysticalShopItem>::addTo(*child("fg/list"),
                                                     {.layout = "ui/new_mystical_shop_item.json",
                                                      .count = [this] { return rowsFor(_shopCfgData.size()); },
                                                      .fill = fill});
    onTap("closeBtn", &MysticalShopPanel::closeView);
    onTap("fg/rechargeBtn", [] { Util::addCharge(); });
    onTap("fg/refreshBtn", &MysticalShopPanel::onRefresh);
    addEventHandler(MALL_EVENT.MYSTICAL_VIEW_INIT_RESULTE, &MysticalShopPanel::onViewInit);
    addEventHandler(MALL_EVENT.MYSTICAL_VIEW_REFRESH_RESULTE, &MysticalShopPanel::onViewRefresh);
    addEventHandler(MALL_EVENT.MYSTICAL_ITEM_BUY_RESULTE, &MysticalShopPanel::onItemBuy);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &MysticalShopPanel::updateMoney);
    updateMoney();
    // Comes last: the command must be there to send the request, and the list and handlers to take
    // the answer.
    sendStateEvent(MALL_EVENT.MYSTICAL_VIEW_INIT);
}

void MysticalShopPanel::finalize() {
    _countdown.remove();
    if (_list) _list->finalize();
}

void MysticalShopPanel::updateMoney() {
    const CharacterVO& player = Util::getCharacterVO();
    child<pf::Label>("fg/rechargeDiamond")->setText(std::to_string(player.rechargingDiamond.get()));
    child<pf::Label>("fg/bindDiamond")->setText(std::to_string(player.boundDiamond.get()));
    child<pf::Label>("fg/goldCount")->setText(std::to_string(player.gold.get()));
}

void MysticalShopPanel::onViewInit(const p36::sc_36200& answer) {
    // Any other code leaves the panel without countdown or offers, and only the toast tells the
    // player why.
    if (answer.ret() != VISIT_OPEN) return prompts().toast("神秘商人活动未开启");
    updateLeftTime(answer.end_time());
    child<pf::Label>("fg/nextTimeLabel")->setText(TimeText::formatTimeToDDMM(answer.next_time()));
    shop().refreshTimes = answer.refresh_times();
    updateItemInfo(answer.items());
}

void MysticalShopPanel::updateItemInfo(const google::protobuf::RepeatedPtrField<p36::bm_item>& items) {
    _shopCfgData.assign(items.begin(), items.end());
    _list->reload();
}

// The rows are redrawn in place; a list whose row count changed (such as the empty one of a merchant who came sold
// out) is built again, or its new offers would never show.
void MysticalShopPanel::onViewRefresh(const p36::sc_36201& answer) {
    if (answer.ret() != REFRESHED) return prompts().toast("刷新失败");
    // Stored even when the answer brings no items, so the next question asks for the price from
    // the new count; the offers on show then stay.
    shop().refreshTimes = answer.refresh_times();
    if (answer.items().empty()) return;
    // Must be counted before the assignment replaces the offers. Going from 5 to 6 keeps 3 rows,
    // which are redrawn in place; going from 0 to 6 changes 0 rows to 3 and rebuilds the list.
    const int rowsBefore = rowsFor(_shopCfgData.size());
    _shopCfgData.assign(answer.items().begin(), answer.items().end());
    if (rowsFor(_shopCfgData.size()) != rowsBefore) return _list->reload(_list->getCurShowIndex());
    _list->refresh();
}

void MysticalShopPanel::onItemBuy(const p36::sc_36202& answer) {
    if (answer.result() != 0) prompts().toast("购买失败");
}

void MysticalShopPanel::onRefresh() {
    prompts().ask(fmt::format("确定花费{}绑定水晶手动刷新商品吗？", shop().getRefreshCost()), [] {
        const CharacterVO& player = Util::getCharacterVO();
        // Both kinds of diamonds count towards the cost, added in 64 bits so that the sum cannot
        // overflow. The cost is asked for again here, as the count behind it may have changed
        // while the question was open.
        if (std::int64_t{player.rechargingDiamond.get()} + player.boundDiamond.get() < shop().getRefreshCost()) {
            return prompts().queryRecharge();
        }
        sendStateEvent(MALL_EVENT.MYSTICAL_VIEW_REFRESH, PAID_REFRESH);
    });
}

void MysticalShopPanel::updateLeftTime(std::int64_t endTime) {
    _leftTime = endTime - Util::getServerTime();
    // The old timer is removed first; two running at once would take two seconds off for each one
    // that passes.
    _countdown.remove();
    _countdown = every(1, &MysticalShopPanel::onTick);
}

void MysticalShopPanel::onTick() {
    // The decrement comes before the test, so with 1 second left the first tick closes the panel,
    // as it does for an end time already past. Otherwise the label gets its first text on that
    // tick.
    if (--_leftTime <= 0) {
        prompts().toast("神秘商人活动结束");
        return closeView();
    }
    child<pf::Label>("fg/leftTimeLabel")->setText(TimeText::formatTimeToDDMMSS(_leftTime));
}

}  // namespace gm::Mall
