/*
 * Feeds server messages to the character model and checks what the player record keeps and what
 * the screen shows. A push updates the record first; gains, power changes, toasts and openings
 * follow from comparing it with what was known before, so the order of pushes matters in each
 * test. Views announced during a battle wait for its end, whereas the data behind them changes at
 * once.
 */
#include "model/core/character_data_proxy.h"
#include "model/core/character_events.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/route.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "support/model/model_test.h"
#include "tables/t_exp_template_table.h"

namespace gm {
namespace {

using namespace testing;

class CharacterPushes : public test::ModelTest {
public:
    void pushTotal(int type, std::uint64_t total) {
        p10::sc_10008 totals;
        auto& entry = *totals.add_info();
        entry.set_type(type);
        // The total travels as two 32 bit words, so values above 4294967295 need the high one.
        Id64::fromNumber(total).writeTo(*entry.mutable_value());
        push(totals);
    }
};

TEST_F(CharacterPushes, SignInFillsTheRecordQuietly) {
    signIn(
        "lev: 40 soul: 9 estimate: 5000 yz_copper3: 7 tradegold { high: 1 low: 5 } skill_bar { skill_id: 101 } "
        "server_now: 1700000000");
    // High word 1 and low word 5 make 4294967296 + 5.
    EXPECT_EQ(player().tradeGold(), (1LL << 32) + 5);
    EXPECT_EQ(player().burnMoney(3), 7);
    EXPECT_THAT(player().skillbar, ElementsAre(101));
    EXPECT_EQ(Util::getServerTime(), 1700000000);
    // The values of a sign-in are a starting point, not something just earned, so nothing floats.
    EXPECT_THAT(shown.gains, IsEmpty());
    EXPECT_THAT(shown.powerChanges, IsEmpty());
}

// The first gold and burning coin totals only set the base to compare with; later rises float the
// difference, such as 12 - 10 = 2. Soul floats from its first total, and the crystal total of 2^32
// + 5 floats 5, its low word. Trade gold floats nothing, and luck uses a toast when it rises but
// stays quiet when it falls.
TEST_F(CharacterPushes, OnlyARiseOfAKnownTotalIsAGain) {
    pushTotal(RESOURCE::GOLD, 300);
    pushTotal(RESOURCE::GOLD, (1ULL << 32) + 300);
    pushTotal(RESOURCE::RECHARGED_CRYSTAL, (1ULL << 32) + 5);
    pushTotal(RESOURCE::BURNING_COIN, 10);
    pushTotal(RESOURCE::BURNING_COIN, 12);
    pushTotal(RESOURCE::SOUL, 30);
    pushTotal(RESOURCE::TRADE_GOLD, 8);
    pushTotal(RESOURCE::LUCK, 6);
    pushTotal(RESOURCE::LUCK, 2);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(1, 1LL << 32), Pair(2, 5), Pair(15, 2), Pair(16, 30)));
    EXPECT_THAT(shown.toasts, ElementsAre("您获得了6幸运值"));
    EXPECT_EQ(player().luckPoint, 2);

    clearEvents();
    featureLinks().isSomeHeroCanEvolute = [] { return true; };
    // A type the client does not know still sends the update and has the hero note worked out
    // afresh.
    pushTotal(999, 1);
    EXPECT_THAT(eventNames(), ElementsAre("CHARACTER_UPDATE_INFO", "HERO_NOTE"));
    EXPECT_THAT(events(CHARACTER_EVENT.HERO_NOTE), ElementsAre(true));
}

TEST_F(CharacterPushes, EachLevelPassedIsAnnouncedUpToTheCap) {
    std::vector<int> reached;
    const auto watch = fw::getDataProxy<Character::CharacterDataProxy>().levelReached.observe(
        [&](int level) { reached.push_back(level); });
    // The record starts at level 10, so a jump to 13 announces three levels but opens the grids
    // with a single event. The fall to 12 announces nothing.
    pushTotal(RESOURCE::LEVEL, 13);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.GET_LEVEL_OPEN_GRIDS), 1);
    pushTotal(RESOURCE::LEVEL, 12);
    EXPECT_THAT(reached, ElementsAre(11, 12, 13));

    // The largest 32 bit value is cut to level 100, which also bounds the number of announcements.
    pushTotal(RESOURCE::LEVEL, 0xFFFFFFFF);
    EXPECT_EQ(reached.back(), 100);
    pushTotal(RESOURCE::EXP, 1);
    EXPECT_THAT(shown.toasts, IsEmpty());
    pushTotal(RESOURCE::EXP, 1'000'000'000);
    EXPECT_THAT(shown.toasts, ElementsAre("对不起，您已经达到等级上限，无法获得经验！"));
}

// A win that raises the level floats what it gave: the victory's or the card's figure, not the fall of the total.
TEST_F(CharacterPushes, AnExperienceGainAcrossLevelUpsIsTheWholeGain) {
    // The row of a level holds the experience needed to reach it from the level below.
    const auto cost = [](int level) { return tables::get(&tables::ExpTemplate::level, level).exp; };
    pushTotal(RESOURCE::LEVEL, 3);
    pushTotal(RESOURCE::EXP, 50);
    pushTotal(RESOURCE::EXP, 60);
    pushTotal(RESOURCE::LEVEL, 5);
    pushTotal(RESOURCE::EXP, 20);
    pushTotal(RESOURCE::EXP, 20);
    // Going from level 3 with 60 to level 5 with 20 gives the rest of level 4's cost, all of level
    // 5's and the 20 on top. The repeated total of 20 adds no entry.
    EXPECT_THAT(shown.gains, ElementsAre(Pair(RESOURCE::EXP, 50), Pair(RESOURCE::EXP, 10),
                                         Pair(RESOURCE::EXP, cost(4) - 60 + cost(5) + 20)));

    shown.gains.clear();
    // Sets level and experience together, so the next total is compared with 5 at level 8: 7 - 5 =
    // 2, with no cost of the levels in between.
    push<p20::sc_12001>("lev: 8 exp { low: 5 }");
    pushTotal(RESOURCE::EXP, 7);
    EXPECT_THAT(shown.gains, ElementsAre(Pair(RESOURCE::EXP, 2))) << "counted from the level the record was given";
}

// A new role's first win raises its level before any total has come: the experience it held came with the sign-in.
TEST_F(CharacterPushes, TheFirstWinOfANewRoleFloatsAllItGaveThoughTheLevelRose) {
    signIn("lev: 1");
    pushTotal(RESOURCE::LEVEL, 2);
    // A total of 0 is still a gain here, because the level rose from 1 to 2 since the sign-in.
    pushTotal(RESOURCE::EXP, 0);
    pushTotal(RESOURCE::EXP, 10);
    const auto levelTwo = tables::get(&tables::ExpTemplate::level, 2).exp;
    EXPECT_THAT(shown.gains, ElementsAre(Pair(RESOURCE::EXP, levelTwo), Pair(RESOURCE::EXP, 10)));
}

TEST_F(CharacterPushes, APowerChangeCountsThePlacedHeroes) {
    addHero(1, 601001, "estimate: 200")->position = 3;
    addHero(2, 601002, "estimate: 999");
    push<p20::sc_12002>("estimate: 1050 attri { patk: 5 }");
    push<p20::sc_12002>("estimate: 1050");
    player().level = 1;
    push<p20::sc_12002>("estimate: 900");
    // The team's power is the player's 1050 plus the placed hero's 200; the unplaced 999 is left
    // out. It was 1200 before, hence the rise of 50. Repeating 1050 shows nothing, and neither
    // does the drop to 900 at level 1.
    EXPECT_THAT(shown.powerChanges, ElementsAre(Pair(1250, 50)));
    EXPECT_EQ(player().teamEstimate(), 1100);
}

TEST_F(CharacterPushes, FragmentCountsAreReplacedOrRaised) {
    push<p17::sc_17023>("com_frag_info { template_id: 322000 amount: 29 }");
    EXPECT_FALSE(player().fragCanCompound());
    push<p17::sc_17027>("item_id: 322000 item_amount: 30");
    EXPECT_TRUE(player().fragCanCompound());
    // An empty list replaces the counts as well, so the 30 fragments are gone. Only the raise from
    // 29 to 30 counts as a gain, while each of the three pushes sends the update event.
    push<p17::sc_17023>();
    EXPECT_FALSE(player().fragCanCompound());
    EXPECT_THAT(shown.gains, ElementsAre(Pair(322000, 1)));
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHARACTER_UPDATE_FRAGMENT), 3);
}

TEST_F(CharacterPushes, NewSystemsFlyInOneByOneAfterTheBattle) {
    beginBattle();
    push<p20::sc_12004>("open_list: [1013, 1015, 502]");
    EXPECT_TRUE(Util::isSystemOpened(1013));
    EXPECT_THAT(takeOpenings(), IsEmpty());
    endBattle();
    // 1013 is open but has no fly-in view, so the queue moves on to 1015.
    EXPECT_THAT(takeOpenings(), ElementsAre("SystemOpenView(1015)"));
    auto& systems = fw::getDataProxy<System::SystemDataProxy>();
    systems.showNextOpenView();
    EXPECT_THAT(takeOpenings(), IsEmpty()) << "one fly-in at a time";
    closeView("SystemOpenView");
    // The step lets the closing take effect before the next view is requested. Of the two requests
    // that follow, only one opens a view.
    step();
    systems.showNextOpenView();
    systems.showNextOpenView();
    EXPECT_THAT(takeOpenings(), ElementsAre("SystemOpenView(502)"));
}

TEST_F(CharacterPushes, ANewAnnouncementDropsWhatStillWaitsOfTheLast) {
    beginBattle();
    push<p20::sc_12004>("open_list: [1015, 502]");
    push<p20::sc_12004>("open_list: [800]");
    endBattle();
    EXPECT_THAT(takeOpenings(), ElementsAre("SystemOpenView(800)"));
    closeView("SystemOpenView");
    step();
    // With 800 shown, nothing is left: 1015 and 502 went when the second list arrived.
    fw::getDataProxy<System::SystemDataProxy>().showNextOpenView();
    EXPECT_THAT(takeOpenings(), IsEmpty());

    push<p20::sc_12004>("open_list: [1013]");
    EXPECT_THAT(takeOpenings(), IsEmpty()) << "a system without a fly-in view shows none";
}

TEST_F(CharacterPushes, TheHeroLimitLeadsToAPurchase) {
    push<p17::sc_17032>("ret: 1");
    shown.answer(1);
    EXPECT_EQ(shown.boxText(), "将使用50水晶扩充10英雄数量上限，确定购买？");
    shown.answer(1);
    // The player cannot pay the 50 crystals, so confirming gives a toast and sends no request.
    EXPECT_THAT(sentIds(), IsEmpty());

    player().boundDiamond = 50;
    fw::getDataProxy<Character::CharacterDataProxy>().addCharacterHeroLimit();
    shown.answer(1);
    EXPECT_THAT(sentIds(), ElementsAre(17030));
    push<p17::sc_17030>("ret: 0");
    // Any result but 0 would be a refusal to count: 3 raises neither the number of purchases nor a
    // toast.
    push<p17::sc_17030>("ret: 3");
    EXPECT_EQ(player().enlargeTimes, 1);
    EXPECT_THAT(shown.toasts, ElementsAre("水晶不足", "扩充成功"));
}

TEST_F(CharacterPushes, TheHeroLimitTipOffersSlotsDismissalOrNothing) {
    push<p17::sc_17032>("ret: 0");
    EXPECT_FALSE(shown.box);
    const auto answerTip = [&](int button) {
        push<p17::sc_17032>("ret: 1");
        EXPECT_EQ(shown.boxText(), "英雄数量已达上限\n可前往解雇或扩充英雄数量上限");
        shown.answer(button);
        return takeOpenings();
    };
    // Button 3 just closes the tip. Button 1 is tried last because it leaves the purchase box
    // open, whose text is read afterwards.
    EXPECT_THAT(answerTip(3), IsEmpty());
    EXPECT_FALSE(shown.box);
    EXPECT_THAT(answerTip(2), ElementsAre("Hero.HeroExtractSoulPanel"));
    EXPECT_THAT(answerTip(1), IsEmpty());
    EXPECT_EQ(shown.boxText(), "将使用50水晶扩充10英雄数量上限，确定购买？");
}

TEST_F(CharacterPushes, ANewSkillIsNotedAtOnceAndOnlyAnAnnouncedOneShowsAfterTheBattle) {
    beginBattle();
    push<p17::sc_17013>("skill_list: [10000201, 10000401]");
    // Both skills are in the record during the battle; only 10000401 has a view to show once it
    // ends.
    EXPECT_THAT(player().newSkillList, ElementsAre(10000201, 10000401));
    EXPECT_THAT(takeOpenings(), IsEmpty());
    endBattle();
    EXPECT_THAT(takeOpenings(), ElementsAre("HeroNewCharacterSkillView(10000401)"));
}

TEST_F(CharacterPushes, DismissalsAndPurchasesAreRelayed) {
    sendGlobalEvent(CHARACTER_EVENT.HEROS_GROUP_DISMISS, {{1, 2}, {0, 3}});
    // Id64 takes the high word first, so this is the second hero with low word 3.
    EXPECT_EQ(Id64::from(lastSent<p17::cs_17031>().ids(1)), (Id64{0, 3}));
    push<p14::sc_14041>("mall_item_id: 420001 remaining_num: 4");
    push<p14::sc_14041>("mall_item_id: 420002 remaining_num: 9");
    // Only item 420001 sets the remaining gold packs; the 9 for 420002 must not overwrite the 4,
    // though both results are announced.
    EXPECT_EQ(player().goldBagBuyTimes, 4);
    EXPECT_EQ(eventCount(CHARACTER_EVENT.COMMAND_BUY_RESULT), 2);
}

}  // namespace
}  // namespace gm
