// Fills the routes of the draw's result, the new hero and the hero exchange.
#include "model/core/screen_registry.h"
#include "screens/hotel/acquire_hero_view.h"
#include "screens/hotel/exchange_hero_view.h"
#include "screens/hotel/extract_award_view.h"
#include "screens/hotel/hotel_main_view.h"

namespace gm {

void registerHotelScreens() {
    screens().add<ExtractAwardView>(EXTRACT_AWARD_VIEW);
    screens().add<AcquireHeroView>(ACQUIRE_HERO_VIEW);
    screens().add<HotelMainView>(HOTEL_MAIN_VIEW);
    screens().add<ExchangeHero::ExchangeHeroView>(EXCHANGE_HERO_VIEW);
}

}  // namespace gm
