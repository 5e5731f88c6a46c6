/*
 * Lists the guild table's goods and sells them for the player's guild contribution. fillSlot locks
 * a row by guild level or gives it a button that sends a ShopSale event; onSellItem hears the
 * event, checks bag and contribution, and opens a picker whose OK sends the request. An update of
 * the player record rewrites the contribution and resets the list, so rows are drawn from the new
 * value.
 */
#include "screens/mall/union_store_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "model/pack/pack_data_proxy.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "tables/t_guild_shop_table.h"

namespace gm::Mall {
namespace {

constexpr char SHORTAGE[] = "贡献度不足，无法兑换";
constexpr char BAG_FULL[] = "包裹空间不足，不可兑换！";

int contribution() {
    return Util::getCharacterVO().guildDonate;
}

// Without a guild the level is 0, so goods that ask for level 1 or more stay locked.
int guildLevel() {
    const auto& guild = fw::getDataProxy<Union::UnionDataProxy>().myUnion();
    return guild ? guild->lvl() : 0;
}

}  // namespace

UnionStoreView::UnionStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList)
    : ExchangeStoreView(NAME, std::move(holder)),
      _goods(itemList ? std::move(*itemList) : tables::all<tables::GuildShop>()) {}

void UnionStoreView::initialize() {
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &UnionStoreView::updateContributeValue);
    addEventHandler(UNION_EVENT.SELL_SHOP_ITEM, &UnionStoreView::onSellItem);
    loadStoreLayout("ui/new_union_store_view.json");
    // The closing event reaches UniversalShopPanel::closeView, which ends the panel that holds
    // this store. The handler captures nothing, so it doesn't depend on the store still being
    // there.
    onTap("framelayer/ButtonGetContribute", [] {
        UNION_MAIN_VIEW.close();
        UNION_MAIN_VIEW.open();
        sendStateEvent(MALL_EVENT.CLOSE_UNIVERSAL_SHOP_PANEL);
    });
    initializeListView("framelayer/list", "ui/new_union_store_item.json");
    updateContributeValue();
}

// Starts from the whole table and not from _goods, so a search isn't narrowed by an earlier one
// and needs no open store.
UnionStoreView::GoodsList UnionStoreView::searchItem(const std::string& name) {
    GoodsList goods = tables::all<tables::GuildShop>();
    std::erase_if(goods, [&](const tables::GuildShop* row) { return !nameHolds(row->item_id, name); });
    return goods;
}

void UnionStoreView::updateContributeValue() {
    child<pf::Label>("framelayer/contrbg/contrvalue")->setText(std::to_string(contribution()));
    resetListView();
}

void UnionStoreView::fillSlot(ExchangeSlot& slot, int position) {
    const tables::GuildShop& goods = *_goods[position - 1];
    slot.showGoods(goods.item_id, goodsName(goods.item_id));
    // Both visibilities are set either way, so a row filled again never keeps an old state. With a
    // guild of level 2 and goods asking for 3, the line about the level shows, the buy panel is
    // hidden and the row ends there.
    const bool reached = guildLevel() >= goods.guild_lv;
    slot.limitDesc->setText(fmt::format("公会{}级可兑换", goods.guild_lv));
    slot.limitDesc->setVisible(!reached);
    slot.canBuyPanel->setVisible(reached);
    if (!reached) return;
    const int shown = contribution();
    slot.desc->setText("帮贡");
    slot.desc->setVisible(true);
    slot.setPrice(goods.need_contribute, shown);
    slot.enableButton([shown, sale = ShopSale{goods.item_id, goods.need_contribute}] {
        if (shown < sale.price) return prompts().toast(SHORTAGE);
        sendStateEvent(UNION_EVENT.SELL_SHOP_ITEM, sale);
    });
}

void UnionStoreView::onSellItem(const ShopSale& sale) {
    // The guild's answer codes have no words for a full bag, so it is said before asking.
    if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) return prompts().toast(BAG_FULL);
    // Counted from the present contribution, rounded down: 500 at 120 each allow 4. A price of
    // zero skips the division and ends at the shortage message.
    const int max = sale.price > 0 ? contribution() / sale.price : 0;
    if (max <= 0) return prompts().toast(SHORTAGE);
    showPicker(
        {.templateId = sale.templateId,
         .max = max,
         .line =
             [sale](int count) {
                 return fmt::format("是否花费{}帮贡兑换{}个{}", std::int64_t{sale.price} * count, count,
                                    goodsName(sale.templateId));
             },
         .ok = [templateId = sale.templateId](
                   int count) { fw::getDataProxy<Union::UnionDataProxy>().net().send33100(templateId, count); }});
}

}  // namespace gm::Mall
