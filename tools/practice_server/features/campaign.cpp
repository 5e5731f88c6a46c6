// The fights of the campaign and of the hero alliance, with their cards, star awards, chests, bought tries and store.
#include "practice_server/rules/campaign.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_combat_table.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_hunter_hall_shop_table.h"

namespace practice {
namespace {

using namespace campaign;

// A stage has a second fight when a combat row exists under its id plus this offset: stage 1201
// would look for row 101201.
constexpr int SECOND_FIGHT_OFFSET = 100000;
constexpr int CRYSTALS_TO_DOUBLE = 20;
constexpr int DOUBLING_DISCOUNT_ROW = 9;
constexpr int CRYSTALS_FOR_A_TRY = 20;
constexpr int HERO_CHALLENGE_CARD = 315003;

void sendCards(Player& player, const Stage& stage, int stars, const std::vector<Goods>& cards) {
    // The claims are replaced even when there are no cards, so those of an earlier win can't be
    // doubled after this one. The key is the run number that doubleCards looks up.
    player.state<Claims>().cards = {{1, cards}};
    if (cards.empty()) return;
    p16::sc_16015 push;
    push.set_dup_type(stage.dup_type);
    push.set_id(stage.id);
    push.set_stars(stars);
    writeItems(cards, *push.mutable_items());
    player.send(push);
    give(player, cards);
}

// The victory lists the stage's experience beside its drops, as a fight on the way lists its share: a player who was
// given it unlisted met a gain in town that matched neither the victory nor the cards.
std::vector<Goods> listedWithExperience(const Loot& loot) {
    std::vector<Goods> listed = loot.drops;
    if (loot.experience <= 0) return listed;
    // Experience goes behind the leading gold: gold and a sword become gold, experience, sword. If
    // everything is gold, it goes last.
    const auto afterGold = std::ranges::find_if(listed, [](const Goods& each) { return each.templateId != GOLD; });
    listed.insert(afterGold, {EXPERIENCE, loot.experience});
    return listed;
}

std::vector<Goods> winStage(Player& player, const Stage& stage, int stars) {
    const Chapter& chapter = chapterOf(player, stage.id);
    // This must be read before passStage, or the first pass of a chapter could not be told from a
    // repeated win.
    const bool wasChapterPassed = hasPassed(player, chapter);
    const Loot loot = completeRun(player, stage, stars);
    give(player, loot.drops);
    sendCards(player, stage, stars, loot.cards);
    // The stage is marked as passed before the two pushes below are built, so that they are made
    // from the new state.
    passStage(player, stage.id, stars);
    player.send(stagesOf(player, chapter));
    player.send(chaptersOf(player));
    // Only the win that turns an unpassed campaign chapter into a passed one sends this push.
    if (stage.dup_type == CAMPAIGN && !wasChapterPassed && hasPassed(player, chapter)) {
        p16::sc_16018 push;
        push.set_first_pass_all(true);
        player.send(push);
    }
    return listedWithExperience(loot);
}

int refusalToChallenge(Player& player, const Stage* stage) {
    enum { NOT_OPEN = 2, UNKNOWN_STAGE = 3 };
    // The null check must come first, since the steps below dereference the stage. Tries are
    // checked last, for a stage that is not locked.
    if (!stage) return UNKNOWN_STAGE;
    if (stateOf(player, *stage) == LOCKED) return NOT_OPEN;
    return checkTries(player, *stage, 1);
}

/// A stage is passed, and counted, by its last fight.
void challenge(Player& player, const p16::cs_16003& request) {
    const Stage* stage = findStage(player, request.dup_id());
    p16::sc_16003 answer;
    answer.set_dup_id(request.dup_id());
    int refusal = refusalToChallenge(player, stage);
    // Once the day's alliance tries are spent, a hero challenge card in the bag pays for one more.
    if (refusal == DAILY_TRIES_USED && stage->dup_type == ALLIANCE && take(player, HERO_CHALLENGE_CARD)) {
        // The card counts as a bought entry and the tries are then checked anew, so checkTries
        // still has the final word on whether the fight may start.
        countToday(player, DailyCounter::DungeonEntriesBought, ALLIANCE);
        refusal = checkTries(player, *stage, 1);
    }
    answer.set_reason(refusal);
    answer.set_result(answer.reason() == ACCEPTED);
    player.send(answer);
    // A refusal is answered too, but starts no battle.
    if (!answer.result()) return;

    const int secondFight = SECOND_FIGHT_OFFSET + stage->id;
    // Without a second combat row the stage's own fight is also its last, so winning it passes the
    // stage at once.
    const int lastFight = player.world.data.find(&tables::Combat::id, secondFight) ? secondFight : stage->id;
    // The battle may end after this function has returned, so the stage pointer and the fight's id
    // are captured by value. The stage itself must stay alive until then.
    const auto onEnd = [stage, lastFight](Player& player, const BattleOutcome& outcome) {
        if (!outcome.won) return std::vector<Goods>();
        // Winning the first of two fights pays only its share; the stage's stars, cards and drops
        // wait for the last one. A lost fight lists nothing.
        return outcome.combatId == lastFight ? winStage(player, *stage, outcome.stars)
                                             : payFightOnTheWay(player, *stage);
    };
    startBattle(player, {.combatId = request.index() > 1 ? lastFight : stage->id, .onEnd = onEnd});
}

/// At the double-reward discount of the player's level, as the client offers it; a part of a crystal is not charged.
std::int64_t doublingPrice(Player& player, std::size_t runs) {
    double price = CRYSTALS_TO_DOUBLE * static_cast<double>(runs);
    const auto* row = player.world.data.find(&tables::DiscountConfig::id, DOUBLING_DISCOUNT_ROW);
    // The discount is a factor on the price, not an amount off: at 0.5, three runs cost 60 * 0.5 =
    // 30. Without the row, or outside its levels, the full price stands.
    if (row && !row->discount.empty() && player.level() >= row->min_lv && player.level() <= row->max_lv) {
        price *= row->discount.front().value;
    }
    return static_cast<std::int64_t>(price);
}

p16::sc_16019 doubleCards(Player& player, const p16::cs_16019& request) {
    auto& cards = player.state<Claims>().cards;
    // A set, so that a run named twice is charged and given once; extracting it a second time
    // would yield an empty node with no cards to read.
    std::set<int> runs;
    for (const auto& chosen : request.seq()) runs.insert(chosen.seq());
    const bool areHeld = std::all_of(runs.begin(), runs.end(), [&](int run) { return cards.contains(run); });
    // The crystals are taken last, after every run is known to be held, so a refused request costs
    // nothing.
    if (runs.empty() || !areHeld || !take(player, BOUND_CRYSTAL, doublingPrice(player, runs.size()))) {
        return withResult<p16::sc_16019>(1);
    }
    // Extracting removes the run from the claims, so its cards can be doubled only once.
    for (const int run : runs) give(player, cards.extract(run).mapped());
    return withResult<p16::sc_16019>(0);
}

int claimStarAward(Player& player, int chapterId, int stars) {
    enum { TAKEN = 0, NO_SUCH_AWARD = 1, ALREADY_TAKEN = 3, TOO_FEW_STARS = 5, UNKNOWN_CHAPTER = 6 };
    const Chapter* chapter = player.world.data.find(&Chapter::chapter_id, chapterId);
    if (!chapter) return UNKNOWN_CHAPTER;
    for (const auto& award : chapter->pass_award) {
        if (award.stars != stars) continue;
        if (starsIn(player, *chapter) < stars) return TOO_FEW_STARS;
        // The insert both tests and marks the award, so it must follow the star check; otherwise
        // asking too early would use the award up.
        if (!player.state<Claims>().starAwards.insert({chapterId, stars}).second) return ALREADY_TAKEN;
        giveDrop(player, award.drop_id);
        player.send(chaptersOf(player));
        return TAKEN;
    }
    return NO_SUCH_AWARD;
}

p16::sc_16010 takeStarAward(Player& player, const p16::cs_16010& request) {
    p16::sc_16010 answer;
    answer.set_id(request.id());
    answer.set_stars(request.stars());
    answer.set_reason(claimStarAward(player, request.id(), request.stars()));
    return answer;
}

p16::sc_16022 openChest(Player& player, const p16::cs_16022& request) {
    const Stage* stage = findStage(player, request.dup_id());
    // The insert stands last because it marks the chest as opened: a stage that is unknown, not
    // passed or without a chest leaves no mark, and a second request fails here.
    const bool opens = stage && stage->box_drop != 0 && stateOf(player, *stage) == PASSED &&
                       player.state<Claims>().chests.insert(stage->id).second;
    if (opens) {
        giveDrop(player, stage->box_drop);
        player.send(stagesOf(player, chapterOf(player, stage->id)));
    }
    auto answer = withResult<p16::sc_16022>(opens ? 0 : 1);
    answer.set_dup_id(request.dup_id());
    return answer;
}

p16::sc_16008 buyTry(Player& player, const p16::cs_16008& request) {
    // The order of the conditions keeps payment last, and crystals are touched only when no
    // challenge card could be taken.
    const bool isPaid = request.dup_type() == ALLIANCE && request.count() == 1 &&
                        (take(player, HERO_CHALLENGE_CARD) || take(player, BOUND_CRYSTAL, CRYSTALS_FOR_A_TRY));
    if (isPaid) countToday(player, DailyCounter::DungeonEntriesBought, ALLIANCE);
    // Here a true result means success, while doubleCards and openChest answer 0 for it.
    return withResult<p16::sc_16008>(isPaid);
}

p16::sc_16016 exchange(Player& player, const p16::cs_16016& request) {
    enum { UNKNOWN_GOODS = 0, TOO_POOR = 2 };
    auto answer = withResult<p16::sc_16016>(false);
    answer.set_stage(request.stage());
    answer.set_id(request.id());
    answer.set_count(request.count());
    // This reason stays when no shop of the stage lists the goods, and also after a successful
    // exchange, so result must be read first.
    answer.set_reason(UNKNOWN_GOODS);
    for (const auto* shop : player.world.data.where(&tables::HunterHallShop::stage, request.stage())) {
        for (const auto& goods : shop->exchange_list) {
            if (goods.item_id != request.id()) continue;
            // The price is widened before multiplying: 100000 * 30000 is 3000000000, too much for
            // 32 bits.
            answer.set_result(take(player, shop->item_cost, int64_t{goods.price} * request.count()));
            if (answer.result())
                give(player, goods.item_id, request.count());
            else
                answer.set_reason(TOO_POOR);
            return answer;
        }
    }
    return answer;
}

}  // namespace

void installCampaign(World& world) {
    world.pushAtSignIn(chaptersOf);
    world.on<p16::cs_16001>([](Player& player, const auto&) { return chaptersOf(player); });
    // challenge sends its own answer, so that it goes out before the battle starts; the handlers
    // below return theirs.
    world.on(challenge);
    world.on(doubleCards);
    world.on(takeStarAward);
    world.on(openChest);
    world.on(buyTry);
    world.on(exchange);
}

}  // namespace practice
