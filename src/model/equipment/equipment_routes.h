// The screens of the forge.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "protocol/id64.h"

#include "model/pack/item_vo.h"

namespace tables {
struct EquipUpgrade;
struct ItemTemplate;
}  // namespace tables

namespace gm {

struct EquipMainArgs {
    int tabIndex = 2;              ///< 1 to 5; 2 strengthens
    std::optional<Id64> heroId{};  ///< the player when absent

    /// A link names the tab, and may name the hero by the number of its id.
    static EquipMainArgs fromOptions(const ViewOptions& options) {
        const auto hero = options.number(2);
        return {options.number(1).value_or(2), hero ? std::optional(Id64::fromNumber(*hero)) : std::nullopt};
    }
};

/// Someone who might wear a new piece.
struct EquipCandidate {
    Id64 heroId{};     ///< zero is the player
    int heroType = 1;  ///< the template's style
    std::string heroName{};
    int fighting = 0;  ///< of what is worn in that slot now
};

struct GetEquipTipArgs {
    Id64 equipId{};
    const tables::ItemTemplate* equipTempInfo = nullptr;
    std::vector<EquipCandidate> heroEquipInfos{};
    int equipType = 0;  ///< the slot
    int equipFighting = 0;
};

/// The bonus tiers of a piece's suit, and of the piece that an upgrade would make of it.
struct UpgradeSuitArgs {
    Pack::ItemVO equip{};
    const tables::EquipUpgrade* next = nullptr;  ///< none: one column
    Id64 wearer{};                               ///< whose worn pieces count; zero is the player
};

/// A gem of the bag, as the gem picker hands it over.
struct GemPick {
    Id64 id{};
    int templateId = 0;
    int count = 0;
};

struct GemstoneBagArgs {
    /// True takes the gem, and the picker closes; without a callback any gem closes it.
    std::function<bool(const GemPick&)> onClickItem{};
    /// Whether the opener takes gems of the template: the others show grey, after those it takes. Without it, any.
    std::function<bool(int templateId)> takes{};
};

inline constexpr Route<EquipMainArgs> EQUIP_MAIN_VIEW{"EquipMainView"};
inline constexpr Route<GetEquipTipArgs> GET_EQUIP_TIP_VIEW{"GetEquipTipView"};
inline constexpr Route<UpgradeSuitArgs> UPGRADE_SUIT_VIEW{"UpgradeSuit"};
inline constexpr Route<GemstoneBagArgs> GEMSTONE_BAG_VIEW{"GemstoneBagView"};

}  // namespace gm
