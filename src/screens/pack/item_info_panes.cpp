/*
 * Fills the item detail list with titled panes, for equipment or for other items. Both entry
 * points empty the list, add a title row and a text row for each pane that applies, and lay out
 * once at the end. The text builders end each line with a line break, which ItemInfoCell counts on
 * when it shortens content rows.
 */
#include "screens/pack/item_info_panes.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/texts.h"
#include "platform/widgets/list_view.h"
#include "screens/pack/item_info_cell.h"

namespace gm::Pack {
namespace {

using Equipment::attrByNumber;
using ItemInfoCheck::EquipDetails;
using Util::textWithStringID;
using Kind = ItemInfoCell::Kind;

constexpr int BODY_STYLE = 1;
constexpr int TITLE_STYLE = 23;
constexpr int UNREACHED_STYLE = 26;

// The starting height of 28 or 22 is replaced as soon as a text is added. The list keeps the row,
// so the reference is good only until the list is emptied.
ItemInfoCell& addRow(pf::ListView& list, Kind kind) {
    const auto row = pf::make<ItemInfoCell>(pf::Size(list.width(), kind == Kind::TITLE ? 28 : 22), kind);
    list.addItem(row);
    return *row;
}

void addTitle(pf::ListView& list, const RowPlaces& places, const std::string& title) {
    ItemInfoCell& row = addRow(list, Kind::TITLE);
    row.addImage("common_diban4.png");
    row.addText(title, TITLE_STYLE, places.title);
}

void addPane(pf::ListView& list, const RowPlaces& places, std::string_view titleId, const std::string& lines) {
    addTitle(list, places, textWithStringID(titleId));
    addRow(list, Kind::CONTENT).addText(lines, BODY_STYLE, places.body);
}

/// Leaves room for the blank line that hangs below the last row.
void finish(pf::ListView& list) {
    list.addItem(pf::make<pf::Panel>(pf::Size(list.width(), ItemInfoCell::BLANK_LINE)));
    // Comes after all the texts, since each of them changes the height of its row.
    list.layOutItems();
}

// The caller must have checked that baseAttri is set, because it is dereferenced here.
std::string attributeLines(const EquipDetails& details) {
    std::string lines;
    for (const auto& [key, base] : Equipment::describeAttributes(*details.baseAttri)) {
        lines += attrByNumber(key) + "：" + fw::numberToText(base.value);
        const auto* growth = Equipment::findAttribute(details.strengthenAttri, key);
        // A growth of 3 at strengthen level 5 adds "+15" after the base value; at level 0, or
        // without a growth for this attribute, the base stands alone.
        if (growth && details.strengthenLevel > 0) {
            lines += "+" + fw::numberToText(growth->amount * details.strengthenLevel);
        }
        lines += "\n";
    }
    return lines;
}

std::string gemLines(const EquipDetails& details) {
    // Ends with a line break like the gem lines do, so that the row's height comes out the same
    // way.
    if (details.jewelAttri.empty()) return textWithStringID("TEXT_PACK_ITEM_INFO_JEWEL_NOT_INLAY") + "\n";
    std::string lines;
    for (const auto& [gemId, gem] : details.jewelAttri)
        lines += fmt::format("{}：{}\n", attrByNumber(gem.type), gem.value);
    return lines;
}

void addSuitPane(pf::ListView& list, const RowPlaces& places, const Equipment::SuitInfo& suit, int wornPieces) {
    // The largest tier counts as the full suit. With tiers of 2, 4 and 6 and three pieces worn,
    // the title ends in "(3/6)"; the first tier then gets the body style and the other two the
    // unreached one.
    int maximum = 0;
    for (const auto& tier : suit.suitInfo) maximum = std::max(maximum, tier.suitNum);
    addTitle(list, places, fmt::format("{}  ({}/{})", suit.suitName, wornPieces, maximum));

    for (const auto& tier : suit.suitInfo) {
        std::string bonus;
        for (const auto& [key, attribute] : tier.suitAttrs) bonus += attribute.description;
        const int style = wornPieces >= tier.suitNum ? BODY_STYLE : UNREACHED_STYLE;
        ItemInfoCell& row = addRow(list, Kind::CONTENT);
        row.addText(textWithStringID("TEXT_PACK_ITEM_INFO_SUIT_NUMBER", {tier.suitNum}) + "：\n", style, places.body);
        // Added second on purpose: the last text sets the row's height, and the bonus is the one
        // that may wrap over several lines.
        row.addText(bonus + "\n", style, places.bonus);
    }
}

}  // namespace

void showEquipPanes(pf::ListView& list, const RowPlaces& places, const EquipDetails& details, bool hasRecord,
                    int wornPieces) {
    list.removeAllItems();
    // Skips the pane for missing or empty attributes, which also keeps attributeLines from
    // dereferencing nothing.
    if (details.baseAttri && !details.baseAttri->empty()) {
        addPane(list, places, "TEXT_PACK_ITEM_INFO_BASE_ATTRIBUTE", attributeLines(details));
    }
    // Depends on the record, not on the gems: an item with a record but no gems still gets the
    // pane, with the text for nothing inlaid.
    if (hasRecord) addPane(list, places, "TEXT_PACK_ITEM_INFO_JEWEL_ATTRIBUTE", gemLines(details));
    if (details.suitAttri) addSuitPane(list, places, *details.suitAttri, wornPieces);
    finish(list);
}

void showPropPanes(pf::ListView& list, const RowPlaces& places, const ItemInfoCheck::PropDetails& details) {
    list.removeAllItems();
    addPane(list, places, "TEXT_PACK_ITEM_INFO_INSTRU_DESCRIBE", details.describe + "\n");
    // Both an empty text and "0" mean that there are no sources to list, and the heading is then
    // left out too.
    if (!details.getWays.empty() && details.getWays != "0") {
        addTitle(list, places, textWithStringID("TEXT_PACK_ITEM_INFO_GET_WAYS"));
        addRow(list, Kind::CONTENT).addRichText(details.getWays, places.body);
    }
    finish(list);
}

}  // namespace gm::Pack
