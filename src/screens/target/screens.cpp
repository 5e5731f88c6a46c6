/*
 * Binds the two target views to their routes in the shared screen registry.
 */
#include "model/core/screen_registry.h"
#include "screens/target/target_detail_view.h"
#include "screens/target/target_suit_detail_view.h"

namespace gm {

void registerTargetScreens() {
    screens().add<TargetDetailView>(TARGET_DETAIL_VIEW);
    screens().add<TargetSuitDetailView>(TARGET_SUIT_DETAIL_VIEW);
}

}  // namespace gm
