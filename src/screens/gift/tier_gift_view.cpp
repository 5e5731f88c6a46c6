/*
 * Runs two pages of tiered gifts, spending and daily recharge, on one shared base. What differs
 * between them, from layouts and tiers to amounts, claim requests and wording, comes in a
 * TierPageRules value that consumeRules or dailyChargeRules builds. The base fills a horizontal
 * list of cards from the tiers and keeps a progress bar and hint for the next tier. The rules read
 * the proxy at each call, so refreshGiftList only has to redraw. Positions count from 1, as in the
 * list.
 */
#include "screens/gift/tier_gift_view.h"

#include <fmt/core.h>

#include "framework/error.h"
#include "model/core/spending.h"
#include "model/gift/gift_data_proxy.h"
#include "model/pack/check_item.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "tables/t_consume_gifts_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_gifts_daily_charge_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::Gift {
namespace {

constexpr double HINT_FONT = 18;
constexpr int HERO_QUALITY = 2;

/// The first of the two that the card has.
std::shared_ptr<pf::Label> eitherLabel(const pf::Widget& card, std::string_view name, std::string_view other) {
    auto found = card.findChild<pf::Label>(name);
    return found ? found : card.child<pf::Label>(other);
}

// Accepts null, because a card may lack the claimed mark.
void show(const pf::WidgetPtr& widget, bool shown) {
    if (!widget) return;
    Util::setShown(widget, shown);
}

}  // namespace

/// The spending card has "desc" for its progress and its claimed word; the recharge card has "chargeNum" for its
/// progress and the mark "hasGet".
struct TierCard {
    // Names that differ between the two layouts are tried with findChild first, whose empty result
    // selects the other name.
    explicit TierCard(pf::Widget& card)
        : root(card),
          title(card.findChild<pf::Image>("name") ? card.child<pf::Image>("name") : card.child<pf::Image>("giftName")),
          button(card.child<pf::Button>("ButtonGet")),
          threshold(eitherLabel(card, "comsumeDesc", "chargeDesc")),
          progress(eitherLabel(card, "desc", "chargeNum")),
          claimedMark(card.findChild<pf::Widget>("hasGet")) {}

    pf::Widget& root;
    std::shared_ptr<pf::Image> title;
    std::shared_ptr<pf::Button> button;
    std::shared_ptr<pf::Label> threshold;
    std::shared_ptr<pf::Label> progress;
    // Null on a card without "hasGet"; fillCard then writes the claimed word in the progress
    // label.
    pf::WidgetPtr claimedMark;
    std::vector<std::shared_ptr<Util::UIItemIcon>> icons;
    // 0 until the first fill, which the tap handler's range check rejects.
    int position = 0;
};

TierGiftPage::TierGiftPage(std::string name, pf::WidgetPtr content, fw::View* host, TierPageRules rules)
    : GiftPage(std::move(name)),
      _gifts(fw::getDataProxy<GiftDataProxy>()),
      _content(std::move(content)),
      _host(host),
      _rules(std::move(rules)) {}

// The layout has to be loaded before its layer is attached and its children are looked up, and the
// list has to exist before adjustList scrolls it.
void TierGiftPage::initialize() {
    Common::FreezingView::openViewShowFreezing();
    widgetFromJsonFile(_rules.layout);
    _content->addChild(getLayer());
    _list = Common::RowList<TierCard>::addTo(
        *child("list"), Common::RowList<TierCard>::Options{
                            .layout = _rules.cardLayout,
                            .count = [this] { return static_cast<int>(_rules.tiers.size()); },
                            .fill = [this](TierCard& card, int position) { fillCard(card, position); },
                            .setUp =
                                [this](TierCard& card) {
                                    // Set once for a card's lifetime. It looks up the tier through
                                    // card.position at the tap, so a card reused for another tier
                                    // claims the one it shows.
                                    card.button->setOnTap([this, &card] {
                                        if (card.position >= 1 && card.position <= std::ssize(_rules.tiers))
                                            _rules.claim(_rules.tiers[card.position - 1].type);
                                    });
                                },
                            .direction = pf::ScrollDirection::Horizontal});
    adjustList();
    updateProgress();
    // The host is whatever the page was built with: the welfare screen for spending, null for
    // daily recharge.
    onTap("ButtonCharge", [this] { Util::addCharge(_host); });
}

void TierGiftPage::finalize() {
    // The welfare screen holds on to its pages and may still ask for a refresh; the flag makes
    // refreshGiftList leave the finalized list alone.
    _finalized = true;
    if (_list) _list->finalize();
}

void TierGiftPage::refreshGiftList() {
    if (_finalized || !_list) return;
    // The cards are refilled first, then the list is scrolled, as a claim may have changed which
    // tier comes first.
    _list->refresh();
    adjustList();
    updateProgress();
}

void TierGiftPage::fillCard(TierCard& card, int position) {
    if (position < 1 || position > std::ssize(_rules.tiers)) return;
    const Tier& tier = _rules.tiers[position - 1];
    card.position = position;
    // Throws when the tier has no drop to show, in which case the rest of the card is not filled.
    drawRewards(card, tier);
    card.title->setPicture(tier.picture);
    card.threshold->setText(_rules.threshold(tier));
    // Three cases follow. For a tier of 500, an amount of 320 shows "320/500" and no button; 500
    // shows the button and no progress; once claimed, the button goes and the mark or the claimed
    // word takes its place.
    const std::int64_t amount = _rules.amount();
    const bool claimed = _rules.got(tier.type);
    const bool reached = amount >= tier.condition;
    // Reaching the exact condition is enough, but a claimed tier never shows the button again.
    show(card.button, !claimed && reached);
    show(card.claimedMark, claimed);
    if (claimed) {
        card.progress->setText("已领取");
        // The word is needed only where the card has no mark to say the same.
        card.progress->setVisible(!card.claimedMark);
    } else if (reached) {
        card.progress->setVisible(false);
    } else {
        card.progress->setText(fmt::format("{}/{}", amount, tier.condition));
        card.progress->setVisible(true);
    }
}

void TierGiftPage::drawRewards(TierCard& card, const Tier& tier) {
    // Cards are refilled on each refresh, so the icons of the last fill leave the card before new
    // ones are added.
    for (const auto& icon : card.icons) icon->removeFromParent();
    card.icons.clear();
    const auto dropId = Pack::CheckItem::checkGiftDrop(tier.templateId);
    // A tier without a drop, or a drop with nothing to display, is treated as an error in the
    // tables and not drawn as an empty card.
    if (!dropId) throw fw::Error(fmt::format("消费礼包,type={}，dropId为空！", tier.type));
    const auto* drop = tables::find(&tables::DropTemplate::id, *dropId);
    if (!drop || drop->extra_client_display.empty())
        throw fw::Error(fmt::format("消费礼包,dropId={}, certainDrop为空！", *dropId));
    int k = 0;
    for (const auto& entry : drop->extra_client_display) {
        std::shared_ptr<Util::UIItemIcon> icon;
        // An id that passes the check gets an item icon with its count. Any other is drawn as a
        // hero, with a fixed quality and no count.
        if (Pack::CheckItem::checkQuality(entry.template_id)) {
            icon = pf::make<Util::UIItemIcon>();
            icon->setItemId(entry.template_id);
            icon->setCount(entry.least);
        } else {
            icon = pf::make<Util::UIHeroIcon>(entry.template_id);
            icon->setQuality(HERO_QUALITY);
        }
        icon->setHasTip(true);
        // Two columns filled row by row, with whole-number division giving the row: k = 0 is at
        // (76, 220), 1 at (156, 220), 2 at (76, 138) and 3 at (156, 138).
        icon->setPosition({76.0 + 80 * (k % 2), 220.0 - 82 * (k / 2)});
        card.root.addChild(icon);
        card.icons.push_back(icon);
        ++k;
    }
}

void TierGiftPage::adjustList() {
    // firstReached is a function that may be unset, as in the daily recharge rules; that page then
    // keeps its scroll position.
    if (!_rules.firstReached) return;
    // A tier ready to claim comes before the next one to work toward. With neither, the list stays
    // where it is.
    const auto position = _rules.firstReached() ? _rules.firstReached() : _rules.nextTier();
    if (position) _list->jumpToItemByIndex(*position);
}

void TierGiftPage::updateProgress() {
    const std::int64_t amount = _rules.amount();
    const auto next = _rules.nextTier();
    const auto bar = child<pf::LoadingBar>("progress/bar");
    const auto label = child<pf::Label>("progress/txt");
    // No next tier means there is nothing left to count toward, so the bar is full and an existing
    // hint is hidden, not destroyed.
    if (!next) {
        if (_hint) _hint->setVisible(false);
        label->setText("100%");
        bar->setPercent(100);
        return;
    }
    const Tier& tier = _rules.tiers[*next - 1];
    label->setText(fmt::format("{}/{}", amount, tier.condition));
    // 320 of 500 gives 64. The cast comes before the division, which would otherwise cut whole
    // numbers down to 0, and a condition of zero counts as full instead of dividing by it.
    bar->setPercent(tier.condition > 0 ? static_cast<double>(amount) / tier.condition * 100 : 100);
    // Made the first time a next tier exists, at the place of the layout's "hint" node, and reused
    // afterwards.
    if (!_hint) {
        _hint = pf::make<RichTextField>();
        _hint->setPosition(child("hint")->position());
        widget()->addChild(_hint);
    }
    // An earlier update without a next tier may have hidden it.
    _hint->setVisible(true);
    // Dark brown, not tan: tan does not read on the page's parchment.
    _hint->setText(_rules.hint(amount, tier), _rules.hintWidth, HINT_FONT, LCColor::BROWN);
}

namespace {

// Copies table rows of either kind into plain tiers, so the page needs no knowledge of the table.
// Row order is kept, because the positions from the proxy index this list.
template <class Row>
std::vector<Tier> tiersOf(const std::vector<const Row*>& rows, const std::function<std::string(const Row&)>& picture) {
    std::vector<Tier> tiers;
    for (const Row* row : rows)
        tiers.push_back({row->type, row->name, row->template_id, row->condition, picture(*row)});
    return tiers;
}

// Reduces the proxy's find result to its position, with nothing found staying empty.
template <class Found>
std::optional<int> positionOf(const std::optional<Found>& found) {
    return found ? std::optional<int>(found->position) : std::nullopt;
}

// The tiers are copied once, when the page is built, while the functions hold the proxy by
// reference and read current values. The proxy must therefore outlive the page.
TierPageRules consumeRules(GiftDataProxy& gifts) {
    return {.layout = "ui/new_comsume_gift.json",
            .cardLayout = "ui/new_comsume_gift_item.json",
            .tiers = tiersOf<tables::ConsumeGifts>(
                gifts.getAllConsumeGift(),
                [](const tables::ConsumeGifts& row) { return fmt::format("txt_consumption_{}.png", row.type); }),
            .amount = [&gifts] { return gifts.totalDm(); },
            .got = [&gifts](int type) { return gifts.giftGot(GIFT_CATE::CONSUME, type); },
            .nextTier = [&gifts] { return positionOf(gifts.firstUnAvailableConsumeGift()); },
            .firstReached = [&gifts] { return positionOf(gifts.firstAvailableConsumeGift()); },
            .claim = [&gifts](int type) { gifts.net().send14111(type); },
            .threshold = [](const Tier& tier) { return fmt::format("消费{}水晶获得", tier.condition); },
            .hint =
                [](std::int64_t amount, const Tier& tier) {
                    // With 320 spent toward 500 this says 320 and 180. updateProgress asks for it
                    // only when there is a next tier.
                    return fmt::format("今天已经消费{}水晶,再消费{}水晶，即可获得 #G{}#n", amount,
                                       tier.condition - amount, tier.name);
                },
            .hintWidth = 570};
}

// Built like the spending rules but without firstReached, which turns off the scrolling in
// adjustList.
TierPageRules dailyChargeRules(GiftDataProxy& gifts) {
    return {.layout = "ui/new_daily_charge_gift.json",
            .cardLayout = "ui/new_daily_charge_gift_item.json",
            .tiers = tiersOf<tables::GiftsDailyCharge>(
                gifts.getAllDailyChargeGift(),
                [](const tables::GiftsDailyCharge& row) { return row.gift_name_pic + ".png"; }),
            .amount = [&gifts] { return gifts.totalDailyChargeDm(); },
            .got = [&gifts](int type) { return gifts.giftGot(GIFT_CATE::DAILY_CHARGE, type); },
            .nextTier = [&gifts] { return positionOf(gifts.firstUnAvailableDailyChargeGift()); },
            .claim = [&gifts](int type) { gifts.net().send40002(type); },
            .threshold = [](const Tier& tier) { return fmt::format("充值{}水晶获得", tier.condition); },
            .hint =
                [](std::int64_t amount, const Tier& tier) {
                    return fmt::format("今天已充值{}水晶，再充值{}水晶即可获得#G{}#n", amount, tier.condition - amount,
                                       tier.name);
                },
            .hintWidth = 500};
}

}  // namespace

// The host is passed on for the recharge button, which hands it to addCharge.
ConsumeView::ConsumeView(pf::WidgetPtr content, fw::View* host)
    : TierGiftPage(NAME, std::move(content), host, consumeRules(fw::getDataProxy<GiftDataProxy>())) {}

DailyCharge::DailyCharge(pf::WidgetPtr content)
    : TierGiftPage(NAME, std::move(content), nullptr, dailyChargeRules(fw::getDataProxy<GiftDataProxy>())) {}

}  // namespace gm::Gift
