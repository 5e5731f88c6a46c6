// The stages of the campaign and of the hero alliance: which are open, what a run gives, and the cards of the last
// runs.
#pragma once

#include <map>
#include <set>

#include "practice_server/core/player.h"
#include "protocol/p16.pb.h"

namespace tables {
struct ChapterTemplate;
struct DuplicateTemplate;
}  // namespace tables

namespace practice::campaign {

using Chapter = tables::ChapterTemplate;
using Stage = tables::DuplicateTemplate;

enum DungeonKind : int { DARK_ABYSS = 1, CAMPAIGN = 2, ALLIANCE = 3 };
enum StageState : int { OPEN = 1, PASSED = 2, LOCKED = 3 };

/// The reasons that a challenge and a sweep share.
enum Refusal : int { ACCEPTED = 0, STAGE_TRIES_USED = 7, DAILY_TRIES_USED = 8, BAG_FULL = 9 };

struct Claims {
    std::set<std::pair<int, int>> starAwards;  ///< chapter and threshold
    std::set<int> chests;                      ///< by stage
    std::map<int, std::vector<Goods>> cards;   ///< of the last fight or sweep, by run, until they are doubled
};

struct Loot {
    std::vector<Goods> drops{};
    std::vector<Goods> cards{};
    int64_t experience = 0;  ///< already given
};

/// Null for an unknown stage.
const Stage* findStage(const Player& player, int stageId);
const Chapter& chapterOf(const Player& player, int stageId);
StageState stateOf(const Player& player, const Stage& stage);
bool hasPassed(const Player& player, const Chapter& chapter);
/// Only big stages count.
int starsIn(const Player& player, const Chapter& chapter);

Refusal checkTries(Player& player, const Stage& stage, int runs);
/// Counts one run, gives its experience, and rolls what it yields; the caller gives the drops and the cards.
Loot completeRun(Player& player, const Stage& stage, int stars);

/// A won fight that leads on to the stage's next fight pays half the stage's gold and a share of its experience, short
/// of a level, so that its victory has something to show; the stage is counted, and pays in full, by its last fight.
std::vector<Goods> payFightOnTheWay(Player& player, const Stage& stage);
p16::sc_16001 chaptersOf(Player& player);
p16::sc_16002 stagesOf(Player& player, const Chapter& chapter);
void writeItems(const std::vector<Goods>& goods, google::protobuf::RepeatedPtrField<p16::Item>& items);

}  // namespace practice::campaign
