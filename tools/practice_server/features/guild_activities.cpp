// The guild's activities: work posts, the trial's ladder and the world beast that all players foster.
#include <algorithm>
#include <cmath>

#include "practice_server/core/world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/teams.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "tables/t_guild_trial_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_union_beast_foster_table.h"
#include "tables/t_union_beast_level_table.h"
#include "tables/t_work_template_table.h"

namespace practice {
namespace {

using guild::Guild;

// Work posts.
constexpr int DRAW_PRICE = 50;
// The posts' answers share one set of codes, and 0 means success.
constexpr int NO_GOLD = 24;
constexpr int NO_POST = 26;
constexpr int POOR_HERO = 27;
constexpr int WRONG_SEX = 28;
constexpr int WRONG_RACE = 29;
constexpr int LOW_HERO = 30;
constexpr int HERO_BUSY = 31;
constexpr int NOT_IN_GUILD = 21;
constexpr std::array<int, 3> POST_GUILD_LEVELS{2, 4, 6};
constexpr std::array<int, 3> POST_PLAYER_LEVELS{40, 60, 80};

// Finished work has no status of its own: a post stays WORKING after endsAt until endWork clears
// it.
enum PostStatus { IDLE = 0, WORKING = 1, NO_JOB = 2 };

// Positions count from 1. A fresh post has no job, no hero and zero times, and endWork returns a
// post to just that state.
struct Post {
    int pos = 0;
    int job = 0;
    int status = NO_JOB;
    Id64 hero;
    int startedAt = 0;
    int endsAt = 0;
};

struct Posts {
    std::map<int, Post> byPos;
    bool furnished = false;
};

// One post comes with the guild, and each level reached in the two lists adds another, up to
// seven: a level 4 guild and a level 60 player make 1 + 2 + 2 = 5. Without a guild there are none.
int postCount(Player& player) {
    const Guild* guild = guild::guildOf(player);
    if (!guild) return 0;
    int count = 1;
    for (const int level : POST_GUILD_LEVELS) count += guild->level >= level ? 1 : 0;
    for (const int level : POST_PLAYER_LEVELS) count += player.level() >= level ? 1 : 0;
    return count;
}

const tables::WorkTemplate* jobRow(World& world, int job) {
    return world.data.find(&tables::WorkTemplate::id, job);
}

int randomJob(World& world) {
    const auto jobs = world.data.all<tables::WorkTemplate>();
    // The upper bound of between is inclusive, hence the - 1; an empty table gives 0, because
    // there is no index to draw.
    return jobs.empty() ? 0 : jobs[world.random.between(0, static_cast<int>(jobs.size()) - 1)]->id;
}

/// The first job of that quality or better; furnishing draws no chance, so that battles stay as they were.
int firstJobOf(World& world, int lowestQuality) {
    for (const auto* row : world.data.all<tables::WorkTemplate>()) {
        if (row->work_quality >= lowestQuality) return row->id;
    }
    return 0;
}

/// demo's: one working, one ended, one idle with a job of quality 4, and the others without a job.
void furnishPosts(Player& player, Posts& posts) {
    World& world = player.world;
    for (int pos = 1; pos <= postCount(player); ++pos) posts.byPos[pos] = Post{.pos = pos};
    // The example needs three posts, and two heroes because put moves the iterator on at each of
    // its two calls. Other players keep their empty posts.
    if (!player.isVeteran || posts.byPos.size() < 3 || player.heroes.size() < 2) return;
    auto hero = player.heroes.begin();
    const auto put = [&](Post& post, int startedAgo) {
        post.job = firstJobOf(world, 1);
        post.status = WORKING;
        post.hero = (hero++)->id;
        const auto* row = jobRow(world, post.job);
        post.startedAt = world.now() - startedAgo;
        // Without a row the work lasts six hours, so the second post, begun seven hours ago, would
        // have ended an hour ago.
        post.endsAt = post.startedAt + (row ? row->work_time : 21600);
    };
    put(posts.byPos[1], 3600);
    put(posts.byPos[2], 7 * 3600);
    posts.byPos[3].job = firstJobOf(world, 4);
    posts.byPos[3].status = IDLE;
}

Posts& postsOf(Player& player) {
    Posts& posts = player.state<Posts>();
    // Furnishing happens once, at the first use, even if the player has no guild then and gets no
    // posts from it.
    if (!std::exchange(posts.furnished, true)) furnishPosts(player, posts);
    // Adds the posts that a risen level or a new guild has opened since: with three present and
    // five due, it adds 4 and 5. Counting on from the size works because the positions have no
    // gaps. Posts are not taken away when the count falls, so running work survives.
    for (int pos = static_cast<int>(posts.byPos.size()) + 1; pos <= postCount(player); ++pos)
        posts.byPos[pos] = Post{.pos = pos};
    return posts;
}

void writePost(const Post& post, p33::WorkInfo& info) {
    info.set_pos(post.pos);
    info.set_id(post.job);
    info.set_status(post.status);
    post.hero.writeTo(*info.mutable_partner_id());
    info.set_timestamp(post.endsAt);
}

void pushPost(Player& player, const Post& post) {
    p33::sc_33106 push;
    writePost(post, *push.mutable_info());
    player.send(push);
}

/// Pays at the end what the post's card showed by then: the contribution of each whole hour at the guild level's rate,
/// and the items of each second.
void pay(Player& player, const Post& post) {
    World& world = player.world;
    const auto* row = jobRow(world, post.job);
    const Guild* guild = guild::guildOf(player);
    if (!row || !guild || post.status != WORKING) return;
    // The time stops at endsAt, so collecting late earns nothing extra, and the clamp holds it
    // between 0 and the job's full time.
    const int elapsed = std::clamp(std::min(world.now(), post.endsAt) - post.startedAt, 0, row->work_time);
    const int wholeHours = elapsed / 3600;
    // With a rate of 1.5, a level 4 guild and 9000 seconds, two whole hours count and give 1.5 * 6
    // * 2 = 18. The last half hour is lost for the contribution, though the items below still
    // count it.
    const auto contribution =
        static_cast<int64_t>(std::floor(row->contribute_per_hour * (2 + guild->level) * wholeHours));
    if (contribution > 0) give(player, GUILD_CONTRIBUTION, contribution);
    if (row->other_profit.empty()) return;
    const auto& profit = row->other_profit.front();
    const auto count = static_cast<int64_t>(std::floor(profit.per_minute / 60 * elapsed));
    if (count > 0) give(player, profit.item_id, count);
}

// The pay comes first because it reads the job, the times and the WORKING status that the reset
// wipes. Since the job goes too, the player has to draw a new one before the post can work again.
void endWork(Player& player, Post& post) {
    pay(player, post);
    post = Post{.pos = post.pos};
    pushPost(player, post);
}

Post* postAt(Player& player, int pos) {
    auto& all = postsOf(player).byPos;
    const auto found = all.find(pos);
    return found == all.end() ? nullptr : &found->second;
}

bool heroBusy(Player& player, Id64 hero) {
    return std::ranges::any_of(postsOf(player).byPos, [&](const auto& entry) {
        // A hero whose work has ended but was not collected is still busy, because the status
        // stays WORKING until then.
        return entry.second.status == WORKING && entry.second.hero == hero;
    });
}

// Returns the first demand of the job that the hero fails, or 0 when he meets them. A sex or race
// of 0 in the limit demands nothing; where one is demanded, a hero without a template row is
// refused.
int heroRefusal(Player& player, const Hero& hero, const tables::WorkTemplate& row) {
    if (heroBusy(player, hero.id)) return HERO_BUSY;
    const auto& limit = row.work_limit;
    if (hero.level < limit.level) return LOW_HERO;
    if (hero.quality < limit.quality) return POOR_HERO;
    const auto* kind = player.world.data.find(&tables::PartnerTemplate::id, hero.templateId);
    if (limit.sex != 0 && (!kind || kind->sex != limit.sex)) return WRONG_SEX;
    if (limit.race != 0 && (!kind || kind->race != limit.race)) return WRONG_RACE;
    return 0;
}

p33::sc_33101 postList(Player& player, const p33::cs_33101&) {
    p33::sc_33101 answer;
    for (const auto& [pos, post] : postsOf(player).byPos) writePost(post, *answer.add_work_info());
    return answer;
}

p33::sc_33102 drawJob(Player& player, const p33::cs_33102& request) {
    Post* post = postAt(player, request.pos());
    if (!guild::guildOf(player)) return withResult<p33::sc_33102>(NOT_IN_GUILD);
    if (!post || post->status == WORKING) return withResult<p33::sc_33102>(NO_POST);
    // The price is taken after the other tests, so a refused draw costs nothing. An idle post may
    // draw again, which replaces its job at the same price.
    if (!take(player, GOLD, DRAW_PRICE)) return withResult<p33::sc_33102>(NO_GOLD);
    post->job = randomJob(player.world);
    post->status = IDLE;
    pushPost(player, *post);
    return withResult<p33::sc_33102>(0);
}

p33::sc_33105 startWork(Player& player, const p33::cs_33105& request) {
    Post* post = postAt(player, request.pos());
    // A missing post gives no row, which keeps the null pointer from being read; the test below
    // then answers NO_POST.
    const auto* row = post ? jobRow(player.world, post->job) : nullptr;
    Hero* hero = findHero(player, Id64::from(request.partner_id()));
    if (!post || !row || post->status != IDLE || !hero) return withResult<p33::sc_33105>(NO_POST);
    if (const int refusal = heroRefusal(player, *hero, *row)) return withResult<p33::sc_33105>(refusal);
    post->status = WORKING;
    post->hero = hero->id;
    post->startedAt = player.world.now();
    // The end is fixed at the start, and collectWork, pay and the client's timestamp all go by it.
    post->endsAt = post->startedAt + row->work_time;
    pushPost(player, *post);
    player.world.hooks.deedDone(player, "mx_guild_work", hero->templateId);
    return withResult<p33::sc_33105>(0);
}

p33::sc_33104 stopWork(Player& player, const p33::cs_33104& request) {
    Post* post = postAt(player, request.pos());
    // Work may be stopped at any moment, and pay then reckons the time worked so far; collectWork
    // differs in refusing until endsAt is reached.
    if (!post || post->status != WORKING) return withResult<p33::sc_33104>(NO_POST);
    endWork(player, *post);
    return withResult<p33::sc_33104>(0);
}

p33::sc_33103 collectWork(Player& player, const p33::cs_33103& request) {
    Post* post = postAt(player, request.pos());
    if (!post || post->status != WORKING || post->endsAt > player.world.now())
        return withResult<p33::sc_33103>(NO_POST);
    endWork(player, *post);
    return withResult<p33::sc_33103>(0);
}

p33::sc_33107 workEndedOf(Player& player, const p33::cs_33107&) {
    p33::sc_33107 answer;
    const bool ended = std::ranges::any_of(postsOf(player).byPos, [&](const auto& entry) {
        return entry.second.status == WORKING && entry.second.endsAt <= player.world.now();
    });
    // The sense is turned round: 0 says that some work has ended, 1 that none has or that the
    // player has no guild.
    answer.set_work_end(ended && guild::guildOf(player) ? 0 : 1);
    return answer;
}

void installWork(World& world) {
    world.on(postList);
    world.on(drawJob);
    world.on(startWork);
    world.on(stopWork);
    world.on(collectWork);
    world.on(workEndedOf);
}

// The trial.
constexpr int TRIAL_COMBAT = 10;
// Also the answer for a level that skips ahead or is not in the table.
constexpr int TRIAL_PASSED = 50;
// The foes' level is 30 plus 5 for each trial level: 35 at the first and 80 at the tenth.
constexpr int WEAKEST_TRIAL_FOES = 30;
constexpr int TRIAL_FOES_A_LEVEL = 5;
constexpr int TRIAL_FOES = 3;
constexpr int FIRST_BEST_LEVEL = 3;

struct Trial {
    // The highest level beaten today; it is kept in the day's state, so the climb starts from the
    // bottom each day.
    int passed = 0;
};

/// The guilds' best climbers, by guild id.
struct TrialRecords {
    struct Best {
        std::string name;
        int playerLevel = 0;
        int level = 0;
    };
    std::map<int, Best> byGuild;
};

p33::sc_33300 trialOf(Player& player) {
    p33::sc_33300 answer;
    answer.set_current_level(player.today<Trial>().passed);
    const Guild* guild = guild::guildOf(player);
    if (!guild) return answer;
    auto& records = player.world.state<TrialRecords>().byGuild;
    // The record is made when first asked for and then stays until a higher climb replaces it. A
    // guild without a made-up member gets none here, and the answer goes out without a top player.
    if (!records.contains(guild->id)) {
        // The first climber is a made-up member: a role's record is his own, which a fight of his writes.
        const auto climber = std::ranges::find_if(
            guild->members, [&](const guild::Member& member) { return !player.world.findPlayer(member.id); });
        if (climber == guild->members.end()) return answer;
        records[guild->id] = {climber->nick, climber->level, FIRST_BEST_LEVEL};
    }
    const auto& best = records[guild->id];
    auto& top = *answer.mutable_top_player();
    top.set_name(best.name);
    top.set_user_lvl(best.playerLevel);
    top.set_level(best.level);
    return answer;
}

// A defeat changes nothing and sends nothing. A win records the day's progress first, then the
// guild's best, and sends trialOf last so that the client sees both as they are now.
std::vector<Goods> endTrial(Player& player, int level, const BattleOutcome& outcome) {
    if (!outcome.won) return {};
    World& world = player.world;
    const auto* row = world.data.find(&tables::GuildTrial::level, level);
    Trial& trial = player.today<Trial>();
    trial.passed = std::max(trial.passed, level);
    std::vector<Goods> rewards;
    if (row) rewards = giveDrop(player, row->base_drop);
    if (const Guild* guild = guild::guildOf(player)) {
        // Makes an empty record of level 0 if the guild has none yet, so a first win takes it.
        auto& best = world.state<TrialRecords>().byGuild[guild->id];
        // The extra drop is for beating the guild's record: with a best of 3, level 3 earns the
        // base drop alone and level 4 both.
        if (level > best.level) {
            if (row) {
                const auto extra = giveDrop(player, row->extra_drop);
                rewards.insert(rewards.end(), extra.begin(), extra.end());
            }
            best = {player.name, player.level(), level};
        }
    }
    player.send(trialOf(player));
    return rewards;
}

// Sends its own answer instead of returning it, so that the client has it before the battle
// starts.
void challengeTrial(Player& player, const p33::cs_33301& request) {
    World& world = player.world;
    const int level = request.level();
    p33::sc_33301 answer;
    if (!guild::guildOf(player))
        answer.set_result(NOT_IN_GUILD);
    else if (level != player.today<Trial>().passed + 1 || !world.data.find(&tables::GuildTrial::level, level))
        answer.set_result(TRIAL_PASSED);
    player.send(answer);
    if (answer.result() != 0) return;
    const int foes = WEAKEST_TRIAL_FOES + level * TRIAL_FOES_A_LEVEL;
    startBattle(player, {.combatId = TRIAL_COMBAT,
                         .waves = {monstersOfLevel(world, foes, TRIAL_FOES, true)},
                         .onEnd = [level](Player& player, const BattleOutcome& outcome) {
                             return endTrial(player, level, outcome);
                         }});
}

void installTrial(World& world) {
    world.on<p33::cs_33300>([](Player& player, const auto&) { return trialOf(player); });
    world.on(challengeTrial);
}

// The world beast.
constexpr int FOSTERS_A_DAY = 3;
constexpr int FOSTER_COOLING = 600;
constexpr int HIRE_SECONDS = 24 * 3600;
constexpr int HIRE_PRICE = 500;
constexpr int HIRE_LEVEL = 40;
namespace BEAST {
// The beast's messages have their own codes, in a namespace because the numbers overlap with the
// posts' codes: 21 is COOLING here and NOT_IN_GUILD there.
constexpr int NO_FOSTERS = 20;
constexpr int COOLING = 21;
constexpr int NO_MONEY = 22;
constexpr int FULL = 23;
constexpr int NOT_KING = 24;
constexpr int TOO_LOW = 25;
constexpr int NO_CONTRIBUTION = 26;
constexpr int HIRED = 27;
}  // namespace BEAST

// One beast for the whole world, kept in the world's state, so a fostering by any player raises it
// for everyone.
struct Beast {
    int level = 3;
    int exp = 41000;
};

struct Fostering {
    int count = 0;
};

// Unlike the day's Fostering count, these times outlast midnight, so neither wait is cut short by
// a new day.
struct Keeper {
    int lastFoster = 0;
    int lastHire = 0;
};

p36::sc_36100 beastOf(Player& player) {
    const Beast& beast = player.world.state<Beast>();
    p36::sc_36100 answer;
    answer.set_foster_count(player.today<Fostering>().count);
    answer.set_last_foster_stamp(player.state<Keeper>().lastFoster);
    answer.set_last_hire_stamp(player.state<Keeper>().lastHire);
    answer.set_lv(beast.level);
    answer.set_exp(beast.exp);
    answer.set_contribute(HIRE_PRICE);
    return answer;
}

/// The contribution that a fostering earns the player, and the experience it earns his guild: the figures that the
/// client's fostering box promises, from the beast's level before the fostering.
int fosterGain(int type, int beastLevel) {
    // At the beast's starting level 3 the types give 16, 40 and 400; an unknown type gives
    // nothing.
    switch (type) {
        case 1: return 10 + 2 * beastLevel;
        case 2: return 25 + 5 * beastLevel;
        case 3: return 250 + 50 * beastLevel;
        default: return 0;
    }
}

/// The beast's experience to its next level; 0 at the top.
int expToRise(World& world, int level) {
    // The table keeps the cost of a level in the row of the level it leads to, so rising from 3
    // reads row 4.
    const auto* next = world.data.find(&tables::UnionBeastLevel::level, level + 1);
    return next ? next->exp : 0;
}

void foster(Player& player, const p36::cs_36101& request) {
    World& world = player.world;
    p36::sc_36101 answer;
    answer.set_type(request.type());
    const auto* row = world.data.find(&tables::UnionBeastFoster::type, request.type());
    Beast& beast = world.state<Beast>();
    Keeper& keeper = player.state<Keeper>();
    int result = 0;
    // The row is tested first, since the payment below reads it. Taking the money is the last
    // test, so a refusal for any other reason costs nothing.
    if (!row || !guild::guildOf(player))
        result = BEAST::NO_MONEY;
    else if (player.today<Fostering>().count >= FOSTERS_A_DAY)
        result = BEAST::NO_FOSTERS;
    else if (world.now() - keeper.lastFoster < FOSTER_COOLING)
        result = BEAST::COOLING;
    else if (expToRise(world, beast.level) == 0)
        result = BEAST::FULL;
    else if (!take(player, row->money.currency == 1 ? GOLD : BOUND_CRYSTAL, row->money.amount))
        result = BEAST::NO_MONEY;
    answer.set_result(result);
    player.send(answer);
    if (result != 0) return;
    ++player.today<Fostering>().count;
    keeper.lastFoster = world.now();
    // Reckoned before the loop below can raise the level, so that the player gets what the box
    // promised.
    const int gain = fosterGain(request.type(), beast.level);
    beast.exp += row->add_exp;
    // A large gain may raise several levels: if level 4 asks for 50000, a total of 51000 leaves
    // level 4 with 1000. At the top the cost is 0, and the first test ends the loop.
    while (expToRise(world, beast.level) > 0 && beast.exp >= expToRise(world, beast.level)) {
        beast.exp -= expToRise(world, beast.level);
        ++beast.level;
    }
    give(player, GUILD_CONTRIBUTION, gain);
    // The guild was found before the money was taken, so the pointer is not null here. The gain is
    // also told to the guild's members.
    guild::guildOf(player)->gain(world, gain);
    player.send(beastOf(player));
}

void hire(Player& player, const p36::cs_36102&) {
    World& world = player.world;
    p36::sc_36102 answer;
    Keeper& keeper = player.state<Keeper>();
    int result = 0;
    // A guildId of 0 is tested by itself, so a player without a guild is refused whatever kingId
    // holds.
    if (player.guildId == 0 || player.guildId != guild::guildsOf(world).kingId)
        result = BEAST::NOT_KING;
    else if (player.level() < HIRE_LEVEL)
        result = BEAST::TOO_LOW;
    else if (keeper.lastHire > 0 && world.now() - keeper.lastHire < HIRE_SECONDS)
        result = BEAST::HIRED;
    else if (!take(player, GUILD_CONTRIBUTION, HIRE_PRICE))
        result = BEAST::NO_CONTRIBUTION;
    answer.set_result(result);
    player.send(answer);
    if (result != 0) return;
    keeper.lastHire = world.now();
    // Sent after lastHire is set, so that the client receives the new hiring time.
    player.send(beastOf(player));
}

void installBeast(World& world) {
    world.on<p36::cs_36100>([](Player& player, const auto&) { return beastOf(player); });
    world.on(foster);
    world.on(hire);
}

}  // namespace

void installGuildActivities(World& world) {
    installWork(world);
    installTrial(world);
    installBeast(world);
}

}  // namespace practice
