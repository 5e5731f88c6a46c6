// The arena's rank view, band reward and challenge records, over an open arena main view.
#include <google/protobuf/text_format.h>

#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "model/core/global_events.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "protocol/p23.pb.h"
#include "screens/arena/arena_get_reward.h"
#include "screens/arena/arena_rank_tabs.h"
#include "screens/arena/arena_rank_view.h"
#include "screens/arena/defiant_record_view.h"
#include "support/app/town_test.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/arena_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text starts with a line break, so it can follow a score field directly. The second row is
// the player's own, and delta_order covers a rise, no change and a fall.
constexpr char RANKS[] = R"(
    ranks { user_id { high: 0 low: 71 } score: 2700 name: "晨星" guild_name: "星岚守望" guild_short_name: "星岚"
            guild_badge: 1 att_win: 9 def_win: 2 delta_order: 2 }
    ranks { user_id { high: 0 low: 1001 } score: 2500 name: "小岚" delta_order: 0 }
    ranks { user_id { high: 0 low: 72 } score: 2200 name: "#R远客" delta_order: -3 })";

// The rank, reward and record tests start from an arena that already has its data: 2500 cups and
// two waiting rewards, for bands 5 and 7.
struct ArenaLists : test::TownTest {
    ArenaLists() {
        openAllSystems();
        ARENA_VIEW.open();
        step();
        push<p23::sc_23001>("score: 2500 challage_cnt: 3 cup_awards { cup_id: 5 } cup_awards { cup_id: 7 }");
        step(0.5);
        takeReports();
    }

    // Opens the ranking on the player's own score, which is also the first score asked of the
    // server. The reference holds only while the view stays open.
    Arena::RankView& openRanks(int tab = 1) {
        ARENA_RANK_VIEW.open({.rankScore = 2500, .tabIndex = tab});
        step();
        return *ARENA_RANK_VIEW.find<Arena::RankView>();
    }
    // Gives the scores asked for so far, oldest first, so a test can compare the whole history and
    // notice a request too many.
    std::vector<int> asked() const {
        std::vector<int> scores;
        for (const auto& request : sent<p23::cs_23010>()) scores.push_back(request.score());
        return scores;
    }
    static bool arrowShown(const std::string& arrow) {
        const auto view = ARENA_RANK_VIEW.find<Arena::RankView>();
        return view->child("View/View_PanelTabView/ImgBg1/" + arrow)->isVisible();
    }
    // An answer is applied after a short delay, not on arrival, so the step must outlast it. The
    // score in the answer decides the band shown.
    void answer(int score, const std::string& ranks = RANKS) {
        push<p23::sc_23010>("score: " + std::to_string(score) + ranks);
        step(1.5);
    }
};

TEST_F(ArenaLists, TheRankingShowsTheBandOfTheAnswerAndTheRewardsOfTheNextBand) {
    const auto& view = openRanks();
    EXPECT_THAT(asked(), ElementsAre(2500));
    // 2500 lies in the band 2100-2800, so the rewards named are those of the band that starts at
    // 2800.
    EXPECT_TRUE(showsText("金杯三级")) << "the band the player reaches next";
    EXPECT_TRUE(showsText("140")) << "the first reward of the gold band's drop";
    answer(2500);
    EXPECT_TRUE(showsText("银杯一级"));
    EXPECT_TRUE(showsText("2100-2800"));
    EXPECT_TRUE(showsText("#R远客")) << "a name shows as typed";
    EXPECT_TRUE(showsText("3")) << "the fall of three places";
    EXPECT_EQ(view.rankTab()->rankList().size(), 3U);
    EXPECT_FALSE(Common::FreezingView::isShown()) << "an answer applied before the wait began leaves no layer";
}

TEST_F(ArenaLists, ALongNameWrapsOntoASecondLineAndIsShownWhole) {
    openRanks();
    // Looks for the last two characters, which a name cut off at the edge would lose first.
    answer(2500, R"( ranks { user_id { high: 0 low: 73 } score: 2300 name: "远方来的一位名字很长的客人" })");
    EXPECT_TRUE(showsText("客人"));
}

TEST_F(ArenaLists, TheArrowsStepThroughTheBandsAndHideAtBothEnds) {
    openRanks();
    tap("ImgPre");
    EXPECT_THAT(asked(), ElementsAre(2500)) << "no band is known before the first answer";
    // The arrows count from the band of the last answer: from 2800 one step down asks for 2100,
    // and the next for 1500.
    answer(2800);
    tap("ImgPre");
    EXPECT_TRUE(Common::FreezingView::isShown()) << "the layer waits for the answer";
    // Activates the button itself rather than tapping, because the freezing layer is up at this
    // moment. The second step counts from 2100, though that request has no answer yet.
    ARENA_RANK_VIEW.find<Arena::RankView>()->child("View/View_PanelTabView/ImgBg1/ImgPre")->activate();
    EXPECT_THAT(asked(), ElementsAre(2500, 2100, 1500)) << "two steps without an answer between";
    // From 300 the step down reaches 0, the lowest band. The arrow hides as soon as the band is
    // asked for, before an answer comes.
    answer(300);
    tap("ImgPre");
    EXPECT_EQ(asked().back(), 0);
    EXPECT_FALSE(arrowShown("ImgPre"));
    // The same at the upper end: 175000 is the last band, so ImgNext hides, and one step back
    // brings it out again.
    answer(133000);
    tap("ImgNext");
    EXPECT_EQ(asked().back(), 175000);
    EXPECT_FALSE(arrowShown("ImgNext"));
    answer(175000);
    tap("ImgPre");
    EXPECT_EQ(asked().back(), 133000);
    EXPECT_TRUE(arrowShown("ImgNext"));
}

TEST_F(ArenaLists, AnotherPlayersRowAsksForHisCardAndTheOwnRowForNothing) {
    openRanks();
    answer(2500);
    // Drops earlier events, so that a count of 0 after the tap on the own row means that this tap
    // raised none.
    clearEvents();
    tap("小岚");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 0);
    tap("晨星");
    EXPECT_THAT(events(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), ElementsAre(Id64{0, 71}));
}

TEST_F(ArenaLists, OnlyTheLastOfTwoQuickAnswersIsAppliedAndNoneOnTheSecondTab) {
    const auto& view = openRanks();
    // The second answer comes 0.1 seconds later, before the first is applied, and replaces it. It
    // has no rows, so any row in the list would come from the first.
    push<p23::sc_23010>(std::string("score: 2500") + RANKS);
    step(0.1);
    push<p23::sc_23010>("score: 900");
    step(1.5);
    EXPECT_THAT(view.rankTab()->rankList(), IsEmpty());
    EXPECT_TRUE(showsText("本杯段暂无玩家上榜"));
    EXPECT_TRUE(showsText("银杯三级"));

    // The list was left empty by the last answer. This one brings three rows, which would appear
    // if it were applied behind the second tab.
    tap("我的杯段");
    answer(2500);
    EXPECT_THAT(view.rankTab()->rankList(), IsEmpty()) << "dropped while the second tab shows";
}

TEST_F(ArenaLists, TheRewardShowsTheFirstWaitingBandAndClaimsItOnClosing) {
    // The view takes its band from the rewards pushed in the constructor, 5 and 7, and shows the
    // first.
    ARENA_GET_REWARD.open();
    step(0.5);
    const auto& view = *ARENA_GET_REWARD.find<Arena::GetReward>();
    EXPECT_EQ(view.cupId(), 5);
    EXPECT_EQ(view.cupIcon()->source(), 1502) << "silver, sub-level 2";
    tap("领取");
    ASSERT_EQ(sent<p23::cs_23011>().size(), 1U);
    EXPECT_EQ(sent<p23::cs_23011>()[0].cup_id(), 5);
    // The view closes as soon as the claim is sent. The success message comes with the server's
    // answer and does not need the view.
    EXPECT_FALSE(ARENA_GET_REWARD.isOpen());
    push<p23::sc_23011>("result: 0");
    step(0.3);
    EXPECT_TRUE(showsText("领取成功！"));
}

TEST_F(ArenaLists, ATouchBesideTheRewardClosesItWithoutAClaim) {
    ARENA_GET_REWARD.open();
    step(0.5);
    pilot::tapAt({40, 40});
    step(0.5);
    EXPECT_FALSE(ARENA_GET_REWARD.isOpen());
    EXPECT_THAT(sent<p23::cs_23011>(), IsEmpty());
}

TEST_F(ArenaLists, TheRecordsShowFourWithTheirResultsCupsAndReplays) {
    // An elite of 0 makes the record a defence, anything above it an attack. The fifth report is
    // there to go past the limit of four.
    push<p23::sc_23006>(R"(
        reports { is_win: 1 enemy_name: "晨星" enemy_quality: 2 elite: 5 score: 30 replay: "r1" }
        reports { is_win: 2 enemy_name: "<br>#R远客" enemy_quality: 7 elite: 0 score: -12 replay: "" }
        reports { is_win: 1 enemy_name: "三" elite: 0 score: 0 replay: "r3" }
        reports { is_win: 2 enemy_name: "四" elite: 3 score: -5 replay: "r4" }
        reports { is_win: 1 enemy_name: "五" elite: 3 score: 5 replay: "r5" })");
    step(0.5);
    // No route is opened here: the answer with the records brings up the view itself.
    EXPECT_TRUE(DEFIANT_RECORD_VIEW.isOpen());
    EXPECT_TRUE(showsText("你挑战晨星获胜了！"));
    EXPECT_TRUE(showsText("<br>#R远客挑战你，你失败了！")) << "the name as typed";
    // This is the elite of the first report, an attack won, not its score of 30. The defence after
    // it shows its score, -12.
    EXPECT_TRUE(showsText("+5"));
    EXPECT_TRUE(showsText("-12"));
    EXPECT_TRUE(showsText("+0"));
    EXPECT_FALSE(showsText("五")) << "four at most";
    // The sentence's white and yellow words and the cups sit on light wood: every piece of them has a dark edge.
    const auto row =
        DEFIANT_RECORD_VIEW.find<DefiantRecordView>()->child("frame/ListView_Item")->findPath("record1/frame_layer");
    ASSERT_TRUE(row);
    // The cast to a reference throws when a piece is not a label, so an unexpected kind of node
    // fails the test rather than passing unseen.
    const auto outlined = [](const pf::Node& label) {
        return dynamic_cast<const pf::Label&>(label).style().outlineWidth > 0;
    };
    int pieces = 0;
    for (const auto& child : row->children()) {
        if (!dynamic_cast<const RichTextField*>(child.get())) continue;
        for (const auto& piece : child->children()) {
            ++pieces;
            EXPECT_TRUE(outlined(*piece)) << dynamic_cast<const pf::Label&>(*piece).text();
        }
    }
    // The sentence splits into the opening words, the name and the result. Without this count the
    // loop would pass on a row with no text in it.
    EXPECT_GE(pieces, 3);
    EXPECT_TRUE(outlined(*row->findPath("Type1/CupVal")));
    clearEvents();
    tap("record1/frame_layer/Label_Check");
    EXPECT_THAT(events(ARENA.ASK_RECORD_REPLAY), ElementsAre("r1"));
    EXPECT_EQ(sent<p23::cs_23008>().size(), 1U);
}

TEST_F(ArenaLists, ARecordsKindPicksItsPictureAndSentence) {
    // The cases cross attack and defence with win and loss. Only is_win 1 is a win; 0 and 2 both
    // count as lost. The quality picks the colour of the name: 3 gives #B and 6 gives #R, while 0
    // and 7 give #W.
    const struct {
        const char* fields;
        const char* picture;
        const char* rich;
    } cases[] = {
        {"is_win: 1 elite: 0 enemy_quality: 3", "def_success.png", "#BN#n挑战你，#Y你获胜了！#n"},
        {"is_win: 2 elite: 0 enemy_quality: 0", "def_fail.png", "#WN#n挑战你，#K你失败了！#n"},
        {"is_win: 1 elite: 5 enemy_quality: 6", "att_success.png", "你挑战#RN#n#Y获胜了！#n"},
        {"is_win: 0 elite: 5 enemy_quality: 7", "att_fail.png", "你挑战#WN#n#K失败了！#n"},
    };
    for (const auto& each : cases) {
        p23::Report report;
        ASSERT_TRUE(
            google::protobuf::TextFormat::ParseFromString(std::string(each.fields) + " enemy_name: \"N\"", &report));
        // Both functions work on the message alone, so the cases need no record view.
        EXPECT_EQ(DefiantRecord::resultPicture(report), each.picture);
        EXPECT_EQ(DefiantRecord::sentenceOf(report).rich, each.rich);
    }
}

}  // namespace
}  // namespace gm
