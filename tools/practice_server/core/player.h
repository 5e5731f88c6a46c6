// One role of the practice server, signed in or not. It lives as long as its world.
#pragma once

#include <array>
#include <list>
#include <map>
#include <set>
#include <string>

#include "practice_server/core/records.h"
#include "practice_server/core/state_box.h"

namespace google::protobuf {
class Message;
}

namespace practice {

class Session;
class World;

/// The fields may be read freely. Change them through rules/, which also tells the client.
struct Player {
    static constexpr int PLAYED_CAREER = 4;
    static constexpr int FIRST_TOWN = 710001;
    /// Where a new role first stands in it.
    static constexpr int FIRST_X = 1800;

    Player(World& world, Id64 id) : world(world), id(id) {}

    /// Sends an `sc_` message; nothing happens while the player is away.
    void send(const google::protobuf::Message& message) const;
    bool isOnline() const { return session != nullptr; }
    int level() const { return self.level; }

    /// A feature's own record of this player, made at first use.
    template <class State>
    State& state() {
        return lastingState.get<State>();
    }
    /// The same, but begun afresh each day.
    template <class State>
    State& today() {
        return dailyState.get<State>();
    }

    World& world;
    Session* session = nullptr;

    Id64 id;
    std::string account;  ///< empty for the residents, who never sign in
    std::string name;
    int sex = 1;
    int career = PLAYED_CAREER;
    bool isVeteran = false;  ///< starts well on in the game: features give it something to show
    int vipLevel = 0;
    int recharged = 0;
    int guildId = 0;

    Hero self;
    std::array<int, 5> skillBar{};
    std::list<Hero> heroes;
    int heroLimit = 60;
    int heroLimitPurchases = 0;
    std::array<std::vector<Placement>, 6> lineUps;  ///< the default one, then one for each race

    std::map<int, int64_t> purse;  ///< by Currency
    std::map<int, int> fragments;  ///< hero fragments, by item template
    std::list<Item> items;         ///< in the bag or worn
    int cellsOpenedByLevel = 0;
    int cellsBought = 0;

    std::set<int> openSystems;
    std::map<int, int> stageStars;  ///< the stages passed, with their best result
    std::set<int> reachedTasks;

    int townId = FIRST_TOWN;  ///< where an activity's map leads back to
    int townX = FIRST_X;
    int mapId = FIRST_TOWN;
    int x = townX;
    int model = 0;   ///< above 0, replaces the look of career and sex
    int status = 0;  ///< the state bits that others see
    bool isOnMap = false;

    int lastDay = 0;
    StateBox lastingState;
    StateBox dailyState;
};

}  // namespace practice
