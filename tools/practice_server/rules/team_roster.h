// The teams that the team features keep: players in person, residents who play along and hired mirrors of friends,
// with the heroes they bring and their places on the formation. Every player in person hears what changes.
#pragma once

#include <map>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/rules/party.h"

namespace p41 {
class TeamInfo;
class UserInfo;
class sc_41000;
}  // namespace p41

namespace practice {

/// The result codes of the team text file.
namespace TeamResult {
enum Code {
    OK = 0,
    TEAM_FULL = 1,
    NO_SUCH_TEAM = 3,
    NOT_IN_TEAM = 5,
    LEADER_ONLY = 6,
    OFFLINE = 8,
    BAD_STATE = 9,
    BAD_POSITION = 10,
    BAD_TYPE = 12,
    NOT_A_FRIEND = 20,
    NO_HIRES_LEFT = 21,
    APPLIED_ALREADY = 27,
    IN_A_TEAM = 41,
    MIRROR_THERE = 42,
    MATCHING_IN_TEAM = 43,
    MIRRORS_FULL = 44,
    INVITEE_IN_TEAM = 46,
    APPLICANT_IN_TEAM = 47,
    CREATOR_IN_TEAM = 48,
    APPLIED = 49,
};
}  // namespace TeamResult

/// The kinds of a member's changed attribute.
namespace TeamAttr {
enum Kind { LEADER = 2, POSITION = 3, AWAY = 4 };
}  // namespace TeamAttr

constexpr std::size_t TEAM_SIZE = 5;
constexpr int LOWEST_LEVEL = 20;
constexpr int HIGHEST_LEVEL = 100;
constexpr int ACTIVITIES = 3;  ///< rows of the team activity table

struct HeroUnit {
    Id64 id;
    Player* owner = nullptr;
    int templateId = 0;
    int quality = 1;
    int star = 1;
    int pos = 0;
};

struct TeamRecord {
    int id = 0;
    std::vector<PartyMember> users;  ///< the leader first
    std::map<Id64, int> positions;   ///< of players and heroes
    std::vector<HeroUnit> heroes;
    int matchType = 0;
    int lvlMin = LOWEST_LEVEL;
    int lvlMax = HIGHEST_LEVEL;
    bool inMatch = false;
    std::vector<Player*> applicants;
    int applyVersion = 1;
};

struct Teams {
    std::map<int, TeamRecord> byId;
    int last = 0;
    std::map<Player*, int> matching;  ///< players without a team, by activity
};

struct Membership {
    int teamId = 0;
};

Teams& teamsOf(World& world);
/// Residents never sign in.
bool isResident(const Player& player);
/// Null without a team.
TeamRecord* teamOf(Player& player);
TeamRecord* teamById(World& world, int teamId);
Player* leaderOf(const TeamRecord& team);
PartyMember* userIn(TeamRecord& team, Id64 id);
int mirrorsIn(const TeamRecord& team);
/// Sends to every player in person of the team but `except`.
void tell(const TeamRecord& team, const World::Message& message, const Player* except = nullptr);
/// Writes the team into the `Party` of each member in person.
void keepParty(TeamRecord& team);
p41::UserInfo userInfo(const TeamRecord& team, const PartyMember& user);
p41::TeamInfo infoOf(const TeamRecord& team);
/// The team, or none.
p41::sc_41000 teamPush(const TeamRecord* team);
void refuse(Player& player, int code);
void stopMatching(Player& player);
/// With the first hero of the player's roster, each on a free cell. The newcomer is sent the whole team, unless
/// `quietly`, and the others what is new.
void join(TeamRecord& team, Player& player, bool mirror = false, bool quietly = false);
/// Created by request, the team comes in the answer; found by matching, in a push.
TeamRecord& formTeam(Player& leader, int matchType = 0, bool inAnswer = false);
/// With the heroes the player brought. A leader who goes hands the team on, or ends it.
void removeUser(TeamRecord& team, Player& player);
void promote(TeamRecord& team, Player& leader);
/// The strongest resident who is free and fits the team's goal, or null.
Player* freeResident(World& world, const TeamRecord& team);
/// The team of the player, if the player leads it; else refused.
TeamRecord* ledBy(Player& player);
/// The cell where a unit joining the team would crowd it least in battle, or 0 when the formation is full. Its
/// battles, `formationOf`, read the cells.
int freestCell(const TeamRecord& team);

}  // namespace practice
