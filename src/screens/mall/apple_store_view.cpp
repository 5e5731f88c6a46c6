/*
 * Sells the goods of one shop for apples. fillSlot draws each goods with its price and locks; a
 * tap sends APPLE_SHOP_BUY, which onSellItem answers with a number picker, and confirming that
 * sends the request to the server. The apple count and the garden level come from the garden's
 * data proxy and are read again at each redraw. Changes to the character, the apples or the
 * expedition redraw the list, so the amounts held by the buttons stay current.
 */
#include "screens/mall/apple_store_view.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/dungeons/dungeons_events.h"
#include "model/mall/mall_events.h"
#include "platform/widgets/label.h"
#include "protocol/p36.pb.h"
#include "tables/t_shop_table.h"
#include "ui/tips/string_tip.h"

namespace gm::Mall {
namespace {

// Picks the goods in shopGoods and also goes out as the type of the request, so the two uses must
// stay the same number.
constexpr int APPLE_STORE = 3;
constexpr int GOLD = 1;
constexpr int RECHARGED_CRYSTAL = 2;
constexpr char SHORTAGE[] = "小苹果不足，可采摘或升级苹果园获得更多小苹果！";
constexpr int APPLE_TIP = 3;

AppleGarden::DataProxy& garden() {
    return fw::getDataProxy<AppleGarden::DataProxy>();
}

int apples() {
    return garden().getAppleCount();
}

int gardenLevel() {
    return garden().appleGardenVo.appleVo.level();
}

/// The garden level that the goods ask, 0 for none.
int gardenLevelNeeded(const tables::Shop& goods) {
    int needed = 0;
    // If several conditions ask for a garden level, the last one counts.
    for (const auto& condition : goods.condition) {
        if (condition.kind == GARDEN_LEVEL) needed = condition.value;
    }
    return needed;
}

}  // namespace

AppleStoreView::AppleStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList)
    : ExchangeStoreView(NAME, std::move(holder)), _goods(itemList ? std::move(*itemList) : shopGoods(APPLE_STORE)) {}

void AppleStoreView::initialize() {
    fw::sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_INFO);
    loadStoreLayout("ui/new_apple_store_view.json");
    const auto icon = child("fg/apple/appleIcon");
    onTap(icon, [this, pivot = icon.get()] {
        Common::StringTip::show(*pivot, {.content = Util::fileText("txtapple", APPLE_TIP), .parent = getLayer().get()});
    });
    // The list must exist before updateCountValue, which redraws it as well as the number.
    initializeListView("fg/list", "ui/new_apple_store_item.json");
    updateCountValue();
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &AppleStoreView::updateCountValue);
    addEventHandler(MALL_EVENT.APPLE_SHOP_BUY, &AppleStoreView::onSellItem);
    addEventHandler(BurningCrusadeConst::STATE_EVENT.UPDATE_BURNINGCRUSADE_INFO, &AppleStoreView::resetListView);
    // The count was drawn a few lines above, so the binding needs no call at once.
    bind(
        garden().appleGardenVo.appleVo.appleNum, [this](int) { updateCountValue(); }, fw::CallNow::No);
}

AppleStoreView::GoodsList AppleStoreView::searchItem(const std::string& name) {
    return withName(shopGoods(APPLE_STORE), name);
}

int AppleStoreView::itemsPerExchange(const tables::Shop& goods) {
    // In double: a server's garden level may be any int.
    return goods.item_id == GOLD ? fw::toInt(200 * (gardenLevel() + 1.0)) : goods.item_num;
}

void AppleStoreView::updateCountValue() {
    child<pf::Label>("fg/apple/appleNum")->setText(std::to_string(apples()));
    resetListView();
}

void AppleStoreView::fillSlot(ExchangeSlot& slot, int position) {
    // Positions count from 1. The reference is to the row that the list points to, and the
    // button's callback keeps it after this method returns.
    const tables::Shop& goods = *_goods[position - 1];
    slot.showGoods(goods.item_id, goods.item_name, itemsPerExchange(goods));
    // Goods with an unmet condition lose the whole buy panel, so neither price nor button is set
    // for them.
    if (!showConditions(slot, goods.condition, COPY_CLEARED)) {
        slot.canBuyPanel->setVisible(false);
        return;
    }
    const int shown = apples();
    slot.setPrice(goods.need_item_num, shown);
    slot.enableButton([shown, &goods] {
        if (shown < goods.need_item_num) return prompts().toast(SHORTAGE);
        sendStateEvent(MALL_EVENT.APPLE_SHOP_BUY,
                       {goods.item_id, goods.need_item_num, itemsPerExchange(goods), goods.need_item_id});
    });
    const int needed = gardenLevelNeeded(goods);
    // Comes after enableButton, so that the garden lock has the last word on the button.
    if (needed > gardenLevel()) slot.blockButton(fmt::format("果园{}级可兑换", needed));
}

void AppleStoreView::onSellItem(const AppleSale& sale) {
    // Counts from the current apples, not from the number on the slot: 250 apples at a price of
    // 100 allow 2. A price of 0 or less gives 0, which avoids the division and ends in the refusal
    // below.
    const int max = sale.price > 0 ? apples() / sale.price : 0;
    if (max <= 0) return sale.costId == RECHARGED_CRYSTAL ? prompts().queryRecharge() : prompts().toast(SHORTAGE);
    // Both callbacks copy the sale, because they run after this handler has returned.
    showPicker({.templateId = sale.templateId,
                .itemsPerExchange = sale.num,
                .max = max,
                .line =
                    [sale](int count) {
                        // Widened before multiplying: 1,000,000 gold in each of 3,000 exchanges
                        // makes 3,000,000,000, more than a 32-bit int holds.
                        return fmt::format("是否花费{}个{}兑换{}个{}", std::int64_t{sale.price} * count,
                                           goodsName(sale.costId), std::int64_t{sale.num} * count,
                                           goodsName(sale.templateId));
                    },
                .ok =
                    [sale](int count) {
                        p36::cs_36005 request;
                        request.set_type(APPLE_STORE);
                        request.set_item_template_id(sale.templateId);
                        request.set_amount(count);
                        fw::send(request);
                    }});
}

}  // namespace gm::Mall
