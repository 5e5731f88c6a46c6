// The apple gardens of the practice world, which the garden's feature files share: trees, workers and their masters.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "practice_server/core/world.h"

namespace p24 {
class TargetInfo;
}

namespace practice::garden {

/// A tree bears a new apple this often, and the apple channel says so.
inline constexpr int APPLE_SECONDS = 600;
inline constexpr int CAPTURES_A_DAY = 10;
inline constexpr int CUTE_A_DAY = 10;
inline constexpr int CUTE_COOLDOWN = 300;
inline constexpr int SOS_COOLDOWN = 600;
inline constexpr std::size_t MOST_WORKERS = 3;
inline constexpr int LOWEST_TARGET = 36;
inline constexpr int LARGEST_GAP = 10;
inline constexpr int EXP_A_DEED = 5;

namespace FAIL {
constexpr int NO_APPLE = 1, NOT_A_WORKER = 4, NO_SUCH_WORKER = 3, SHIELDED = 7, CAPTURES_USED = 13;
constexpr int SHIELD_USED = 45, TOO_WEAK_TARGET = 6, IS_WORKER = 17, TARGET_TOO_LOW = 18, HUNTER_TOO_LOW = 19;
constexpr int WORKERS_FULL = 21, ALREADY_MINE = 22, NOT_MINE = 25, WORKING = 27, IDLE = 28, NOT_MY_WORKER = 30;
constexpr int SOS_NOT_WORKER = 33, SOS_TOO_SOON = 34, SOS_MASTER = 36, SOS_WORKER = 37, REVOLT_FREE = 41;
constexpr int CUTE_TOO_SOON = 43, NO_GARDEN = 44, SELF = 46, ASKED_TODAY = 47, NO_APPLE_SHIELD = 48;
constexpr int NO_CRYSTAL_SHIELD = 49, CUTE_USED = 15;
}  // namespace FAIL

enum Identity { NOT_OPEN, FREE, MASTER, WORKER };
enum ReleaseType { SNATCHED = 1, REVOLTED, RESCUED, TIME_UP, SHIELDED_AWAY };

struct Worker {
    Id64 id;
    int capturedAt = 0;
    int workStart = 0;  ///< 0 while idle
    int workFor = 1;
};

struct ReleaseRecord {
    int type;
    Id64 worker;
    Id64 rescuer;
    int time;
};

struct Garden {
    bool planted = false;
    int level = 1;
    int exp = 0;
    int grown = 0;
    int nextAppleAt = 0;
    int shieldUntil = 0;
    std::vector<Worker> workers;
    std::vector<ReleaseRecord> releases;
    std::optional<Id64> master;
    int capturedAt = 0;
    int lastCute = 0;
    int lastSos = 0;
    int offset = 0;  ///< of the free players recommended
};

struct GardenDay {
    int captures = 0;
    int cutes = 0;
    std::set<int> shields;
    std::set<Id64> askedForHelp;
};

template <class Answer>
Answer& failed(Answer& answer, int code) {
    answer.set_result(false);
    answer.set_fail_reason(code);
    return answer;
}

template <class Answer>
Answer refused(int code) {
    Answer answer;
    return failed(answer, code);
}

/// Planted at first use, with its first apple ten minutes away.
Garden& gardenOf(Player& player);
/// Raises the experience, and the level up to the top one.
void gainExp(Garden& garden, int exp);
/// The worker has no master any more.
void setFree(Player& worker);
/// Takes the worker from its master, who learns how it went.
void loseWorker(Player& master, Id64 worker, int type, Id64 rescuer = {});
/// An `Identity`.
int identityOf(Player& player);
void writeTarget(Player& target, p24::TargetInfo& info);
/// Sends the garden's record to its owner while he is online.
void pushGarden(Player& player);
bool owns(const Garden& garden, Id64 worker);
/// Null for a player who is no worker.
Player* ownerOf(Player& player);
/// Takes the worker from his old master, if he had one, and gives him to `master`.
void becomeWorker(Player& master, Player& worker);

}  // namespace practice::garden
