// The server-opening contest: for its first seven days the server ranks everyone by one measure a day. A day's
// normal award is claimable once its threshold is met, its rank awards once the day is over.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features/arena_world.h"
#include "practice_server/features/rank_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p39.pb.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_open_service_table.h"

namespace practice {
namespace {

constexpr int LAST_DAY = 7;
constexpr int RANKED_PLACES = 10;
constexpr int LISTED_PLACES = 12;
constexpr int LEVEL_DAY = 1;
constexpr int CRUSADE_DAY = 2;
constexpr int POWER_DAY = 3;
constexpr std::array<int, LAST_DAY + 1> THRESHOLDS = {0, 30, 5, 5000, 100, 20, 10, 1200};
enum AwardType { RANK = 1, NORMAL = 2 };
enum ClaimResult { CLAIMED = 0, ALREADY = 1, NONE = 2 };

struct Claims {
    std::map<int, bool> rankGot;    ///< by day
    std::map<int, bool> normalGot;  ///< by day
};

struct Measure {
    int first = 0;
    int second = 0;

    auto operator<=>(const Measure&) const = default;
};

int eventDay(const World& world) {
    return (world.todayAt(0) - world.openedAt()) / World::SECONDS_A_DAY + 1;
}

bool isWorn(const Item& item) {
    return item.place == ItemPlace::WornByProtagonist || item.place == ItemPlace::WornByHero;
}

int strengthenLevels(const Player& player) {
    int levels = 0;
    for (const Item& item : player.items) levels += isWorn(item) ? item.strengthenLevel : 0;
    return levels;
}

int gemLevels(const Player& player) {
    int levels = 0;
    for (const Item& item : player.items) {
        if (!isWorn(item)) continue;
        for (const Gem& gem : item.gems) {
            const auto* stone = player.world.data.find(&tables::GemstoneTemplate::template_id, gem.templateId);
            levels += stone ? stone->level : 0;
        }
    }
    return levels;
}

int heroStars(const Player& player) {
    int stars = 0;
    for (const Hero& hero : player.heroes) stars += hero.star;
    return stars;
}

/// What each day ranks: the figures the player's own screens show of it (the HUD's team power, the forge's levels,
/// the hero list's stars, the arena's cups); the crusade's progress is reckoned from the level.
Measure measureOf(Player& player, int day) {
    const int level = player.level();
    switch (day) {
        case LEVEL_DAY: return {level};
        case CRUSADE_DAY: return {std::min(15, level / 4), level / 2};
        case POWER_DAY: return {teamPower(player)};
        case 4: return {strengthenLevels(player)};
        case 5: return {gemLevels(player)};
        case 6: return {heroStars(player)};
        default: return {arena::cupsOf(player)};
    }
}

struct Contestant {
    Id64 id;
    std::string name;
    Measure measure;
};

bool isRankedLikeTheLists(int day) {
    return day == LEVEL_DAY || day == POWER_DAY;
}

/// The level and power days stand everyone as the rank lists do, the guilds' made-up members among them; they have
/// nothing else to be measured by, so the other days rank the roles alone.
std::vector<Contestant> ranking(World& world, int day) {
    std::vector<Contestant> everyone;
    if (isRankedLikeTheLists(day)) {
        for (const ranks::Standing& one : ranks::standings(world, day == POWER_DAY))
            everyone.push_back({one.id, one.name, {day == POWER_DAY ? one.power : one.level}});
        return everyone;
    }
    for (Player& player : world.players()) {
        if (!player.name.empty()) everyone.push_back({player.id, player.name, measureOf(player, day)});
    }
    std::ranges::stable_sort(everyone, std::greater<>(), &Contestant::measure);
    return everyone;
}

/// 0 while the day runs or for those beyond the awarded places.
int placeOf(Player& player, int day) {
    if (day >= eventDay(player.world)) return 0;
    const auto ranked = ranking(player.world, day);
    const auto found = std::ranges::find(ranked, player.id, &Contestant::id);
    const int place = static_cast<int>(found - ranked.begin()) + 1;
    return found != ranked.end() && place <= RANKED_PLACES ? place : 0;
}

bool meetsThreshold(Player& player, int day) {
    return day >= 1 && day <= std::min(LAST_DAY, eventDay(player.world)) &&
           measureOf(player, day).first >= THRESHOLDS[static_cast<size_t>(day)];
}

bool hasAwardLeft(Player& player, int day) {
    auto& claims = player.state<Claims>();
    return (placeOf(player, day) > 0 && !claims.rankGot[day]) ||
           (meetsThreshold(player, day) && !claims.normalGot[day]);
}

p39::sc_39100 contestState(Player& player, const p39::cs_39100&) {
    p39::sc_39100 answer;
    const int day = eventDay(player.world);
    answer.set_show_flag(day <= LAST_DAY ? 1 : 0);
    answer.set_day(day);
    for (int each = 1; each <= LAST_DAY; ++each) {
        if (hasAwardLeft(player, each)) answer.add_can_get_day(each);
    }
    return answer;
}

p39::sc_39101 awardState(Player& player, int day) {
    auto& claims = player.state<Claims>();
    const Measure own = measureOf(player, day);
    p39::sc_39101 answer;
    answer.set_day(day);
    answer.set_order(placeOf(player, day));
    answer.set_order_got(claims.rankGot[day] ? 1 : 0);
    answer.set_normal_award(meetsThreshold(player, day) ? 1 : 0);
    answer.set_normal_got(claims.normalGot[day] ? 1 : 0);
    answer.set_para1(own.first);
    answer.set_para2(own.second);
    return answer;
}

p39::sc_39102 standings(Player& player, int day) {
    p39::sc_39102 answer;
    answer.set_day(day);
    answer.set_time(player.world.now());
    answer.set_end_time(player.world.openedAt() + day * World::SECONDS_A_DAY);
    for (const Contestant& ranked : ranking(player.world, day)) {
        auto* entry = answer.add_rank();
        ranked.id.writeTo(*entry->mutable_id());
        entry->set_name(ranked.name);
        entry->set_para1(ranked.measure.first);
        entry->set_para2(ranked.measure.second);
        if (answer.rank_size() == LISTED_PLACES) break;
    }
    return answer;
}

void dayDetails(Player& player, const p39::cs_39101& request) {
    const int day = std::clamp(request.day(), 1, LAST_DAY);
    player.send(awardState(player, day));
    player.send(standings(player, day));
}

void claim(Player& player, const p39::cs_39103& request) {
    const int day = request.day();
    auto& claims = player.state<Claims>();
    const auto* row = player.world.data.find(&tables::OpenService::day, day);
    const bool rank = request.type() == RANK;
    const int place = placeOf(player, day);
    const bool earned = rank ? place > 0 : meetsThreshold(player, day);
    auto& got = rank ? claims.rankGot[day] : claims.normalGot[day];
    ClaimResult result = !row || !earned ? NONE : got ? ALREADY : CLAIMED;
    if (result == CLAIMED) {
        for (const auto& award : row->award) {
            const bool matches = rank ? award.first <= place && place <= award.last : award.first == 0;
            if (matches) giveDrop(player, award.drop_id);
        }
        got = true;
    }
    p39::sc_39103 answer;
    answer.set_day(day);
    answer.set_type(request.type());
    answer.set_ret(result);
    player.send(answer);
    if (result != CLAIMED) return;
    player.send(awardState(player, day));
    player.send(contestState(player, {}));
}

}  // namespace

void installOpenService(World& world) {
    world.on(contestState);
    world.on(dayDetails);
    world.on(claim);
    // Midnight ends a contest day and opens the next: the screens hear of it as they do at sign-in, so that the day
    // they take for running, and the awards they mark, are the server's.
    world.hooks.newDay.add([](Player& player) { player.send(contestState(player, {})); });
}

}  // namespace practice
