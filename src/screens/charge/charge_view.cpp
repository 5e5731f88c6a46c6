/*
 * Builds one cell per offer of the charge proxy and carries a tapped offer through to the payment
 * service. A tap goes to onCell, which refuses a month card with too many days left or asks for
 * confirmation; onConfirm then checks the carry limit and hands the fields from payInfo to the
 * channel account. The cells and the offer list run in parallel by index, so redrawMonthCards can
 * redraw the cards in place when their days change. The product name is stored at the tap and read
 * at payment, so onCell has to run before payInfo.
 */
#include "screens/charge/charge_view.h"

#include <fmt/core.h>

#include "framework/runtime.h"
#include "model/charge/charge_data_proxy.h"
#include "model/charge/charge_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "tables/t_charge_diamond_table.h"
#include "ui/ui_style.h"

namespace gm::Charge {
namespace {

constexpr double CELL_GAP = 5;
constexpr int PAYMENT_RATE = 10;
constexpr int EXTRA_COLOUR = 1;
constexpr int CARD_COLOUR = 2;
constexpr double ICON_GAP = 6;

ChargeDataProxy& charge() {
    return fw::getDataProxy<ChargeDataProxy>();
}

bool isMonthCard(const tables::ChargeDiamond& offer) {
    return offer.type == CHARGE_TYPE::MONTH_CARD;
}

std::string pictureOf(const tables::ChargeDiamond& offer) {
    if (!isMonthCard(offer)) return "yidaishuijing.png";
    return offer.card_type == 1 ? "yueka.png" : "yueka2.png";
}

/// The crystals that the purchase grants at once, counted against the carry limit.
int immediateCrystals(const tables::ChargeDiamond& offer) {
    // A month card grants only its base now, as its extra is the daily amount; a pack with base 60
    // and extra 6 counts as 66.
    return isMonthCard(offer) ? offer.base : offer.base + offer.extra.count;
}

/// Puts the icon just right of the label's text.
pf::Node* besideText(const pf::Label& label, pf::Node& icon) {
    // Left edge of the label whatever its anchor: at x 100, anchor 0.5 and width 80 it is 60. With
    // 50 of text, the gap of 6 and a centred icon 20 wide, the icon goes to x 126. The text must
    // be set first, as its width is measured here.
    const double left = label.position().x - label.anchor().x * label.size().width;
    icon.setPosition(
        {left + label.textSize().width + ICON_GAP + icon.anchor().x * icon.size().width, icon.position().y});
    return &icon;
}

}  // namespace

OfferTexts offerTexts(const tables::ChargeDiamond& offer, int daysLeft) {
    OfferTexts texts;
    if (!isMonthCard(offer)) {
        texts = {std::to_string(offer.base), fmt::format("额外赠送{}", offer.extra.count), " "};
    } else if (offer.card_type == 1) {
        texts = {"月卡", fmt::format("({}天内每天领{}水晶)", offer.duration, offer.extra.count)};
    } else {
        texts = {"高级月卡",
                 fmt::format("({}天内每天领{}水晶) \n可以与月卡同时购买", offer.duration, offer.extra.count)};
    }
    if (isMonthCard(offer)) texts.desc = fmt::format("可立即获得{}水晶", offer.base);
    // A running card shows its remaining days in place of the price; packs and cards with no days
    // left show the price.
    texts.charge =
        isMonthCard(offer) && daysLeft > 0 ? fmt::format("剩余天数：{}", daysLeft) : fmt::format("￥{}", offer.charge);
    return texts;
}

ChargeView::ChargeView() : View(std::string(CHARGE_VIEW.name), FullScreen) {}

void ChargeView::initialize() {
    _chargeList = charge().getChargeList();
    loadLayout("ui/new_charge.json");
    setModal(true);
    const auto list = child<pf::ScrollView>("frameLayer/ListViewContent");
    list->removeAllChildren();
    const double cellHeight = pf::loadLayout("ui/new_chargeitem.json")->size().height;
    // Gaps lie only between cells: three cells 100 high need 105 * 3 - 5 = 310. The list's own
    // height is the minimum, which also covers an empty offer list.
    const double height = std::max(list->size().height, (cellHeight + CELL_GAP) * std::ssize(_chargeList) - CELL_GAP);
    list->setContentSize({list->size().width, height});
    double top = height;
    for (const tables::ChargeDiamond* offer : _chargeList) {
        addCell(list->content(), *offer, top);
        top -= cellHeight + CELL_GAP;
    }
    list->scrollToStart();
    showCrystals();
    onTap("frameLayer/ButtonClose", &ChargeView::closeView);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &ChargeView::showCrystals);
    // Bound after the cells exist and without an immediate call, since addCell has just drawn them
    // with the days known so far.
    bind(
        charge().chargeVo.monthCardDuration, [this](const auto&) { redrawMonthCards(); }, fw::CallNow::No);
    charge().net().send14120();
}

void ChargeView::finalize() {
    getLayer()->removeFromParent();
}

void ChargeView::addCell(pf::Node& list, const tables::ChargeDiamond& offer, double top) {
    const pf::WidgetPtr cell = pf::loadLayout("ui/new_chargeitem.json");
    cell->setName(fmt::format("offer_{}", offer.id));
    cell->setAnchor({0, 1});
    cell->setPosition({0, top});
    list.addChild(cell);
    _cells.push_back(cell);
    showOffer(*cell, offer);
    cell->setTouchEnabled(true);
    // The capture refers to the offer that _chargeList points to, not to the loop variable, so
    // that offer must outlive the cell.
    cell->setOnTap(makeHandle([this, &offer] { onCell(offer); }));
}

// Runs again on a cell already drawn, so it sets each text, icon place and visibility anew. The
// texts go in before besideText, which measures them.
void ChargeView::showOffer(pf::Widget& cell, const tables::ChargeDiamond& offer) const {
    const OfferTexts texts = offerTexts(offer, charge().chargeVo.daysLeft(offer.card_type));
    const bool card = isMonthCard(offer);
    cell.child<pf::Image>("ctn/pic")->setPicture(pictureOf(offer));
    cell.child<pf::Label>("ctn/LabelBase")->setText(texts.base);
    cell.child<pf::Label>("ctn/desc")->setText(texts.desc);
    cell.child<pf::Label>("ctn/LabelCharge")->setText(texts.charge);
    const auto extra = cell.child<pf::Label>("ctn/LabelExtra");
    extra->setText(texts.extra);
    extra->setTextColor(Util::colorWithId(card ? CARD_COLOUR : EXTRA_COLOUR));
    extra->setVisible(offer.extra.count != 0);
    besideText(*cell.child<pf::Label>("ctn/LabelBase"), *cell.child("ctn/ImageBase"))->setVisible(!card);
    besideText(*extra, *cell.child("ctn/ImageExtra"))->setVisible(!card && offer.extra.count != 0);
    cell.child("ctn/ImageRecommend")->setVisible(offer.recommend == 1);
}

// The days of the month cards come after the cells were built: the first opening would otherwise price a card
// that a tap then refuses.
void ChargeView::redrawMonthCards() {
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        if (isMonthCard(*_chargeList[index])) showOffer(*_cells[index], *_chargeList[index]);
    }
}

void ChargeView::showCrystals() {
    const CharacterVO& player = Util::getCharacterVO();
    child<pf::Label>("frameLayer/Diamond_Label")->setText(std::to_string(player.rechargingDiamond.get()));
    child<pf::Label>("frameLayer/BindDiamond_Label")->setText(std::to_string(player.boundDiamond.get()));
}

void ChargeView::onCell(const tables::ChargeDiamond& offer) {
    Confirm box{.buttons = {BUTTON::OK, BUTTON::CANCEL}};
    box.onClose = makeHandle([this, &offer](const Answer& answer) {
        if (answer.button == 1) onConfirm(offer);
    });
    if (isMonthCard(offer)) {
        // The refusal returns before the purchase box is used, so its onClose never runs and no
        // new product name is stored.
        if (charge().chargeVo.daysLeft(offer.card_type) > DURATION_LIMIT) {
            return prompts().confirm({.text = fmt::format("对不起，月卡剩余时间小于{}天才能续费！", DURATION_LIMIT),
                                      .buttons = {BUTTON::OK}});
        }
        box.text = fmt::format("你想以￥{}购买“月卡”吗？\n（可累计领取水晶天数）", offer.charge);
        _prayProductName = fmt::format("{}水晶月度礼包", offer.base);
    } else {
        box.text = fmt::format("你想以￥{}购买{}水晶吗？", offer.charge, offer.base);
        _prayProductName = fmt::format("{}颗水晶", offer.base);
    }
    prompts().confirm(std::move(box));
}

void ChargeView::onConfirm(const tables::ChargeDiamond& offer) {
    const CharacterVO& player = Util::getCharacterVO();
    // Widened to 64 bits so that the sum does not overflow an int. Reaching the limit is refused
    // too: 940 held plus 60 against a limit of 1000 stops here.
    if (std::int64_t{player.rechargingDiamond.get()} + immediateCrystals(offer) >= player.rechargeDimaondUpperLimit) {
        return prompts().toast("当前携带水晶数量过多，请使用一部分后再充值。");
    }
    fw::Runtime::current().shell().account->excharge(payInfo(offer));
}

// Takes the price from the offer but the product name from _prayProductName, which onCell sets;
// before any tap that is the member's default.
pf::ChannelAccount::Payment ChargeView::payInfo(const tables::ChargeDiamond& offer) const {
    const CharacterVO& player = Util::getCharacterVO();
    return {{"uid", player.UID},
            {"productName", _prayProductName},
            {"productDesc", _prayProductName},
            {"price", std::to_string(offer.charge)},
            {"productCount", "1"},
            {"rate", std::to_string(PAYMENT_RATE)},
            {"productId", "2"},
            {"coinName", "充值水晶"},
            {"callbackInfo", "充值"},
            {"serverId", player.serverId},
            {"roleName", player.name},
            {"roleId", std::to_string(Util::int64ToInt(player.id))},
            {"level", std::to_string(player.level.get())}};
}

}  // namespace gm::Charge
