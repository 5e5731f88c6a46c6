/*
 * Lists the heroes on offer for badges and carries out an exchange. The view picks the rows once
 * on opening and fills a HeroItemView for each; the cards report taps as events carrying the
 * offer's id instead of calling the view. A tap on exchange leads to confirm, whose accepted
 * question raises VIEW_EXCHANGE, and ExchangeHeroCommand turns that into a request. The answer
 * comes back as COMMAND_EXCHANGE_RESULT, upon which the cards recount the badges.
 */
#include "screens/hotel/exchange_hero_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/hotel/exchange_hero_events.h"
#include "model/hotel/hotel_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p17.pb.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_summon_shop_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/models/armature_ui.h"
#include "ui/node_helpers.h"
#include "ui/tips/item_info_box.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::ExchangeHero {
namespace {

// The aptitude at which a bar is full: 6 fills it to 75 percent.
constexpr double FULL_APTITUDE = 8;
/// The list reads no more of the table's rows than this, in table order.
constexpr std::size_t MAX_ROWS = 999;
const pf::Color SHORT_COLOUR{0xff, 0x00, 0x00};
const pf::Color PLAIN_COLOUR{0x60, 0x39, 0x1c};

// What a table row asks of the player, used both for listing an offer and for unlocking its
// button.
struct Requirement {
    int honour = 0;
    int level = 0;
};

// The position in the cell decides the meaning: honour first, level second. Values 300 and 20 ask
// for honour 300 and level 20. A missing entry counts as 0, so an empty cell asks for neither.
Requirement requirementOf(const std::vector<tables::Labelled>& cell) {
    return {cell.size() > 0 ? static_cast<int>(cell[0].value) : 0,
            cell.size() > 1 ? static_cast<int>(cell[1].value) : 0};
}

// Both conditions must hold, and reaching the exact figure is enough.
bool meets(const Requirement& needed) {
    const CharacterVO& player = Util::getCharacterVO();
    return player.honor >= needed.honour && player.level() >= needed.level;
}

std::string stylePicture(int style) {
    switch (style) {
        case 2: return "common_shou.png";
        case 3: return "common_fu.png";
        // Style 1 and any unknown style share this picture.
        default: return "common_gong.png";
    }
}

std::string frameOf(int quality) {
    constexpr const char* FRAMES[] = {"big_white_cell.png", "big_green_cell.png", "big_blue_cell.png",
                                      "big_purple_cell.png", "big_orange_cell.png"};
    // Qualities count from 1 and the array from 0, so quality 1 takes the white cell and 5 the
    // orange one. Anything outside that range, such as 0 or 6, gets the red cell and never reads
    // past the array.
    return quality >= 1 && quality <= 5 ? FRAMES[quality - 1] : "big_red_cell.png";
}

int bagCount(int templateId) {
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(templateId);
}

}  // namespace

ExchangeHeroCommand::ExchangeHeroCommand() : Command("gm.ExchangeHero.ExchangeHeroCommand") {}

void ExchangeHeroCommand::initialize() {
    // The bridge between events and the protocol: the id goes out unchanged, and the player's
    // consent has already been asked for in confirm.
    addEventHandler(EXCHANGE_HERO_EVENT.VIEW_EXCHANGE, [this](int offerId) {
        p17::cs_17200 request;
        request.set_exchange_id(offerId);
        send(request);
    });
    addProtocolHandler([](const p17::sc_17200& answer) {
        // The return code is passed on for success and failure alike; judging it is left to the
        // listeners.
        sendStateEvent(EXCHANGE_HERO_EVENT.COMMAND_EXCHANGE_RESULT, answer.retcode());
    });
}

// Finds the widgets once, so that refilling the card needs no further lookups, and sets the parts
// that are the same for any offer. The exchange button stays hidden until setData has judged the
// offer.
HeroItemView::HeroItemView(pf::Widget& card)
    : widget(card),
      name(card.child<pf::Label>("card/name")),
      hp(card.child<pf::Label>("card/aptitudes/hp/value")),
      atk(card.child<pf::Label>("card/aptitudes/atk/value")),
      count(card.child<pf::Label>("card/cost/count")),
      needLevel(card.child<pf::Label>("card/require/level")),
      needHonour(card.child<pf::Label>("card/require/honour")),
      hpBar(card.child<pf::LoadingBar>("card/aptitudes/hp/bar")),
      atkBar(card.child<pf::LoadingBar>("card/aptitudes/atk/bar")),
      area(card.child<pf::Widget>("card/area")),
      frame(card.child<pf::Widget>("card/frame")),
      style(card.child<pf::Widget>("card/style")),
      badge(card.child<pf::Widget>("card/cost/badge")),
      button(card.child<pf::Widget>("card/exchange")),
      require(card.child<pf::Widget>("card/require")),
      starsHolder(card.child<pf::Widget>("card/stars")) {
    card.child("card/cooldown")->setVisible(false);
    card.child<pf::Label>("card/require/level_caption")->setText(Util::textWithStringID("TEXT_TAVERN_LEVEL_REQUIRE"));
    card.child<pf::Label>("card/require/honour_caption")->setText(Util::textWithStringID("TEXT_TAVERN_HONOR_REQUIRE"));
    Util::setShown(button, false);
}

// Can run again on the same card with another row. It therefore resets the scope that the tap
// handlers are tied to, and replaces the frame, stars and figure instead of adding to them. The
// row is kept by pointer for updateCostItem, so it has to outlive its use here.
void HeroItemView::setData(const tables::PartnerSummonShop& shown, bool isExchangeable) {
    scope.resetScope();
    row = &shown;
    widget.setName(fmt::format("offer_{}", shown.id));
    const auto* hero = Util::getHeroInfo(shown.partner_id);
    if (!hero) return fw::report(fmt::format("the exchange offers the unknown hero {}", shown.partner_id));
    name->setText(hero->name);
    name->setTextColor(Common::UIStyle::qualityColor(shown.quality));
    showAptitudes(shown);
    std::static_pointer_cast<pf::Image>(style)->setPicture(stylePicture(hero->style));
    showModel(*hero, shown.id);

    // The last digit of these five items picks the picture: item 306003 gives 39_42_huizhang3.png.
    if (shown.item_cost >= 306001 && shown.item_cost <= 306005) {
        std::static_pointer_cast<pf::Image>(badge)->setPicture(
            fmt::format("39_42_huizhang{}.png", shown.item_cost - 306000));
    }
    // The item id is copied into the handler, because the reference to the row ends with this
    // call.
    badge->setOnTap(
        scope.makeHandle([this, item = shown.item_cost] { Common::ItemInfoBox::newpopup(item, badge.get()); }));
    updateCostItem();
    showExchange(shown, isExchangeable);

    // Without this, each refill would lay another picture over the last one.
    frame->removeAllChildren();
    auto picture = UiFactory::createImage(frameOf(shown.quality), {.x = frame->width() / 2, .y = frame->height() / 2});
    frame->addChild(picture);
    // The old stars are finalized before the pointer to them is overwritten.
    if (stars) stars->finalize();
    stars = starsHolder->add<Util::UIStar>(hero->star);
    stars->setOpen(hero->star);
    stars->centreOn(starsHolder->size().center());
}

// Growth depends on both hero and quality, so the same hero can show other figures in another
// offer. If the table has no such pair, both values read 0.0 and the bars are empty.
void HeroItemView::showAptitudes(const tables::PartnerSummonShop& shown) {
    const auto* growth =
        tables::find(&tables::PartnerGrowth::id, shown.partner_id, &tables::PartnerGrowth::quality, shown.quality);
    const double hpAptitude = growth ? growth->hp_aptitude : 0;
    const double atkAptitude = growth ? growth->atk_aptitude : 0;
    hp->setText(fmt::format("{:.1f}", hpAptitude));
    atk->setText(fmt::format("{:.1f}", atkAptitude));
    hpBar->setPercent(hpAptitude / FULL_APTITUDE * 100);
    atkBar->setPercent(atkAptitude / FULL_APTITUDE * 100);
}

/// The hero's figure, which shows the hero's detail once it has played its attack.
void HeroItemView::showModel(const tables::PartnerTemplate& hero, int offerId) {
    if (model) model->finalize();
    // Touch is off until the attack callback switches it on, so a tap during the figure's entrance
    // opens nothing. A refilled card starts over with touch off.
    area->setTouchEnabled(false);
    model = Common::ArmatureUI::addTo(*area, {.position = {area->width() / 2, 42},
                                              .scale = 1.3,
                                              .onAttack = scope.makeHandle([this] { area->setTouchEnabled(true); })});
    model->loadFromArmatureName(hero.model);
    // Sends the offer's id and not the hero's, since the view reads both hero and quality from the
    // offer's row.
    area->setOnTap(
        scope.makeHandle([offerId] { sendStateEvent(EXCHANGE_HERO_EVENT.ITEM_VIEW_SHOW_HERO_DETAIL, offerId); }));
}

/// The exchange button, or what the player still lacks for the offer.
void HeroItemView::showExchange(const tables::PartnerSummonShop& shown, bool isExchangeable) {
    // The button and the requirement panel take turns: exactly one of them is shown.
    Util::setShown(button, isExchangeable);
    require->setVisible(!isExchangeable);
    if (isExchangeable) {
        const int offerId = shown.id;
        button->setOnTap(
            scope.makeHandle([offerId] { sendStateEvent(EXCHANGE_HERO_EVENT.ITEM_VIEW_WILL_EXCHANGE, offerId); }));
        return;
    }
    // This reads add_limit, which unlocks the exchange; show_limit has already decided whether the
    // offer is listed at all.
    const Requirement needed = requirementOf(shown.add_limit);
    const CharacterVO& player = Util::getCharacterVO();
    needLevel->setText(std::to_string(needed.level));
    // Each figure is coloured on its own. A player at level 30 with ample honour, facing level 35,
    // sees the level in red and the honour in the plain colour.
    needLevel->setTextColor(player.level() < needed.level ? SHORT_COLOUR : PLAIN_COLOUR);
    needHonour->setText(std::to_string(needed.honour));
    needHonour->setTextColor(player.honor < needed.honour ? SHORT_COLOUR : PLAIN_COLOUR);
}

// Runs on each fill, and again when an exchange is answered or the bag changes. Holding 3 badges
// of 5 gives a red "3/5"; at 5 of 5 the text turns plain. A card that has not been filled has no
// row and is left alone.
void HeroItemView::updateCostItem() {
    if (!row) return;
    const int held = bagCount(row->item_cost);
    count->setText(fmt::format("{}/{}", held, row->cost_num));
    count->setTextColor(held < row->cost_num ? SHORT_COLOUR : PLAIN_COLOUR);
}

ExchangeHeroView::ExchangeHeroView() : View(std::string(EXCHANGE_HERO_VIEW.name), FullScreen) {}

void ExchangeHeroView::initialize() {
    addEventHandler(EXCHANGE_HERO_EVENT.ITEM_VIEW_WILL_EXCHANGE, &ExchangeHeroView::confirm);
    addEventHandler(EXCHANGE_HERO_EVENT.ITEM_VIEW_SHOW_HERO_DETAIL, [](int offerId) {
        if (const auto* row = tables::find(&tables::PartnerSummonShop::id, offerId))
            HERO_INFO_PANEL.open({.templateId = row->partner_id, .quality = row->quality});
    });
    // The summoning command floats the answer's text; the cards only show what was spent.
    addEventHandler(EXCHANGE_HERO_EVENT.COMMAND_EXCHANGE_RESULT, [this] {
        // The handlers are registered before the list is built, and finalize clears it, so it may
        // be absent here.
        if (_list) _list->forEachRow([](HeroItemView& card, int) { card.updateCostItem(); });
    });
    addEventHandler(PACK_EVENT.UPDATE_ITEM, [this] {
        // Bag changes also come from outside this screen, so the counts cannot rely on the
        // exchange answer alone.
        if (_list) _list->forEachRow([](HeroItemView& card, int) { card.updateCostItem(); });
    });
    // Has to run before the list is created, because the list takes its count and rows from
    // _shown.
    readRows();

    loadLayout("ui/exchange_hero.json");
    setModal(true);
    child<pf::Label>("frame/brief")->setText(Util::textWithStringID("TEXT_EXCHANGE_HERO_BRIEF_TIP"));
    onTap("frame/close", &ExchangeHeroView::closeView);
    addCommand<ExchangeHeroCommand>();
    _list = Common::RowList<HeroItemView>::addTo(*child("frame/list"),
                                                 {.layout = "ui/taverncard.json",
                                                  .count = [this] { return std::ssize(_shown); },
                                                  .fill =
                                                      [this](HeroItemView& card, int index) {
                                                          // The list numbers its rows from 1 and the vector
                                                          // from 0, so row 1 shows _shown[0]. at() throws on
                                                          // an index outside the vector instead of reading
                                                          // past it.
                                                          const auto* row = _shown.at(index - 1);
                                                          // Each card is judged by its own requirement, whatever the
                                                          // rows around it need.
                                                          card.setData(*row, meets(requirementOf(row->add_limit)));
                                                      },
                                                  .gap = 12,
                                                  .direction = pf::ScrollDirection::Horizontal});
}

void ExchangeHeroView::finalize() {
    if (_list) _list->finalize();
    _list.reset();
}

// Keeps the rows whose show_limit the player meets on opening; a level gained later does not add
// offers to an open view. It appends without clearing, so a second call would list the offers
// twice.
void ExchangeHeroView::readRows() {
    const auto& rows = tables::all<tables::PartnerSummonShop>();
    for (std::size_t read = 0; read < rows.size() && read < MAX_ROWS; ++read) {
        if (meets(requirementOf(rows[read]->show_limit))) _shown.push_back(rows[read]);
    }
}

// Only the id travels with the event, so the row and hero are looked up again, and if either is
// missing no question appears. Nothing is spent yet: the request goes out only after the player
// agrees to the named badge, its amount and the hero.
void ExchangeHeroView::confirm(int offerId) {
    const auto* row = tables::find(&tables::PartnerSummonShop::id, offerId);
    const auto* hero = row ? Util::getHeroInfo(row->partner_id) : nullptr;
    if (!row || !hero) return;
    const std::string badge = Pack::CheckItem::checkName(row->item_cost);
    prompts().ask(Util::textWithStringID("TEXT_EXCHANGE_HERO_TIP", {badge, row->cost_num, hero->name}),
                  makeHandle([offerId] { sendStateEvent(EXCHANGE_HERO_EVENT.VIEW_EXCHANGE, offerId); }));
}

}  // namespace gm::ExchangeHero
