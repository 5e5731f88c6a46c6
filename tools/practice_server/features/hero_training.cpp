// Training the protagonist's and the heroes' four trained attributes: a roll of 1, 5 or 10 trainings paid in essence
// and gold or crystal, kept unsaved until the player saves it; and the demo account's essence and an unsaved roll.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p12.pb.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_train_table.h"

namespace practice {
namespace {

// Turns a request for 1, 5 or 10 trainings into a roll of signed attribute changes, and adds that
// roll to the trained values once a second request saves it. train splits the request type into a
// count and an option, reads the fighter's limits, has pay take the cost and leaves the changes in
// unsavedTraining, overwriting an earlier unsaved roll. save applies them and clears the roll.
constexpr int ESSENCE = 302999;
constexpr int ESSENCE_A_CRYSTAL = 2;
// The protagonist's limits are read from this one career's rows; the player's own career is not
// consulted.
constexpr int LIMIT_CAREER = 4;
constexpr int DEMO_ESSENCE = 300;
constexpr int OPTIONS = 3;
// COUNTS and COUNT_LEVELS share one index: entry 1 means 5 trainings, open from level 40.
constexpr std::array<int, 3> COUNTS = {1, 5, 10};
constexpr std::array<int, 3> COUNT_LEVELS = {1, 40, 60};

enum TrainResult {
    TRAINED = 0,
    ESSENCE_SHORT = 1,
    GOLD_SHORT = 2,
    CRYSTAL_SHORT = 3,
    BAD_TYPE = 4,
    ALL_AT_LIMIT = 5,
    NOTHING_TO_SAVE = 6,
    NO_SUCH_HERO = 7
};

/// The steps by which one training moves each attribute: life moves most, the defences least.
constexpr Training UNIT{6, 2, 1, 1};

// Finds the limits by star and quality, and for a hero by its template too. Without a matching row
// the result is a default Training.
Training limitsOf(Player& player, const Hero& fighter) {
    auto read = [](const auto* row) {
        return row ? Training{row->hp_train_limit, row->atk_train_limit, row->pdef_train_limit, row->mdef_train_limit}
                   : Training{};
    };
    auto& data = player.world.data;
    if (fighter.isProtagonist()) {
        using Growup = tables::PlayerGrowup;
        return read(data.find(&Growup::career, LIMIT_CAREER, &Growup::star_lev, fighter.star, &Growup::quality,
                              fighter.quality));
    }
    using Growth = tables::PartnerGrowth;
    return read(
        data.find(&Growth::id, fighter.templateId, &Growth::star, fighter.star, &Growth::quality, fighter.quality));
}

bool allAtLimit(const Training& trained, const Training& limit) {
    return trained.hp >= limit.hp && trained.attack >= limit.attack && trained.pdef >= limit.pdef &&
           trained.mdef >= limit.mdef;
}

/// One attribute's change over the trainings; a better option leans further up. The result stays within 0 and
/// the limit.
int rollOne(World& world, int saved, int limit, int unit, int option, int times) {
    int change = 0;
    // Option 1 draws between -2 and 4, option 3 between 0 and 6. Each draw is scaled by the unit,
    // so a 4 means 24 life but only 4 defence.
    for (int i = 0; i < times; ++i) change += world.random.between(option - 3, option + 3) * unit;
    // Returns the change that fits, not the new value: with 20 saved, a change of -30 becomes -20.
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    return std::clamp(saved + change, 0, std::max(limit, 0)) - saved;
}

/// Takes the cost of the trainings, or answers why it cannot.
TrainResult pay(Player& player, int option, int times, bool useCrystal) {
    const auto rows = player.world.data.all<tables::Train>();
    if (std::ssize(rows) < OPTIONS) return BAD_TYPE;
    const auto& row = *rows[static_cast<size_t>(option - 1)];
    const int64_t essence = int64_t{row.cost_item} * times;
    const int64_t gold = static_cast<int64_t>(std::stod(row.cost_copper.empty() ? "0" : row.cost_copper)) * times;
    const int64_t crystal = int64_t{row.cost_crystal} * times;
    const int64_t held = countOf(player, ESSENCE);
    const int64_t missing = std::max<int64_t>(0, essence - held);
    if (missing > 0 && !useCrystal) return ESSENCE_SHORT;
    // Rounds up: with a cost of 50 and 45 held, 5 are missing and take (5 + 1) / 2 = 3 crystals,
    // on top of the row's own crystal cost.
    const int64_t replacing = (missing + ESSENCE_A_CRYSTAL - 1) / ESSENCE_A_CRYSTAL;
    // Gold and crystals are counted before the first take, so a shortage found here costs the
    // player nothing.
    if (countOf(player, GOLD) < gold) return GOLD_SHORT;
    if (countOf(player, BOUND_CRYSTAL) < crystal + replacing) return CRYSTAL_SHORT;
    if (!take(player, ESSENCE, essence - missing) || !take(player, GOLD, gold) ||
        !take(player, BOUND_CRYSTAL, crystal + replacing))
        return ESSENCE_SHORT;
    return TRAINED;
}

p20::sc_12100 train(Player& player, const p20::cs_12100& request) {
    p20::sc_12100 answer;
    *answer.mutable_id() = request.id();
    auto refuse = [&](TrainResult result) {
        answer.set_ret(result);
        return answer;
    };
    Hero* fighter = findFighter(player, Id64::from(request.id()));
    if (!fighter) return refuse(NO_SUCH_HERO);
    const int type = request.type();
    if (type < 1 || type > 9) return refuse(BAD_TYPE);
    // Types 1 to 3 train once, 4 to 6 five times, 7 to 9 ten times. Type 8 gives choice 7 / 3 = 2
    // and option 7 % 3 + 1 = 2.
    const int choice = (type - 1) / 3;
    const int option = (type - 1) % 3 + 1;
    if (player.level() < COUNT_LEVELS[static_cast<size_t>(choice)]) return refuse(BAD_TYPE);
    const Training limit = limitsOf(player, *fighter);
    // Must come before pay, or a fighter with nothing left to gain would be charged.
    if (allAtLimit(fighter->trained, limit)) return refuse(ALL_AT_LIMIT);
    const int times = COUNTS[static_cast<size_t>(choice)];
    if (const TrainResult paid = pay(player, option, times, request.use_crystal() == 1); paid != TRAINED)
        return refuse(paid);
    const Training& saved = fighter->trained;
    World& world = player.world;
    fighter->unsavedTraining = {rollOne(world, saved.hp, limit.hp, UNIT.hp, option, times),
                                rollOne(world, saved.attack, limit.attack, UNIT.attack, option, times),
                                rollOne(world, saved.pdef, limit.pdef, UNIT.pdef, option, times),
                                rollOne(world, saved.mdef, limit.mdef, UNIT.mdef, option, times)};
    answer.set_ret(TRAINED);
    fighter->unsavedTraining.writeTo(*answer.mutable_result());
    return answer;
}

p20::sc_12101 save(Player& player, const p20::cs_12101& request) {
    Hero* fighter = findFighter(player, Id64::from(request.id()));
    if (!fighter) return withRet<p20::sc_12101>(NO_SUCH_HERO);
    Training& roll = fighter->unsavedTraining;
    // A roll whose four changes all came out as zero looks the same as no roll.
    if (roll.hp == 0 && roll.attack == 0 && roll.pdef == 0 && roll.mdef == 0)
        return withRet<p20::sc_12101>(NOTHING_TO_SAVE);
    Training& trained = fighter->trained;
    trained = {trained.hp + roll.hp, trained.attack + roll.attack, trained.pdef + roll.pdef, trained.mdef + roll.mdef};
    // roll refers to the fighter's own field, so it is cleared only after the sum; otherwise a
    // second save would add the same changes again.
    roll = {};
    if (fighter->isProtagonist()) {
        p20::sc_12102 push;
        trained.writeTo(*push.mutable_train_attr());
        player.send(push);
    }
    pushFighter(player, *fighter);
    return withRet<p20::sc_12101>(TRAINED);
}

void furnishDemo(Player& player) {
    if (!player.isVeteran) return;
    give(player, ESSENCE, DEMO_ESSENCE);
    player.self.unsavedTraining = {12, -2, 3, 0};
}

}  // namespace

void installHeroTraining(World& world) {
    world.on(train);
    world.on(save);
    world.hooks.created.add(furnishDemo);
}

}  // namespace practice
