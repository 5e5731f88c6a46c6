// The screens of summoning and the hero exchange.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "model/hotel/summon.h"

namespace gm {

struct HotelArgs {
    std::optional<int> star{};              ///< the highest open one when absent
    std::function<void()> closeCallback{};  ///< after the back button

    /// The first option names a tab, of which the screen has only one.
    static HotelArgs fromOptions(const ViewOptions& options) { return {options.number(2)}; }
};

/// A newly gained hero, announced with its showcase.
struct AcquireHeroArgs {
    int templateId = 0;
    int quality = 1;
    std::optional<int> itemIndex{};  ///< the draw result's next slot; absent when another feature opens it

    static AcquireHeroArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(0), options.number(2).value_or(1)};
    }
};

inline constexpr Route<HotelArgs> HOTEL_MAIN_VIEW{"HotelMainView"};
inline constexpr Route<SummonResult> EXTRACT_AWARD_VIEW{"ExtractAwardView"};
inline constexpr Route<AcquireHeroArgs> ACQUIRE_HERO_VIEW{"AcquireHeroView"};
/// Nothing opens it but its name: the exchange screen's tab trades the same offers.
inline constexpr Route<> EXCHANGE_HERO_VIEW{"ExchangeHeroView"};

}  // namespace gm
