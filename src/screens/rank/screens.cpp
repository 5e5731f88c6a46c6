// Fills the route of the rank lists.
#include "model/core/screen_registry.h"
#include "screens/rank/rank_main_view.h"

namespace gm {

void registerRankScreens() {
    screens().add<Rank::RankMainView>(RANK_MAIN_VIEW);
}

}  // namespace gm
