// The screens of the gifts.
#pragma once

#include "model/core/route.h"
#include "model/pack/gain_tips.h"

namespace gm {

struct GiftArgs {
    std::optional<int> giftType{};  ///< the tab, by the `type` of its row in t_gifts_table

    static GiftArgs fromOptions(const ViewOptions& options) { return {options.number(1)}; }
};
/// The welfare screen.
inline constexpr Route<GiftArgs> GIFT_VIEW{"Gift.GiftView"};
/// The gifts of every VIP level, free and for sale; the VIP screen opens it.
inline constexpr Route<> VIP_GIFT_VIEW{"Gift.VipGiftView"};

/// Offers to open a gift pack that was just gained.
inline constexpr Route<Pack::GainTip> USE_GIFT_VIEW{"Gift.UseGiftView"};

}  // namespace gm
