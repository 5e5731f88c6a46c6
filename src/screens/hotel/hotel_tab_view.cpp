/*
 * Lists the heroes offered for one star and lets the player step between stars and ask for an
 * exchange. The hotel proxy is the source of the list, so a new star is written there before the
 * cards are reloaded, and is announced by event to the screen around it. Each fill drops what the
 * card's last fill left, rebuilds model and stars, and judges the offer's level and honour. What
 * the purse allows is a separate pass, which can be repeated without a refill.
 */
#include "screens/hotel/hotel_tab_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_events.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_summon_shop_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/models/armature_ui.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr double MODEL_STAGGER = 0.08;
// The first loads wait 0, 0.08, 0.16 s and so on; once the delay has reached 0.4 s, models load at
// once.
constexpr double LAST_STAGGERED = 0.4;
constexpr int SHORT_STYLE_COLOUR = 11;  // red
constexpr int MET_STYLE_COLOUR = 13;    // green
constexpr int GOLD = 1;

HotelDataProxy& hotel() {
    return fw::getDataProxy<HotelDataProxy>();
}

// Badge 306003 gives huizhang3.png; ids outside the five badges show the gold picture.
std::string currencyPicture(int itemCost) {
    if (itemCost == GOLD) return "jinbi.png";
    if (itemCost >= 306001 && itemCost <= 306005) return fmt::format("huizhang{}.png", itemCost - 306000);
    return "jinbi.png";
}

/// What the player holds of a card's currency: bound gold, or badges in the bag.
std::int64_t heldOf(int itemCost) {
    if (itemCost == GOLD) return Util::getCharacterVO().gold();
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(itemCost);
}

/// The second value of a requirement's pair: 0 for honour, 1 for level.
int requirement(const tables::PartnerSummonShop& entry, std::size_t pair) {
    // A missing pair counts as 0, which asks for nothing.
    return pair < entry.add_limit.size() ? static_cast<int>(entry.add_limit[pair].value) : 0;
}

}  // namespace

// The colour is read through price, which must therefore stay declared before it. It has to be
// taken now, before showPurse can turn the text red.
HotelHeroItem::HotelHeroItem(pf::Widget& item)
    : widget(item),
      name(item.child<pf::Label>("card/name")),
      need(item.child<pf::Label>("card/need")),
      need2(item.child<pf::Label>("card/need2")),
      price(item.child<pf::Label>("card/exchange/price")),
      type(item.child<pf::Widget>("card/type")),
      button(item.child<pf::Widget>("card/exchange")),
      plate(item.child<pf::Widget>("card/plate")),
      area(item.child<pf::Widget>("card/area")),
      modelHolder(item.child<pf::Widget>("card/model")),
      starsHolder(item.child<pf::Widget>("card/stars")),
      currency(item.child<pf::Widget>("card/exchange/currency")),
      priceColor(price->textColor()) {}

HotelHeroItem::~HotelHeroItem() = default;

HotelTabView::HotelTabView(pf::Node& holder, int viewType, int star) : _viewType(viewType), _star(star) {
    _ui = pf::loadLayout("ui/new_tab_hotel.json");
    holder.addChild(_ui);
    _ui->child("title")->setVisible(_viewType == VIEW_TYPE_EXCHANGE);
    _ui->child<pf::Widget>("left")->setOnTap(_scope.makeHandle([this] { changeStar(-1); }));
    _ui->child<pf::Widget>("right")->setOnTap(_scope.makeHandle([this] { changeStar(1); }));
    showStar();
    setArrows();
    _list = Common::RowList<HotelHeroItem>::addTo(
        *_ui->child("list"), {.layout = "ui/new_hotel_item.json",
                              .count = [] { return hotel().getExchangeHeroNum(); },
                              .fill = [this](HotelHeroItem& card, int index) { fill(card, index); },
                              .gap = 12,
                              .direction = pf::ScrollDirection::Horizontal});
}

// The arrows' handlers go first, then the cards, and last the nodes that both used.
void HotelTabView::finalize() {
    _scope.resetScope();
    if (_list) _list->finalize();
    _list.reset();
    _ui->removeFromParent();
}

// Hiding the arrow at either end is what keeps the star between 1 and 3; changeStar does not check
// the range.
void HotelTabView::setArrows() {
    for (const auto& [path, shown] : {std::pair{"left", _star > 1}, std::pair{"right", _star < LAST_STAR}}) {
        const auto arrow = _ui->child<pf::Widget>(path);
        Util::setShown(arrow, shown);
    }
}

void HotelTabView::showStar() {
    _ui->child<pf::Image>("star")->setPicture(fmt::format("txt_hero_star_{}.png", _star));
}

void HotelTabView::changeStar(int step) {
    _star += step;
    // Only a step up is checked. If star 3 opens at level 40, a player of level 35 sees the toast
    // and stays at star 2, before the proxy, the picture or the list has changed.
    if (step > 0) {
        const int openLevel = hotel().getStarOpenCondition(_star).openLevel;
        if (openLevel > Util::getCharacterLevel()) {
            prompts().toast(fmt::format("{}级开启", openLevel));
            _star -= step;
            return;
        }
    }
    setArrows();
    // The list reads its offers from the proxy, so the star must be there before the reload.
    hotel().setExcHeroStar(_star);
    sendStateEvent(HOTEL_EVENT.CHANGE_STAR_LEVEL, _star);
    showStar();
    _list->reload(1);
}

void HotelTabView::fill(HotelHeroItem& card, int index) {
    // A card is filled again with other offers, so the previous fill's delayed load and taps must
    // go before its model does.
    card.scope.resetScope();
    card.entry = hotel().getExcHeroByIdx(index);
    if (!card.entry) return;
    const tables::PartnerSummonShop& entry = *card.entry;
    const auto* hero = Util::getHeroInfo(entry.partner_id);
    if (!hero) return fw::report(fmt::format("the exchange offers the unknown hero {}", entry.partner_id));
    card.widget.setName(fmt::format("exchange_{}", entry.id));
    const std::string question =
        fmt::format("是否花费{}×{}兑换[{}]？", Pack::CheckItem::checkName(entry.item_cost), entry.cost_num, hero->name);

    if (card.model) card.model->finalize();
    card.model = Common::ArmatureUI::addTo(*card.modelHolder, {.position = {card.modelHolder->width() / 2, 0}});
    // A reference into the proxy: the cards all advance the same delay, which the screen sets back
    // to 0 on closing.
    double& delay = hotel().delTime;
    if (delay < LAST_STAGGERED) {
        // The raw pointer holds because the load belongs to the card's scope, which is reset
        // before the model is replaced.
        card.scope.after(delay, [model = card.model.get(), name = hero->model] { model->loadFromArmatureName(name); });
        delay += MODEL_STAGGER;
    } else {
        card.model->loadFromArmatureName(hero->model);
    }

    card.name->setText(hero->name);
    card.name->setTextColor(Common::UIStyle::qualityColor(entry.quality));
    if (card.stars) card.stars->finalize();
    card.stars = card.starsHolder->add<Util::UIStar>(hero->star);
    card.stars->setOpen(hero->star);
    card.stars->centreOn(card.starsHolder->size().center());
    std::static_pointer_cast<pf::Image>(card.type)->setPicture(Context::getHeroTypePath(hero->style));

    // Copied by value, so that an answer given after a refill still names the offer that was asked
    // about.
    const int offerId = entry.id;
    card.button->setOnTap(card.scope.makeHandle(
        [question, offerId] { prompts().ask(question, [offerId] { hotel().net().send_17200(offerId); }); }));
    card.area->setOnTap(card.scope.makeHandle([id = entry.partner_id, quality = entry.quality] {
        HERO_INFO_PANEL.open({.templateId = id, .quality = quality});
    }));

    // Each card is judged by its own requirement.
    const CharacterVO& player = Util::getCharacterVO();
    const int honour = requirement(entry, 0);
    const int level = requirement(entry, 1);
    const bool levelShort = level > player.level();
    // Both must hold. With level 30 required, a player of level 25 sees the line in red and no
    // button; if honour alone is short, the same level line shows in green.
    const bool met = honour <= player.honor && !levelShort;
    card.need->setText(met ? "" : fmt::format("等级需求：{}", level));
    card.need->setTextColor(Util::colorWithId(levelShort ? SHORT_STYLE_COLOUR : MET_STYLE_COLOUR));
    card.need2->setText("");
    // Button and plate exclude each other.
    Util::setShown(card.button, met);
    card.plate->setVisible(!met);
    if (met) {
        card.price->setText(std::to_string(entry.cost_num));
        std::static_pointer_cast<pf::Image>(card.currency)->setPicture(currencyPicture(entry.item_cost));
    }
    showPurse(card);
}

void HotelTabView::showPurse() {
    _list->forEachRow([](HotelHeroItem& card, int) { showPurse(card); });
}

// A short purse still may ask, and hears the server's refusal, but the button does not look ready.
void HotelTabView::showPurse(HotelHeroItem& card) {
    if (!card.entry) return;
    // Holding exactly the price is enough: 5 badges pay for 5.
    const bool affordable = heldOf(card.entry->item_cost) >= card.entry->cost_num;
    card.price->setTextColor(affordable ? card.priceColor : Util::colorWithId(SHORT_STYLE_COLOUR));
    card.button->setGrey(!affordable);
}

}  // namespace gm
