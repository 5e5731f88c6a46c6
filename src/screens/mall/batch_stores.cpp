/*
 * Runs the expedition store and the campaign store along one path. fillSlot draws a goods and arms
 * its button; the button sends a SELL_BATCH event, onSellBatch works out how many exchanges the
 * player can pay for and opens the number picker, and its confirmation sends a global event with
 * the request. The answer returns to onSellBatchResponse, which shows a toast. Balances are read
 * from the character or the bag at each use, and update events redraw the header and the list. The
 * base class keeps the last picker so that its buttons can be found from outside.
 */
#include "screens/mall/batch_stores.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/open_system.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/mall/mall_events.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "model/task/task_vo.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p16.pb.h"
#include "tables/t_burn_crusade_shop_table.h"
#include "tables/t_hunter_hall_shop_table.h"
#include "ui/pickers/number_picker.h"

namespace gm::Mall {
namespace {

// The numbers 1 to 4 serve three ends at once: the suffix of the header's widgets, the type in the
// currency table and the index of the character's balance.
constexpr int CURRENCIES = 4;
// The item that the header counts and explains, and also the price item of a stage that has no
// exchange row.
constexpr int CAMPAIGN_COST = 303006;
// While this is the main task, a campaign exchange skips the picker and asks for a single one.
constexpr int TASK_OF_THE_FIRST_EXCHANGE = 15;

std::string nameOf(const tables::BurnCrusadeShop* row) {
    // A currency without a row gets an empty name, so callers can join the result into a sentence
    // without a check.
    return row ? row->cfg_money_name : "";
}

/// The header and the exchange dialog find a currency by its row's type.
std::string currencyName(int type) {
    return nameOf(tables::find(&tables::BurnCrusadeShop::type, type));
}

/// A good names its currency by the money icon that its shop tagged it with.
std::string goodsCurrencyName(int moneyIcon) {
    return nameOf(tables::find(&tables::BurnCrusadeShop::cfg_money_icon_id, moneyIcon));
}

int crusadeMoney(int index) {
    return Util::getCharacterVO().burnMoney(index);
}

// Closes the route before opening it, so that a view already up is opened anew, then asks the shop
// panel to close.
void goToBurningCrusade() {
    BURNING_CRUSADE_VIEW.close();
    BURNING_CRUSADE_VIEW.open();
    sendStateEvent(MALL_EVENT.CLOSE_UNIVERSAL_SHOP_PANEL);
}

void askForCrusade(const std::string& currency) {
    prompts().ask(currency + "不足，是否前往燃烧远征获取", goToBurningCrusade);
}

int bagCount(int templateId) {
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(templateId);
}

// onSellBatch takes both the balance and the shown name from this id, so the two agree even when
// the stage has no row.
int costOfStage(int stage) {
    const auto* row = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getHuntersHallExchangeInfo(stage);
    return row ? row->item_cost : CAMPAIGN_COST;
}

void requestCampaignExchange(const Dungeons::CampaignSale& sale, int count) {
    fw::sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_HUNTERSHALL_EXCHANGE, {sale.stage, sale.templateId, count});
}

// Turns the reason of a refused campaign exchange into its text; codes other than 0 to 2 give an
// empty one.
std::string campaignRefusal(int reason) {
    switch (reason) {
        case 0: return "服务端异常等非意料中错误(客户端传错参数，策划没有对应配置，前后端配置不匹配等）";
        case 1: return "该层未开启（等级，猎手大厅对应章节未通关）";
        case 2: return "需要的兑换物品不够";
        default: return "";
    }
}

}  // namespace

pf::WidgetPtr BatchStoreView::getExchangeViewComponent(std::string_view name) {
    // No picker has been shown yet. Later the member keeps the last one, which may already have
    // been closed.
    if (!_numberPickerView) return nullptr;
    if (name == "okBtn") return _numberPickerView->btnOK();
    if (name == "closeBtn") return _numberPickerView->btnClose();
    return nullptr;
}

pf::WidgetPtr BatchStoreView::buttonOnScreen(int templateId) {
    pf::WidgetPtr found;
    if (listView()) {
        // The walk visits the rows to the end, so the check on `found` is what keeps the first
        // match.
        listView()->forEachRow([&](ExchangeRow& row, int) {
            if (!found) found = row.buttonFor(templateId);
        });
    }
    return found;
}

// The picker's position is relative to its parent, so the layer's world position is taken off.
// With the layer at (200, 100), a picker meant for (0, 0) is placed at (-200, -100) and lands on
// the screen's corner.
void BatchStoreView::showBatchPicker(Picker picker) {
    picker.parent = getLayer().get();
    _numberPickerView = showPicker(picker);
    // The store's layer sits inside the panel; the dialog covers the screen.
    _numberPickerView->setPosition(_numberPickerView->position() - getLayer()->worldPosition());
}

BurningCrusadeStoreView::GoodsList BurningCrusadeStoreView::allGoods() {
    return fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeExchangeInfo();
}

void BurningCrusadeStoreView::initialize() {
    addEventHandler(BurningCrusadeConst::STATE_EVENT.SELL_BATCH, &BurningCrusadeStoreView::onSellBatch);
    addEventHandler(BurningCrusadeConst::STATE_EVENT.SELL_BATCH_RESPONSE,
                    &BurningCrusadeStoreView::onSellBatchResponse);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &BurningCrusadeStoreView::characterInfoUpdate);
    loadStoreLayout("ui/new_burningcrusade_store_view.json");
    for (int index = 1; index <= CURRENCIES; ++index) {
        const std::string entry = fmt::format("frame_layer/costListView/cost_bg{}", index);
        child<pf::Label>(entry + "/LabelCostName")->setText(currencyName(index));
        // The index is captured by value, since the tap comes long after the loop has ended.
        onTap(entry, [index] {
            prompts().ask("是否需要前往燃烧征途玩法中，获取" + currencyName(index) + "？", goToBurningCrusade);
        });
    }
    initializeListView("frame_layer/list", "ui/new_burningcrusade_store_item.json");
    updateCoins();
}

void BurningCrusadeStoreView::updateCoins() {
    for (int index = 1; index <= CURRENCIES; ++index) {
        child<pf::Label>(fmt::format("frame_layer/costListView/cost_bg{}/cost_value", index))
            ->setText(std::to_string(crusadeMoney(index)));
    }
}

// The slots hold the balance and the level check from when they were drawn, so a change of the
// character must redraw them along with the header.
void BurningCrusadeStoreView::characterInfoUpdate() {
    updateCoins();
    resetListView();
}

void BurningCrusadeStoreView::fillSlot(ExchangeSlot& slot, int position) {
    // Positions count from 1, the list from 0.
    const Dungeons::CrusadeGoods& goods = _itemList[position - 1];
    slot.showGoods(goods.templateId, goodsName(goods.templateId));
    const int shown = crusadeMoney(goods.moneyKind);
    slot.setPrice(goods.price, shown);
    // A currency without a picture leaves the slot's money widget untouched.
    if (const auto picture = Context::getBurningcrusadeMoney(goods.moneyKind)) {
        // The cast is not checked at run time: the layout must make this widget an image.
        std::static_pointer_cast<pf::Image>(slot.money)->setPicture(*picture);
        slot.money->setVisible(true);
    }
    // Returning here keeps the button from being armed below; the price is already drawn, so the
    // player still sees it beside the level needed.
    if (goods.needLevel > Util::getCharacterLevel())
        return slot.blockButton(fmt::format("等级需求:{}", goods.needLevel));
    // The sale is built as a value inside the callback, so a tap does not depend on the list
    // element still being there.
    slot.enableButton([shown, sale = Dungeons::CrusadeSale{goods.templateId, goods.price, goods.moneyKind}] {
        if (shown < sale.price) return askForCrusade(goodsCurrencyName(sale.type));
        sendStateEvent(BurningCrusadeConst::STATE_EVENT.SELL_BATCH, sale);
    });
}

void BurningCrusadeStoreView::onSellBatch(const Dungeons::CrusadeSale& sale) {
    // Whole exchanges only: a balance of 950 at a price of 300 allows 3. A price of 0 or less
    // gives 0 instead of a division by zero, and so leads to the prompt.
    const int max = sale.price > 0 ? crusadeMoney(sale.type) / sale.price : 0;
    if (max <= 0) return askForCrusade(currencyName(sale.type));
    showBatchPicker({.templateId = sale.templateId,
                     .max = max,
                     .line =
                         [sale](int count) {
                             return fmt::format("是否花费{}{}兑换{}个{}", std::int64_t{sale.price} * count,
                                                currencyName(sale.type), count, goodsName(sale.templateId));
                         },
                     .ok =
                         [sale](int count) {
                             // The balance is not lowered here; the header changes when
                             // CHARACTER_UPDATE_INFO arrives.
                             fw::sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_EXCHANGE,
                                                 {sale.type, sale.templateId, count});
                         }});
}

// 0 is success and 1 is failure; other codes pass without a message. Success redraws only the
// list, as the header follows the character's update.
void BurningCrusadeStoreView::onSellBatchResponse(int code) {
    if (code == 1) return prompts().toast("兑换失败");
    if (code != 0) return;
    prompts().toast("兑换成功");
    resetListView();
}

pf::WidgetPtr BurningCrusadeStoreView::getTargetItemByIndex(std::optional<int> templateId) {
    if (!templateId || !listView()) return nullptr;
    const auto found = std::find_if(_itemList.begin(), _itemList.end(),
                                    [&](const auto& goods) { return goods.templateId == *templateId; });
    // Two goods share a row and rows count from 1: indexes 0 and 1 are in row 1, index 4 is in row
    // 3. The jump must come before the button search, which sees just the rows on screen.
    if (found != _itemList.end()) listView()->jumpToItemByIndex(static_cast<int>(found - _itemList.begin()) / 2 + 1);
    return buttonOnScreen(*templateId);
}

HuntersHallStoreView::GoodsList HuntersHallStoreView::allGoods() {
    return fw::getDataProxy<Dungeons::DungeonsDataProxy>().getHuntersHallAllExchangeInfo();
}

void HuntersHallStoreView::initialize() {
    addEventHandler(HuntersHallConst::STATE_EVENT.SELL_BATCH, &HuntersHallStoreView::onSellBatch);
    addEventHandler(HuntersHallConst::STATE_EVENT.SELL_BATCH_RESPONSE, &HuntersHallStoreView::onSellBatchResponse);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &HuntersHallStoreView::updateItem);
    loadStoreLayout("ui/new_huntershall_store_view.json");
    // A tap on the header's cost opens the info of that item with nothing but a close button.
    onTap("frame_layer/Image1star",
          [] { ITEM_INFO_VIEW.open({.templateId = CAMPAIGN_COST, .buttons = {PackConst::BTN_CLOSE}}); });
    child<pf::Label>("frame_layer/Image1star/costName")->setText(goodsName(CAMPAIGN_COST));
    initializeListView("frame_layer/list", "ui/new_huntershall_store_item.json");
    // Fills the count only now, because its label comes with the layout loaded above.
    resetCost();
}

void HuntersHallStoreView::resetCost() {
    child<pf::Label>("frame_layer/Image1star/costValue")->setText(std::to_string(bagCount(CAMPAIGN_COST)));
}

// Prices are compared with the bag, so a change of its items renews the slots as well as the
// header.
void HuntersHallStoreView::updateItem() {
    resetCost();
    resetListView();
}

void HuntersHallStoreView::fillSlot(ExchangeSlot& slot, int position) {
    const Dungeons::CampaignGoods& goods = _itemList[position - 1];
    slot.showGoods(goods.templateId, goodsName(goods.templateId));
    const auto* stage = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getHuntersHallExchangeInfo(goods.stage);
    // The null check comes first, since the condition is read from the stage. A missing stage and
    // a closed one look alike: the buy panel is hidden.
    if (!stage || !showConditions(slot, stage->open_condition, CHAPTER_PASSED)) {
        slot.canBuyPanel->setVisible(false);
        return;
    }
    // Each stage may cost a different item, so the slot names its own instead of relying on the
    // header.
    slot.desc->setText(goodsName(stage->item_cost) + "：");
    slot.desc->setVisible(true);
    slot.setPrice(goods.price, bagCount(stage->item_cost));
    // Unlike the expedition store, the button does not compare the price itself; onSellBatch
    // refuses when the bag holds too little.
    slot.enableButton([sale = Dungeons::CampaignSale{goods.stage, goods.templateId, goods.price}] {
        sendStateEvent(HuntersHallConst::STATE_EVENT.SELL_BATCH, sale);
    });
}

void HuntersHallStoreView::onSellBatch(const Dungeons::CampaignSale& sale) {
    const int cost = costOfStage(sale.stage);
    const std::string costName = goodsName(cost);
    // Counts the bag again at the tap: 25 items at a price of 10 allow 2 exchanges. A price of 0
    // or less gives 0.
    const int max = sale.price > 0 ? bagCount(cost) / sale.price : 0;
    if (max <= 0) {
        return prompts().ask(costName + "不足，是否前往战役副本，获取" + costName, [cost] {
            // The cost item may have no system that yields it; agreeing to the prompt then does
            // nothing.
            if (const auto link = Pack::CheckItem::checkGetSystem(cost))
                OpenSystem::execute(link->systemId, link->parameters);
        });
    }
    // Stands after the check of the maximum, so the single exchange sent without a picker is one
    // that the bag can pay for.
    if (TaskVo::getInstance().getMainTaskID() == TASK_OF_THE_FIRST_EXCHANGE) return requestCampaignExchange(sale, 1);
    showBatchPicker({.templateId = sale.templateId,
                     .max = max,
                     .line =
                         [sale, costName](int count) {
                             return fmt::format("是否花费{}个{}兑换{}个{}", std::int64_t{sale.price} * count, costName,
                                                count, goodsName(sale.templateId));
                         },
                     .ok = [sale](int count) { requestCampaignExchange(sale, count); }});
}

// Shows the outcome and redraws nothing; the count and the slots follow from the bag's UPDATE_ITEM
// event.
void HuntersHallStoreView::onSellBatchResponse(const p16::sc_16016& answer) {
    prompts().toast(answer.result() ? "兑换成功" : campaignRefusal(answer.reason()));
}

// Does not scroll the list, so goods whose row is off screen give null, as does a missing id.
pf::WidgetPtr HuntersHallStoreView::getTargetItemByIndex(std::optional<int> templateId) {
    return templateId ? buttonOnScreen(*templateId) : nullptr;
}

}  // namespace gm::Mall
