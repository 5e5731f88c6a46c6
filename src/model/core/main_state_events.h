// The state events that the scene, the features and the main screen send each other.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/events/event.h"

namespace gm {

namespace Chitchat {
struct ChatLine;
}

struct MapPoint {
    double x = 0;
    double y = 0;
};

struct MoveToPos {
    double x = 0;
    double y = 0;
    std::function<void()> moveCompleteCB{};
};

struct MoveSync {
    int mapId = 0;
    double x = 0;
};

struct LevelPkVisible {
    bool visible = false;
    std::int64_t time = 0;
};

struct SystemBroadcast {
    int type = 0;
    int msgid = 0;
    std::vector<std::string> params{};
};

struct MainStateEvents : fw::EventTable {
    constexpr MainStateEvents() : EventTable("MAIN_STATE_EVENT") {}

    // Maps. An int is the map id.
    Key<int> MAP_ENTER_COMPLETE{this, "MAP_ENTER_COMPLETE"};  ///< sent to the state and globally
    Key<> COMMAND_ENTER_NEW_MAP{this, "COMMAND_ENTER_NEW_MAP"};
    Key<> MAP_UNABLE_MOVE_CLICK_EVENT{this, "MAP_UNABLE_MOVE_CLICK_EVENT"};

    // Walking.
    Key<MoveToPos> MOVE_TO_POS{this, "MOVE_TO_POS"};
    Key<MapPoint> MOVE_TO_PLAYER_END{this, "MOVE_TO_PLAYER_END"};
    Key<MoveSync> VIEW_MOVE_SYNC{this, "VIEW_MOVE_SYNC"};
    Key<> PLAYER_MOVE{this, "PLAYER_MOVE"};
    Key<MapPoint> SELF_MOVE_COMPLETE{this, "SELF_MOVE_COMPLETE"};  ///< where the walk ended
    Key<> PLAYER_STATUS_CHANGE_EVENT{this, "PLAYER_STATUS_CHANGE_EVENT"};

    // Monsters and other players.
    Key<> COMMAND_MONSTER_LIST_UPDATE{this, "COMMAND_MONSTER_LIST_UPDATE"};
    Key<> COMMAND_ADD_MONSTER_COMPLETE{this, "COMMAND_ADD_MONSTER_COMPLETE"};
    Key<std::vector<int>> COMMAND_REMOVE_MONSTER{this, "COMMAND_REMOVE_MONSTER"};
    Key<> COMMAND_REMOVE_MONSTER_COMPLETE{this, "COMMAND_REMOVE_MONSTER_COMPLETE"};
    Key<> HIDE_SHOW_PLAYER{this, "HIDE_SHOW_PLAYER"};
    Key<> HIDE_OR_SHOW_PLAYER{this, "HIDE_OR_SHOW_PLAYER"};

    // The main screen's entries. A bool says whether the notice mark shows.
    Key<bool> NOTIC_ARMORY_UPDATE{this, "NOTIC_ARMORY_UPDATE"};
    Key<bool> NOTIC_OPEN_SERVICE_UPDATE{this, "NOTIC_OPEN_SERVICE_UPDATE"};
    Key<LevelPkVisible> LEVEL_PK_VISIBLE{this, "LEVEL_PK_VISIBLE"};

    // Chat and broadcasts.
    Key<Chitchat::ChatLine> CHARACTER_ADD_CHAT{this, "CHARACTER_ADD_CHAT"};
    Key<> SCROLL_BROADCAST_MESSAGE{this, "SCROLL_BROADCAST_MESSAGE"};
    Key<> TIP_BROADCAST_MESSAGE{this, "TIP_BROADCAST_MESSAGE"};
    Key<SystemBroadcast> FLOATING_TEXT_MESSAGE{this, "FLOATING_TEXT_MESSAGE"};
};

inline const MainStateEvents MAIN_STATE_EVENT;

}  // namespace gm
