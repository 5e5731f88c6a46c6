// Fills the routes of the draw's result and of the new hero.
#include "model/core/screen_registry.h"
#include "screens/hotel/acquire_hero_view.h"
#include "screens/hotel/extract_award_view.h"

namespace gm {

void registerHotelScreens() {
    screens().add<ExtractAwardView>(EXTRACT_AWARD_VIEW);
    screens().add<AcquireHeroView>(ACQUIRE_HERO_VIEW);
}

}  // namespace gm
