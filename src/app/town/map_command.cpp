/*
 * Turns the server's map messages into calls on the scene's role manager and into state events,
 * and sends the player's position the other way. Entering a map sets the background first, then
 * sends a further request and tells the listeners. The trader's part runs as a loop: each answer
 * stores his state and may set the timer that asks again.
 */
#include "app/town/map_command.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "protocol/p11.pb.h"
#include "protocol/p36.pb.h"
#include "scene/scene_manager.h"

namespace gm::Main {
namespace {

// Any other state counts as absent.
constexpr int TRADER_PRESENT = 1;
/// Keeps a server whose clock lags from being asked over and over.
constexpr double MIN_TRADER_WAIT = 10;

Role::RoleManager& roles() {
    return SceneManager::getInstance().roleManager;
}

}  // namespace

// Handlers go in before the two requests at the end, so that no answer can come with nobody to
// take it.
void MapCommand::initialize() {
    addProtocolHandler(&MapCommand::enterMap);
    addProtocolHandler(&MapCommand::showTrader);
    addEventHandler(MAIN_STATE_EVENT.VIEW_MOVE_SYNC, &MapCommand::reportPosition);
    followPlayers();
    followMonsters();
    send(p11::cs_11007());
    askForTrader();
}

void MapCommand::followPlayers() {
    addProtocolHandler([](const p11::sc_11002& list) { roles().updateUserList(list); });
    addProtocolHandler([](const p11::sc_11003& gone) {
        std::vector<Id64> ids;
        for (const auto& id : gone.user_ids()) ids.push_back(Id64::from(id));
        roles().removeUser(ids);
    });
    addProtocolHandler(
        [](const p11::sc_11009& walk) { roles().otherCharacterMove(Id64::from(walk.user_id()), walk.x()); });
    addProtocolHandler(
        [](const p11::sc_11014& news) { roles().updatePlayerStatus(Id64::from(news.user_id()), news.status()); });
    addProtocolHandler(
        [](const p11::sc_11015& news) { roles().updateUserModule(Id64::from(news.user_id()), news.model()); });
}

void MapCommand::followMonsters() {
    addProtocolHandler([](const p11::sc_11010& list) {
        roles().updateMonsterList(list);
        sendStateEvent(MAIN_STATE_EVENT.COMMAND_MONSTER_LIST_UPDATE);
    });
    // Removal goes through the state event, which the last handler here also listens to, so
    // whoever else sends that event in this state removes monsters the same way.
    addProtocolHandler([](const p11::sc_11011& gone) {
        sendStateEvent(MAIN_STATE_EVENT.COMMAND_REMOVE_MONSTER,
                       std::vector<int>(gone.monster_ids().begin(), gone.monster_ids().end()));
    });
    addProtocolHandler(
        [](const p11::sc_11012& news) { roles().updateMonsterStatus(news.monster_id(), news.status()); });
    addEventHandler(MAIN_STATE_EVENT.COMMAND_REMOVE_MONSTER,
                    [](const std::vector<int>& ids) { roles().removeMonster(ids); });
}

void MapCommand::enterMap(const p11::sc_11008& place) {
    if (place.map_id() <= 0) throw fw::Error("gm.Main.MapCommand: the server named no map");
    auto& scene = SceneManager::getInstance();
    // Compared before addBackground is handed the new id. The same map named again only moves the
    // view to x and sends no COMMAND_ENTER_NEW_MAP.
    const bool isNew = place.map_id() != scene.mapId();
    scene.isTouchMove = false;
    scene.addBackground(place.map_id(), place.x(), place.model());
    send(p11::cs_11001());
    if (isNew) {
        sendStateEvent(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP);
    } else {
        scene.bgrManager.setCenter(place.x());
    }
    sendStateEvent(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE, place.map_id());
    sendGlobalEvent(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE, place.map_id());
}

void MapCommand::reportPosition(const MoveSync& position) {
    p11::cs_11006 request;
    request.set_map_id(position.mapId);
    // The message takes a whole x, so 120.6 goes out as 121.
    request.set_x(fw::toInt(fw::round(position.x)));
    send(request);
}

/// No other message tells the town whether the mystical trader stands there, so the map asks for it.
void MapCommand::askForTrader() {
    send(p36::cs_36203());
}

void MapCommand::showTrader(const p36::sc_36203& trader) {
    const bool present = trader.state() == TRADER_PRESENT;
    worldStatus().mysticalTraderNextTime = trader.next_time();
    worldStatus().mysticalTraderPresent = present;

    // The earlier check goes first, even when no new one follows, so at most one is pending.
    _traderCheck.remove();
    const int changeTime = present ? trader.end_time() : trader.next_time();
    if (changeTime <= 0) return;
    // The extra 1 puts the question just past the change: an end time 60 ahead gives 61. A time
    // already 5 past gives -4, which the minimum raises to 10.
    const double wait = static_cast<double>(changeTime - Util::getServerTime()) + 1;
    _traderCheck = after(std::max(wait, MIN_TRADER_WAIT), &MapCommand::askForTrader);
}

}  // namespace gm::Main
