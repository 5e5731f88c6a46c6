/*
 * Runs the summoning tab: the player picks an altar star, sees its prices, stones and discounts,
 * and draws once or in a batch. The chosen star is the shared state; prices, star rows, the stone
 * picture and count, and the questions asked all derive from it, so a change of star redraws them
 * together. A draw passes through a confirmation, unless it is free, and ends in one message
 * holding the star and the kind of draw. Nothing is deducted here: purses, free draws, stones and
 * luck follow from bound values and events.
 */
#include "screens/armory/hero_call.h"

#include <cmath>

#include "framework/game/state.h"
#include "framework/util/math.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/new_lang.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/system_data_proxy.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_events.h"
#include "model/mall/mall_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "model/task/task_vo.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "screens/armory/tile_strip.h"
#include "tables/t_chapter_template_table.h"
#include "ui/gauges/jump_num.h"
#include "ui/gauges/stars.h"
#include "ui/text/rich_text_field.h"
#include "ui/tips/item_info_box.h"
#include "ui/tips/simple_tip.h"
#include "ui/ui_factory.h"

namespace gm::Armory {
namespace {

// A batch costs ten single draws in either currency: 10 x 250 = 2500 and 10 x 125000 = 1250000.
// callTwelve counts on this ratio when stones pay for part of a batch, so change the pairs
// together.
constexpr int ONCE_COST_BIND_DIAMOND = 250;
constexpr int TWELVE_COST_BIND_DIAMOND = 2500;
constexpr int ONCE_COST_TRADE_GOLD = 125000;
constexpr int TWELVE_COST_TRADE_GOLD = 1250000;
constexpr int FIRST_STONE = 308000;
constexpr int FREE_COUNT_SYSTEM = 7002;
// Names the running number animation, so that rollLuck and finalize stop the same one that was
// started.
constexpr char LUCK_ROLL[] = "LuckPoint";

// The pictures stand for these items: their tips open on a touch.
constexpr int TRADE_GOLD_ITEM = 31;
constexpr int BOUND_CRYSTAL_ITEM = 3;
constexpr int CRYSTAL_ITEM = 2;

std::string txt(int code, const TextArgs& values = {}) {
    const auto pattern = Common::NewLang::getInstance().getText("txtarmory", code);
    // A code without a text gives an empty string, not an error, so a missing entry shows as a
    // blank label or question.
    return pattern ? formatText(*pattern, values) : std::string();
}

std::string chapterName(int chapterId) {
    const auto* chapter = tables::find(&tables::ChapterTemplate::chapter_id, chapterId);
    // An id that is not in the table is shown as its number, which keeps the unlock conditions
    // readable.
    return chapter ? chapter->chapter_name : std::to_string(chapterId);
}

std::string numeral(int star) {
    return Context::getChinaNum(star).value_or(std::to_string(star));
}

int stoneOf(int star) {
    // The stones' item ids follow the stars: star 1 is 308001 and star 3 is 308003.
    return FIRST_STONE + star;
}

int stonesInBag(int star) {
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(stoneOf(star));
}

HotelDataProxy& hotel() {
    return fw::getDataProxy<HotelDataProxy>();
}

/// Strikes the full price through in the colour of the lower price that stands beside it, or takes the line away.
void strikeThrough(pf::Label& price, const pf::Label& lower) {
    constexpr double LINE_WIDTH = 2;
    // The line is found again by its name on later calls, so repeated star changes move one panel
    // instead of adding more.
    auto line = std::dynamic_pointer_cast<pf::Panel>(price.childByName("strike"));
    if (!line) {
        line = price.add<pf::Panel>();
        line->setName("strike");
        line->setAnchor({0.5, 0.5});
    }
    line->setVisible(lower.isVisible());
    if (!lower.isVisible()) return;
    // The room is at least as wide as the text, so the middle stays on the text even when it
    // overflows its label.
    const double text = price.textSize().width, room = std::max(price.width(), text);
    // For a text of 60 in a room of 100 the middle lies at 30 when aligned left, 50 when centred
    // and 70 when aligned right. The panel is anchored at its centre, so this is the point it is
    // placed on.
    const double middle = price.style().hAlign == pf::HAlign::Left     ? text / 2
                          : price.style().hAlign == pf::HAlign::Center ? room / 2
                                                                       : room - text / 2;
    line->setSize({text, LINE_WIDTH});
    line->setPosition(middle, price.height() / 2);
    line->setBackgroundColor(lower.textColor());
}

}  // namespace

HeroCall::HeroCall(std::optional<int> star) : View("Armory.HeroCall") {
    const int opened = hotel().getAltarPageNum();
    // A star that is still closed is explained with its level and chapter, then replaced by the
    // highest open one. With 2 stars open, asking for 3 shows the message and selects 2; asking
    // for 1 selects 1, and asking for none selects 2.
    if (star && *star >= 1 && *star > opened) {
        const AltarCondition condition = hotel().getStarOpenCondition(*star);
        prompts().toast(txt(13, {condition.openLevel, chapterName(condition.chapterId), numeral(*star)}));
    }
    _star = star && *star >= 1 && *star <= opened ? *star : opened;
}

void HeroCall::initialize() {
    widgetFromJsonFile("ui/new_armory_herocall.json");
    _strip = child<pf::ScrollView>("call/tiles");
    for (int star = 1; star <= STAR_LEVEL; ++star) {
        const std::string path = "call/tiles/tile" + std::to_string(star);
        // Locks and conditions are looked up with findChild and tested before use, so a tile may
        // come without them; showTiles never touches those of the first.
        Tile tile{child(path), child(path + "/select"), findChild(path + "/lock"), findChild(path + "/condition_bg"),
                  findChild<pf::Label>(path + "/condition_bg/condition")};
        _tiles.push_back(tile);
    }
    // Needs the tiles collected above, as it attaches their tap handlers by star.
    wireControls();

    // The full prices are written before showStarDetails, because the strike line is sized from
    // the text these labels hold.
    child<pf::Label>("call/once/price")->setText(Context::formatNumber(ONCE_COST_BIND_DIAMOND));
    child<pf::Label>("call/batch/price")->setText(Context::formatNumber(TWELVE_COST_BIND_DIAMOND));
    child<pf::Label>("call/batch/gold_price")->setText(Context::formatNumber(TWELVE_COST_TRADE_GOLD));
    child<pf::Label>("call/luck/luck")->setText(std::to_string(Util::getCharacterVO().luckPoint));
    showStarDetails();
    showTiles();

    if (const auto conditions = fw::getDataProxy<System::SystemDataProxy>().getOpenCondition(FREE_COUNT_SYSTEM);
        conditions && !conditions->empty()) {
        // The first condition's value is taken as the level needed. Without any condition the free
        // draws are shown to everyone. This has to be settled before freeTime is bound below,
        // since showFreeTime reads the flag.
        _showFreeCount = Util::getCharacterLevel() >= conditions->front().value;
    } else {
        _showFreeCount = true;
    }

    addEventHandler(HOTEL_EVENT.ADD_LUCK_POINT, &HeroCall::rollLuck);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &HeroCall::showStoneCount);
    CharacterVO& player = Util::getCharacterVO();
    // Trade gold is handled in 64 bits, unlike the two crystal purses, so keep the wide parameter
    // here.
    bind(player.tradeGold, [this](std::int64_t value) {
        child<pf::Label>("call/purse/trade_gold")->setText(Context::formatNumber(value));
    });
    bind(player.boundDiamond,
         [this](int value) { child<pf::Label>("call/purse/bound_diamond")->setText(Context::formatNumber(value)); });
    bind(player.rechargingDiamond, [this](int value) {
        child<pf::Label>("call/purse/recharging_diamond")->setText(Context::formatNumber(value));
    });
    bind(hotel().freeTime(), &HeroCall::showFreeTime);
}

void HeroCall::finalize() {
    // Stops a luck roll still under way, which would otherwise go on writing to a label of the
    // closed view.
    PluginJumpNum::endJump(LUCK_ROLL);
}

pf::WidgetPtr HeroCall::getCallOnceBtn() const {
    return findChild("call/once/call_once");
}

HeroCall::TipTargets HeroCall::getSystemOpenGuideTargets() {
    return {{1, getCallOnceBtn()}};
}

void HeroCall::wireControls() {
    for (int star = 1; star <= STAR_LEVEL; ++star) {
        onTap(_tiles[star - 1].root->child<pf::Widget>("bg"), [this, star] { onTouchTile(star); });
    }
    onTap("call/prev", [this] { scrollTiles(-1); });
    onTap("call/next", [this] { scrollTiles(1); });
    onTap("call/once/call_once", &HeroCall::callOnce);
    // The number picks currency and question in callTwelve and is also sent as the summon type: 2
    // stands for bound crystal, 3 for trade gold.
    onTap("call/batch/call_batch", [this] { callTwelve(2); });
    onTap("call/batch/call_gold", [this] { callTwelve(3); });
    onTap("call/luck/exchange", [] { UNIVERSAL_SHOP_PANEL.open({STORETYPE::ALTAR}); });
    onTap("call/luck/caption", [this] {
        const auto caption = child("call/luck/caption");
        Util::UISimpleTip::show(txt(10), caption->toWorld({0, caption->height() + 8}),
                                getState()->getLayer(Layer::Popup).get());
    });
    const auto tipOn = [this](std::string_view path, int item) {
        // The path is copied into a string because the handler outlives the call, and a
        // string_view would not keep the characters alive.
        onTap(path, [this, path = std::string(path), item] { Common::ItemInfoBox::newpopup(item, child(path).get()); });
    };
    tipOn("call/purse/trade_gold_img", TRADE_GOLD_ITEM);
    tipOn("call/purse/bound_diamond_img", BOUND_CRYSTAL_ITEM);
    tipOn("call/purse/recharging_diamond_img", CRYSTAL_ITEM);
    onTap("call/purse/stone_img",
          [this] { Common::ItemInfoBox::newpopup(stoneOf(_star), child("call/purse/stone_img").get()); });
}

void HeroCall::showTiles() {
    const int opened = hotel().getAltarPageNum();
    // Starts at star 2, as the first star has no lock or condition to show.
    for (int star = 2; star <= STAR_LEVEL; ++star) {
        const Tile& tile = _tiles[star - 1];
        const bool open = star <= opened;
        if (tile.lock) tile.lock->setVisible(!open);
        if (tile.conditionBg) tile.conditionBg->setVisible(!open);
        if (!tile.condition) continue;
        const AltarCondition condition = hotel().getStarOpenCondition(star);
        // An open star gets an empty condition, while a closed one names the level and the chapter
        // it needs.
        tile.condition->setText(open ? "" : txt(12, {condition.openLevel, chapterName(condition.chapterId)}));
    }
    for (int star = 1; star <= STAR_LEVEL; ++star) _tiles[star - 1].select->setVisible(star == _star);
    // The star is read when the timer fires, so a tile touched in the meantime is the one scrolled
    // to. Star 3 lies at 55 x 2 = 110.
    _scrollTimer = after(0.2, [this] { scrollTileStripTo(*_strip, 55.0 * (_star - 1)); });
}

void HeroCall::onTouchTile(int star) {
    // A closed star leaves the selection and everything drawn from it as it was.
    if (star > hotel().getAltarPageNum()) {
        const AltarCondition condition = hotel().getStarOpenCondition(star);
        return prompts().toast(txt(1, {condition.openLevel, chapterName(condition.chapterId)}));
    }
    _star = star;
    // Must run after the star is set, which it reads throughout, and before the count below, since
    // it writes the same label in grouped form.
    showStarDetails();
    // A star change writes its count plain; the opening and bag changes group it.
    child<pf::Label>("call/purse/stone_count")->setText(std::to_string(stonesInBag(_star)));
    for (int each = 1; each <= STAR_LEVEL; ++each) _tiles[each - 1].select->setVisible(each == _star);
}

void HeroCall::scrollTiles(int step) {
    scrollTileStrip(*_strip, step);
}

void HeroCall::showStarDetails() {
    showDiscounts();
    showStarRows();
    showAllHeroesLink();
    child<pf::Image>("call/purse/stone_img")->setPicture("hunshi" + std::to_string(_star) + ".png");
    showStoneCount();
}

void HeroCall::showDiscounts() {
    const double factor = fw::getDataProxy<PayDataProxy>().getAltarPayLimit(_star).factor;
    const auto batch = child<pf::Label>("call/batch/discount");
    // A factor of 1 means full price. At 0.8 the batch would show 2000 beside the struck 2500.
    batch->setVisible(factor != 1);
    batch->setText(Context::formatNumber(fw::toInt64(TWELVE_COST_BIND_DIAMOND * factor)));
    const auto once = child<pf::Label>("call/once/discount");
    // The single draw's lower price also depends on the constant, so while that is false the label
    // stays hidden and its full price is not struck through.
    once->setVisible(CHARGE_ONE_DISCOUNT && factor != 1);
    once->setText(Context::formatNumber(fw::toInt64(ONCE_COST_BIND_DIAMOND * factor)));
    // Comes last because strikeThrough takes the visibility and the colour from the lower price's
    // label.
    strikeThrough(*child<pf::Label>("call/batch/price"), *batch);
    strikeThrough(*child<pf::Label>("call/once/price"), *once);
}

void HeroCall::showStarRows() {
    // The old rows are taken down first, or the stars of the former choice would remain under the
    // new ones. On the first call there are none yet.
    if (_onceStars) _onceStars->finalize();
    if (_batchStars) _batchStars->finalize();
    const auto addRow = [this](std::string_view holderPath) {
        const auto holder = child(holderPath);
        auto stars = holder->add<Util::UIStar>(_star);
        stars->setOpen(_star);
        stars->centreOn(holder->size().center());
        return stars;
    };
    _onceStars = addRow("call/once/stars");
    _batchStars = addRow("call/batch/stars");
}

void HeroCall::showAllHeroesLink() {
    const auto holder = child("call/luck/all_heroes");
    // Removes the link made for the former star, whose text carries that star's numeral.
    holder->removeAllChildren();
    const auto link = UiFactory::createUnderLineText(txt(11, {numeral(_star)}),
                                                     {.wordColor = LCColor::GREEN, .pos = {0, holder->height() - 4}},
                                                     makeHandle([this] { ALL_HERO_VIEW.open({.star = _star}); }));
    holder->addChild(link);
}

void HeroCall::showStoneCount() {
    // Runs on each item update as well as on a star change, so stones gained or spent show without
    // reopening the tab.
    child<pf::Label>("call/purse/stone_count")->setText(Context::formatNumber(stonesInBag(_star)));
}

void HeroCall::showFreeTime(int count) {
    const auto label = child<pf::Label>("call/once/free_count");
    const auto caption = child<pf::Label>("call/once/free_caption");
    caption->setText(_showFreeCount ? "今日免费：" : "");
    // Both texts are emptied, not hidden, while the player is below the level; the notice mark
    // needs the flag as well as a count above 0.
    label->setText(_showFreeCount ? std::to_string(count) : "");
    UiFactory::handleNoticeWidget(label, _showFreeCount && count > 0);
}

/// A newer target replaces the one being rolled to.
void HeroCall::rollLuck() {
    PluginJumpNum::endJump(LUCK_ROLL);
    PluginJumpNum::starJump(LUCK_ROLL, child<pf::Label>("call/luck/luck"), Util::getCharacterVO().luckPoint);
}

void HeroCall::callOnce() {
    const bool onFirstSummonTask = TaskVo::getInstance().getMainTaskID() == HERO_CALL_MAIN_TASK_ID;
    // A free draw, or the one the summoning task asks for, is sent at once because there is no
    // price to confirm.
    if (hotel().freeTime().get() > 0 || onFirstSummonTask) return sendDraw(1);

    // The altar's terms are fetched just when single draws may be discounted; otherwise the
    // default limit stands and the altar's factor has no effect.
    PayLimit limit{};
    if (CHARGE_ONE_DISCOUNT) limit = fw::getDataProxy<PayDataProxy>().getAltarPayLimit(_star);
    const auto price = fw::toInt64(ONCE_COST_BIND_DIAMOND * limit.factor);
    const std::string added = limit.factor == 1 ? "" : txt(2, {ONCE_COST_BIND_DIAMOND});
    std::string text = txt(3, {price, added, limit.text});
    // One stone of this star replaces the price question with one naming the stone. The kind of
    // draw stays 1 either way.
    if (stonesInBag(_star) >= 1) text = txt(4, {Pack::CheckItem::checkName(stoneOf(_star))});
    ask(text, 1);
}

void HeroCall::callTwelve(int id) {
    double once = ONCE_COST_TRADE_GOLD;
    double twelve = TWELVE_COST_TRADE_GOLD;
    PayLimit limit{};
    // The altar's discount is read for crystal alone, so a batch in gold keeps the default limit.
    if (id == 2) {
        once = ONCE_COST_BIND_DIAMOND;
        twelve = TWELVE_COST_BIND_DIAMOND;
        limit = fw::getDataProxy<PayDataProxy>().getAltarPayLimit(_star);
    }
    const int stones = stonesInBag(_star);
    const std::string stoneName = Pack::CheckItem::checkName(stoneOf(_star));
    const auto priced = [&](double full) { return fw::toInt64(full * limit.factor); };
    // Adds the undiscounted amount as an extra phrase, and nothing at factor 1, where both amounts
    // would be equal.
    const auto added = [&](double full) {
        return limit.factor == 1 ? std::string() : txt(2, {static_cast<std::int64_t>(full)});
    };
    // The codes are offsets from the id: crystal uses 6 for the plain price and 8 for a price
    // eased by stones, gold uses 7 and 9. Code 5 serves both when stones cover the batch.
    std::string text = txt(4 + id, {priced(twelve), added(twelve), limit.text});
    // Ten stones pay for the whole batch, as it costs ten single draws; the remainder below would
    // come to 0 from there on.
    if (stones >= 10) {
        text = txt(5, {stoneName});
    } else if (stones >= 1) {
        // Each stone takes off one full single price, and the discount applies to what remains. In
        // crystal, 3 stones leave 2500 - 750 = 1750, which a factor of 0.8 turns into 1400.
        const double rest = twelve - stones * once;
        text = txt(6 + id, {priced(rest), added(rest), stones, stoneName, limit.text});
    }
    ask(text, id);
}

void HeroCall::ask(const std::string& text, int summonType) {
    // The draw is sent from the answer's handler, so asking alone changes nothing.
    prompts().ask(text, makeHandle([this, summonType] { sendDraw(summonType); }));
}

void HeroCall::sendDraw(int summonType) const {
    // Carries no price and no stone count: the amounts in the questions are for the player to read
    // and are not part of the request.
    hotel().net().send_17100({_star, static_cast<SummonType>(summonType)});
}

}  // namespace gm::Armory
