/*
 * Draws the level gifts as a scrolling list and sends the request for the one tapped. initialize
 * reads the player's level, builds the list and scrolls it to the first gift that can be taken;
 * fillRow then works out a row's caption, button, price and icons from the gift's state and that
 * level. A change of the level gift list refills the rows, so fillRow has to undo what an earlier
 * fill left.
 */
#include "screens/gift/level_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/gift/gift_data_proxy.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "tables/t_drop_template_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Gift {
namespace {

constexpr int SLOTS = 5;
// The number of icons drawn when the price panel is visible.
constexpr int SLOTS_BESIDE_A_PRICE = 3;
constexpr double PAST_THE_LAST = 80;

}  // namespace

// Widgets of one row, found once and reused for whichever gift is filled in. The constructor reads
// pricePanel to find both prices, so it must stay declared before them.
struct LevelGiftRow {
    explicit LevelGiftRow(pf::Widget& cell)
        : name(cell.child<pf::Label>("giftName")),
          pricePanel(cell.child<pf::Widget>("pricePanel")),
          curPrice(pricePanel->child<pf::Label>("curPrice")),
          oriPrice(pricePanel->child<pf::Label>("oriPrice")),
          button(cell.child<pf::Button>("buyButton")) {
        for (int slot = 1; slot <= SLOTS; ++slot)
            slots.push_back(cell.child<pf::Widget>(fmt::format("giftImage{}", slot)));
    }

    std::shared_ptr<pf::Label> name;
    pf::WidgetPtr pricePanel;
    std::shared_ptr<pf::Label> curPrice;
    std::shared_ptr<pf::Label> oriPrice;
    std::shared_ptr<pf::Button> button;
    std::vector<pf::WidgetPtr> slots;
    // The icons of the last fill, kept so that the next one can remove them.
    std::vector<std::shared_ptr<Util::UIItemIcon>> icons;
};

LevelView::LevelView(pf::WidgetPtr content)
    : GiftPage(NAME), _content(std::move(content)), _gifts(fw::getDataProxy<GiftDataProxy>()) {}

void LevelView::initialize() {
    Common::FreezingView::openViewShowFreezing();  // the list takes it down as it makes its first cell
    widgetFromJsonFile("ui/new_level_gift.json");
    _content->addChild(getLayer());
    // Must come before the list is made, since fillRow compares this level with each gift's.
    _level = Util::getCharacterLevel();
    _list = Common::RowList<LevelGiftRow>::addTo(
        *child("list"), {.layout = "ui/new_level_gift_item.json",
                         .count = [this] { return _gifts.levelGiftNumber(); },
                         .fill = [this](LevelGiftRow& row, int position) { fillRow(row, position); }});
    // With 30 gifts, a target of 12 is a plain jump, while 30 is jumped to with the extra offset.
    const int target = _gifts.firstCanGetLevelGiftId();
    if (target >= _gifts.levelGiftNumber()) {
        _list->jumpToItemByIndex(target, PAST_THE_LAST);
    } else {
        _list->jumpToItemByIndex(target);
    }
    bind(_gifts.levelGiftListUpdated, [this] { _list->refresh(); });
    // From here on, gifts that can only be bought no longer raise the notice on the category
    // entry.
    if (_gifts.fristOpenLevelGiftView()) _gifts.fristOpenLevelGiftView = false;
}

void LevelView::finalize() {
    if (_list) _list->finalize();
}

void LevelView::fillRow(LevelGiftRow& row, int position) {
    const auto& gifts = _gifts.levelGiftList();
    // A position beyond the current list leaves the row as it is.
    if (position < 1 || position > std::ssize(gifts)) return;
    const LevelGift& gift = gifts[position - 1];
    row.name->setText(gift.item_name);
    // The state alone does not open the button: a CAN_GET gift for level 30 stays dim and
    // untouchable for a player at 29.
    const bool reached = _level >= gift.lv;
    const bool priced = gift.state == LEVEL_GIFT_STATE::CAN_BUY || gift.state == LEVEL_GIFT_STATE::HAS_BUY;
    const bool open = gift.state == LEVEL_GIFT_STATE::CAN_GET || gift.state == LEVEL_GIFT_STATE::CAN_BUY;
    const char* caption = gift.state == LEVEL_GIFT_STATE::CAN_GET   ? "领取"
                          : gift.state == LEVEL_GIFT_STATE::HAS_GET ? "已领取"
                          : gift.state == LEVEL_GIFT_STATE::CAN_BUY ? "购买"
                                                                    : "已购买";
    row.button->setTitle(caption);
    row.button->setBright(open && reached);
    row.button->setTouchEnabled(open && reached);
    // The id and price are copied because the gift is a reference into the list, which may have
    // changed by the time of the tap. A price of 60 against a balance of 50 leads to the recharge
    // prompt and nothing is sent; free gifts skip the check.
    row.button->setOnTap([this, id = gift.id, price = gift.price, priced] {
        if (priced && Util::getCharacterVO().rechargingDiamond() < price) return prompts().queryRecharge();
        _gifts.net().send12301(id);
    });
    row.pricePanel->setVisible(priced);
    row.oriPrice->setText(std::to_string(gift.prime_price));
    row.curPrice->setText(std::to_string(gift.price));

    for (const auto& icon : row.icons) icon->removeFromParent();
    row.icons.clear();
    // Hidden first, so that slots beyond this gift's icons, or all of them when it has no drop
    // row, do not stay from the last fill.
    for (const auto& slot : row.slots) slot->setVisible(false);
    const auto* drop = tables::find(&tables::DropTemplate::id, gift.item_id);
    if (!drop) return;
    const std::size_t limit = priced ? SLOTS_BESIDE_A_PRICE : SLOTS;
    for (const auto& entry : drop->extra_client_display) {
        if (row.icons.size() >= limit) break;
        // The count of icons made so far is also the index of the next free slot. Five entries
        // beside a price fill slots 0 to 2 and stop.
        const auto& slot = row.slots[row.icons.size()];
        auto icon = Util::addCentred<Util::UIItemIcon>(*slot);
        icon->setItemId(entry.template_id);
        icon->setCount(entry.least);
        icon->setHasTip(true);
        slot->setVisible(true);
        row.icons.push_back(std::move(icon));
    }
}

}  // namespace gm::Gift
