/*
 * Plays campaign stages through the client's messages and compares three things: what the server
 * announces, what the player then holds, and what the data tables show. A stage is entered with
 * 16003, each wave of the set-up is answered with a won 13002, and the verdict and the cards are
 * read afterwards. Helpers add up experience and collect the monsters of a fight, so that whole
 * fights can be compared. The later tests cover rewards asked for twice, the price of doubled
 * cards and an entry paid for with a card.
 */
#include "practice_server/rules/campaign.h"

#include <algorithm>
#include <set>

#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "protocol/p13.pb.h"
#include "protocol/p16.pb.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_exp_template_table.h"

namespace practice {
namespace {

using PracticeCampaign = PracticeTest;

TEST_F(PracticeCampaign, AStageIsPassedByItsLastFightAndRewardsComeBeforeTheVerdict) {
    Player& player = client.signIn("newcomer");
    // Refused while 20101 is not passed; the same stage opens once passStage has recorded it.
    EXPECT_EQ(client.ask<p16::sc_16003>(16003, "dup_id: 20102").reason(), 2);
    passStage(player, 20101, 3);
    const auto win = [this](int index) {
        const int waves = client.ask<p13::sc_13001>(16003, "dup_id: 20102 index: " + std::to_string(index)).wave_cnt();
        // One result is sent for each wave the set-up announced, since the fight is over only when
        // its last wave is won.
        for (int wave = 0; wave < waves; ++wave) client.send(13002, "result: 1 star: 2");
    };
    win(1);
    EXPECT_FALSE(player.stageStars.contains(20102));
    win(2);
    EXPECT_EQ(client.last<p16::sc_16015>().stars(), 2);
    EXPECT_EQ(client.last<p16::sc_16002>().dup_list(3).state(), 1);
    // The verdict must be the last message to arrive, so the stars and the stage list checked
    // above are already with the client when it comes.
    EXPECT_EQ(client.arrivedIds().back(), 13003);
    EXPECT_GT(player.level(), 1);
}

// The card flip lets a player turn as many of its five cards as he won stars, and shows what the others held: the
// server deals that many of the cards the stage shows, and gives no more than those and what the verdict lists.
TEST_F(PracticeCampaign, AWinDealsOneCardAStarOfThoseTheStageShowsAndGivesOnlyThose) {
    constexpr int MEDAL = 303006;  // on the cards and in the verdict
    Player& player = client.signIn("newcomer");
    passStage(player, 20001, 3);
    const auto& stage = *campaign::findStage(player, 20101);
    for (const int stars : {1, 2, 3}) {
        // Counted anew for each run, because the medals of the runs before stay in the bag and
        // only the difference belongs to this win.
        const int64_t medals = countOf(player, MEDAL);
        const int waves = client.ask<p13::sc_13001>(16003, "dup_id: 20101").wave_cnt();
        for (int wave = 0; wave < waves; ++wave) client.send(13002, "result: 1 star: " + std::to_string(stars));
        int64_t medalsListed = 0;
        for (const auto& item : client.last<p13::sc_13003>().items()) {
            if (item.item_id().low() == MEDAL) medalsListed += item.count();
        }
        const auto& cards = client.last<p16::sc_16015>();
        ASSERT_EQ(cards.items_size(), stars);
        // The awards are indexed from zero by stars: a win with 1 star reads pass_award 0, one
        // with 3 stars reads pass_award 2.
        const auto& drop = world.data.get(&tables::DropTemplate::id, stage.pass_award.at(stars - 1).drop_id);
        std::set<std::int64_t> dealt;
        int64_t medalsDealt = 0;
        for (const auto& card : cards.items()) {
            const auto item = static_cast<int>(card.bonustype().low());
            const auto shown = [&](const auto& entry) {
                // Both must match: a card of the right item with another count is not one the
                // stage shows.
                return entry.template_id == item && entry.least == card.count();
            };
            EXPECT_TRUE(std::ranges::any_of(drop.extra_client_display, shown)) << card.ShortDebugString();
            // The set drops repeats, so its size equals the stars only if no item was dealt twice.
            dealt.insert(item);
            if (item == MEDAL) medalsDealt += card.count();
        }
        EXPECT_EQ(dealt.size(), static_cast<size_t>(stars)) << "each card once";
        EXPECT_EQ(countOf(player, MEDAL) - medals, medalsListed + medalsDealt) << stars << " stars";
    }
}

/// The experience a player has earned since level 1.
int64_t experienceEarned(const Player& player) {
    int64_t earned = player.self.exp;
    // self.exp counts only within the current level, so the table's row for each level reached is
    // added back: at level 3 with 40, the sum is rows 2 and 3 plus 40. Without this a level gained
    // in a fight would look like a loss.
    for (int level = 2; level <= player.level(); ++level) {
        earned += player.world.data.get(&tables::ExpTemplate::level, level).exp;
    }
    return earned;
}

// The caller says where the template id stands, as the verdict keeps it in item_id and the cards
// in bonustype.
int64_t experienceIn(const auto& items, const auto& templateOf) {
    int64_t experience = 0;
    for (const auto& item : items) {
        if (templateOf(item) == EXPERIENCE) experience += item.count();
    }
    return experience;
}

// What a stage's last fight gives in experience is what the victory lists and the cards turned show, no more; and
// whatever the victory lists, the stage's panel says it may give, and as many.
TEST_F(PracticeCampaign, WhatAWinGivesIsWhatTheVictoryTheCardsAndThePanelList) {
    Player& player = client.signIn("newcomer");
    passStage(player, 20001, 3);
    for (const int stageId : {20101, 20102, 20103, 20106, 20107}) {
        const int64_t before = experienceEarned(player);
        // Goes straight to the second fight, which is the one that passes the stage; the assertion
        // after the waves makes sure that it did.
        const auto setUp = client.ask<p13::sc_13001>(16003, "dup_id: " + std::to_string(stageId) + " index: 2");
        for (int wave = 0; wave < setUp.wave_cnt(); ++wave) client.send(13002, "result: 1 star: 3");
        ASSERT_TRUE(player.stageStars.contains(stageId)) << stageId;
        const int64_t listed =
            experienceIn(client.last<p13::sc_13003>().items(), [](const auto& item) { return item.item_id().low(); });
        const int64_t dealt =
            experienceIn(client.last<p16::sc_16015>().items(), [](const auto& item) { return item.bonustype().low(); });
        EXPECT_GT(listed, 0) << stageId;
        EXPECT_EQ(experienceEarned(player) - before, listed + dealt) << stageId << " at level " << player.level();
        std::map<int, int> onThePanel;
        for (const auto& shown : campaign::findStage(player, stageId)->show_drops)
            onThePanel[shown.item_id] = shown.count;
        for (const auto& item : client.last<p13::sc_13003>().items()) {
            const auto shown = onThePanel.find(static_cast<int>(item.item_id().low()));
            ASSERT_NE(shown, onThePanel.end()) << stageId << ": " << item.ShortDebugString();
            // Experience need only be on the panel, whatever its amount; what was really gained is
            // checked by the sum above.
            if (shown->first != EXPERIENCE)
                EXPECT_EQ(shown->second, item.count()) << stageId << ": " << item.ShortDebugString();
        }
    }
}

/// The monsters of a fight's set-up, by template id.
std::multiset<std::int64_t> foesOf(const p13::sc_13001& setUp) {
    enum { MONSTER = 3 };
    // A multiset keeps repeats, so two fights with the same kinds of monster in different numbers
    // still compare as different.
    std::multiset<std::int64_t> foes;
    for (const auto& unit : setUp.unit_list()) {
        if (unit.type() == MONSTER) foes.insert(unit.proto_id().low());
    }
    return foes;
}

TEST_F(PracticeCampaign, AFightOnTheWayPaysAPartAndMeetsOtherFoesWhileTheStageCountsOnce) {
    Player& player = client.signIn("newcomer");
    passStage(player, 20101, 3);
    std::vector<std::multiset<std::int64_t>> foes;
    for (const int index : {1, 2}) {
        const auto setUp = client.ask<p13::sc_13001>(16003, "dup_id: 20102 index: " + std::to_string(index));
        foes.push_back(foesOf(setUp));
        for (int wave = 0; wave < setUp.wave_cnt(); ++wave) client.send(13002, "result: 1 star: 3");
        const auto& verdict = client.last<p13::sc_13003>();
        std::set<std::int64_t> paid;
        for (const auto& item : verdict.items()) paid.insert(item.item_id().low());
        EXPECT_TRUE(paid.contains(GOLD)) << "fight " << index;
        if (index == 1) {
            EXPECT_TRUE(paid.contains(EXPERIENCE));
            EXPECT_EQ(player.level(), 1) << "a part of the experience stops short of a level";
            // The first fight leaves the day's count at 0 and the second brings it to 1, so a
            // stage of two fights uses one entry.
            EXPECT_EQ(countedToday(player, DailyCounter::DungeonEntries, campaign::CAMPAIGN), 0);
        }
    }
    EXPECT_NE(foes[0], foes[1]);
    EXPECT_EQ(countedToday(player, DailyCounter::DungeonEntries, campaign::CAMPAIGN), 1);
}

// Each request is made twice, and the second must be refused. The answers differ in form: 16005
// answers true for success, while the others answer 0 and a refusal has its own number. One run is
// bought before 16005, so the second ask finds none left.
TEST_F(PracticeCampaign, NothingIsGivenTwice) {
    client.signIn("demo");
    for (const int expected : {0, 3})
        EXPECT_EQ(client.ask<p16::sc_16010>(16010, "id: 2002 stars: 6").reason(), expected);
    for (const int expected : {0, 1}) EXPECT_EQ(client.ask<p16::sc_16022>(16022, "dup_id: 20101").result(), expected);
    client.send(16004, "dup_id: 20404 count: 1");
    for (const bool expected : {true, false})
        EXPECT_EQ(client.ask<p16::sc_16005>(16005, "dup_id: 20404").result(), expected);
    for (const int expected : {0, 1}) EXPECT_EQ(client.ask<p16::sc_16019>(16019, "seq { seq: 1 }").result(), expected);
}

TEST_F(PracticeCampaign, DoubledCardsCostTheDiscountedPriceOfThePlayersLevel) {
    Player& player = client.signIn("demo");
    // Buys and plays three runs, then sets the level and leaves exactly the given crystals in the
    // purse, so that the answer tells whether they cover doubling three cards: 0 if they do, 1 if
    // not.
    const auto doubleThreeRunsWith = [&](int level, int crystals) {
        EXPECT_TRUE(client.ask<p16::sc_16004>(16004, "dup_id: 20404 count: 3").result()) << level;
        for (int run = 0; run < 3; ++run) client.ask<p16::sc_16005>(16005, "dup_id: 20404");
        client.ask<p16::sc_16017>(16017, "dup_id: 20404");
        player.self.level = level;  // after the runs, whose experience may raise it
        EXPECT_TRUE(take(player, BOUND_CRYSTAL, countOf(player, BOUND_CRYSTAL)));
        give(player, BOUND_CRYSTAL, crystals);
        return client.ask<p16::sc_16019>(16019, "seq { seq: 1 } seq { seq: 2 } seq { seq: 3 }").result();
    };
    EXPECT_EQ(doubleThreeRunsWith(45, 30), 0) << "half price from level 41 to 45";
    // Accepted with 30 and nothing left means the price was exactly 30, or 10 a card.
    EXPECT_EQ(countOf(player, BOUND_CRYSTAL), 0);
    // At level 46 three cards cost 60, or 20 each: 59 is one short and refused, 60 is enough.
    EXPECT_EQ(doubleThreeRunsWith(46, 59), 1);
    EXPECT_EQ(doubleThreeRunsWith(46, 60), 0);
}

TEST_F(PracticeCampaign, AHeroChallengeCardPaysForAnAllianceStageOnceTheDaysTriesAreSpent) {
    constexpr int CARD = 315003;
    Player& player = client.signIn("demo");
    // Cards demo already holds would pay for the first entry and hide the refusal, so they are
    // taken away.
    ASSERT_TRUE(take(player, CARD, countOf(player, CARD)));
    countToday(player, DailyCounter::DungeonEntries, campaign::ALLIANCE, 10);
    EXPECT_EQ(client.ask<p16::sc_16003>(16003, "dup_id: 30001").reason(), campaign::DAILY_TRIES_USED);
    give(player, CARD, 1);
    const auto answer = client.ask<p16::sc_16003>(16003, "dup_id: 30001");
    EXPECT_TRUE(answer.result());
    EXPECT_EQ(answer.reason(), 0);
    // The card is spent on entering: no result of the fight has been sent yet.
    EXPECT_EQ(countOf(player, CARD), 0);
}

}  // namespace
}  // namespace practice
