// The screens of the gifts.
#pragma once

#include "model/core/route.h"
#include "model/pack/gain_tips.h"

namespace gm {

/// Offers to open a gift pack that was just gained.
inline constexpr Route<Pack::GainTip> USE_GIFT_VIEW{"Gift.UseGiftView"};

}  // namespace gm
