// The screens of the bag.
#pragma once

#include "model/core/route.h"
#include "model/pack/item_vo.h"

namespace gm {

/// The buttons of the item detail view. Item links in texts carry these numbers.
enum class PackConst {
    BTN_USE = 1,
    BTN_PUT_ON,
    BTN_INLAY,
    BTN_SELL,
    BTN_GET,
    BTN_PUT_OFF,
    BTN_CLOSE,
    BTN_UPGRADE,
    BTN_GODCAST,
    BTN_STRENGTHEN,
    BTN_TAKE_OUT
};

/// A bag item by `itemId`, or any other by `templateId` with an optional record.
struct ItemInfoArgs {
    std::optional<Id64> itemId{};
    std::optional<int> templateId{};
    std::optional<Pack::ItemVO> item{};
    std::vector<PackConst> buttons{};  ///< at most two; none lets the item's category choose
    /// Whose suit pieces count. Known before the first drawing, which an event sent after the opening is not.
    std::optional<Id64> wearer{};
    bool isOthersHero = false;
    bool showBackdrop = true;

    static ItemInfoArgs fromOptions(const ViewOptions& options) { return {.templateId = options.number(1)}; }
};

/// The bag opens in its one state, whatever state a link names.
inline constexpr Route<> PACK_VIEW{"Pack.PackView"};
inline constexpr Route<> PACK_GRID_VIEW{"Pack.PackGridView"};
inline constexpr Route<ItemInfoArgs> ITEM_INFO_VIEW{"Pack.ItemInfoView"};

}  // namespace gm
