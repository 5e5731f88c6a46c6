// The arena's main view: opponents, challenges, refreshes, encouragement and the marks.
#include "screens/arena/arena_view.h"

#include <fmt/format.h>
#include "framework/cache_manager.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "model/friend/friend_routes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/widget.h"
#include "protocol/p23.pb.h"
#include "screens/arena/arena_item.h"
#include "support/app/town_test.h"
#include "ui/icons/arena_icon.h"
#include "ui/models/armature_ui.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The places are 1, 3 and 9: slot 2 gets no one, and 9 lies outside the four slots. The guard's id
// is his monster group. The leading line break lets the text follow other fields directly.
constexpr char OPPONENTS[] = R"(
    enemys { user_id { high: 0 low: 113001 } name: "守卫甲" level: 20 estimate: 1500 elite: 15 is_robot: 1 pos: 1 }
    enemys { user_id { high: 0 low: 71 } name: "晨星" level: 30 estimate: 4200 elite: 20 career: 4 sex: 1 pos: 3 }
    enemys { user_id { high: 0 low: 72 } name: "远客" level: 30 estimate: 4300 elite: 25 pos: 9 })";

struct ArenaScreens : test::TownTest {
    ArenaScreens() { openAllSystems(); }

    // Opens the arena, checks that this asked for its data exactly once, and answers with the
    // given fields and the three opponents. Sent requests add up, so a second call within one test
    // would fail that check.
    Arena::ArenaView& open(const std::string& fields = "score: 2500 challage_cnt: 3 free_refresh_cnt: 2") {
        ARENA_VIEW.open();
        step();
        EXPECT_EQ(sent<p23::cs_23001>().size(), 1U);
        push<p23::sc_23001>(fields + OPPONENTS);
        step(0.5);
        return *ARENA_VIEW.find<Arena::ArenaView>();
    }
};

TEST_F(ArenaScreens, PutsEachOpponentInHisSlotAndLeavesTheOthersEmpty) {
    const auto& view = open();
    const auto& items = view.items();
    // The four items exist even where no one stands; an empty slot is one whose roleData is null.
    // The assertion stops the test before a missing item is dereferenced.
    ASSERT_TRUE(items[0] && items[1] && items[2] && items[3]);
    // Places count from 1 and items from 0, so pos 3 is items[2].
    EXPECT_EQ(items[0]->roleData()->name(), "守卫甲");
    EXPECT_FALSE(items[1]->roleData()) << "no one stands in slot 2";
    EXPECT_EQ(items[2]->roleData()->name(), "晨星");
    EXPECT_FALSE(items[3]->roleData()) << "slot 9 does not exist";
    EXPECT_FALSE(items[0]->modelName().empty()) << "the guard's model comes from his monster group";
    EXPECT_TRUE(showsText("LV.30"));
    EXPECT_TRUE(showsText("2500"));
    EXPECT_TRUE(showsText("免费刷新：2"));
    takeReports();
}

// Every guard of the arena, the tree men and beasts as well as the players' figures, stands whole under his name plate,
// and the row of plates that rises over the tallest stays under the cups.
TEST_F(ArenaScreens, EveryFigureStandsUnderItsNamePlate) {
    const auto& view = open();
    std::vector<std::string> enemies;
    for (int group = 113001; group <= 113030; ++group) {
        // The count before the push gives the slot, so the places run 1, 2, 3, 4 and start again.
        // With 30 guards and 8 players' figures the list holds 38.
        enemies.push_back(fmt::format("enemys {{ user_id {{ low: {} }} name: '守卫' level: 40 is_robot: 1 pos: {} }}",
                                      group, enemies.size() % 4 + 1));
    }
    for (const int career : {1, 2, 3, 4}) {
        for (const int sex : {1, 2}) {
            enemies.push_back(
                fmt::format("enemys {{ user_id {{ low: {} }} name: '晨星' level: 40 career: {} sex: {} "
                            "pos: {} }}",
                            70 + enemies.size(), career, sex, enemies.size() % 4 + 1));
        }
    }
    // Sends four opponents at a time, one for each slot. The 38 take ten messages, and the last
    // holds only two, hence the std::min.
    for (size_t first = 0; first < enemies.size(); first += 4) {
        std::string four = "score: 2500 challage_cnt: 3";
        for (size_t at = first; at < std::min(first + 4, enemies.size()); ++at) four += " " + enemies[at];
        push<p23::sc_23001>(four);
        step(0.5);
        for (const auto& item : view.items()) {
            // Skips slots without a figure to measure, such as the two that the last message
            // leaves empty.
            if (!item || !item->model() || !item->model()->getArmature()) continue;
            const pf::Skeleton& figure = *item->model()->getArmature();
            // The ink box is in the figure's own coordinates and must be brought into the world's
            // before it can be compared with the plate.
            const pf::Rect drawn = figure.worldTransform().apply(figure.inkBox());
            const pf::Rect plate = item->ui()->child("Image_Hero_Bg")->worldBox();
            // The highest drawn point may touch the lower edge of the plate but not pass it.
            EXPECT_LE(drawn.top(), plate.y) << item->modelName();
            const pf::Rect cups = view.child("viewBg/Image_CupBg")->worldBox();
            EXPECT_FALSE(item->ui()->child("info")->worldBox().intersects(cups)) << "the row over the tallest";
        }
    }
}

TEST_F(ArenaScreens, AGuardsNamePlateOpensNothingAndAPlayersOpensHisHeroes) {
    open();
    takeReports();
    // Slot 1 holds the guard and slot 3 a player. The refusal for the guard comes with a message
    // and leaves the hero view closed.
    tap("item1/Image_Hero_Bg");
    step(0.3);
    EXPECT_TRUE(showsText("竞技场守卫的信息不能查看！"));
    EXPECT_FALSE(FRIEND_HERO_INFO_VIEW.isOpen());
    tap("item3/Image_Hero_Bg");
    step(0.3);
    EXPECT_TRUE(FRIEND_HERO_INFO_VIEW.isOpen());
    takeReports();
}

TEST_F(ArenaScreens, ATapOnAnOpponentChallengesHimUnlessNoChallengeIsLeft) {
    open();
    takeReports();
    // The challenge goes out without a question and carries both the opponent's id and his slot.
    tap("item1/Label_Click_Bg");
    ASSERT_EQ(sent<p23::cs_23002>().size(), 1U);
    EXPECT_EQ(sent<p23::cs_23002>()[0].user_id().low(), 113001U);
    EXPECT_EQ(sent<p23::cs_23002>()[0].pos(), 1);

    // New data with no challenges left reaches the open view. The tap is then refused on the
    // client, and the count of requests stays at one.
    push<p23::sc_23001>(std::string("score: 2500 challage_cnt: 0") + OPPONENTS);
    takeReports();
    tap("item1/Label_Click_Bg");
    step(0.5);
    EXPECT_TRUE(showsText("今日挑战次数已用完"));
    EXPECT_EQ(sent<p23::cs_23002>().size(), 1U);
}

TEST_F(ArenaScreens, TheViewCommandTurnsAnswersIntoEventsAndLeavesWithTheView) {
    auto& view = open();
    takeReports();
    clearEvents();
    // The message brings the day's number of purchases, 2, which goes to the proxy. The view's own
    // count rises from 3 to 4 without waiting for new arena data.
    push<p23::sc_23003>("result: 0 buy_challenge_cnt: 2");
    EXPECT_EQ(fw::getDataProxy<Arena::ArenaDataProxy>().arenaBuyFightCount, 2);
    EXPECT_EQ(view.arenaData()->challage_cnt(), 4) << "the bought challenge counts at once";
    push<p23::sc_23009>("result: 7");
    EXPECT_EQ(eventCount(ARENA.CLEAR_CD_SUCCESS), 1) << "nothing to clear counts as cleared";
    // The rows carry no place of their own, so the command numbers them by their order in the
    // answer, starting at 1.
    push<p23::sc_23010>(R"(score: 2800 ranks { name: "甲" } ranks { name: "乙" } ranks { name: "丙" })");
    const auto answers = events(ARENA.RES_ARENA_RANK_DATA);
    ASSERT_EQ(answers.size(), 1U);
    std::vector<std::string> places;
    for (const auto& row : answers[0].ranksList) places.push_back(row.rankNum);
    EXPECT_THAT(places, ElementsAre("1", "2", "3"));
    EXPECT_EQ(answers[0].score, 2800);

    // The commands above work only while the view is open. Events are cleared after the closing,
    // so the count below covers the late answer alone.
    ARENA_VIEW.close();
    step();
    clearEvents();
    push<p23::sc_23004>("result: 0");
    EXPECT_EQ(eventCount(ARENA.ENEMY_REFRESH_SUCCESS), 0) << "the command went with the view";
}

TEST_F(ArenaScreens, ARefusalForWantOfChallengesShowsASecondLateEvenAfterTheArenaClosed) {
    open();
    takeReports();
    // The message is due about a second after the refusal: not yet there at 0.5 seconds, and on
    // screen by 1.2. The arena closes in between, so the delay must not depend on the view.
    push<p23::sc_23002>("result: 1");
    ARENA_VIEW.close();
    step(0.5);
    EXPECT_FALSE(showsText("剩余挑战次数为0，挑战失败！"));
    step(0.7);
    EXPECT_TRUE(showsText("剩余挑战次数为0，挑战失败！"));
}

TEST_F(ArenaScreens, APaidRefreshAsksFirstAndATickedBoxIsNotShownAgain) {
    // One crystal short of the price of 4, so agreeing in the box leads to the message that
    // crystals are lacking, and nothing is sent.
    player().boundDiamond = 3;
    open("score: 2500 challage_cnt: 3 free_refresh_cnt: 0 refresh_cnt: 3");
    takeReports();
    EXPECT_TRUE(showsText("4")) << "2 x (3 - 1) crystals";
    tap("Button_Refresh");
    step(0.5);
    EXPECT_TRUE(showsText("是否花费4水晶，刷新挑战对手？"));
    // The tick is kept even though the purchase it came with fails.
    tap("不再提示");
    tap("btn_ok");
    step(0.5);
    EXPECT_TRUE(showsText("水晶不足"));
    EXPECT_THAT(sent<p23::cs_23004>(), IsEmpty());
    tap("Button_Refresh");
    EXPECT_EQ(sent<p23::cs_23004>().size(), 1U) << "no box once the player said not to remind him";
    // The tick lives in the proxy, not in the view, so it is cleared to keep it from reaching a
    // test that expects the box.
    fw::getDataProxy<Arena::ArenaDataProxy>().remindOnce = {};
}

// The day's first bought challenge is half price (the discount's row 7), and its words follow the question.
TEST_F(ArenaScreens, TheDaysFirstBoughtChallengeIsOfferedAtHalfPrice) {
    player().boundDiamond = 100;
    open();
    takeReports();
    for (const auto& [bought, question] : std::vector<std::pair<int, std::string>>{
             {0, "是否花费5水晶购买1次挑战次数？(每天首次购买半价优惠哦!)"}, {1, "是否花费20水晶购买1次挑战次数？"}}) {
        // Sets the day's purchases directly, so both prices can be checked without a server
        // answer: none bought gives 5 crystals and the half-price words, one bought gives 20 and
        // the plain question.
        fw::getDataProxy<Arena::ArenaDataProxy>().arenaBuyFightCount = bought;
        tap("Button_Buy");
        step(0.5);
        EXPECT_TRUE(showsText(question)) << bought;
        tap("btn_ok");
        step(0.5);
    }
    EXPECT_EQ(sent<p23::cs_23003>().size(), 2U);
}

// Counts at the ends of int give prices, powers and counts that hold rather than wrap.
TEST_F(ArenaScreens, CountsAtTheEndsOfIntDoNotWrap) {
    player().boundDiamond = 100;
    // The bonus is ten times the count, which no longer fits an int, so the text must come from a
    // wider number. The refresh price takes 1 from its count, which would wrap at the lowest int.
    open("score: 2500 challage_cnt: 2147483647 refresh_cnt: -2147483648 encourage_cnt: 2147483647");
    takeReports();
    EXPECT_TRUE(showsText("鼓舞+21474836470% ↑"));
    // Each of these answers normally adds one to a count. Both counts already stand at the highest
    // int and must stay there.
    push<p23::sc_23005>("result: 0");
    push<p23::sc_23003>("result: 0 buy_challenge_cnt: 2147483647");
    step(2);
    const auto& view = *ARENA_VIEW.find<Arena::ArenaView>();
    EXPECT_EQ(view.arenaData()->encourage_cnt(), 2147483647);
    EXPECT_EQ(view.arenaData()->challage_cnt(), 2147483647);
    tap("Button_Buy");
    step(0.5);
    // The price for so many purchases is held at the highest int rather than turning negative.
    EXPECT_TRUE(showsText("是否花费2147483647水晶购买1次挑战次数？"));
}

TEST_F(ArenaScreens, EncouragementStopsAtTheCapAndRaisesThePowerShown) {
    player().boundDiamond = 100;
    // One below the cap of 20. At ten percent each, 19 reads as 190%, and the success that follows
    // makes it 200%.
    open("score: 2500 challage_cnt: 3 encourage_cnt: 19");
    takeReports();
    EXPECT_TRUE(showsText("鼓舞+190% ↑"));
    tap("Button_Encourage");
    step(0.5);
    tap("btn_ok");
    step(0.5);
    EXPECT_EQ(sent<p23::cs_23005>().size(), 1U);
    push<p23::sc_23005>("result: 0");
    step(2);
    EXPECT_TRUE(showsText("鼓舞+200% ↑"));
    // At the cap the tap brings a message instead of the box, and no second request goes out.
    tap("Button_Encourage");
    step(0.5);
    EXPECT_TRUE(showsText("鼓舞已达上限"));
    EXPECT_EQ(sent<p23::cs_23005>().size(), 1U);
}

TEST_F(ArenaScreens, CupsWonInABattleShowWhenItEndsWithTheNewGrade) {
    const auto& view = open();
    takeReports();
    const auto& arena = fw::getDataProxy<Arena::ArenaDataProxy>();
    beginBattle();
    // 2830 passes the 2800 where gold begins, so both the number and the grade icon have to
    // change, but not while the battle runs.
    push<p23::sc_23001>(std::string("score: 2830 challage_cnt: 2") + OPPONENTS);
    takeReports();
    EXPECT_FALSE(showsText("2830")) << "the old cups stay until the battle ends";
    EXPECT_EQ(view.gradeIcon()->source(), 2500);
    endBattle();
    // Leaves time for the change of grade to play out before the icon's source is read.
    step(4);
    EXPECT_TRUE(showsText("2830"));
    EXPECT_EQ(arena.oldArenaScore, 2830);
    EXPECT_EQ(view.gradeIcon()->source(), 2830) << "silver gave way to gold";

    // With no battle running, new cups are not held back. 2815 is still gold, so no change of
    // grade is involved.
    push<p23::sc_23001>(std::string("score: 2815 challage_cnt: 2") + OPPONENTS);
    takeReports();
    step(2);
    EXPECT_TRUE(showsText("2815")) << "a defence lost outside a battle shows at once";
}

TEST_F(ArenaScreens, ArenaDataDuringAChangeOfGradePutsTheIconBackHome) {
    const auto& view = open();
    takeReports();
    beginBattle();
    push<p23::sc_23001>(std::string("score: 2830 challage_cnt: 2") + OPPONENTS);
    endBattle();
    step(0.5);
    // The home place is read from the CupIcon node, which stays put, and not from the icon that
    // moves.
    const pf::Vec2 home = view.child("viewBg/Image_CupBg/CupIcon")->position();
    // Makes sure the next message arrives in the middle of the movement; with the icon already at
    // home the checks below would prove nothing.
    ASSERT_NE(view.gradeIcon()->position(), home) << "the icon is on its way to the middle";

    // The score is the same, so no new change of grade begins. The data must break off the running
    // one and restore both place and size.
    push<p23::sc_23001>(std::string("score: 2830 challage_cnt: 1") + OPPONENTS);
    step();
    EXPECT_EQ(view.gradeIcon()->position(), home);
    EXPECT_DOUBLE_EQ(view.gradeIcon()->scale(), 1);
    takeReports();
}

TEST_F(ArenaScreens, ThePushedRecordMarksTheRecordButtonUntilItIsTapped) {
    auto& view = open();
    takeReports();
    EXPECT_FALSE(view.showsRecordMark());
    // A pushed record only sets the mark and does not open the list. The tap takes the mark off,
    // stores that in the cache as the text "false", and asks the server for the records.
    push<p23::sc_23007>(R"(report { is_win: 1 enemy_name: "晨星" score: 30 })");
    EXPECT_TRUE(view.showsRecordMark());
    tap("Button_ZhanBao");
    EXPECT_FALSE(view.showsRecordMark());
    EXPECT_EQ(fw::CacheManager::getInstance().getData(Arena::NEW_RECORD_KEY), "false");
    EXPECT_EQ(sent<p23::cs_23006>().size(), 1U);
}

TEST_F(ArenaScreens, TheChestShowsWhileABandRewardWaits) {
    auto& view = open("score: 2500 challage_cnt: 3 cup_awards { cup_id: 5 }");
    takeReports();
    EXPECT_TRUE(view.showsRewardChest());
    // The new data lists no rewards. It replaces the old data as a whole, so the reward for band 5
    // is gone and the chest hides.
    push<p23::sc_23001>(std::string("score: 2500 challage_cnt: 3") + OPPONENTS);
    takeReports();
    EXPECT_FALSE(view.showsRewardChest());
}

}  // namespace
}  // namespace gm
