/*
 * Keeps the players, turns the given clock into the world's own, and passes requests, sign-in
 * pushes and timed work to what was registered for them. Registrations go through `enter`, which
 * leaves at most one entry for a message type, so `handle` can stop at the first match. Stamped
 * moments come from `now`, which adds a fixed shift, while timed work is queued and compared on
 * the unshifted clock. Work given to `after` runs only inside `runDueWork`, so something has to
 * poll it.
 */
#include "practice_server/core/world.h"

#include <google/protobuf/message.h>

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace practice {
namespace {

constexpr int DAYS_OPEN_AT_START = 2;
constexpr size_t MOST_PROBLEMS_KEPT = 1000;

template <class Field>
Player* findBy(std::list<Player>& players, Field Player::*field, const Field& value) {
    const auto found = std::find_if(players.begin(), players.end(), [&](Player& each) { return each.*field == value; });
    return found == players.end() ? nullptr : &*found;
}

/// What the world's clock must run ahead of the given one to read that time of day now.
int shiftToReach(const pf::Clock& clock, std::optional<int> startsAt) {
    if (!startsAt) return 0;
    // The shift is negative when that time of day has already passed: at 10:30:20 a `startsAt` of
    // 600 means 10:00:00 and gives -1820.
    const auto start = static_cast<int64_t>(clock.now());
    pf::LocalTime local = clock.toLocal(start);
    local.hour = *startsAt / 60;
    local.minute = *startsAt % 60;
    local.second = 0;
    return static_cast<int>(clock.fromLocal(local) - start);
}

}  // namespace

// `_openedAt` is worked out through `now`, which reads `_clock` and `_shift`, so those two must
// stay declared before it in the class.
World::World(const pf::FileSystem& files, const pf::Clock& clock, uint64_t seed, std::optional<int> startsAt)
    : data(files),
      random(seed),
      _clock(clock),
      _shift(shiftToReach(clock, startsAt)),
      _openedAt(todayAt(0) - DAYS_OPEN_AT_START * SECONDS_A_DAY) {}

Player& World::addPlayer() {
    Player& player = _players.emplace_back(*this, newId());
    player.lastDay = dayNumber();
    return player;
}

Player* World::findPlayer(Id64 id) {
    return findBy(_players, &Player::id, id);
}

Player* World::findByName(const std::string& name) {
    return findBy(_players, &Player::name, name);
}

Player* World::findByAccount(const std::string& account) {
    // An empty string would match the first player whose account is empty, so it finds nobody.
    return account.empty() ? nullptr : findBy(_players, &Player::account, account);
}

Id64 World::newId() {
    // Neither half is 0, because some screens take a zero half for "nobody".
    return {1, ++_lastId};
}

int World::now() const {
    return static_cast<int>(_clock.now()) + _shift;
}

int World::dayNumber() const {
    return (now() + _clock.utcOffset(now())) / SECONDS_A_DAY;
}

int World::todayAt(int hour, int minute) const {
    pf::LocalTime local = _clock.toLocal(now());
    local.hour = hour;
    local.minute = minute;
    local.second = 0;
    return static_cast<int>(_clock.fromLocal(local));
}

void World::after(double seconds, std::function<void()> work) {
    _work.emplace(_clock.now() + seconds, std::move(work));
}

void World::runDueWork() {
    // Taken out first, so that work which schedules itself again waits for the next poll.
    std::vector<std::function<void()>> due;
    // Work due at the same moment runs in the order it was added, which the multimap keeps.
    while (!_work.empty() && _work.begin()->first <= _clock.now()) {
        due.push_back(std::move(_work.extract(_work.begin()).mapped()));
    }
    for (const auto& work : due) {
        try {
            work();
        } catch (const std::exception& fault) {
            complain(std::string("timed work failed: ") + fault.what());
        }
    }
}

void World::complain(const std::string& problem) {
    pf::log("practice", problem);
    if (_problems.size() < MOST_PROBLEMS_KEPT) _problems.push_back(problem);
}

bool World::handle(Player& player, const Message& request) {
    const Descriptor* type = request.GetDescriptor();
    for (const Entry& handler : _handlers) {
        if (handler.type == type) {
            handler.action(player, &request);
            return true;
        }
    }
    return false;
}

void World::sendSignInPushes(Player& player) {
    // Push actions answer no request, so they get null and ignore it.
    for (const Entry& push : _pushes) push.action(player, nullptr);
}

void World::addHandler(const Descriptor* type, Action action, Rank rank) {
    enter(_handlers, {type, std::move(action), rank});
}

// An owner replaces a default and takes over its place in the list, and a default that comes after
// an owner is dropped without a complaint, so the two may register in either order. Of two with
// the same rank the first stays.
void World::enter(std::vector<Entry>& entries, Entry entry) {
    const auto old =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& each) { return each.type == entry.type; });
    if (old == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (old->rank == entry.rank) {
        complain(entry.type->name() + " is registered twice");
    } else if (entry.rank == Rank::Owner) {
        *old = std::move(entry);
    }
}

}  // namespace practice
