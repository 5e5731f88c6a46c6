/*
 * Plays through the mine war: the offer and the way in from the town, the HUD on the war's map,
 * and the ranking window. Three fixtures give the starting points: MineEntry a veteran player,
 * MineHud one who has been welcomed into a camp and stands on the map, MineRanks a window opened
 * on a made ranking. Server messages are pushed as protobuf text and change the open views; taps
 * and scene events are checked by the events and message ids they cause. Locks, countdowns and
 * refreshes are tested by stepping past their time.
 */
#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "pilot/driver/hand.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/label.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/mine_war_battle_view.h"
#include "screens/activity/mine_war_buff_button.h"
#include "screens/activity/mine_war_challenge_box.h"
#include "screens/activity/mine_war_rank_view.h"
#include "screens/activity/mine_war_texts.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "tables/t_mine_warfare_area_table.h"
#include "ui/models/armature.h"

namespace gm {
namespace {

using testing::ElementsAre;

// A figure's model also tells its side: camp 1 wears RED_MODEL here and the other camp BLUE_MODEL,
// and chooseTargets() is handed a model to know whom to leave out.
constexpr int RED_MODEL = 890101;
constexpr int BLUE_MODEL = 890102;
// Bits of one status number: KING is 8, FIGHT 1 and COLLECT 32, so several can be set at once.
constexpr int KING = 1 << 3;
constexpr int FIGHT = 1 << 0;
constexpr int COLLECT = 1 << 5;

struct MineEntry : test::TownTest {
    MineEntry() {
        player().level = 60;
        openAllSystems();
    }
};

TEST_F(MineEntry, TheFirstAreaWhoseLimitsHoldTheSpotWins) {
    struct Case {
        double x;
        std::optional<int> area;
    };
    // The upper limit still belongs to its area, and there are gaps between the whole numbers: 256
    // lies in area 1, while 256.5 falls before area 2 and gives null, as does 2049 beyond the last
    // area.
    for (const Case& c : {Case{0, 1}, Case{256, 1}, Case{256.5, {}}, Case{512, 2}, Case{768.5, {}}, Case{1000, 4},
                          Case{2048, 7}, Case{2049, {}}}) {
        const auto* area = Activity::mineAreaAt(c.x);
        EXPECT_EQ(area ? std::optional(area->cfg_area_id) : std::nullopt, c.area) << c.x;
    }
    EXPECT_EQ(Activity::mineAreaAt(512)->cfg_name, "贫矿区");
}

TEST_F(MineEntry, PlacesShareTheirDropsLine) {
    // Places 3 and 5 share one line, while 1 and 2 have different ones. Place 11 gives an empty
    // string, which a caller has to expect.
    EXPECT_EQ(Activity::mineAwardText(3), Activity::mineAwardText(5));
    EXPECT_TRUE(Activity::mineAwardText(1).starts_with("活动排名奖励："));
    EXPECT_NE(Activity::mineAwardText(1), Activity::mineAwardText(2));
    EXPECT_EQ(Activity::mineAwardText(11), "") << "beyond the award table";
}

TEST_F(MineEntry, ShowsTheHoursUntilTheWarRunsAndThenTheWayIn) {
    push<p22::sc_22100>("state: 2");
    step();
    ACTIVITY_INFO_VIEW.open({SYSTEM_ID::MINEWARFARE});
    step(0.5);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO), 1);
    EXPECT_TRUE(showsText("活动19:30开启")) << "preparing is not running";
    EXPECT_FALSE(showsText("进入"));
    push<p22::sc_22100>("state: 1");
    step(0.5);
    EXPECT_TRUE(showsText("的战鼓已经敲响")) << "the offer to go";
    // 2 declines and 1 accepts, as in the exit's question further down. The offer is declined so
    // that the panel's own button is what leads in.
    answerBox(2);
    step(0.5);
    EXPECT_FALSE(showsText("活动19:30开启"));
    tap("进入");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP), 1);
    EXPECT_THAT(sentIds(), testing::Contains(22101));
    tap("规则");
    step(0.5);
    EXPECT_TRUE(showsText("持有碎银数量总数更多的一方将获得最终胜利及相应\n奖励。"))
        << "the last word whole on its line";
}

// The call to arms comes up by itself at the war's hour, often under a tap aimed at the HUD: that tap must not dismiss
// it unseen, while a later tap on its backdrop still answers no.
TEST_F(MineEntry, TheCallToArmsLetsATapMeantForTheHudPassUnanswered) {
    push<p22::sc_22100>("state: 2");
    step();
    push<p22::sc_22100>("state: 1");
    // The box is 0.1 seconds old at the first tap, too young to take it as an answer; by the
    // second it has been up for more than half a second.
    step(0.1);
    tap("活动");  // on the box's backdrop, where the HUD's button lies under it
    step(0.5);
    EXPECT_TRUE(showsText("的战鼓已经敲响")) << "still asking";
    EXPECT_FALSE(ACTIVITY_VIEW.isOpen());
    tap("活动");
    step(0.5);
    EXPECT_FALSE(showsText("的战鼓已经敲响")) << "declined";
    EXPECT_FALSE(ACTIVITY_VIEW.isOpen());
    tap("活动");
    step(0.5);
    EXPECT_TRUE(ACTIVITY_VIEW.isOpen());
}

struct MineHud : test::TownTest {
    // The order matters: the war runs, the offer is declined, the welcome names the camp, and only
    // then is the map entered. The model pushed afterwards has to match the camp, or the figure
    // would belong to the other side. Events are cleared last, so that a test counts from zero.
    explicit MineHud(int camp = 1) {
        player().level = 60;
        openAllSystems();
        push<p22::sc_22100>(fmt::format("state: 1 end_time: {}", Util::getServerTime() + 600));
        step();
        answerBox(2);  // the offer to go
        push<p22::sc_22101>(fmt::format("result: 0 camp: {}", camp));
        step(0.5);
        enterMap(MAP_ID::MINE_WARFARE, 900);
        push<p11::sc_11015>(fmt::format("user_id {{ high: {} low: {} }} model: {}", player().id.high, player().id.low,
                                        camp == 1 ? RED_MODEL : BLUE_MODEL));
        step(2);  // the overlay comes into sight
        clearEvents();
    }
    Activity::MineWarfareBattleView& hud() { return *MINE_WARFARE_BATTLE_VIEW.find<Activity::MineWarfareBattleView>(); }
    std::string label(const std::string& path) { return hud().child<pf::Label>(path)->text(); }
    // Just beyond the six seconds of the lock, so it is long enough from whatever moment the lock
    // began.
    void waitOutThePrepare() { step(6.5); }
    void pushUsers(const std::string& users) {
        push<p11::sc_11002>(users);
        step(0.5);
    }
    // One user in protobuf text form, named after his id: 12 becomes u12. The trailing space lets
    // several be joined with +.
    static std::string user(int low, int x, int model, int status = 0) {
        return fmt::format("user_list {{ user_id {{ low: {} }} nick_name: \"u{}\" pos_x: {} model: {} status: {} }} ",
                           low, low, x, model, status);
    }
};

TEST_F(MineHud, LocksTheMapForSixSecondsOnEntryAndAfterALostRobbery) {
    ASSERT_TRUE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::MINE_WARFARE);
    EXPECT_FALSE(worldStatus().mapCanMove());
    // The constructor stepped 2 of the 6 seconds after entering, so 4 are left.
    EXPECT_EQ(label("center/enterTip"), "前往矿区采集碎银：4");
    SceneManager::getInstance().mapUnableMoveClickEvent();
    EXPECT_TRUE(showsText("准备中，不可行动"));
    waitOutThePrepare();
    EXPECT_TRUE(worldStatus().mapCanMove());
    EXPECT_FALSE(hud().child("center/enterTip")->isVisible());
    EXPECT_EQ(label("centerUp/areaName"), "富矿区");
    // About nine of the 600 seconds have been stepped, which leaves 591, or 09:51; the last digit
    // is left open so that a second more or less does not matter.
    EXPECT_TRUE(label("rightUp/leftTime/value").starts_with("剩余 09:5"));

    // Side 2 tells of a loss and side 1 of a win. The loss starts the lock again, and it is waited
    // out before the win is pushed; otherwise the last check could not tell which of the two had
    // locked the map.
    push<p22::sc_22110>(R"(side: 2 name: "#R乙#n" silver: 40)");
    step(0.5);
    EXPECT_TRUE(showsText("你被#R乙#n抢夺了40碎银")) << "the robber's name as typed";
    EXPECT_FALSE(worldStatus().mapCanMove());
    answerBox(1);
    waitOutThePrepare();
    push<p22::sc_22110>(R"(side: 1 name: "丙" silver: 7)");
    step(0.5);
    EXPECT_TRUE(showsText("你从丙处抢夺了7碎银"));
    EXPECT_TRUE(worldStatus().mapCanMove()) << "a won fight locks nothing";
}

TEST_F(MineHud, ASecondWelcomeKeepsTheHudAndItsCamp) {
    const Activity::MineWarfareBattleView* first = &hud();
    push<p22::sc_22101>("result: 0 camp: 1");
    step(0.5);
    EXPECT_EQ(&hud(), first);
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::MINE_WARFARE);
}

// He comes in at his camp's revive place, at an end of the map under a corner of the HUD: his figure and name stand
// clear of its clock, links and buttons whatever place the band gives him.
TEST_F(MineHud, ThePlayerComesInClearOfTheHudsCorners) {
    // The boxes are copied before the loop, since entering another map closes the HUD and hud()
    // could not be asked inside it.
    std::vector<std::pair<std::string, pf::Rect>> panels;
    for (const auto* path : {"leftUp", "rightUp", "centerUp", "leftCenter/showBtn", "rightDown"})
        panels.emplace_back(path, hud().child(path)->worldBox());
    for (const auto& [x, model] : {std::pair{128, RED_MODEL}, std::pair{1920, BLUE_MODEL}}) {
        // The place may differ from one entry to the next, so twenty are tried for each camp, each
        // by way of another map so that the war's map is entered anew.
        for (int entry = 0; entry < 20; ++entry) {
            enterMap(710001);
            push<p11::sc_11008>(fmt::format("map_id: {} x: {} model: {}", MAP_ID::MINE_WARFARE, x, model));
            LOADING_VIEW.close();
            step(0.1);
            const auto& me = *SceneManager::getInstance().roleManager.player();
            const pf::Skeleton& figure = *me.plugArmature->armature();
            for (const auto& [path, panel] : panels) {
                // The ink box is in the skeleton's own space, so it is brought to the world before
                // it is compared with the panels.
                EXPECT_FALSE(figure.worldTransform().apply(figure.inkBox()).intersects(panel)) << path << " at " << x;
                EXPECT_FALSE(me.plugNick->ui()->worldBox().intersects(panel)) << path << " at " << x;
            }
        }
    }
}

TEST_F(MineHud, ARobberyLostInABattleLocksAtOnceAndTellsAfterIt) {
    // The entry's lock has to be over first, so that the one seen during the battle can only be
    // the robbery's.
    waitOutThePrepare();
    beginBattle();
    push<p22::sc_22110>(R"(side: 2 name: "丁" silver: 12)");
    step(0.5);
    EXPECT_FALSE(isBoxOpen()) << "not over the battle";
    EXPECT_TRUE(hud().child("center/enterTip")->isVisible()) << "the prepare lock runs at once";
    endBattle();
    step(0.5);
    EXPECT_TRUE(showsText("你被丁抢夺了12碎银"));
    EXPECT_FALSE(worldStatus().mapCanMove()) << "still in the lock after the battle";
}

TEST_F(MineHud, FloatsOnlyARiseOfTheOwnSilver) {
    EXPECT_FALSE(hud().child("centerUp/myBlue")->isVisible()) << "camp 1 keeps the red frame";
    // An empty text means that the round checks the label alone. The step from 100 to 140 is the
    // rise that floats, as 40; after it the amount falls back and then repeats.
    for (const auto& [silver, toast] :
         std::vector<std::pair<int, std::string>>{{100, ""}, {140, "成功采集碎银数量：40"}, {100, ""}, {100, ""}}) {
        push<p22::sc_22111>(fmt::format("silver: {}", silver));
        step(0.1);
        EXPECT_EQ(label("centerUp/myRed/value"), std::to_string(silver));
        if (!toast.empty()) EXPECT_TRUE(showsText(toast)) << silver;
        step(3);  // the floating text has gone
    }
    EXPECT_FALSE(showsText("成功采集碎银数量：-")) << "a robbery's loss is not collected silver";
    push<p22::sc_22112>("red_silver: 300 blue_silver: 250");
    step(0.1);
    EXPECT_EQ(label("centerUp/red/value"), "300");
    EXPECT_EQ(label("centerUp/blue/value"), "250");
}

TEST_F(MineHud, BuffButtonsCountTheirUsesAndTheRunningBuff) {
    push<p22::sc_22104>("inspire: 0 left_time: 0");
    step(0.1);
    EXPECT_FALSE(hud().inspireButton().isUsable());
    tap("rightDown/inspire");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE), 0) << "no use left";
    push<p22::sc_22104>("inspire: 2 left_time: 0");
    step(0.1);
    EXPECT_TRUE(showsText("你获得了一次鼓舞的机会"));
    EXPECT_EQ(label("rightDown/inspire/time"), "2");
    tap("rightDown/inspire");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE), 1);
    // No use is left but a buff is running, so the button is grey and still counts down. The label
    // reads 00:02 a tenth of a second after a push of 3, so the first second is taken off at once.
    push<p22::sc_22103>("hidden: 0 left_time: 3");
    step(0.1);
    EXPECT_FALSE(hud().hiddenButton().isUsable()) << "grey and glowing at once";
    EXPECT_EQ(label("rightDown/hidden/leftTime"), "00:02");
    step(3);
    EXPECT_EQ(hud().hiddenButton().secondsLeft(), 0);
    EXPECT_EQ(label("rightDown/hidden/leftTime"), "");
    push<p22::sc_22103>("hidden: 0 left_time: 0");
    step(3);
    EXPECT_FALSE(showsText("你获得了一次隐身的机会")) << "an equal count is no new use";
}

// A buff's seconds come from the server and may be any number: none at or below zero runs, none is stepped past its
// end, and a count far above any buff's runs down as any other.
TEST_F(MineHud, BuffCountdownsTakeAnyCountTheServerSends) {
    // The largest count, 2147483647, is 596523 hours and 847 seconds, which reads 14:07 with the
    // hours left out. After 2.1 seconds three have been taken off, the first of them at once, and
    // 14:04 is shown.
    const struct {
        std::string push;
        std::string button;
        std::string shown;
    } cases[] = {{"sc_22104 inspire: 1 left_time: -2147483648", "inspire", ""},
                 {"sc_22103 hidden: 1 left_time: -2147483648", "hidden", ""},
                 {"sc_22104 inspire: 1 left_time: -1", "inspire", ""},
                 {"sc_22103 hidden: 1 left_time: 1", "hidden", ""},
                 {"sc_22104 inspire: 1 left_time: 2147483647", "inspire", "14:04"},
                 {"sc_22103 hidden: -2147483648 left_time: 2147483647", "hidden", "14:04"}};
    for (const auto& each : cases) {
        // The first word names the message and the rest are its fields. The branch below picks the
        // type, since push() takes it as a template argument.
        const auto space = each.push.find(' ');
        const std::string fields = each.push.substr(space + 1);
        if (each.push.starts_with("sc_22104"))
            push<p22::sc_22104>(fields);
        else
            push<p22::sc_22103>(fields);
        step(2.1);
        EXPECT_EQ(label("rightDown/" + each.button + "/leftTime"), each.shown) << each.push;
        push<p22::sc_22104>("inspire: 0 left_time: 0");
        push<p22::sc_22103>("hidden: 0 left_time: 0");
        step(1.1);
    }
}

TEST_F(MineHud, TheRankPanelAsksEveryFifteenSecondsWhileOpen) {
    tap("leftCenter/showBtn");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK), 1) << "one at once";
    // One period of 15 seconds fits in, so a second request must have come and no third.
    step(15.5);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK), 2);
    std::string ranks;
    for (int i = 1; i <= 6; ++i)
        ranks += fmt::format("ranks {{ name: \"r{}\" score: {} camp: {} }} ", i, 70 - i, i % 2 + 1);
    push<p22::sc_22107>(ranks);
    step(0.1);
    EXPECT_EQ(label("leftCenter/bg/rankListView/rank5/name"), "r5");
    EXPECT_FALSE(hud().findChild("leftCenter/bg/rankListView/rank6")) << "five at most";
    EXPECT_FALSE(hud().child("leftCenter/bg/rankListView/rank5/line")->isVisible());
    tap("leftCenter/bg/hideBtn");
    // More than two periods: a panel still open would have asked twice more.
    step(31);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK), 2) << "closed, it asks no more";

    // Status 1 marks a leader. The panel opens by itself for one who is new and has closed again
    // after 10.5 seconds; a changed score alone, 95 for 90, does not make the same leader new.
    push<p22::sc_22107>(R"(ranks { name: "王" status: 1 score: 90 camp: 1 })");
    step(0.1);
    EXPECT_TRUE(hud().isRankOpen()) << "a new leader opens it";
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK), 2) << "without a refresh";
    step(10.5);
    EXPECT_FALSE(hud().isRankOpen());
    push<p22::sc_22107>(R"(ranks { name: "王" status: 1 score: 95 camp: 1 })");
    step(0.1);
    EXPECT_FALSE(hud().isRankOpen()) << "the same leader again";
    tap("leftCenter/showBtn");
    tap("leftCenter/bg/rank");
    step(0.5);
    ASSERT_TRUE(MINE_WARFARE_RANK_VIEW.isOpen());
    EXPECT_EQ(MINE_WARFARE_RANK_VIEW.find<Activity::MineWarfareRankView>()->rowCount(), 1) << "the last answer";
}

TEST_F(MineHud, TheCollectBarFollowsTheCollectBitAndAWalkCancelsIt) {
    waitOutThePrepare();
    auto& me = *SceneManager::getInstance().roleManager.player();
    me.updateStatus(COLLECT);
    step(7);  // a step a frame at most
    EXPECT_TRUE(hud().isCollecting());
    EXPECT_TRUE(showsText("采集成功")) << "a full turn takes 101 steps";
    // Collecting ends in two ways. When the bit is cleared, the client has to say so, which gives
    // the one cancel event; when 22109 arrives, the word came from the server and the count must
    // stay at 1.
    me.updateStatus(0);
    step(0.1);
    EXPECT_FALSE(hud().isCollecting());
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT_CANCEL), 1);
    me.updateStatus(COLLECT);
    push<p22::sc_22109>("");
    step(0.1);
    EXPECT_FALSE(hud().isCollecting()) << "being robbed stops it";
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT_CANCEL), 1) << "the server stopped it";
}

// The silver a turn of collecting brought floats while the bar fills again, also while the exit's question is up: it
// leaves the HUD clear, the bar wherever it stands, here where a toast starts, and the scores above it too.
TEST_F(MineHud, TheCollectedSilverFloatsClearOfTheHud) {
    waitOutThePrepare();
    // Sets the amount to rise from: 48 - 40 and 56 - 48 both give the 8 that floats.
    push<p22::sc_22111>("silver: 40");
    SceneManager::getInstance().roleManager.player()->updateStatus(COLLECT);
    step(1);
    ASSERT_TRUE(hud().isCollecting());
    const auto bar = hud().child("center/barBg");
    const pf::Vec2 toastStart(pf::DESIGN_SIZE.width * 0.5, pf::DESIGN_SIZE.height * 0.68);
    // Shifts the bar by the gap between its centre and the toast's start, so that the two
    // coincide. The boxes below are measured after this, or the bar's would be the old one.
    bar->setPosition(bar->position() + toastStart - bar->worldBox().center());
    const test::Boxes seen{{"采集碎银中", bar->worldBox()},
                           {"the scores", hud().child("centerUp")->worldBox()},
                           {"the clock", hud().child("rightUp")->worldBox()},
                           {"the exit", hud().child("leftUp")->worldBox()}};
    for (const int silver : {48, 56}) {
        if (silver == 56) tap("leftUp/exitBtn");
        step(0.5);
        push<p22::sc_22111>(fmt::format("silver: {}", silver));
        EXPECT_GT(test::expectToastsClearOf(*this, seen, 1.4), 0) << "成功采集碎银数量：8";
        EXPECT_TRUE(hud().isCollecting());
    }
}

TEST_F(MineHud, TheChallengeBoxListsTheLeaderFirstAndNeverTheOwnCamp) {
    waitOutThePrepare();
    // Of these five, 13 is in a fight, 14 is of the own camp and 15 stands 300 points away, out of
    // range; that leaves 11, the leader, and 12.
    pushUsers("" + user(11, 900, BLUE_MODEL, KING) + user(12, 920, BLUE_MODEL) + user(13, 950, BLUE_MODEL, FIGHT) +
              user(14, 910, RED_MODEL) + user(15, 1200, BLUE_MODEL));
    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{900, 200});
    step(0.1);
    const auto& box = hud().challengeBox();
    ASSERT_EQ(box.rowCount(), 2) << "the leader and the one free foe in range";
    EXPECT_TRUE(hud().child("playerBg/userListView/user1/icon")->isVisible());
    EXPECT_FALSE(hud().child("playerBg/userListView/user2/icon")->isVisible());
    EXPECT_EQ(label("playerBg/userListView/user2/campName"), "巨魔");
    EXPECT_EQ(label("playerBg/userListView/user2/areaName"), "富矿区");
    tap("playerBg/userListView/user2/rubBtn");
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE), ElementsAre(Id64{0, 12}));
    push<p22::sc_22108>("result: 9");
    step(0.1);
    EXPECT_TRUE(showsText("对方处于战斗保护状态，不可被挑战"));
    EXPECT_FALSE(hud().child("playerBg")->isVisible()) << "every answer closes the box";

    // Nobody is near this point and it lies far off the screen: the box opens empty and is held at
    // (140, 500) instead of following the point.
    fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{-3000, 5000});
    step(0.1);
    EXPECT_EQ(box.rowCount(), 0);
    EXPECT_TRUE(hud().child("playerBg/notip")->isVisible());
    EXPECT_EQ(hud().child("playerBg")->position(), (pf::Vec2{140, 500})) << "kept on the screen";
}

TEST_F(MineHud, RobbingInTheOwnReviveAreaAsksFirst) {
    waitOutThePrepare();
    pushUsers(user(21, 100, BLUE_MODEL) + user(22, 1900, BLUE_MODEL));
    // 1900 comes first: 22 stands there in the other camp's revive area, and the challenge goes
    // out at once. At 100, in the own area, 21 is held back until the question is answered, so the
    // list of events shows which of the two was asked about.
    for (const double x : {1900.0, 100.0}) {
        fw::sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{x, 200});
        step(0.1);
        tap("playerBg/userListView/user1/rubBtn");
        step(0.5);
    }
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE), ElementsAre(Id64{0, 22}))
        << "the foe's own revive area needs no question";
    EXPECT_TRUE(showsText("对方处于复活区"));
    answerBox(1);
    step(0.5);
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE), ElementsAre(Id64{0, 22}, Id64{0, 21}));
}

TEST_F(MineHud, ChoosesThreeFoesAtRandomAndNoneTwice) {
    waitOutThePrepare();
    std::string users = user(30, 900, BLUE_MODEL, KING);
    for (int i = 31; i <= 35; ++i) users += user(i, 880 + i, BLUE_MODEL);
    pushUsers(users);
    const auto inRange = SceneManager::getInstance().roleManager.getUsersByArea(800, 1000);
    // The two after the leader are drawn at random, so the rule against doubles is tried several
    // times over the same users, who stand at 900 and at 911 to 915.
    for (int round = 0; round < 5; ++round) {
        const auto chosen = Activity::chooseTargets(inRange, RED_MODEL);
        ASSERT_EQ(chosen.size(), 3U);
        EXPECT_EQ(chosen[0]->vo().id, (Id64{0, 30})) << "the leader first";
        EXPECT_NE(chosen[1]->vo().id, chosen[2]->vo().id);
    }
    EXPECT_TRUE(Activity::chooseTargets(inRange, BLUE_MODEL).empty()) << "all of the own camp";
}

TEST_F(MineHud, TheExitAsksAndAnotherMapClosesIt) {
    tap("leftUp/exitBtn");
    step(0.5);
    EXPECT_TRUE(showsText("退出地图将会使你所获得的碎银减半"));
    answerBox(2);
    step(0.5);
    EXPECT_TRUE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    tap("leftUp/exitBtn");
    step(0.5);
    answerBox(1);
    step(0.5);
    EXPECT_FALSE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    EXPECT_THAT(sentIds(), testing::Contains(22113));
    // The entry's lock was not waited out here, so closing the HUD has to lift it.
    EXPECT_TRUE(worldStatus().mapCanMove());
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), Character::STATE_TYPE::NONE);
}

TEST_F(MineHud, AnotherMapClosesItWithoutALeaveRequest) {
    // 22113 goes out when the exit's question is answered with yes; a change of map closes the HUD
    // without it.
    enterMap(FIRST_TOWN);
    EXPECT_FALSE(MINE_WARFARE_BATTLE_VIEW.isOpen());
    EXPECT_THAT(sentIds(), testing::Not(testing::Contains(22113)));
}

struct MineRanks : test::TownTest {
    void openWith(int entries) {
        auto ranking = std::make_shared<p22::sc_22107>();
        for (int i = 1; i <= entries; ++i) {
            auto* entry = ranking->add_ranks();
            entry->set_name("p" + std::to_string(i));
            entry->set_status(i <= 2 ? 1 : 0);
            entry->set_score(1000 - i);
            entry->set_camp(i % 2 + 1);
        }
        MINE_WARFARE_RANK_VIEW.open({ranking});
        step(1);
    }
    Activity::MineWarfareRankView& view() { return *MINE_WARFARE_RANK_VIEW.find<Activity::MineWarfareRankView>(); }
};

TEST_F(MineRanks, ListsEveryEntryAndReplacesThemOnTheNextAnswer) {
    openWith(12);
    EXPECT_EQ(view().rowCount(), 12);
    EXPECT_TRUE(showsText("活动排名奖励："));
    EXPECT_TRUE(showsText("p1"));
    // An open window takes the answer as a full replacement: twelve rows become one.
    push<p22::sc_22107>(R"(ranks { name: "#G新#n" score: 5 camp: 2 })");
    step(1);
    EXPECT_EQ(view().rowCount(), 1);
    EXPECT_TRUE(showsText("#G新#n")) << "a name as typed";
    EXPECT_FALSE(showsText("p1"));
}

TEST_F(MineRanks, ALeaderKeepsHisFlagAndTheOthersNamesMoveOver) {
    openWith(3);
    pf::Node* leader = nullptr;
    pf::Node* other = nullptr;
    // The function calls itself, so it is a named std::function captured by reference. It knows a
    // row by the text of its name label and keeps that label's parent, a raw pointer that holds
    // only while the rows are not rebuilt.
    const std::function<void(pf::Node&)> look = [&](pf::Node& node) {
        if (auto* name = dynamic_cast<pf::Label*>(&node); name && name->name() == "name") {
            if (name->text() == "p1") leader = name->parent();
            if (name->text() == "p3") other = name->parent();
        }
        for (const auto& each : node.children()) look(*each);
    };
    look(*view().getLayer());
    ASSERT_TRUE(leader && other);
    EXPECT_TRUE(leader->findChild("kingFlag")->isVisible());
    EXPECT_FALSE(other->findChild("kingFlag")->isVisible());
    // Without a flag the name starts at the same x as the award line; a leader's name stands
    // further right, which leaves room for the flag.
    EXPECT_EQ(other->findChild("name")->x(), other->findChild("awardDesc")->x());
    EXPECT_LT(leader->findChild("awardDesc")->x(), leader->findChild("name")->x());
}

TEST_F(MineRanks, OpensEmptyWithoutAnAnswerAndClosesByItsButtonOnly) {
    MINE_WARFARE_RANK_VIEW.open();
    step(1);
    EXPECT_EQ(view().rowCount(), 0);
    pilot::tapAt({20, 20});
    step(1);
    EXPECT_TRUE(MINE_WARFARE_RANK_VIEW.find<Activity::MineWarfareRankView>()) << "a tap beside the frame";
    tap("closeBtn");
    step(1);
    EXPECT_FALSE(MINE_WARFARE_RANK_VIEW.find<Activity::MineWarfareRankView>());
}

}  // namespace
}  // namespace gm
