/*
 * Derives the state and stars of stages and chapters from `player.stageStars` and the tables, and
 * works out what a run pays. `areMet` decides what is open, and `stateOf` and `writeChapter` turn
 * that into what the client is sent. For a run, `checkTries` comes first and changes nothing;
 * `completeRun` then raises the daily counters that `checkTries` reads. `Claims` is only read
 * here, for the flags in the messages.
 */
#include "practice_server/rules/campaign.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_exp_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_exp_template_table.h"

namespace practice::campaign {
namespace {

enum ConditionKind { LEVEL = 1, STAGE_PASSED = 2, CHAPTER_PASSED = 5, CHAPTER_MASTERED = 7 };

constexpr int BIG_STAGE = 2;
constexpr int ALL_STARS = 3;
// Campaign runs counted today before the pay falls to a tenth; at `CAMPAIGN_RUNS` further runs are
// refused.
constexpr int FULLY_REWARDED_RUNS = 50;
constexpr int CAMPAIGN_RUNS = 150;
constexpr int FREE_ALLIANCE_RUNS = 10;

// An unpassed stage and one passed without a star both answer 0, so `stageStars.contains` is what
// tells whether a stage is passed.
int starsOf(const Player& player, int stageId) {
    const auto best = player.stageStars.find(stageId);
    return best == player.stageStars.end() ? 0 : best->second;
}

int possibleStars(const Player& player, const Chapter& chapter) {
    const auto isBig = [&](int stageId) { return findStage(player, stageId)->pass_type == BIG_STAGE; };
    return ALL_STARS * static_cast<int>(std::count_if(chapter.dup_list.begin(), chapter.dup_list.end(), isBig));
}

/// Levels and towns are left to the client, which tells the player what is lacking.
bool areMet(const Player& player, const std::vector<tables::Condition>& conditions) {
    return std::all_of(conditions.begin(), conditions.end(), [&](const tables::Condition& each) {
        if (each.kind == STAGE_PASSED) return player.stageStars.contains(each.value);
        if (each.kind != CHAPTER_PASSED && each.kind != CHAPTER_MASTERED) return true;
        const Chapter& chapter = player.world.data.get(&Chapter::chapter_id, each.value);
        // A chapter without big stages compares 0 with 0 and so counts as mastered from the start.
        return each.kind == CHAPTER_PASSED ? hasPassed(player, chapter)
                                           : starsIn(player, chapter) == possibleStars(player, chapter);
    });
}

/// What the player lacks of the level that the chapter's next stage asks.
int64_t experienceToGoOn(const Player& player, const Stage& stage) {
    const auto& stages = chapterOf(player, stage.id).dup_list;
    // `chapterOf` found the chapter by this very id, so the search cannot miss and the step past
    // it stays in range.
    const auto next = std::find(stages.begin(), stages.end(), stage.id) + 1;
    if (next == stages.end()) return 0;
    // At level 10 with 300 experience, a next stage that asks level 12, and rows of 1000 and 1200
    // for levels 11 and 12, give -300 + 1000 + 1200 = 1900. Once the level is reached nothing is
    // added, and `completeRun` prefers the run's own experience.
    int64_t lacking = -player.self.exp;
    for (const auto& condition : findStage(player, *next)->open_condition) {
        for (int level = player.level() + 1; condition.kind == LEVEL && level <= condition.value; ++level) {
            lacking += player.world.data.get(&tables::ExpTemplate::level, level).exp;
        }
    }
    return lacking;
}

// The card flip shows the five cards of the stars' drop and lets the player turn one a star: he wins that many, and
// is shown the others. Dealing the whole drop gave him cards that no screen said he had won. He is dealt the first
// ones, which the card flip itself shows as won when it cannot place what it was sent.
std::vector<Goods> rollCards(World& world, const Stage& stage, int stars) {
    const auto award = std::ranges::find(stage.pass_award, stars, &tables::StarAward::stars);
    if (award == stage.pass_award.end()) return {};
    const auto* drop = world.data.find(&tables::DropTemplate::id, award->drop_id);
    if (!drop) return {};
    const auto& cards = drop->extra_client_display;
    std::vector<Goods> dealt;
    // Clamped to 0 before the cast, since a negative number would become a huge unsigned one.
    for (std::size_t card = 0; card < std::min(cards.size(), static_cast<std::size_t>(std::max(stars, 0))); ++card) {
        dealt.push_back({cards[card].template_id, world.random.between(cards[card].least, cards[card].most)});
    }
    return dealt;
}

void writeStages(Player& player, const Chapter& chapter, google::protobuf::RepeatedPtrField<p16::dup_info>& wire) {
    for (const int stageId : chapter.dup_list) {
        p16::dup_info& stage = *wire.Add();
        stage.set_dup_id(stageId);
        stage.set_state(stateOf(player, *findStage(player, stageId)));
        stage.set_stars(starsOf(player, stageId));
        stage.set_got_box(player.state<Claims>().chests.contains(stageId));
    }
}

void writeChapter(Player& player, const Chapter& chapter, p16::chapter_info& wire) {
    wire.set_chapter_id(chapter.chapter_id);
    // Passed is asked first, so a passed chapter stays so even if its opening conditions are not
    // met.
    wire.set_state(hasPassed(player, chapter) ? PASSED : areMet(player, chapter.open_condition) ? OPEN : LOCKED);
    // Scales to 0 to 3 and rounds down: with four big stages, 8 of 12 stars give 24 / 12 = 2, 11
    // still give 2, and only all 12 give 3. The 1 prevents a division by zero where there is no
    // big stage.
    wire.set_stars(ALL_STARS * starsIn(player, chapter) / std::max(1, possibleStars(player, chapter)));
    for (const auto& award : chapter.pass_award) {
        p16::AwardInfo& flag = *wire.add_award_info();
        // The entry is already added, so the indices count from 1.
        flag.set_index(wire.award_info_size());
        flag.set_pass_award_recved(player.state<Claims>().starAwards.contains({chapter.chapter_id, award.stars}));
    }
    writeStages(player, chapter, *wire.mutable_dup_list());
}

}  // namespace

const Stage* findStage(const Player& player, int stageId) {
    return player.world.data.find(&Stage::id, stageId);
}

const Chapter& chapterOf(const Player& player, int stageId) {
    for (const Chapter* chapter : player.world.data.all<Chapter>()) {
        if (std::count(chapter->dup_list.begin(), chapter->dup_list.end(), stageId) > 0) return *chapter;
    }
    throw std::runtime_error("no chapter holds stage " + std::to_string(stageId));
}

StageState stateOf(const Player& player, const Stage& stage) {
    if (player.stageStars.contains(stage.id)) return PASSED;
    const bool isOpen =
        areMet(player, stage.open_condition) && areMet(player, chapterOf(player, stage.id).open_condition);
    return isOpen ? OPEN : LOCKED;
}

bool hasPassed(const Player& player, const Chapter& chapter) {
    const auto& stages = chapter.dup_list;
    return std::all_of(stages.begin(), stages.end(), [&](int stage) { return player.stageStars.contains(stage); });
}

int starsIn(const Player& player, const Chapter& chapter) {
    int stars = 0;
    for (const int stageId : chapter.dup_list) {
        if (findStage(player, stageId)->pass_type == BIG_STAGE) stars += starsOf(player, stageId);
    }
    return stars;
}

// Asks whether all `runs` fit at once, and the first limit that fails names the refusal. With 148
// campaign runs counted, 2 more pass and 3 are refused. Bought entries do not raise the campaign's
// limit.
Refusal checkTries(Player& player, const Stage& stage, int runs) {
    const int allowed = stage.dup_type == CAMPAIGN
                            ? CAMPAIGN_RUNS
                            : FREE_ALLIANCE_RUNS + countedToday(player, DailyCounter::DungeonEntriesBought, ALLIANCE);
    if (runs > allowed - countedToday(player, DailyCounter::DungeonEntries, stage.dup_type)) return DAILY_TRIES_USED;
    if (stage.daily_times > 0 && runs > stage.daily_times - countedToday(player, DailyCounter::StageEntries, stage.id))
        return STAGE_TRIES_USED;
    return freeCells(player) > 0 ? ACCEPTED : BAG_FULL;
}

Loot completeRun(Player& player, const Stage& stage, int stars) {
    // Read before this run is counted: the 50th run of the day sees 49 and pays in full, the 51st
    // sees 50 and does not.
    const bool isSpent = countedToday(player, DailyCounter::DungeonEntries, stage.dup_type) >= FULLY_REWARDED_RUNS;
    countToday(player, DailyCounter::DungeonEntries, stage.dup_type);
    if (stage.daily_times > 0) countToday(player, DailyCounter::StageEntries, stage.id);

    Loot loot{rollDrop(player.world, stage.drop)};
    if (stage.dup_type != CAMPAIGN) return loot;
    // A campaign run's experience comes from the table by level, so the drop's own entry is struck
    // out, or it would be paid on top. Other kinds keep theirs among the drops.
    std::erase_if(loot.drops, [](const Goods& each) { return each.templateId == EXPERIENCE; });
    int64_t experience = player.world.data.get(&tables::DuplicateExp::level, player.level()).exp;
    if (isSpent) {
        experience /= 10;
        // Rounds down: 25 becomes 2, while 9 becomes 0 and is struck out below.
        for (Goods& each : loot.drops) each.count /= 10;
        std::erase_if(loot.drops, [](const Goods& each) { return each.count == 0; });
    } else {
        loot.cards = rollCards(player.world, stage, stars);
    }
    // Compared after the cut to a tenth, so even a spent run pays all the experience that the next
    // stage's level still lacks.
    loot.experience = std::max(experience, experienceToGoOn(player, stage));
    addExperience(player, loot.experience);
    return loot;
}

std::vector<Goods> payFightOnTheWay(Player& player, const Stage& stage) {
    std::vector<Goods> pay;
    for (const auto& shown : stage.show_drops) {
        if (shown.item_id == GOLD && shown.count > 0) pay.push_back({GOLD, std::max(shown.count / 2, 1)});
    }
    const auto* nextLevel = player.world.data.find(&tables::ExpTemplate::level, player.level() + 1);
    const auto* earned = player.world.data.find(&tables::DuplicateExp::level, player.level());
    if (stage.dup_type == CAMPAIGN && nextLevel && earned) {
        // With 900 of the 1000 that the next level needs and 200 on offer, 99 are paid; at 999
        // nothing is. Without a row for the next level there is no experience either.
        const int64_t experience = std::min<int64_t>(earned->exp / 2, nextLevel->exp - player.self.exp - 1);
        if (experience > 0) pay.push_back({EXPERIENCE, experience});
    }
    // Given here, unlike the drops of `completeRun`, so the caller must only show what it gets
    // back.
    give(player, pay);
    return pay;
}

p16::sc_16001 chaptersOf(Player& player) {
    p16::sc_16001 push;
    for (const Chapter* chapter : player.world.data.all<Chapter>()) {
        if (chapter->chapter_type != DARK_ABYSS) writeChapter(player, *chapter, *push.add_chapter_list());
    }
    return push;
}

p16::sc_16002 stagesOf(Player& player, const Chapter& chapter) {
    p16::sc_16002 push;
    writeStages(player, chapter, *push.mutable_dup_list());
    return push;
}

void writeItems(const std::vector<Goods>& goods, google::protobuf::RepeatedPtrField<p16::Item>& items) {
    for (const Goods& each : goods) {
        p16::Item& item = *items.Add();
        Id64::fromNumber(each.templateId).writeTo(*item.mutable_bonustype());
        item.set_count(static_cast<int>(each.count));
    }
}

}  // namespace practice::campaign
