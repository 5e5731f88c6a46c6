/*
 * Drives the guild battle's map and its HUD from entry to exit: countdowns, buff, safe zone, rank
 * lists, challenge box and the ways it closes. The fixture puts the player in guild 9 with the
 * battle running under another king; running() changes the king or the end, and enter() then
 * admits the player and loads the map, on which the HUD opens. The HUD follows battle(), which
 * outlives it, so some tests write there directly and others push the server's messages. Methods
 * that read the HUD need it open, since hud() is null otherwise.
 */
#include <fmt/core.h>

#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/label.h"
#include "protocol/p11.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/union/union_battle_main_challenge.h"
#include "screens/union/union_battle_main_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int BATTLE_MAP = 885035;
constexpr int MY_GUILD = 9;
// The default king is not the player's guild, so he starts on the league's side; running(MY_GUILD)
// moves him to the king's.
constexpr int KING = 8;

struct UnionBattleMap : test::TownTest {
    // The second member's name is full of markup characters, for the test that rank rows show a
    // name as typed. His id 501 is the one that test's scores refer to.
    UnionBattleMap() {
        openAllSystems();
        player().level = 60;
        const Id64 me = Util::getCharacterVO().id;
        push<p33::sc_33000>(fmt::format(R"(has_join: 1
            union_info {{ base_info {{ id: {} name: "星岚" short_name: "岚" lvl: 6 member_limit: 30 join_type: 1
                                      join_lvl: 27 icon_id: 3 }} }}
            member_list {{ id {{ high: {} low: {} }} nickname: "我" lvl: 60 job: 8 join_time: 1 }}
            member_list {{ id {{ high: 0 low: 501 }} nickname: "#R坏@e<br>" lvl: 40 job: 1 join_time: 1 }})",
                                        MY_GUILD, me.high, me.low));
        running(KING);
        step(0.2);
    }
    static Union::UnionBattleVo& battle() { return fw::getDataProxy<Union::UnionDataProxy>().unionBattleVo; }
    static Union::UnionBattleMainView* hud() { return UNION_BATTLE_MAIN_VIEW.find<Union::UnionBattleMainView>(); }
    std::string label(const std::string& path) { return hud()->child<pf::Label>(path)->text(); }
    bool shown(const std::string& path) { return hud()->child(path)->isVisible(); }

    // Times are absolute and taken from the server's clock: the battle began a minute ago, and a
    // negative closesIn puts its end in the past while the flag still says it runs.
    void running(int king, int closesIn = 3600) {
        const auto now = Util::getServerTime();
        push<p30::sc_30101>(
            fmt::format("king_id: {} flag: 1 start_time: {} end_time: {}", king, now - 60, now + closesIn));
    }
    /// The server lets the player in, protected for that long.
    void enter(int protection = 10, int x = 160) {
        push<p30::sc_30102>(fmt::format("ret: 0 protect_time: {}", Util::getServerTime() + protection));
        enterMap(BATTLE_MAP, x);
        step(0.1);
    }
    // Callers raise the stamp with each push, as a newer report would carry.
    void scores(int stamp, const std::string& lists) {
        push<p30::sc_30106>(fmt::format("time: {} self_time: {} {}", stamp, stamp, lists));
        step(1);
    }
    void toggleRanks() {
        tap("handle");
        step(0.5);
    }
    // Moves the figure directly, without a walk, then waits for the HUD to notice the new place.
    void standAt(double x) {
        SceneManager::getInstance().roleManager.player()->ui()->setX(x);
        step(0.6);
    }
};

// Either side comes in at its safe zone, at an end of the map under a corner of the HUD: his figure and name stand
// clear of its clocks, panels and buttons whatever place the band gives him.
TEST_F(UnionBattleMap, ThePlayerComesInClearOfTheHud) {
    for (const auto& [king, x] : {std::pair{KING, 160}, std::pair{MY_GUILD, 2700}}) {
        running(king);
        enter(10, x);
        std::vector<std::pair<std::string, pf::Rect>> panels;
        for (const auto* path : {"buffPanel", "protectPanel", "safeZone", "exitBtn", "panelTime", "panelMapInfo"})
            panels.emplace_back(path, hud()->child(path)->worldBox());
        // Entered again twenty times because the place within the band can differ from one entry
        // to the next.
        for (int entry = 0; entry < 20; ++entry) {
            enterMap(FIRST_TOWN);
            enterMap(BATTLE_MAP, x);
            step(0.5);
            for (const pf::Rect& box : ownPlayerBoxes()) {
                for (const auto& [path, panel] : panels) EXPECT_FALSE(box.intersects(panel)) << path << " at " << x;
            }
        }
        hud()->closeView();
        step(0.1);
    }
}

TEST_F(UnionBattleMap, TheProtectionCountsDownToZeroAndAnEndAlreadyPastHidesIt) {
    // The label shows one second less than the time left: an end 3 s away reads 2, 8 s away reads
    // 7, and 1 s away reads 0 and hides the panel.
    enter(3);
    ASSERT_TRUE(hud());
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::UNION_BATTLE);
    EXPECT_TRUE(shown("protectPanel"));
    EXPECT_EQ(label("protectPanel/protectTimeLb"), "2秒") << "the first call at once";
    step(1.05);
    EXPECT_EQ(label("protectPanel/protectTimeLb"), "1秒");
    battle().activeTime = Util::getServerTime() + 8;  // a lost fight while it runs
    // No step comes between the assignment and this check, so the HUD must react to the assignment
    // itself, not to its next tick.
    EXPECT_EQ(label("protectPanel/protectTimeLb"), "7秒") << "started again from the new end";
    battle().activeTime = Util::getServerTime() - 1;
    EXPECT_FALSE(shown("protectPanel")) << "an end that has passed hides the earlier countdown";
    step(3);
    EXPECT_FALSE(shown("protectPanel"));

    battle().activeTime = Util::getServerTime() + 1;
    EXPECT_EQ(label("protectPanel/protectTimeLb"), "0秒");
    EXPECT_FALSE(shown("protectPanel")) << "one second away ends at once";
}

TEST_F(UnionBattleMap, TheActivityClockStopsAtZeroAndDoesNotRunAfterTheEnd) {
    running(KING, 2);
    enter();
    EXPECT_EQ(label("panelTime/actTimeLb"), "00:00:02");
    // About three seconds beyond the end, where a plain subtraction would be negative.
    step(5.05);
    EXPECT_EQ(label("panelTime/actTimeLb"), "00:00:00") << "a late end never shows below zero";
    hud()->closeView();
    step(0.1);

    running(KING, -5);
    enter();
    EXPECT_EQ(label("panelTime/actTimeLb"), "") << "no countdown once the end has passed";
}

TEST_F(UnionBattleMap, TheBuffFollowsTheClearedOutCount) {
    enter();
    push<p30::sc_30103>("num: 3");
    // Each count is worth 2% for hpLb and attackLb and 1% for the two defences, so 3 gives 6% and
    // 3%.
    EXPECT_EQ(label("buffPanel/clearOutLb"), "3");
    EXPECT_EQ(label("buffPanel/hpLb"), "6%↑");
    EXPECT_EQ(label("buffPanel/attackLb"), "6%↑");
    EXPECT_EQ(label("buffPanel/defenceLb"), "3%↑");
    EXPECT_EQ(label("buffPanel/magicDefenceLb"), "3%↑");
    push<p30::sc_30103>("num: -2147483648");
    EXPECT_EQ(label("buffPanel/hpLb"), "-4294967296%↑") << "twice a count at the end of int does not wrap";
}

// Without a king the league's zone is 0 to 256; the king guild's own is 2581 to 2850.
TEST_F(UnionBattleMap, TheSafeZoneMarkFollowsThePlayersSide) {
    struct Case {
        int king;
        double x;
        bool safe;
    };
    // The cases stand on both sides of the borders, such as 256 and 257 or 2580 and 2581. The last
    // one, 200, would be safe for the league but not for the king's guild.
    for (const Case& c : {Case{0, 256, true}, Case{0, 257, false}, Case{KING, 0, true}, Case{MY_GUILD, 2580, false},
                          Case{MY_GUILD, 2581, true}, Case{MY_GUILD, 2850, true}, Case{MY_GUILD, 200, false}}) {
        running(c.king);
        // The HUD opens once and stays, so later cases also check that the mark follows a change
        // of king.
        if (!hud()) enter();
        standAt(c.x);
        EXPECT_EQ(shown("safeZone"), c.safe) << "king " << c.king << " at " << c.x;
    }
}

TEST_F(UnionBattleMap, RanksAreAskedOnOpeningThenEveryFifteenSecondsWhileOpen) {
    enter();
    // The 15 s timer runs from the opening of the HUD, folded or not. Its first call passes here
    // unanswered; unfolding asks at once but does not restart it, so the next request comes some
    // 14 s later.
    step(16);
    EXPECT_THAT(sent<p30::cs_30106>(), IsEmpty()) << "folded, nothing is asked";
    toggleRanks();
    EXPECT_EQ(sent<p30::cs_30106>().size(), 1u);
    EXPECT_EQ(battle().EXTETND_BTN_STATE, Union::UnionBattleVo::EXPANDED);
    EXPECT_TRUE(shown("rankPanel/handle/leftArrow"));
    EXPECT_FALSE(shown("buffPanel"));
    step(14);  // the timer's next call, 30 s after the opening
    EXPECT_EQ(sent<p30::cs_30106>().size(), 2u);
    toggleRanks();
    EXPECT_TRUE(shown("buffPanel"));
    EXPECT_TRUE(shown("rankPanel/handle/rightArrow"));
    step(30);
    EXPECT_EQ(sent<p30::cs_30106>().size(), 2u) << "folded again";

    // The second tap must not fold the list again: the state still ends as expanded.
    tap("handle");
    tap("handle");  // during the slide
    step(0.5);
    EXPECT_EQ(battle().EXTETND_BTN_STATE, Union::UnionBattleVo::EXPANDED);
    // The state lives in battle(), so closing has to reset it, or the next HUD would begin with a
    // stale one.
    hud()->closeView();
    step(0.1);
    EXPECT_EQ(battle().EXTETND_BTN_STATE, Union::UnionBattleVo::COLLAPSED);
}

TEST_F(UnionBattleMap, AKingSwapsTheListOfAllGuildsForHisLeagueAndBack) {
    running(0);
    enter();
    toggleRanks();
    // King id 0 means there is no king, and then the list holds all guilds.
    scores(1, R"(king { id: 0 } league { id: 3 name: "月影山庄" score: 30 } league { id: 9 name: "星岚" score: 50 })");
    EXPECT_TRUE(shown("rankPanel/bg/noKingLayer"));
    EXPECT_FALSE(shown("rankPanel/bg/kingLayer"));
    EXPECT_TRUE(showsText("月影山庄"));

    scores(2, R"(king { id: 8 name: "苍穹之巅" score: 900 } league { id: 9 name: "星岚" score: 60 })");
    EXPECT_TRUE(shown("rankPanel/bg/kingLayer"));
    EXPECT_FALSE(shown("rankPanel/bg/noKingLayer"));
    EXPECT_EQ(label("rankPanel/bg/kingLayer/kingName"), "苍穹之巅");
    EXPECT_EQ(label("rankPanel/bg/kingLayer/kingScore"), "900");
    EXPECT_FALSE(showsText("月影山庄")) << "the list of all guilds went";

    scores(3, R"(king { id: 0 } league { id: 3 name: "月影山庄" score: 40 })");
    EXPECT_TRUE(shown("rankPanel/bg/noKingLayer"));
    EXPECT_TRUE(showsText("月影山庄")) << "built anew";
}

// The player's row comes first; another's name is a link that opens his card by the row's id, never markup.
TEST_F(UnionBattleMap, MemberRowsPutThePlayerFirstAndLinkOthersByTheirId) {
    enter();
    toggleRanks();
    const Id64 me = Util::getCharacterVO().id;
    // The player has the lowest score, 20, yet comes first. Id 777 is not among the guild's
    // members, so its row gets the text for one who left.
    scores(1, fmt::format(R"(king {{ id: 0 }} users {{ id {{ high: 0 low: 501 }} score: 90 }}
                             users {{ id {{ high: 0 low: 777 }} score: 70 }}
                             users {{ id {{ high: {} low: {} }} score: 20 }})",
                          me.high, me.low));
    EXPECT_EQ(battle().myScore(), 20);
    EXPECT_TRUE(showsText("我"));
    EXPECT_TRUE(showsText("#R坏@e<br>")) << "the name shows as typed";
    EXPECT_TRUE(showsText("已离会成员")) << "a scorer who has left the guild";
    EXPECT_TRUE(showsText("会长"));
    clearEvents();
    tap("#R坏@e<br>");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 1);
}

TEST_F(UnionBattleMap, TheChallengeBoxListsFreeEnemiesWithinReachAndSendsTheChoice) {
    enter(10, 1000);
    // Seen from 1000 the reach is 100: 1100 counts and 1101 does not. A status other than 0 rules
    // a target out, for players and guards alike, and guild 3 is an ally while guild 8 is king.
    push<p11::sc_11002>(R"(
        user_list { user_id { low: 11 } nick_name: "近敌" pos_x: 1100 guild: 8 status: 0 }
        user_list { user_id { low: 12 } nick_name: "远敌" pos_x: 1101 guild: 8 status: 0 }
        user_list { user_id { low: 13 } nick_name: "护盾" pos_x: 1050 guild: 8 status: 16 }
        user_list { user_id { low: 14 } nick_name: "酣战" pos_x: 1050 guild: 8 status: 1 }
        user_list { user_id { low: 15 } nick_name: "盟友" pos_x: 1050 guild: 3 status: 0 })");
    push<p11::sc_11010>(R"(monster_list { monster_id: 2 template_id: 31 pos_x: 950 pos_y: 100 }
                           monster_list { monster_id: 3 template_id: 31 pos_x: 980 pos_y: 100 status: 1 })");
    step(2);
    std::vector<std::string> names;
    for (const auto& target : Union::challengeCandidates(1000)) names.push_back(target.name);
    // The order is not by distance: the player at 100 precedes the guard at 50.
    EXPECT_THAT(names, ElementsAre("近敌", "王者守卫"));

    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{1000, 100});
    step(0.1);
    EXPECT_TRUE(shown("challengeBox"));
    EXPECT_FALSE(shown("challengeBox/noEnemyTip"));
    tap("target1/battleBtn");
    EXPECT_THAT(sentTexts<p30::cs_30104>(), ElementsAre("user_id { high: 0 low: 11 }"));
    EXPECT_FALSE(shown("challengeBox"));

    // Nobody is within reach of 200, and the box opens all the same, with the tip in place of
    // targets.
    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{200, 100});
    step(0.1);
    EXPECT_TRUE(shown("challengeBox/noEnemyTip"));
    fw::sendStateEvent(MAIN_STATE_EVENT.PLAYER_MOVE);
    EXPECT_FALSE(shown("challengeBox")) << "walking away hides it";

    // The same people are judged anew: guild 3 turns into an enemy and the guard drops out.
    running(MY_GUILD);  // now the player's guild is the king
    step(0.1);
    names.clear();
    for (const auto& target : Union::challengeCandidates(1000)) names.push_back(target.name);
    EXPECT_THAT(names, ElementsAre("近敌", "盟友")) << "the king's side fights every guild, and no guards";
}

// At the left of the map the box opens beside the bonus tip, and beside the rank list once that is open.
TEST_F(UnionBattleMap, TheChallengeBoxOpensClearOfTheBonusTipAndTheRankList) {
    enter(0, 160);
    step(1);
    // A lambda, so each check reads the box where it stands now; its place changes once the ranks
    // are open.
    const auto box = [] { return hud()->child("challengeBox")->boundingBox(); };
    for (const bool ranksOpen : {false, true}) {
        SCOPED_TRACE(ranksOpen ? "rank list open" : "rank list folded");
        if (ranksOpen) toggleRanks();
        fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{160, 100});
        step(0.1);
        ASSERT_TRUE(shown("challengeBox"));
        EXPECT_EQ(shown("buffPanel"), !ranksOpen);
        if (shown("buffPanel")) EXPECT_FALSE(box().intersects(hud()->child("buffPanel")->boundingBox()));
        if (ranksOpen) EXPECT_FALSE(box().intersects(hud()->child("rankPanel/bg")->worldBox()));
        EXPECT_LE(box().right(), pf::DESIGN_SIZE.width);
        // Hides the box so that the next round has to open and place it again.
        fw::sendStateEvent(MAIN_STATE_EVENT.PLAYER_MOVE);
    }
}

// The open rank panel covers the chat box in the corner, which hides meanwhile rather than move onto the field.
TEST_F(UnionBattleMap, TheChatBoxHidesUnderTheOpenRankPanelAndComesBack) {
    enter();
    const auto chat = [] { return hud()->child("chat_place"); };
    const pf::Rect folded = chat()->worldBox();
    EXPECT_TRUE(chat()->isShown());
    toggleRanks();
    EXPECT_FALSE(chat()->isShown());
    // Compared while hidden too, so a box moved away and later put back would not pass.
    EXPECT_EQ(chat()->worldBox(), folded);
    toggleRanks();
    EXPECT_TRUE(chat()->isShown());
    EXPECT_EQ(chat()->worldBox(), folded);
}

TEST_F(UnionBattleMap, ItClosesOnTheEndOnAClearOutAndOnTheExitAndLeavesTheMapEachTime) {
    // Each closing enters anew and clears the sent messages first, so the single cs_30107 counted
    // belongs to it. A failed ASSERT leaves only this lambda, and the later closings still run.
    const auto closes = [this](const std::function<void()>& how) {
        enter();
        ASSERT_TRUE(hud());
        clearSent();
        how();
        step(0.5);
        EXPECT_FALSE(hud());
        EXPECT_EQ(sent<p30::cs_30107>().size(), 1u);
        EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::NONE);
    };
    closes([this] { push<p30::sc_30105>(fmt::format("time: {} buy_times: 2 out: 1", Util::getServerTime() + 10)); });
    // The exit asks first, and only answer 1 leaves.
    closes([this] {
        tap("退出");
        step(0.5);
        EXPECT_TRUE(showsText("退出活动地图后，你的积分将会有损失，你确定要退出活动地图吗？"));
        answerBox(1);
    });
    closes([this] { push<p30::sc_30101>("king_id: 8 flag: 0"); });
    // The battle starts and ends again before the entry, so the HUD finds it already over and no
    // further message arrives to close it.
    running(KING);
    push<p30::sc_30101>("king_id: 8 flag: 0");
    enter();
    step(0.1);
    EXPECT_FALSE(hud()) << "opened after the end, it closes at once";
}

}  // namespace
}  // namespace gm
