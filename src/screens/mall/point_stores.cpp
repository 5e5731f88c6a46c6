/*
 * Runs the two stores that trade points for goods as one flow, set apart by a Config: layout
 * paths, the player record's field that holds the points, the texts and the type in the request.
 * fillSlot writes a row, whose button sends a ShopSale event; onSellItem hears it and opens a
 * number picker, and the picker's OK sends the request. An update of the player record rewrites
 * the balance and resets the list. The layout has to be loaded before a child of it is looked up.
 */
#include "screens/mall/point_stores.h"

#include <fmt/core.h>

#include "framework/command.h"
#include "model/core/character_command.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "platform/widgets/label.h"
#include "protocol/p36.pb.h"
#include "tables/t_shop_table.h"
#include "ui/tips/string_tip.h"

namespace gm::Mall {
namespace {

enum StoreKind { FRIENDSHIP = 1, ALTAR = 2 };

constexpr double FRIENDSHIP_TIP_WIDTH = 628;

// Rows whose show_level is above the player's level are left out here, so neither the full list
// nor a search shows them: at level 30 a row with 31 is missing.
PointStoreView::GoodsList friendshipGoods() {
    PointStoreView::GoodsList goods;
    for (const tables::Shop* row : shopGoods(FRIENDSHIP)) {
        if (row->show_level <= Util::getCharacterLevel()) goods.push_back(row);
    }
    return goods;
}

// Built anew at each tap of the tip button, so both counts are those of the player record at that
// moment.
std::string friendshipTip() {
    const CharacterVO& player = Util::getCharacterVO();
    return fmt::format(
        "在地下城、黑暗深渊活动中，队伍中有小于自己10级的玩家，高等级玩法可以获得好心值；\n"
        "每1个小于10级的队友每场战斗获得1点友情值；\n"
        "地下城每天最多获得150点好心值；（当前已获得{}）\n"
        "黑暗深渊每天最多获得300点好心值；（当前已获得{}）",
        player.dun_frinendship, player.hr_friendship);
}

}  // namespace

PointStoreView::GoodsList shopGoods(int type) {
    PointStoreView::GoodsList goods;
    for (const tables::Shop* row : tables::all<tables::Shop>()) {
        if (row->type == type) goods.push_back(row);
    }
    return goods;
}

// Filters its own copy of the list and keeps the order; an empty result tells the shop panel that
// the store has no match.
PointStoreView::GoodsList withName(PointStoreView::GoodsList goods, const std::string& name) {
    std::erase_if(goods, [&](const tables::Shop* row) { return !nameHolds(row->item_id, name); });
    return goods;
}

PointStoreView::PointStoreView(Config config, pf::WidgetPtr holder, GoodsList goods)
    : ExchangeStoreView(config.name, std::move(holder)), _config(config), _goods(std::move(goods)) {}

// Subclasses look up their own children only after calling this, since the layout is loaded here.
// updateContributeValue comes last because it writes a label of that layout and resets the list
// set up just before.
void PointStoreView::initialize() {
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &PointStoreView::updateContributeValue);
    addEventHandler(MALL_EVENT.FRIENDSHIP_SHOP_BUY, &PointStoreView::onSellItem);
    loadStoreLayout(_config.layout);
    initializeListView("framelayer/list", _config.rowLayout);
    updateContributeValue();
}

// The pointer to member in _config picks luckPoint or friendShipPoint, and the field is read
// afresh at each call.
int PointStoreView::balance() const {
    return Util::getCharacterVO().*_config.balance;
}

void PointStoreView::updateContributeValue() {
    child<pf::Label>(_config.balancePath)->setText(std::to_string(balance()));
    resetListView();
}

// Positions count from 1, hence the - 1. Goods that fail meetsConditions lose their buy panel and
// get neither price nor button.
void PointStoreView::fillSlot(ExchangeSlot& slot, int position) {
    const tables::Shop& goods = *_goods[position - 1];
    slot.showGoods(goods.item_id, goodsName(goods.item_id));
    if (!meetsConditions(slot, goods)) {
        slot.canBuyPanel->setVisible(false);
        return;
    }
    const int shown = balance();
    slot.setPrice(goods.need_item_num, shown);
    // The button compares with the balance the row was drawn with. onSellItem reads the balance
    // again, so the picker's limit doesn't rest on this older number.
    slot.enableButton([this, shown, sale = ShopSale{goods.item_id, goods.need_item_num}] {
        if (shown < sale.price) return prompts().toast(_config.shortage);
        sendStateEvent(MALL_EVENT.FRIENDSHIP_SHOP_BUY, sale);
    });
}

void PointStoreView::onSellItem(const ShopSale& sale) {
    // The most the balance pays for, rounded down: 250 points at 60 each give 4. The test of the
    // price keeps zero out of the division; a price of zero gives 0 and ends at the shortage
    // message.
    const int max = sale.price > 0 ? balance() / sale.price : 0;
    if (max <= 0) return prompts().toast(_config.shortage);
    showPicker({.templateId = sale.templateId,
                .max = max,
                .line =
                    [sale, unit = _config.unit](int count) {
                        return fmt::format("是否花费{}{}{}个{}", std::int64_t{sale.price} * count, unit, count,
                                           goodsName(sale.templateId));
                    },
                .ok =
                    [sale, type = _config.type](int count) {
                        // Both stores send this same message; the type, 1 or 2, tells them apart.
                        p36::cs_36005 request;
                        request.set_type(type);
                        request.set_item_template_id(sale.templateId);
                        request.set_amount(count);
                        fw::send(request);
                    }});
}

AltarStoreView::AltarStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList)
    : PointStoreView({.name = NAME,
                      .type = ALTAR,
                      .layout = "ui/new_altar_store_view.json",
                      .rowLayout = "ui/new_altar_store_item.json",
                      .balancePath = "framelayer/bg/value",
                      .balance = &CharacterVO::luckPoint,
                      .shortage = "幸运值不足，可前往“酒馆-祭坛”获得",
                      .unit = "幸运值兑换"},
                     std::move(holder), itemList ? std::move(*itemList) : shopGoods(ALTAR)) {}

void AltarStoreView::initialize() {
    PointStoreView::initialize();
    const auto name = child("framelayer/bg/name");
    // The handler keeps a raw pointer, so it doesn't hold a share in the widget it is set on.
    onTap(name, [this, pivot = name.get()] {
        Common::StringTip::show(*pivot,
                                {.content = "在酒馆-祭坛进行单次召唤可获得幸运值。", .parent = getLayer().get()});
    });
}

// Static, so the shop panel can search the goods without opening the store.
AltarStoreView::GoodsList AltarStoreView::searchItem(const std::string& name) {
    return withName(shopGoods(ALTAR), name);
}

FriendShipStoreView::FriendShipStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList)
    : PointStoreView({.name = NAME,
                      .type = FRIENDSHIP,
                      .layout = "ui/new_friendship_shop_view.json",
                      .rowLayout = "ui/new_friendship_store_item.json",
                      .balancePath = "framelayer/bg/friendshipPoint",
                      .balance = &CharacterVO::friendShipPoint,
                      .shortage = "好心值不足，可通过帮助他人挑战组队地下城获得",
                      .unit = "好心值兑换"},
                     std::move(holder), itemList ? std::move(*itemList) : friendshipGoods()) {}

void FriendShipStoreView::initialize() {
    fw::globalCommand<Character::CharacterCommand>().send36204();
    PointStoreView::initialize();
    const auto tip = child("framelayer/bg/tipBtn");
    onTap(tip, [this, pivot = tip.get()] {
        Common::StringTip::show(
            *pivot, {.content = friendshipTip(), .parent = getLayer().get(), .width = FRIENDSHIP_TIP_WIDTH});
    });
}

FriendShipStoreView::GoodsList FriendShipStoreView::searchItem(const std::string& name) {
    return withName(friendshipGoods(), name);
}

// Replaces the base's constant true; on false, fillSlot stops before the price and the button.
bool FriendShipStoreView::meetsConditions(ExchangeSlot& slot, const tables::Shop& goods) {
    return showConditions(slot, goods.condition, CHAPTER_PASSED);
}

}  // namespace gm::Mall
