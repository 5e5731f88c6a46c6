// The arena: cups, five challenges a day with a cool-down, four opponents near the player's cups (other players and
// robot guards), refreshes, encouragement, records with replays, band rankings and the rewards of each band reached.
// The player fights a challenge as any battle of his own; a replay is fought anew by the server from the same line-ups
// and the same random numbers, so it shows rounds like those of the challenge, if not the same.
#include <algorithm>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/features/arena_world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/teams.h"
#include "protocol/p23.pb.h"
#include "tables/t_arena_table.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_monster_group_template_table.h"

namespace practice {
namespace {

namespace RESULT {
// In the answers that carry a result, only 0 means that the request was carried out.
constexpr int OK = 0;
constexpr int NO_CHALLENGES = 1;
constexpr int COOLING_DOWN = 2;
constexpr int NO_OPPONENT = 3;
constexpr int NO_CRYSTALS = 4;
constexpr int NO_PURCHASES = 5;
constexpr int ENCOURAGED_ENOUGH = 6;
constexpr int NOTHING_TO_CLEAR = 7;
constexpr int NO_RECORD = 8;
constexpr int NOT_WAITING = 9;
}  // namespace RESULT

// Before purchases, each of which adds one for the same day.
constexpr int CHALLENGES_A_DAY = 5;
constexpr int COOL_DOWN = 300;
// From this VIP level on there is no waiting between challenges.
constexpr int NO_COOL_DOWN_VIP = 1;
constexpr int FREE_REFRESHES = 2;
constexpr int ENCOURAGE_PRICE = 2;
constexpr int MOST_ENCOURAGED = 20;
constexpr int ENCOURAGE_PERCENT = 10;
constexpr int PURCHASE_PRICE_STEP = 10;
constexpr int PURCHASES_WITHOUT_VIP = 2;
constexpr int PURCHASE_DISCOUNT_ROW = 7;
constexpr int CLEAR_CD_PRICE = 10;
constexpr int ESSENCE = 302999;
// drawOpponents takes at most PLAYER_OPPONENTS players and fills up to SLOTS with guards, so while
// SLOTS is the larger there is at least one guard in every draw.
constexpr int SLOTS = 4;
constexpr int PLAYER_OPPONENTS = 3;
constexpr int ARENA_COMBAT = 2;
constexpr int REPLAY_COMBAT = 3;
// The guards' groups are numbered without a gap from here, ROBOTS of them, 113001 to 113030.
constexpr int FIRST_ROBOT = 113001;
constexpr int ROBOTS = 30;
constexpr int ROBOT_UNITS = 5;
constexpr int CUPS_A_LEVEL = 45;  ///< for one who never fought
constexpr int BASE_CUPS = 600;
constexpr std::size_t MOST_RECORDS = 10;

// Holds copies of both line-ups, so later changes to either player's team leave a kept replay as
// it was.
struct Replay {
    Team attackers;
    Team defenders;
    pf::Random random;  ///< as it stood when the battle began, so that watching it again plays the same rounds
};

// One cell of the opponents' list. For a guard, the low half of the id is the group number, so
// that the client can name him in a challenge like a player.
struct Opponent {
    Id64 id;
    int robotGroup = 0;  ///< 0 for a player
    int cups = 0;
};

// What lasts beyond a day. The counts that belong to a single day are in Day.
struct Standing {
    // Empty until setCups first runs for the player, be it as attacker or as defender; until then
    // cupsOf derives the cups from his level.
    std::optional<int> cups;
    int lastChallenge = 0;
    // The order matters: slot 1 of the client is index 0, and challenge checks the id at that
    // place.
    std::vector<Opponent> opponents;
    // Bands whose reward can be claimed; claim removes them from here but leaves them in
    // reachedBands.
    std::vector<int> waitingBands;
    // Bands that have already been queued once, so falling out of a band and climbing back does
    // not earn its reward again.
    std::set<int> reachedBands;
    std::vector<p23::Report> records;  ///< newest first
    int attackWins = 0;
    int defenceWins = 0;
    bool firstDayBegun = false;
};

// Read through player.today, apart from Standing, because these counts apply to the current day
// only.
struct Day {
    int challengesUsed = 0;
    int bought = 0;
    int refreshes = 0;
    int encouraged = 0;
};

// State of the whole world rather than of one player: a replay kept for a challenge is found by
// its key from the records of both sides.
struct Replays {
    /// The arena's own, so that drawing opponents leaves the battles of other features as they were.
    pf::Random random{23};
    std::map<std::string, Replay> byKey;
    // Raised before use, so the first key is "r1" and "r0" is never handed out.
    int lastKey = 0;
    std::map<Id64, int> lastPlace;  ///< in the band ranking last shown
};

Standing& standingOf(Player& player) {
    return player.state<Standing>();
}

using arena::cupsOf;

// With one challenge bought and four used, 5 + 1 - 4 leaves 2. Never negative.
int challengesLeft(Player& player) {
    return std::max(0, CHALLENGES_A_DAY + player.today<Day>().bought - player.today<Day>().challengesUsed);
}

// The wait is over at exactly 300 seconds. Setting lastChallenge to 0 ends it early, which is what
// clearCoolDown does.
bool isCoolingDown(Player& player) {
    return player.vipLevel < NO_COOL_DOWN_VIP && player.world.now() < standingOf(player).lastChallenge + COOL_DOWN;
}

const tables::MonsterGroupTemplate& robotGroup(World& world, int group) {
    return world.data.get(&tables::MonsterGroupTemplate::id, group);
}

/// The essence that a win over the opponent in that slot brings: the later the slot, the more.
int essenceFor(Player& player, int pos) {
    // In whole numbers: a player of level 43 gets 10 + 10 + 8 = 28 from slot 2.
    return 10 + 5 * pos + player.level() / 5;
}

/// Three players whose cups are nearest, then guards, weakest first.
void drawOpponents(Player& player) {
    const int mine = cupsOf(player);
    std::vector<Opponent> others;
    for (Player& other : player.world.players()) {
        // Players still at level 1 are left out here, as they are in the ranking.
        if (&other != &player && other.level() > 1) others.push_back({other.id, 0, cupsOf(other)});
    }
    pf::Random& random = player.world.state<Replays>().random;
    // Shuffled before the stable sort, so that among players equally near the choice differs from
    // one draw to the next.
    random.shuffle(others);
    std::stable_sort(others.begin(), others.end(), [mine](const Opponent& one, const Opponent& two) {
        return std::abs(one.cups - mine) < std::abs(two.cups - mine);
    });
    others.resize(std::min<std::size_t>(others.size(), PLAYER_OPPONENTS));
    // Guards grow with the player: at level 40 the offset is 10, and the groups drawn are 113011
    // to 113014. The upper limit of 26 leaves room for the random step of up to 3, so the last
    // group is not passed.
    const int firstRobot = std::clamp((player.level() - 20) / 2, 0, ROBOTS - SLOTS);
    // Guards get cups around the player's own: 40 fewer for the first, the same for the second,
    // then 40 and 80 more. With three players found, only the first is added.
    for (int index = 0; others.size() < SLOTS; ++index) {
        const int group = FIRST_ROBOT + firstRobot + random.between(0, SLOTS - 1);
        others.push_back({{0, static_cast<uint32_t>(group)}, group, mine + 40 * (index - 1)});
    }
    // Sorted by cups over players and guards together, so the later slots, which bring more
    // essence, hold the opponents with more cups.
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& one, const auto& two) { return one.cups < two.cups; });
    standingOf(player).opponents = std::move(others);
}

// Takes the slot number counted from 1, as the client sends it back in a challenge and as
// essenceFor expects it.
p23::Enemy enemyOf(Player& player, const Opponent& opponent, int pos) {
    p23::Enemy enemy;
    opponent.id.writeTo(*enemy.mutable_user_id());
    enemy.set_pos(pos);
    enemy.set_elite(essenceFor(player, pos));
    if (opponent.robotGroup != 0) {
        const auto& group = robotGroup(player.world, opponent.robotGroup);
        enemy.set_name(group.name);
        enemy.set_level(group.level);
        enemy.set_estimate(group.estimate);
        enemy.set_is_robot(1);
        enemy.set_quality(2);
        return enemy;
    }
    // Looked up anew each time, so name, level and power are current, while the cups in the
    // Opponent are those of the moment of the draw.
    Player& other = *player.world.findPlayer(opponent.id);
    enemy.set_name(other.name);
    enemy.set_level(other.level());
    enemy.set_estimate(teamPower(other));
    enemy.set_sex(other.sex);
    enemy.set_career(other.career);
    enemy.set_quality(other.self.quality);
    enemy.set_starlv(other.self.star);
    return enemy;
}

p23::sc_23001 arenaData(Player& player) {
    Standing& standing = standingOf(player);
    // A first visit has no opponents yet. Later calls keep the list, so that merely asking for the
    // data is not a refresh.
    if (standing.opponents.empty()) drawOpponents(player);
    const Day& day = player.today<Day>();
    p23::sc_23001 data;
    data.set_score(cupsOf(player));
    data.set_free_refresh_cnt(std::max(0, FREE_REFRESHES - day.refreshes));
    data.set_challage_cnt(challengesLeft(player));
    data.set_encourage_cnt(day.encouraged);
    data.set_time(standing.lastChallenge);
    data.set_buy_challenge_cnt(day.bought);
    data.set_refresh_cnt(day.refreshes);
    for (std::size_t index = 0; index < standing.opponents.size(); ++index) {
        *data.add_enemys() = enemyOf(player, standing.opponents[index], static_cast<int>(index) + 1);
    }
    for (const int band : standing.waitingBands) data.add_cup_awards()->set_cup_id(band);
    return data;
}

/// Bands newly reached wait for their reward.
void setCups(Player& player, int cups) {
    Standing& standing = standingOf(player);
    standing.cups = std::max(0, cups);
    for (const auto* band : player.world.data.all<tables::Arena>()) {
        // Bands without a drop are passed over. A large rise can queue several bands at once, as
        // every band up to the new count is checked.
        if (band->drop_id == 0 || band->min_score > *standing.cups) continue;
        if (standing.reachedBands.insert(band->id).second) standing.waitingBands.push_back(band->id);
    }
}

std::string keepReplay(World& world, Replay replay) {
    auto& replays = world.state<Replays>();
    const std::string key = "r" + std::to_string(++replays.lastKey);
    replays.byKey.emplace(key, std::move(replay));
    return key;
}

// Adds to the record list and pushes the report at once; beyond ten the oldest goes.
void addRecord(Player& player, p23::Report report) {
    auto& records = standingOf(player).records;
    records.insert(records.begin(), report);
    if (records.size() > MOST_RECORDS) records.resize(MOST_RECORDS);
    p23::sc_23007 push;
    *push.mutable_report() = std::move(report);
    player.send(push);
}

// Describes the battle from one side, with `other` as the opponent shown. The cups are the change,
// not the new total, and the win is written as 1 for won and 2 for lost.
p23::Report reportOf(Player& other, bool won, int cups, int essence, const std::string& replay, int time) {
    p23::Report report;
    report.set_is_win(won ? 1 : 2);
    other.id.writeTo(*report.mutable_enemy_id());
    report.set_enemy_name(other.name);
    report.set_enemy_quality(other.self.quality);
    report.set_elite(essence);
    report.set_score(cups);
    report.set_replay(replay);
    report.set_time(other.world.lastSeenStamp(time));  // shown as the hours since, by the device's clock
    return report;
}

/// Answers the essence that the challenge brought, which the battle's end lists for its result screen.
int settle(Player& player, const Opponent& opponent, int pos, bool won, const std::string& replay) {
    // A win in slot 1 brings 25 cups, in slot 4 it brings 40; a defeat costs 10 whatever the slot.
    const int gain = won ? 20 + 5 * pos : -10;
    // A defeat still brings a third, at least 1: where a win gives 28 essence, a defeat gives 9.
    const int essence = won ? essenceFor(player, pos) : std::max(1, essenceFor(player, pos) / 3);
    // Done before drawOpponents below, so that the new opponents are picked around the new cups.
    setCups(player, cupsOf(player) + gain);
    give(player, ESSENCE, essence);
    Standing& standing = standingOf(player);
    if (won) ++standing.attackWins;
    player.world.hooks.deedDone(player, "mx_battle_pvp", 0);
    // Null for a guard, who has no cups, wins or records to keep.
    Player* defender = opponent.robotGroup == 0 ? player.world.findPlayer(opponent.id) : nullptr;
    if (defender) {
        // The defender loses half of what the attacker gains, rounded towards zero: a gain of 25
        // costs him 12. Holding out brings him 5.
        const int loss = won ? -gain / 2 : 5;
        setCups(*defender, cupsOf(*defender) + loss);
        if (!won) ++standingOf(*defender).defenceWins;
        addRecord(*defender, reportOf(player, !won, loss, 0, replay, player.world.now()));
        // The record above is kept for a defender who is away as well; only the fresh arena data
        // needs him online.
        if (defender->isOnline()) defender->send(arenaData(*defender));
    }
    // For a guard there is no Player to describe, so the report is first made from the attacker
    // himself, and id, name and quality are then replaced by the guard's.
    p23::Report own = defender ? reportOf(*defender, won, gain, essence, replay, player.world.now())
                               : reportOf(player, won, gain, essence, replay, player.world.now());
    if (!defender) {
        // A guard as his cell showed him.
        const p23::Enemy guard = enemyOf(player, opponent, pos);
        *own.mutable_enemy_id() = guard.user_id();
        own.set_enemy_name(guard.name());
        own.set_enemy_quality(guard.quality());
    }
    addRecord(player, std::move(own));
    // Each battle, won or lost, brings new opponents without using up a refresh.
    drawOpponents(player);
    player.send(arenaData(player));
    return essence;
}

p23::sc_23002 challenge(Player& player, const p23::cs_23002& request) {
    Standing& standing = standingOf(player);
    const int pos = request.pos();
    if (challengesLeft(player) == 0) return withResult<p23::sc_23002>(RESULT::NO_CHALLENGES);
    if (isCoolingDown(player)) return withResult<p23::sc_23002>(RESULT::COOLING_DOWN);
    // The id is compared as well as the slot, so a request made from an outdated list is refused
    // instead of starting a battle with whoever stands there now.
    if (pos < 1 || pos > std::ssize(standing.opponents) ||
        standing.opponents[pos - 1].id != Id64::from(request.user_id())) {
        return withResult<p23::sc_23002>(RESULT::NO_OPPONENT);
    }
    // A copy, because the battle's end redraws the list: a reference into it would no longer be
    // valid while settle still needs the opponent.
    const Opponent opponent = standing.opponents[pos - 1];
    // Counted and timed at the start, so the challenge is spent however the battle goes.
    ++player.today<Day>().challengesUsed;
    standing.lastChallenge = player.world.now();

    // Copies the random numbers before startBattle draws from them; watchReplay needs them in that
    // state.
    Replay replay{teamOf(player), {}, player.world.random};
    if (opponent.robotGroup != 0) {
        replay.defenders =
            monstersOfLevel(player.world, robotGroup(player.world, opponent.robotGroup).level, ROBOT_UNITS);
    } else {
        replay.defenders = teamOf(*player.world.findPlayer(opponent.id));
    }
    // Kept before the battle begins, so that the key can be handed to onEnd and written into both
    // reports.
    const std::string key = keepReplay(player.world, replay);
    const int encouraged = player.today<Day>().encouraged;
    startBattle(player, {.combatId = ARENA_COMBAT,
                         .own = replay.attackers,
                         .waves = {replay.defenders},
                         .encouragedTimes = encouraged,
                         .encouragedPercent = ENCOURAGE_PERCENT * encouraged,
                         .onEnd = [opponent, pos, key](Player& player, const BattleOutcome& outcome) {
                             return std::vector<Goods>{{ESSENCE, settle(player, opponent, pos, outcome.won, key)}};
                         }});
    return withResult<p23::sc_23002>(RESULT::OK);
}

/// The price of the next challenge bought today: the day's first ones cost less within the level band of their
/// discount row, as the client offers them, and a part of a crystal is not charged.
int purchasePrice(Player& player, int bought) {
    // 10 for the first, 20 for the second, 30 for the third.
    const int full = PURCHASE_PRICE_STEP * (bought + 1);
    const auto* row = player.world.data.find(&tables::DiscountConfig::id, PURCHASE_DISCOUNT_ROW);
    // The first condition holds how many purchases are discounted: with 2 there, the counts 0 and
    // 1 get the discount and the third purchase costs the full price.
    if (!row || row->discount.empty() || row->condition.empty() || bought >= row->condition.front().value) return full;
    if (player.level() < row->min_lv || player.level() > row->max_lv) return full;
    // The cast drops the fraction: 30 at a factor of 0.75 is 22.5 and costs 22.
    return static_cast<int>(full * row->discount.front().value);
}

p23::sc_23003 buyChallenge(Player& player, const p23::cs_23003&) {
    Day& day = player.today<Day>();
    p23::sc_23003 answer;
    // Checked before take, so a refusal for the limit costs nothing. A player with VIP level 3 can
    // buy 5 a day.
    if (day.bought >= PURCHASES_WITHOUT_VIP + player.vipLevel) {
        answer.set_result(RESULT::NO_PURCHASES);
    } else if (!take(player, BOUND_CRYSTAL, purchasePrice(player, day.bought))) {
        answer.set_result(RESULT::NO_CRYSTALS);
    } else {
        ++day.bought;
        answer.set_result(RESULT::OK);
        player.world.hooks.deedDone(player, "bug_arena_times", 0);
        // After the answer: the client counts the bought challenge on the answer and takes the data as it comes.
        player.world.after(0, [&player] { player.send(arenaData(player)); });
    }
    answer.set_buy_challenge_cnt(day.bought);
    return answer;
}

p23::sc_23004 refresh(Player& player, const p23::cs_23004&) {
    Day& day = player.today<Day>();
    const bool free = day.refreshes < FREE_REFRESHES;
    // The price rises by 2: with two refreshes used the next costs 2, then 4, then 6.
    if (!free && !take(player, BOUND_CRYSTAL, 2 * (day.refreshes - 1))) {
        return withResult<p23::sc_23004>(RESULT::NO_CRYSTALS);
    }
    ++day.refreshes;
    drawOpponents(player);
    player.world.after(0, [&player] { player.send(arenaData(player)); });
    return withResult<p23::sc_23004>(RESULT::OK);
}

p23::sc_23005 encourage(Player& player, const p23::cs_23005&) {
    Day& day = player.today<Day>();
    // The limit comes before the payment, so at 20 no crystals are taken.
    if (day.encouraged >= MOST_ENCOURAGED) return withResult<p23::sc_23005>(RESULT::ENCOURAGED_ENOUGH);
    if (!take(player, BOUND_CRYSTAL, ENCOURAGE_PRICE)) return withResult<p23::sc_23005>(RESULT::NO_CRYSTALS);
    ++day.encouraged;
    return withResult<p23::sc_23005>(RESULT::OK);
}

p23::sc_23006 records(Player& player, const p23::cs_23006&) {
    p23::sc_23006 answer;
    for (const auto& report : standingOf(player).records) *answer.add_reports() = report;
    return answer;
}

p23::sc_23008 watchReplay(Player& player, const p23::cs_23008& request) {
    auto& replays = player.world.state<Replays>().byKey;
    // An empty index stands for a record that never had a replay and gets the same answer as a key
    // that is not kept.
    const auto found = request.index().empty() ? replays.end() : replays.find(request.index());
    if (found == replays.end()) return withResult<p23::sc_23008>(RESULT::NO_RECORD);
    const Replay& replay = found->second;
    // Puts the kept random numbers in place of the world's while startBattle runs. They are copied
    // in, so the replay can be watched again from the same state.
    pf::Random now = std::exchange(player.world.random, replay.random);
    // Without onEnd, so watching settles nothing: no cups, essence or records change.
    startBattle(player,
                {.combatId = REPLAY_COMBAT, .own = replay.attackers, .waves = {replay.defenders}, .isReplay = true});
    // Gives the world its own sequence back; otherwise the battles after this one would go on from
    // the replay's numbers.
    player.world.random = now;
    return withResult<p23::sc_23008>(RESULT::OK);
}

p23::sc_23009 clearCoolDown(Player& player, const p23::cs_23009&) {
    // A player whose VIP level spares him the wait ends here as well, and pays nothing.
    if (!isCoolingDown(player)) return withResult<p23::sc_23009>(RESULT::NOTHING_TO_CLEAR);
    if (!take(player, BOUND_CRYSTAL, CLEAR_CD_PRICE)) return withResult<p23::sc_23009>(RESULT::NO_CRYSTALS);
    standingOf(player).lastChallenge = 0;
    player.world.after(0, [&player] { player.send(arenaData(player)); });
    return withResult<p23::sc_23009>(RESULT::OK);
}

/// Everyone whose cups lie in the band of the count asked for, best first, with the change of place since the last
/// time this band was shown.
p23::sc_23010 ranking(Player& player, const p23::cs_23010& request) {
    const auto bands = player.world.data.all<tables::Arena>();
    int low = 0;
    int high = INT_MAX;
    // Keeps the last band whose min_score is within the score, which relies on the table being in
    // ascending order. The band ends just below the next one's min_score, and the last band has no
    // upper end.
    for (std::size_t index = 0; index < bands.size(); ++index) {
        if (bands[index]->min_score > request.score()) continue;
        low = bands[index]->min_score;
        high = index + 1 < bands.size() ? bands[index + 1]->min_score : INT_MAX;
    }
    std::vector<Player*> ranked;
    for (Player& other : player.world.players()) {
        const int cups = cupsOf(other);
        if (other.level() > 1 && cups >= low && cups < high) ranked.push_back(&other);
    }
    // Stable, so players with equal cups keep the order in which the world lists them.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](Player* one, Player* two) { return cupsOf(*one) > cupsOf(*two); });
    auto& lastPlace = player.world.state<Replays>().lastPlace;
    p23::sc_23010 answer;
    answer.set_score(request.score());
    for (Player* other : ranked) {
        const int place = answer.ranks_size() + 1;
        const auto last = lastPlace.find(other->id);
        // Positive means climbed: from place 5 to place 3 gives 2. A player not ranked before gets
        // a steady value from -2 to 2, taken from his id.
        const int change = last != lastPlace.end() ? last->second - place : static_cast<int>(other->id.low % 5) - 2;
        // One memory for the whole world, so a ranking shown to one player sets the places that
        // the next viewer's changes are measured from.
        lastPlace[other->id] = place;
        auto& row = *answer.add_ranks();
        other->id.writeTo(*row.mutable_user_id());
        row.set_score(cupsOf(*other));
        row.set_name(other->name);
        const guild::Guild* guild = guild::guildOf(*other);
        row.set_guild_name(guild ? guild->name : "");
        row.set_guild_short_name(guild ? guild->shortName : "");
        row.set_guild_badge(guild ? guild->iconId : 0);
        row.set_att_win(standingOf(*other).attackWins);
        row.set_def_win(standingOf(*other).defenceWins);
        row.set_delta_order(change);
    }
    return answer;
}

p23::sc_23011 claim(Player& player, const p23::cs_23011& request) {
    auto& waiting = standingOf(player).waitingBands;
    const auto found = std::find(waiting.begin(), waiting.end(), request.cup_id());
    if (found == waiting.end()) return withResult<p23::sc_23011>(RESULT::NOT_WAITING);
    // Removed before the drop is given, so each queued band pays once.
    waiting.erase(found);
    giveDrop(player, player.world.data.get(&tables::Arena::id, request.cup_id()).drop_id);
    player.world.after(0, [&player] { player.send(arenaData(player)); });
    return withResult<p23::sc_23011>(RESULT::OK);
}

/// 2500 cups with the reward of the band they stand in, 银杯1级, waiting, two challenges spent, and five records: three
/// attacks and two defences. The replay of the third has been cleared since, and the fourth never had one.
void furnishVeteran(Player& player) {
    // Everything below is for the veteran only; other new players start with an empty Standing.
    if (!player.isVeteran) return;
    Standing& standing = standingOf(player);
    // Set before setCups, which would otherwise queue the rewards of these lower bands too.
    standing.reachedBands = {2, 3, 4, 5};
    setCups(player, 2500);
    player.today<Day>().challengesUsed = 2;
    give(player, ESSENCE, 180);
    standing.attackWins = 12;
    standing.defenceWins = 4;
    const auto& rivals = residents(player.world);
    const int now = player.world.now();
    enum class Kept { YES, CLEARED, NEVER };
    const struct {
        bool won;
        int cups;
        int essence;
        int hoursAgo;
        Kept replay;
    } PAST[] = {{true, 35, 25, 1, Kept::YES},
                {false, -10, 0, 5, Kept::YES},
                {false, -10, 8, 20, Kept::CLEARED},
                {true, 5, 0, 50, Kept::NEVER},
                {true, 30, 22, 90, Kept::YES}};
    // Takes rivals from the end of the residents' list backwards and stops early if there are
    // fewer than five.
    for (std::size_t index = 0; index < std::size(PAST) && index < rivals.size(); ++index) {
        Player& rival = *rivals[rivals.size() - 1 - index];
        const auto& past = PAST[index];
        std::string key;
        if (past.replay == Kept::YES)
            key = keepReplay(player.world, {teamOf(player), teamOf(rival), player.world.random});
        if (past.replay == Kept::CLEARED) key = "r0";  // a replay that the server no longer keeps
        // Appended rather than inserted in front: PAST already runs from the newest to the oldest,
        // the order that records keeps.
        standing.records.push_back(reportOf(rival, past.won, past.cups, past.essence, key, now - past.hoursAgo * 3600));
    }
}

/// The veteran has spent two of his first day's challenges, also if that day begins after he was made.
void beginDay(Player& player) {
    // The exchange sets the flag as it reads it, so this happens on the first new day only. The
    // count is assigned, not added, and so stays 2 if furnishVeteran has set it for the same day.
    if (player.isVeteran && !std::exchange(standingOf(player).firstDayBegun, true)) {
        player.today<Day>().challengesUsed = 2;
    }
}

}  // namespace

// 600 + 45 a level: 1050 at level 10.
int arena::cupsAtLevel(int level) {
    return BASE_CUPS + CUPS_A_LEVEL * level;
}

// Until a first change, a level gained moves the cups too; from then on they change through
// battles alone.
int arena::cupsOf(Player& player) {
    return standingOf(player).cups.value_or(cupsAtLevel(player.level()));
}

void installArena(World& world) {
    // The request type is named here because a generic lambda does not reveal it; the handlers
    // below carry it in their signatures.
    world.on<p23::cs_23001>([](Player& player, const auto&) { return arenaData(player); });
    world.on(challenge);
    world.on(buyChallenge);
    world.on(refresh);
    world.on(encourage);
    world.on(records);
    world.on(watchReplay);
    world.on(clearCoolDown);
    world.on(ranking);
    world.on(claim);
    world.hooks.created.add(furnishVeteran);
    world.hooks.newDay.add(beginDay);
}

}  // namespace practice
