/*
 * Sells up to three offers from the server's message inside a battle panel. A tap on a cell opens
 * a number picker bounded by the player's money and the offer's limit, and the chosen count goes
 * to the server. Nothing changes in the cells at that point: they are redrawn when buyedShopItem
 * reports the purchase with the offer's new state. Closing tells the server and then ends the
 * event through PanelEvent.
 */
#include "screens/battle/events/shop.h"

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/image.h"
#include "protocol/p31.pb.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/pickers/number_picker.h"
#include "ui/ui_style.h"

namespace gm::FightSpecialEvent {
namespace {

constexpr size_t CELL_COUNT = 3;
constexpr int UNLIMITED = -1;
/// The most that the picker offers at once.
constexpr std::int64_t MAX_PURCHASES = 99999;

struct Money {
    std::string name;
    std::string picture;
    std::int64_t owned;
};

// A type other than GOLD or DM counts recharged and bound crystals together, added in 64 bits so
// that the sum cannot overflow an int.
Money moneyOf(int moneyType) {
    const auto& player = Util::getCharacterVO();
    if (moneyType == Shop::GOLD) return {"金币", "jinbi.png", player.gold};
    if (moneyType == Shop::DM) return {"水晶", "shuijing.png", player.rechargingDiamond};
    return {"绑定水晶", "bangdingshuijing.png", std::int64_t{player.rechargingDiamond} + player.boundDiamond};
}

// The smallest of three caps: with 100 owned, a price of 30 and a limit of 5, 100 / 30 gives 3. A
// price of 0 skips the division and leaves the limit and MAX_PURCHASES.
int mostPurchases(const BoughtOffer& offer) {
    auto most = MAX_PURCHASES;
    if (offer.price > 0) most = std::min(most, moneyOf(offer.moneyType).owned / offer.price);
    if (offer.restrictCount != UNLIMITED) most = std::min<std::int64_t>(most, offer.restrictCount);
    return static_cast<int>(most);
}

std::string limitText(int restrictCount) {
    if (restrictCount == UNLIMITED) return "不限购";
    return restrictCount == 0 ? "已售完" : formatText("限购%d次", {restrictCount});
}

void holdGainTips(bool hold) {
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(hold);
}

}  // namespace

Shop::Shop(const p31::sc_31012& offer) : PanelEvent("ui/new_se_shop.json") {
    for (const auto& item : offer.items()) {
        // Offers past the third are dropped, as the panel is filled cell by cell up to that
        // number.
        if (_offers.size() == CELL_COUNT) break;
        _offers.push_back({item.template_id(), item.restrict_count(), item.money_type(), item.price(), item.amount()});
    }
}

void Shop::fill() {
    for (size_t i = 0; i < _offers.size(); ++i) {
        cellAt(i)->setVisible(true);
        // Captures the index rather than the offer, so that a later tap reads the limit that
        // onBought has stored meanwhile.
        cellAt(i)->child<pf::Widget>("Button_buy")->setOnTap(makeHandle([this, i] { buy(_offers[i]); }));
        fillCell(i);
    }
    _widget->child<pf::Widget>("ButtonClose")->setOnTap(makeHandle(&Shop::close));
    bind(FightManager::getInstance().buyedShopItem, &Shop::onBought);
}

pf::NodePtr Shop::cellAt(size_t index) const {
    return _widget->child(formatText("Panel/Panel_item%d", {index + 1}));
}

void Shop::fillCell(size_t index) {
    const BoughtOffer& offer = _offers[index];
    const auto cell = cellAt(index);
    const auto name = cell->child<pf::Label>("Label_name");
    name->setText(Pack::CheckItem::checkName(offer.templateId));
    name->setTextColor(Util::colorWithQualityId(Pack::CheckItem::checkQuality(offer.templateId).value_or(1)));

    const auto slot = cell->child("icon");
    // The cell is filled again after a purchase, and without this the new icon would lie over the
    // old one.
    slot->removeAllChildren();
    const auto icon = Util::addCentred<Util::UIItemIcon>(*slot);
    icon->setItemId(offer.templateId);
    icon->setCount(offer.amount);
    icon->setHasTip(true);

    cell->child<pf::Image>("Image_money")->setPicture(moneyOf(offer.moneyType).picture);
    cell->child<pf::Label>("Label_money")->setText(std::to_string(offer.price));
    cell->child<pf::Widget>("Button_buy")->setEnabled(offer.restrictCount != 0);
    cell->child<pf::Label>("Button_buy/Label_num")->setText(limitText(offer.restrictCount));
}

void Shop::buy(const BoughtOffer& offer) {
    const std::string money = moneyOf(offer.moneyType).name;
    const int most = mostPurchases(offer);
    // Gold too says so: the game's shortage call without an amount offers nothing, and a silent tap reads as broken.
    if (most < 1) return prompts().toast(money + "不足，无法购买");

    const auto picker = pf::make<Common::NumberPicker>(1, most);
    picker->setItemInfo(offer.templateId);
    const auto order = makeHandle([id = offer.templateId](int count) {
        // Gains are let through before the order goes out, so that the bought item can be
        // announced; close holds them again.
        holdGainTips(false);
        FightManager::getInstance().net().send31013(id, count);
    });
    picker->setCallback(order, [info = picker->getInfoLabel(), price = offer.price, money](int count) {
        // The total is worked out in 64 bits: 99999 pieces at 50000 come to 4,999,950,000, more
        // than an int holds.
        info->setText(formatText("总价:%d%s", {std::int64_t{price} * count, money}));
    });
    // Names the cap that applied: a limit of 5 with money for 3 makes most 3 and blames the money,
    // while money for 8 makes it 5 and blames the limit.
    const auto refusal = most == offer.restrictCount
                             ? formatText("只能买%d次%s了", {most, Pack::CheckItem::checkName(offer.templateId)})
                             : money + "不足";
    picker->setPercent100Callback([refusal] { prompts().toast(refusal); });
    picker->show();
}

void Shop::onBought(const BoughtOffer& offer) {
    // Runs from the last offer to the first, testing i before it is lowered because size_t cannot
    // go below zero. If two offers share a template id, the later one is updated; an unknown id
    // changes nothing.
    for (size_t i = _offers.size(); i-- > 0;) {
        if (_offers[i].templateId != offer.templateId) continue;
        _offers[i] = offer;
        return fillCell(i);
    }
}

void Shop::close() {
    holdGainTips(true);
    // Goes out ahead of the 13011 that finalize sends.
    FightManager::getInstance().net().send31014();
    finalize();
}

}  // namespace gm::FightSpecialEvent
