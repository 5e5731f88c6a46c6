// Fills the routes of the arena's screens.
#include "model/arena/arena_routes.h"
#include "model/core/screen_registry.h"
#include "screens/arena/arena_get_reward.h"
#include "screens/arena/arena_rank_view.h"
#include "screens/arena/arena_view.h"
#include "screens/arena/defiant_record_view.h"

namespace gm {

// Each route gets its view class here, so this has to run before one of them is opened; a new
// arena screen needs its own line.
void registerArenaScreens() {
    screens().add<Arena::ArenaView>(ARENA_VIEW);
    screens().add<Arena::RankView>(ARENA_RANK_VIEW);
    screens().add<Arena::GetReward>(ARENA_GET_REWARD);
    screens().add<DefiantRecordView>(DEFIANT_RECORD_VIEW);
}

}  // namespace gm
