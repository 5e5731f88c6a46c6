#include "gallery/entry.h"
#include "model/core/main_state_events.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/server.h"

namespace gm {
namespace {

/// Enters the battle's map as the introduction's entry does, and waits for the map to load.
void enterBattle(test::GalleryEntry& entry) {
    practice::bringGuildBattleForward(entry.server().world());
    entry.step(0.5);
    fw::getDataProxy<Union::UnionDataProxy>().unionBattleNet().send30102();
    entry.awaitView(UNION_BATTLE_MAIN_VIEW.name);
    entry.awaitText("剩余时间", 20);
}

}  // namespace

// Demo's league against the king guild, whose man stands near; the rank panel open.
GALLERY(UNION_BATTLE_MAIN_VIEW) {
    enterBattle(*this);
    step(2);
    tap("handle");
    awaitText("联盟公会");
}

// Without a king every guild stands alone, so every resident is an enemy: the list of all guilds.
GALLERY(UNION_BATTLE_MAIN_VIEW, "no_king") {
    practice::guild::guildsOf(server().world()).kingId = 0;
    enterBattle(*this);  // its opening tells the client that there is no king
    step(2);
    tap("handle");
    awaitText("排名");
}

// Where the league arrives no enemy stands: the challenge box says so.
GALLERY(UNION_BATTLE_MAIN_VIEW, "no_enemy") {
    enterBattle(*this);
    step(11);  // the protection is over
    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{160, 100});
    awaitText("附近没有可以挑战的敌人");
}

}  // namespace gm
