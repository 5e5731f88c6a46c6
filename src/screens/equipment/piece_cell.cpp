/*
 * Turns one piece's data into widgets and text for the forge. The functions keep nothing between
 * calls, and showPiece adds its icon without removing an earlier one, so the caller has to empty a
 * cell before it is filled again.
 */
#include "screens/equipment/piece_cell.h"

#include <fmt/core.h>

#include "model/core/context.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_routes.h"
#include "screens/equipment/compare_row.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_style.h"

namespace gm::Equipment {
namespace {

std::string number(double value) {
    return fmt::format("{}", value);
}

}  // namespace

std::shared_ptr<Util::UIItemIcon> showPiece(pf::Widget& cell, pf::Label& name, const Pack::ItemVO& item) {
    const auto icon = cell.add<Util::UIItemIcon>();
    icon->setPosition(cell.size().center());
    icon->setItemId(item.templateId);
    icon->setQuality(item.quality);
    icon->setStrength(item.strengthenLevel);
    name.setText(Pack::CheckItem::checkName(item.templateId));
    name.setTextColor(Common::UIStyle::qualityColor(item.quality));
    return icon;
}

std::string suitLine(std::optional<Id64> wearer, int templateId, int quality, int startCount) {
    const SuitCount counted =
        fw::getDataProxy<EquipmentDataProxy>().getSuitActivated(wearer, templateId, quality, startCount);
    if (!counted.suit) return " ";
    // The highest tier is searched for, not assumed to come last. Tiers of 2, 4 and 6 with 3
    // pieces counted end in (3/6).
    int most = 0;
    for (const SuitInfo::Bonus& bonus : counted.suit->suitInfo) most = std::max(most, bonus.suitNum);
    return fmt::format("{}({}/{})", counted.suit->suitName, counted.count, most);
}

void showAttributes(std::span<const CompareRow> rows, const std::vector<AttributeLine>& now,
                    const std::vector<AttributeLine>& after) {
    // Rows, current values and later values are matched by index alone, so both lists need the
    // same attribute order; the name is taken from now. Rows beyond the end of now are left as
    // they are.
    for (std::size_t index = 0; index < rows.size() && index < now.size(); ++index) {
        const std::optional<std::string> afterValue =
            index < after.size() ? std::optional(number(after[index].val)) : std::nullopt;
        rows[index].show(Context::getAttrTxt(now[index].key) + "：", number(now[index].val), afterValue);
    }
}

void openPieceDetail(const Pack::ItemVO& item, std::optional<Id64> wearer) {
    ITEM_INFO_VIEW.open(
        {.templateId = item.templateId, .item = item, .buttons = {PackConst::BTN_CLOSE}, .wearer = wearer});
}

}  // namespace gm::Equipment
