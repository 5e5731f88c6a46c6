/*
 * Fills one half of a cell in two passes. The first, fill, draws what the offer's table row says
 * and hides the rush-sale and limit parts; the second, applyEntry, shows those parts again from
 * the server's entry. bindSlot runs once per half, in the constructor, and finds or replaces the
 * widgets that both passes then write to.
 */
#include "screens/mall/mall_item_view.h"

#include <fmt/core.h>

#include "model/core/texts.h"
#include "protocol/p14.pb.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"
#include "ui/text/label_helpers.h"

namespace gm::Mall {
namespace {

constexpr int DAILY_LIMIT = 1;

/// A label made in the style of the cell, with its fixed text if it has one, in the place of the layout's, which it
/// hides. Styles 1, 2 and 6 also narrow the letters by a point, which our labels do not: they keep the font's spacing.
std::shared_ptr<pf::Label> styled(pf::Widget& parent, std::string_view path, int style,
                                  std::string_view stringId = {}) {
    const auto text = stringId.empty() ? std::string(" ") : Util::textWithStringID(stringId);
    return Util::replaceLabel(*parent.child<pf::Label>(path), style, text, false);
}

}  // namespace

std::string secondsToStrCountdown(std::int64_t seconds) {
    if (seconds <= 0) return Util::textWithStringID("TEXT_MALL_SNAPPING_FINISHED");
    // The hours are not wrapped into days: 3725 seconds give 01:02:05, and 90000 give 25:00:00.
    const std::int64_t rest = seconds % 3600;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, rest / 60, rest % 60);
}

MallItemView::MallItemView(pf::Widget& cell)
    : OfferPair(cell, bindSlot(*cell.child<pf::Widget>("panel_upper")),
                bindSlot(*cell.child<pf::Widget>("panel_lower"))) {}

// The same child names are looked up under the upper and the lower panel, so both must have the
// same layout inside. The rush-sale and limit labels are looked up under their own panels, and
// hide and show with them.
GrantSlot MallItemView::bindSlot(pf::Widget& root) {
    GrantSlot slot;
    slot.root = std::static_pointer_cast<pf::Widget>(root.shared_from_this());
    slot.itemPlace = root.child<pf::Widget>("img_item");
    // The layout's picture only marks a position: fill puts a real icon there.
    slot.itemPlace->setVisible(false);
    slot.name = styled(root, "lbl_item_name", 1);
    styled(root, "lbl_orig_price_tip", 6, "TEXT_MALL_ITEMS_ORIGINAL_PRICE_TIP");
    slot.originalPrice = styled(root, "lbl_original_price", 6);
    slot.originalCurrency = root.child<pf::Widget>("img_original_price");
    styled(root, "lbl_cur_price_tip", 1, "TEXT_MALL_ITEMS_CURRENT_PRICE_TIP");
    slot.currentPrice = styled(root, "lbl_current_price", 1);
    slot.currentCurrency = root.child<pf::Widget>("img_current_price");
    slot.buy = root.child<pf::Widget>("btn_buy");
    slot.snapping = root.child<pf::Widget>("img_snapping");
    slot.snappingTip = styled(*slot.snapping, "lbl_snapping", 1, "TEXT_MALL_ITEMS_SNAPPING");
    slot.countdown = styled(*slot.snapping, "lbl_countdown", 2);
    slot.limitPanel = root.child<pf::Widget>("panel_purchase_limitation");
    slot.limit = styled(*slot.limitPanel, "lbl_purchase_limitation", 10, "TEXT_MALL_ITEMS_PURCHASE_LIMITATION");
    slot.limitCount = styled(*slot.limitPanel, "lbl_purchase_limitation_count", 11);
    slot.description = styled(root, "lbl_description", 11);
    return slot;
}

void MallItemView::fill(GrantSlot& slot, const tables::MallItems* offer) {
    // Clearing comes before the null check, so that an empty half loses its icon and tap handler
    // and is hidden.
    slot.clear(offer);
    if (!offer) return;

    slot.icon = slot.root->add<Util::UIItemIcon>();
    slot.icon->setPosition(slot.itemPlace->position() - pf::Vec2{0, 1});
    slot.icon->setItemId(offer->item_id);
    slot.icon->setHasTip(true);
    slot.name->setText(offer->item_name);
    // These three stay hidden until applyEntry shows them, so nothing from an earlier offer in
    // this cell remains in sight.
    slot.snapping->setVisible(false);
    slot.limitPanel->setVisible(false);
    slot.description->setVisible(false);
    slot.showPrices(*offer);
    slot.description->setText(offer->description);
    slot.limit->setText(Util::textWithStringID(offer->purchase_type == DAILY_LIMIT
                                                   ? "TEXT_MALL_ITEMS_PURCHASE_LIMITATION_TODAY"
                                                   : "TEXT_MALL_ITEMS_PURCHASE_LIMITATION"));
}

// Rush sale and purchase limit are independent flags, and an entry may carry both. One with
// neither leaves the slot just as fill drew it.
void MallItemView::applyEntry(GrantSlot& slot, const tables::MallItems* offer, const p14::mall_info* entry) {
    if (!offer || !entry || (!entry->is_snapping() && !entry->is_purchase_limited())) return;
    if (!entry->is_purchase_limited()) {
        slot.buy->setEnabled(true);
        slot.limitPanel->setVisible(false);
        // A limited offer whose entry carries no remaining number keeps its limit panel and button
        // as they were; a number of 0 shows the panel and disables the button.
        slot.limitCount->setText(" ");
    } else if (entry->has_remaining_num()) {
        slot.limitPanel->setVisible(true);
        slot.limitCount->setText(std::to_string(entry->remaining_num()));
        slot.buy->setEnabled(entry->remaining_num() > 0);
    }
    slot.snapping->setVisible(entry->is_snapping());
    // The description and the rush-sale picture take turns: one is hidden whenever the other
    // shows.
    slot.description->setVisible(!entry->is_snapping());
    if (!entry->is_snapping()) return slot.countdown->setText(" ");
    slot.countdown->setText(secondsToStrCountdown(entry->remaining_seconds()));
    const double half = slot.snapping->size().width / 2;
    const bool running = entry->remaining_seconds() > 0;
    slot.snappingTip->setVisible(running);
    // The countdown's width is read after its text is set, as it depends on that text. In a
    // picture 120 wide, a running countdown sits at x 60, with the tip showing; a finished text 40
    // wide moves to 60 - 20 = 40, with the tip hidden.
    slot.countdown->setPosition(
        {running ? half : half - slot.countdown->size().width / 2, slot.countdown->position().y});
}

}  // namespace gm::Mall
