// The silver-mine war of the practice world, which the war's feature files share: this evening's miners, their camps,
// standings and status, and the pushes to the war's map.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/random.h"
#include "practice_server/core/world.h"

namespace practice::mine_war {

enum State { CLOSED = 0, OPEN = 1, PREPARING = 2 };
enum Camp { RED = 1, BLUE = 2 };
enum Bit { FIGHT_BIT = 0, INSPIRE_BIT, HIDDEN_BIT, KING_BIT, PROTECT_BIT, COLLECT_BIT };

inline constexpr int MAP = 815046;
// Minutes of the evening: prepared from 19:28, open from 19:30 to 19:55.
inline constexpr int PREPARE_MINUTE = 88;
inline constexpr int OPEN_MINUTE = 90;
inline constexpr int CLOSE_MINUTE = 115;

struct Mine {
    int id;
    int templateId;
    int x;
    int y;
};
inline constexpr std::array MINES{Mine{1, 1001, 384, 140},  Mine{2, 1002, 640, 260},  Mine{3, 1003, 900, 170},
                                  Mine{4, 1003, 1150, 280}, Mine{5, 1002, 1408, 150}, Mine{6, 1001, 1664, 250}};

/// One side of this evening's war: a player or a resident.
struct Miner {
    int evening = -1;
    Camp camp = RED;
    int silver = 0;
    int inspires = 0;
    int hides = 0;
    int inspireUntil = 0;
    int hiddenUntil = 0;
    int protectedUntil = 0;
    int fightingUntil = 0;  ///< residents only; a player's fight is his battle
    std::optional<int> mine{};
    int x = 0;  ///< where a resident stands
};

struct War {
    State state = CLOSED;
    std::map<Id64, Miner> miners{};  ///< everyone who took part this evening, by player
};

/// The residents' own dice, so that their collecting changes no other feature's luck.
struct MineDice {
    pf::Random random{20260229};
};

struct Standing {
    Player* player;
    Miner* miner;
};

War& war(World& world);
/// The start of the war's evening, on the clock.
int eveningOf(World& world);
/// Null for one who has not joined this evening's war.
Miner* minerOf(World& world, Id64 id);
bool isOnWarMap(const Player& player);
std::vector<Player*> onWarMap(World& world);
void tellMap(World& world, const google::protobuf::Message& message);
/// This evening's miners, most silver first.
std::vector<Standing> standings(World& world);
/// The bits of `Bit`.
int statusOf(World& world, Player& player);
/// Pushes a resident's status to the map, or a player's to himself and the map.
void refreshStatus(World& world, Player& player);
void sendCampSilver(World& world);
void sendSilver(Player& player, const Miner& miner);
void sendBuffs(Player& player, const Miner& miner);
void stopCollecting(Player& player, Miner& miner);
/// Back to town, in his own looks.
void leaveWar(Player& player);
/// Every miner at a mine earns by its area; a player may win a use of a buff.
void collectTick(World& world);

}  // namespace practice::mine_war
