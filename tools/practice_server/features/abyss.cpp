// The dark abyss: a team's run through five combats. The leader fights them for the team, and every member is rewarded.
// A week allows twenty rewarded runs, and 300 triple-reward points, a point for each won combat that they triple.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/battle_extras.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/kindness.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/team_formation.h"
#include "protocol/p43.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_hero_road_table.h"

namespace practice {
namespace {

// The `result` of the answers. NO_RUN also stands for a level that the table does not have, and
// for a combat that is already won.
enum Code { OK = 0, NO_RUN = 1, NO_TEAM = 5, LEVEL_TOO_LOW = 14, TOO_FEW_MEMBERS = 15, TOO_WEAK = 25 };

constexpr int FIRST_COMBAT = 10001;
constexpr int COMBATS_A_RUN = 5;
constexpr int ELITE = 2;
constexpr int THROUGH_DOOR = 2;
constexpr size_t SMALLEST_TEAM = 3;
constexpr int AWARDS_A_WEEK = 20;
constexpr int TRIPLE_POINTS_A_WEEK = 300;
constexpr int TRIPLED = 3;

// The two switches belong to the player himself. The fields of the run are filled for the leader
// alone, and a null `level` means that no run is under way.
struct Abyss {
    int autoFight = 0;
    int freeze = 0;

    // The run that the player leads.
    const tables::HeroRoad* level = nullptr;
    // Counts from 1 to COMBATS_A_RUN while `level` is set. With `isWon` the combat at this index
    // is over, but the team has not yet gone on to the next.
    int index = 0;
    bool isWon = false;
};

// Only elite levels are entered here; the others are limited by the week's awards instead.
struct AbyssDay {
    std::set<int> clearedLevels;
};

/// What a week allows, from Monday on.
struct AbyssWeek {
    // No real week has this number, so the first call of `weekOf` fills in the full allowance.
    int week = -1;
    int awardsLeft = 0;
    int triplePoints = 0;  ///< each triples what a won combat gives, while they are not frozen
};

/// The first day of the count, 1 January 1970, was a Thursday: weeks are counted from the Monday before it.
int weekNumber(const World& world) {
    constexpr int MONDAY_BEFORE = 3;
    // Day 3, a Sunday, gives 6 / 7 = 0, and day 4, a Monday, gives 7 / 7 = 1.
    return (world.dayNumber() + MONDAY_BEFORE) / 7;
}

// The week is renewed when it is next looked at, not by a timer, so read the allowance through
// here and not from the state directly. What was left of an earlier week is lost.
AbyssWeek& weekOf(Player& player) {
    AbyssWeek& week = player.state<AbyssWeek>();
    if (const int now = weekNumber(player.world); week.week != now) week = {now, AWARDS_A_WEEK, TRIPLE_POINTS_A_WEEK};
    return week;
}

const std::vector<Player*>& membersOf(Player& player) {
    return player.state<Party>().present;
}

// The leader is sent the message apart from the list, so he gets it once, even when the list is
// empty.
void tellTeam(Player& leader, const World::Message& message) {
    leader.send(message);
    for (const Player* member : membersOf(leader)) {
        if (member != &leader) member->send(message);
    }
}

// Levels take five combat ids each, in the order of their table. The fourth combat of the third
// level is 10001 + 5 * 2 + 4 - 1 = 10014. It needs a run under way, since the level's place is
// found by its row.
int combatIdOf(Player& player) {
    const Abyss& run = player.state<Abyss>();
    const auto levels = player.world.data.all<tables::HeroRoad>();
    const auto position = std::find(levels.begin(), levels.end(), run.level) - levels.begin();
    return FIRST_COMBAT + COMBATS_A_RUN * static_cast<int>(position) + run.index - 1;
}

// Reads the index from the leader's run, so the run must be brought up to date before this is
// called.
template <class Answer>
void announceCombat(Player& leader, Answer answer) {
    answer.mutable_combat()->set_combat_id(combatIdOf(leader));
    answer.mutable_combat()->set_index(leader.state<Abyss>().index);
    tellTeam(leader, answer);
}

void writeLevel(Player& player, int levelId, p43::dupinfo& wire) {
    const Abyss& run = player.state<Abyss>();
    wire.set_dup_id(levelId);
    wire.set_daily_times(player.today<AbyssDay>().clearedLevels.contains(levelId) ? 0 : 1);
    // Progress is the combat the team stands before: 1 in a fresh run, 2 once the first combat is
    // won. It is 0 for a level that this player is not leading a run of.
    wire.set_progress(run.level && run.level->id == levelId ? run.index + run.isWon : 0);
}

p43::sc_43010 stateOf(Player& player, const p43::cs_43010&) {
    const Abyss& abyss = player.state<Abyss>();
    p43::sc_43010 answer;
    answer.set_aotu_fight(abyss.autoFight);
    answer.set_award_times(weekOf(player).awardsLeft);
    answer.set_freeze(abyss.freeze);
    answer.set_exp_point(weekOf(player).triplePoints);
    for (const auto* floor : player.world.data.where(&campaign::Chapter::chapter_type, int{campaign::DARK_ABYSS})) {
        p43::chapterinfo& chapter = *answer.add_chapterlist();
        chapter.set_chapter_id(floor->chapter_id);
        for (const int levelId : floor->dup_list) writeLevel(player, levelId, *chapter.add_dup_list());
    }
    return answer;
}

Code checkTeam(Player& player) {
    const auto& members = membersOf(player);
    // The leader is the first of the members present; anyone else is refused as if he had no team.
    if (members.empty() || members.front() != &player) return NO_TEAM;
    return members.size() < SMALLEST_TEAM ? TOO_FEW_MEMBERS : OK;
}

// Besides returning the code, it writes into the answer the names of those who hold the team back:
// everyone below the level, or the player himself when the team's power is too low.
Code checkEntry(Player& player, const tables::HeroRoad* level, p43::sc_43001& answer) {
    if (!level) return NO_RUN;
    if (checkTeam(player) != OK) return checkTeam(player);
    const int neededLevel = campaign::chapterOf(player, level->id).open_condition.front().value;
    for (const Player* member : membersOf(player)) {
        if (member->level() < neededLevel) answer.add_nickname(member->name);
    }
    if (answer.nickname_size() > 0) return LEVEL_TOO_LOW;
    if (level->open_condition.empty() || teamPower(player) >= level->open_condition.front().value) return OK;
    answer.add_nickname(player.name);
    return TOO_WEAK;
}

/// A run that was left goes on where it stood.
void enter(Player& player, const p43::cs_43001& request) {
    const auto* level = player.world.data.find(&tables::HeroRoad::id, request.dup_id());
    p43::sc_43001 answer;
    answer.set_dup_id(request.dup_id());
    answer.set_result(checkEntry(player, level, answer));
    if (answer.result() != OK) return player.send(answer);
    Abyss& run = player.state<Abyss>();
    // Must come before `level` is replaced. A team that left after winning its second combat comes
    // back to the third, and one that had not won it comes back to the second. Another level
    // starts at 1, and the earlier run is given up.
    run.index = run.level == level ? run.index + run.isWon : 1;
    run.level = level;
    run.isWon = false;
    announceCombat(player, answer);
}

/// A triple-reward point, if the member has one and has not frozen them, makes a reward three times as large.
int timesOfReward(Player& member) {
    AbyssWeek& week = weekOf(member);
    if (member.state<Abyss>().freeze != 0 || week.triplePoints <= 0) return 1;
    --week.triplePoints;
    p43::sc_43014 push;
    push.set_exp_point(week.triplePoints);
    member.send(push);
    return TRIPLED;
}

std::vector<Goods> reward(Player& member, const tables::HeroRoad& level, bool isLastCombat) {
    AbyssWeek& week = weekOf(member);
    auto& cleared = member.today<AbyssDay>().clearedLevels;
    // Decided before anything is charged. An elite level pays until it has been cleared that day,
    // any other while the week has awards left. The charge falls on the last combat, so with one
    // award left all five combats still pay, and the fifth brings it to 0.
    const bool isRewarded = level.diffculty_type == ELITE ? !cleared.contains(level.id) : week.awardsLeft > 0;
    if (isRewarded && isLastCombat && level.diffculty_type == ELITE) cleared.insert(level.id);
    if (isRewarded && isLastCombat && level.diffculty_type != ELITE) --week.awardsLeft;

    p43::sc_43013 push;
    writeLevel(member, level.id, *push.mutable_dup());
    push.set_award_times(week.awardsLeft);
    member.send(push);
    // The counters are told even when nothing is won, but this return comes before
    // `timesOfReward`, so an unrewarded combat costs no triple point.
    if (!isRewarded) return {};
    // A tripled reward is one roll of the drop, each thing three times over: the victory screen lists it once.
    std::vector<Goods> given = rollDrop(member.world, level.drop);
    const int times = timesOfReward(member);
    for (Goods& each : given) each.count *= times;
    give(member, given);
    return given;
}

std::vector<Goods> endCombat(Player& leader, const BattleOutcome& outcome) {
    // A loss changes nothing in the run, so the same combat can be fought again.
    if (!outcome.won) return {};
    Abyss& run = leader.state<Abyss>();
    const tables::HeroRoad& level = *run.level;
    const bool isLast = run.index == COMBATS_A_RUN;
    run.isWon = true;
    // The run ends before the rewards are handed out, so the progress they push for the leader is
    // already 0. `level` stays usable, as it refers to the table's row and not to the run.
    if (isLast) run.level = nullptr;
    earnKindness(membersOf(leader), membersOf(leader), KindPlace::ABYSS);
    for (Player* member : membersOf(leader)) {
        if (member != &leader && member->isOnline()) reward(*member, level, isLast);
    }
    // The other members get theirs by push alone; the leader's goods are returned to the battle
    // that ended.
    return reward(leader, level, isLast);
}

/// An elite run meets the merchant after its second combat, and the slot machine after its fourth.
bool meetStranger(Player& player) {
    constexpr int ELITE = 2;
    const Abyss& run = player.state<Abyss>();
    if (!run.level || run.level->diffculty_type != ELITE) return false;
    return (run.index == 2 && sendMerchant(player)) || (run.index == 4 && sendSlotMachine(player));
}

void fight(Player& player, const p43::cs_43000&) {
    const Abyss& run = player.state<Abyss>();
    // A won combat cannot be fought for its reward again: the team has to move on first.
    const Code code = run.level && !run.isWon ? checkTeam(player) : NO_RUN;
    player.send(withResult<p43::sc_43000>(code));
    if (code != OK) return;
    startBattle(
        player,
        {.combatId = combatIdOf(player), .own = formationOf(player), .extra = meetStranger, .onEnd = endCombat});
}

void goOn(Player& player, const p43::cs_43016& request) {
    Abyss& run = player.state<Abyss>();
    auto answer = withResult<p43::sc_43016>(run.level ? checkTeam(player) : NO_RUN);
    answer.set_dup_id(request.dup_id());
    answer.set_move_type(request.move_type());
    if (answer.result() != OK) return player.send(answer);
    // Taking `isWon` back in the same step lets a repeated request move the run on only once.
    // Without a win, or with another kind of move, the same combat is announced again.
    if (request.move_type() == THROUGH_DOOR && std::exchange(run.isWon, false)) ++run.index;
    announceCombat(player, answer);
}

}  // namespace

void installAbyss(World& world) {
    world.on(stateOf);
    world.on(enter);
    world.on(fight);
    world.on(goOn);
    // Any member may send this, and it goes to him and to the rest of his team.
    world.on<p43::cs_43015>([](Player& player, const auto&) { tellTeam(player, p43::sc_43015()); });
    world.on<p43::cs_43011>([](Player& player, const auto& request) {
        p43::sc_43011 answer;
        answer.set_aotu_fight(player.state<Abyss>().autoFight = request.aotu_fight());
        return answer;
    });
    world.on<p43::cs_43012>([](Player& player, const auto& request) {
        p43::sc_43012 answer;
        answer.set_freeze(player.state<Abyss>().freeze = request.freeze());
        return answer;
    });
}

}  // namespace practice
