// Everything that the practice server knows: its players, its clock, and what its features have registered.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/random.h"
#include "practice_server/core/hooks.h"
#include "practice_server/core/player.h"
#include "tables/config_data_manager.h"

namespace google::protobuf {
class Descriptor;
}

namespace pf {
class Clock;
}

namespace practice {

class World {
public:
    using Message = google::protobuf::Message;

    static constexpr int SECONDS_A_DAY = 24 * 60 * 60;

    /// The world's clock is the given one, or, with `startsAt` (minutes after midnight), runs that much ahead of it
    /// that it reads that time of day as the world starts.
    World(const pf::FileSystem& files, const pf::Clock& clock, uint64_t seed, std::optional<int> startsAt = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Handles a request of a signed-in player. A message that the handler returns is sent as the answer.
    template <class Request, class Answer>
    void on(Answer (*handler)(Player&, const Request&)) {
        addHandler(Request::descriptor(), erase<Request>(handler), Rank::Owner);
    }
    /// The same for a lambda: `on<p14::cs_14011>([](Player& player, const auto&) { return cellsOf(player); })`.
    template <class Request, class Lambda>
        requires std::is_class_v<Lambda>
    void on(Lambda handler) {
        addHandler(Request::descriptor(), erase<Request>(handler), Rank::Owner);
    }
    /// Sends what `build(player)` returns right after each sign-in.
    template <class Build>
    void pushAtSignIn(Build build) {
        addPush(build, Rank::Owner);
    }

    /// Like `on` and `pushAtSignIn`, but they give way to a feature that registers the same message.
    template <class Request, class Handler>
    void onByDefault(Handler handler) {
        addHandler(Request::descriptor(), erase<Request>(handler), Rank::Default);
    }
    template <class Build>
    void pushAtSignInByDefault(Build build) {
        addPush(build, Rank::Default);
    }

    /// A feature's record that all players share, made at first use.
    template <class State>
    State& state() {
        return _state.get<State>();
    }

    /// Adds a bare role; `createRole` of rules/roles.h makes one that can be played.
    Player& addPlayer();
    std::list<Player>& players() { return _players; }
    Player* findPlayer(Id64 id);
    Player* findByName(const std::string& name);
    Player* findByAccount(const std::string& account);
    /// An id that no player, hero or item has.
    Id64 newId();

    const pf::Clock& clock() const { return _clock; }
    /// The world's one clock: every moment that it stamps or sends is on it, and its timetables read it.
    int now() const;
    /// A last-seen stamp as the client reads it, against the device's clock rather than the server's: on the clock
    /// that the world was given, so that a world run ahead of it tells no hours that have not passed. 0, online,
    /// stays 0.
    int lastSeenStamp(int moment) const { return moment == 0 ? 0 : moment - _shift; }
    int openedAt() const { return _openedAt; }
    /// Days since 1970 by the world's clock, in the local zone: the days, hours and weekdays of the timetables.
    int dayNumber() const;
    /// The moment at which today shows this time.
    int todayAt(int hour, int minute = 0) const;
    /// Runs `work` once, when the clock has moved on by that much.
    void after(double seconds, std::function<void()> work);

    /// Logs what went wrong (an unknown request, a handler that threw) and keeps it for tests to see.
    void complain(const std::string& problem);
    const std::vector<std::string>& problems() const { return _problems; }

    /// These are for the connection: `handle` answers false when no feature knows the request.
    bool handle(Player& player, const Message& request);
    void sendSignInPushes(Player& player);
    void runDueWork();

    /// The tables. The short forms `tables::find` and its kin read those of a running client, so do not use them here.
    fw::ConfigDataManager data;
    Hooks hooks;
    pf::Random random;

private:
    using Descriptor = google::protobuf::Descriptor;
    using Action = std::function<void(Player&, const Message*)>;
    enum class Rank { Default, Owner };

    struct Entry {
        const Descriptor* type;
        Action action;
        Rank rank;
    };

    template <class Request, class Handler>
    static Action erase(Handler handler) {
        return [handler](Player& player, const Message* message) {
            const auto& request = static_cast<const Request&>(*message);
            if constexpr (std::is_void_v<decltype(handler(player, request))>) {
                handler(player, request);
            } else {
                player.send(handler(player, request));
            }
        };
    }

    template <class Build>
    void addPush(Build build, Rank rank) {
        using Push = std::invoke_result_t<Build, Player&>;
        enter(_pushes,
              {Push::descriptor(), [build](Player& player, const Message*) { player.send(build(player)); }, rank});
    }

    void addHandler(const Descriptor* type, Action action, Rank rank);
    void enter(std::vector<Entry>& entries, Entry entry);

    const pf::Clock& _clock;
    int _shift;  ///< what the world's clock runs ahead of the one it was given
    int _openedAt;
    uint32_t _lastId = 1000;
    std::list<Player> _players;
    StateBox _state;
    std::vector<Entry> _handlers;
    std::vector<Entry> _pushes;
    std::multimap<double, std::function<void()>> _work;
    std::vector<std::string> _problems;
};

/// An answer with only its `result` field set: `return withResult<p14::sc_14012>(OPENED);`.
template <class Answer, class Code>
Answer withResult(Code code) {
    Answer answer;
    answer.set_result(code);
    return answer;
}

/// The same for the answers that call the field `ret`.
template <class Answer>
Answer withRet(int code) {
    Answer answer;
    answer.set_ret(code);
    return answer;
}

}  // namespace practice
