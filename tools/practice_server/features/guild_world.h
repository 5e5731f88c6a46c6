// The guilds of the practice world, which the guild's feature files share: their members, applicants and news.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice_server/core/world.h"

namespace p33 {
class union_member;
}

namespace practice::guild {

/// The opening of the last guild battle that has ended.
int lastBattleEnded(World& world);

/// The level at which a player may found or join a guild.
inline constexpr int OPEN_LEVEL = 27;
/// The residents from this place in their list on apply to 星岚 and to a guild a player founds.
inline constexpr std::size_t FIRST_APPLYING_RESIDENT = 9;

enum Job { MEMBER = 1, ELDER = 2, VICE_LEADER = 4, LEADER = 8, NEW_MEMBER = 16 };

struct Member {
    Id64 id;
    std::string nick;
    int level = 1;
    int job = MEMBER;
    int leaveTime = 0;  ///< 0 while online
    int joinTime = 0;
    int exp = 0;
    int todayExp = 0;
    int power = 0;  ///< a made-up member's; a role's comes from his line-up

    /// The team power of the role, or the made-up member's figure.
    int currentPower(World& world) const;
    void writeTo(World& world, p33::union_member& entry) const;
};

struct Guild {
    int id = 0;
    std::string name;
    std::string shortName;
    int level = 1;
    int exp = 0;
    int iconId = 1;
    int joinType = 1;  ///< 1 asks an officer, 2 lets anyone in
    int joinLevel = OPEN_LEVEL;
    std::string declaration;
    int dismissAt = 0;  ///< 0 while no dismissal waits
    int dismissDay = -1;
    std::vector<Member> members;
    std::vector<Member> applicants;
    int applyIndex = 1;

    int memberLimit() const;
    Member* member(Id64 id);
    bool isFull() const { return static_cast<int>(members.size()) >= memberLimit(); }
    /// Raises the experience, and the level as the table allows.
    void gain(World& world, int amount);
};

struct Guilds {
    std::map<int, Guild> byId;
    int nextId = 100;
    int kingId = 0;
    bool peopled = false;
    int namesGiven = 0;  ///< to the made-up members, each his own
};

/// Made with the residents' guilds at first use.
Guilds& guildsOf(World& world);
/// Null for a player in no guild.
Guild* guildOf(Player& player);
/// Sends the message to each member who is online.
void tellMembers(World& world, const Guild& guild, const google::protobuf::Message& message);
/// The player as a member of his guild's lists.
Member memberOf(const Player& player, int job);

}  // namespace practice::guild
