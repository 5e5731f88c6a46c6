/*
 * Walks a player through story stages and checks which scenes play, which fight requests go out
 * and where the walk ends. The fixture registers scenes that only note their names in one shared
 * list, so the order of that list is the order of play. A test alternates between awaiting a
 * request and playing the server's part with a fight. The derived fixtures add a team walk with
 * companions, and scripts that run inside a battle.
 */
#include "battle/timeline/script.h"
#include "battle/timeline/script_book.h"
#include "model/core/character_vo.h"
#include "model/core/team_links.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/world_story/world_story_routes.h"
#include "protocol/p16.pb.h"
#include "protocol/p43.pb.h"
#include "scene/role/map_player.h"
#include "story/in_battle_story.h"
#include "support/story/story_test.h"

namespace gm {
namespace {

using namespace testing;
using namespace WorldStory::Config;
using test::monster;
using test::ownPlayer;

constexpr int TWO_FIGHTS = 20102;
constexpr int NO_SCRIPTS = 20901;

struct Walk : test::StoryTest {
    Walk() {
        // Done before any test body runs, as are the registrations below, so each test starts with
        // both stages' scripts settled: TWO_FIGHTS has six scenes, NO_SCRIPTS gets none here.
        fw::globalCommand<Dungeons::DungeonsCommand>();
        auto& scripts = WorldStoryEffect::getInstance();
        scripts.enterWorld(TWO_FIGHTS, sceneOf("enter"));
        scripts.exitWorld(TWO_FIGHTS, sceneOf("exit"));
        for (const int npc : {1, 2}) {
            scripts.beforeFight(TWO_FIGHTS, npc, sceneOf("before" + std::to_string(npc)));
            scripts.afterFight(TWO_FIGHTS, npc, sceneOf("after" + std::to_string(npc)));
        }
    }

    WorldStoryEffect::Build sceneOf(std::string name) {
        // The name is noted when the scene is built for playing, not when it is registered. The
        // closure keeps its own copy of the name but only a pointer to the fixture.
        return [this, name] {
            played.push_back(name);
            return Script::delay(1);
        };
    }

    std::size_t challenges() { return sent<p16::cs_16003>().size(); }
    void awaitChallenge() {
        // The count is taken when the lambda is made, so only a request sent after this call ends
        // the wait. One that went out earlier, say during a preceding step, does not count, and
        // the wait then runs into its limit of 20.
        runUntil([this, before = challenges()] { return challenges() > before; }, 20);
    }
    void fight(bool won = true) {
        // The foe enters with one hit point, so a single wave is enough. The verdict is pushed by
        // hand afterwards, and the wait for STATE_END lets the next await start from a finished
        // battle.
        enter({ownPlayer(), monster(11, 2, 1, "cur_hp: 1")});
        fightWave();
        push<p13::sc_13003>(won ? "result: 1 star: 3" : "result: 2");
        runUntil([this] { return world().inBattle() == BattleState::STATE_END; });
    }

    std::vector<std::string> played;
};

// Covers a full pass: lastWave falls from 2 to 1 after the first win and npc_1 is gone from the
// units. The popup is queued at the very start and still comes last, after the exit scene.
TEST_F(Walk, PlaysScenesAroundEachFightThenTheCardsThenWhatWaited) {
    world().enterWorld(TWO_FIGHTS);
    world().runWhenIdle([this] { played.push_back("popup"); });
    EXPECT_TRUE(scene().storyLock);
    EXPECT_FALSE(units().nextNpc()->role()->visible());
    EXPECT_EQ(story().vo()->lastWave, 2);

    awaitChallenge();
    fight();
    awaitChallenge();
    EXPECT_EQ(story().vo()->lastWave, 1);
    EXPECT_FALSE(units().allUnitList().contains("npc_1"));
    // Pushed before the last fight, so the stage's three stars are already known when that fight
    // ends.
    push<p16::sc_16015>("dup_type: 2 id: 20102 stars: 3");
    fight();
    step(3);
    EXPECT_THAT(sentTexts<p16::cs_16003>(), ElementsAre("dup_id: 20102 index: 1", "dup_id: 20102 index: 2"));
    // The stage is still current here because the reward cards are open; their callback below is
    // what lets the walk finish and the lock go.
    EXPECT_EQ(story().curDupId(), TWO_FIGHTS);

    opened(TURN_REWARD_VIEW).at(0).callBack();
    step(0.1);
    EXPECT_THAT(played, ElementsAre("enter", "before1", "after1", "before2", "after2", "exit", "popup"));
    EXPECT_EQ(story().curDupId(), 0);
    EXPECT_EQ(scene().state(), SceneStatus::MAP);
    EXPECT_FALSE(scene().storyLock);
    EXPECT_FALSE(WORLD_STORY_VIEW.isOpen());
}

TEST_F(Walk, AScriptMayStartTheFight) {
    // Registering again for the same stage replaces the fixture's scene, so "enter" is not noted.
    // The fight that the script starts skips "before1" as well, which leaves only "after1".
    WorldStoryEffect::getInstance().enterWorld(TWO_FIGHTS, [] { return Script::startFight(1); });
    world().enterWorld(TWO_FIGHTS);
    step(5);
    EXPECT_EQ(challenges(), 1u);
    fight();
    EXPECT_THAT(played, ElementsAre("after1"));
}

// After a loss the next foe is still number 1 and no request follows by itself. Setting isAuto
// sends the player in again, and "before1" is not played a second time.
TEST_F(Walk, ALossLeavesTheFoeStandingAndTheRetryHasNoScene) {
    world().enterWorld(TWO_FIGHTS);
    awaitChallenge();
    fight(false);
    walker().stop();  // whatever cuts the step back short does not bring the foe within reach
    step(5);
    EXPECT_EQ(challenges(), 1u);
    EXPECT_EQ(units().nextNpc()->vo().id, 1);
    EXPECT_FALSE(walker().moving());

    story().vo()->isAuto = true;
    awaitChallenge();
    EXPECT_THAT(played, ElementsAre("enter", "before1"));
}

// The first request is refused, which drops the trusteeship from 3 to 0 and keeps the walk quiet
// for 5 seconds. The second gets no answer at all; after 12 seconds the count is still 2, and
// autoDeal on the foe can ask once more.
TEST_F(Walk, ARefusalOrSilenceEndsTheTrusteeshipAndFreesThePlayer) {
    world().trusteeship = 3;
    world().enterWorld(NO_SCRIPTS);
    awaitChallenge();
    push<p16::sc_16003>("result: false reason: 6");
    EXPECT_EQ(world().trusteeship(), 0);
    step(5);
    EXPECT_EQ(challenges(), 1u);

    clickGround(1500);
    awaitChallenge();
    step(12);
    EXPECT_EQ(challenges(), 2u);
    units().nextNpc()->autoDeal();
    awaitChallenge();
}

TEST_F(Walk, ATrusteeshipRepeatsTheStageAndReadsOneInTheLastRun) {
    world().trusteeship = 3;
    world().enterWorld(NO_SCRIPTS);
    int ends = 0;
    // Waits through all the repeats: the counter stays 0 in the rounds that read 3, 2 and 1, and
    // becomes 1 only after the last fight, when the trusteeship reads 0.
    world().runWhenIdle([&] { ++ends; });
    for (const int runsLeft : {3, 2, 1}) {
        awaitChallenge();
        EXPECT_EQ(world().trusteeship(), runsLeft);
        EXPECT_EQ(ends, 0);
        fight();
    }
    step(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(world().trusteeship(), 0);
    EXPECT_EQ(story().state(), STATE_OUT_STORY);
}

TEST_F(Walk, APassedStageAndABusyPlaybackCallBackAtOnce) {
    world().enterWorld(TWO_FIGHTS);
    int calls = 0;
    const auto count = [&](std::string_view) { ++calls; };
    // The entry scene is still playing, so this call is answered without playing "exit". Playing
    // to the end first makes sure that the second call is answered because of the passed flag and
    // not because playback is busy.
    playback().playStory(EXIT_WORLD, count);
    playToEnd();
    story().vo()->passed = true;
    playback().playStory(EXIT_WORLD, count);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(played, ElementsAre("enter"));
}

TEST_F(Walk, ANewcomerEntersThePrologueOnceAndSkipsToItsFight) {
    signIn("lev: 1");
    enterMap(710002);
    step(5);
    // The address of the unit list serves as the mark of one entry: if entering the town map
    // started the prologue anew, the list would be another one.
    const auto* first = story().plugUnitList();
    enterMap(TOWN);
    EXPECT_EQ(story().plugUnitList(), first);
    EXPECT_TRUE(WORLD_STORY_VIEW.isOpen());

    // Puts the walker far back, so that arriving near 400 can only come from the skip.
    walker().ui()->setX(10);
    tap("跳过剧情");
    EXPECT_NEAR(walker().x(), 400, 20);
    awaitChallenge();
    EXPECT_THAT(sentTexts<p16::cs_16003>(), ElementsAre("dup_id: 20001 index: 1"));
}

TEST_F(Walk, AnUnknownStageIsNotEntered) {
    EXPECT_THROW(story().enterWorld(7), fw::Error);
    EXPECT_EQ(story().state(), STATE_OUT_STORY);
}

// Makes the player the leader of a team of three, with two companions, before the road is entered,
// so that the team is known when the stage is set up. Each end of the story adds its flag to the
// list.
struct AbyssWalk : Walk {
    AbyssWalk() {
        teamLinks().isLeader = [] { return true; };
        teamLinks().presentCount = [] { return 3; };
        teamLinks().companions = [] { return std::vector<Companion>{{"甲", "811600"}, {"乙", "811700"}}; };
        world().enterHeroRoad(10001, 10101);
        world().onStoryEnd([this](bool initiative) { ends.push_back(initiative); });
    }

    std::vector<bool> ends;
};

TEST_F(AbyssWalk, SetsOutByItselfWaitsForTheLeadersWordAfterALossAndLeavesByTheDoor) {
    EXPECT_TRUE(HERO_ROAD_STORY_VIEW.isOpen());
    EXPECT_EQ(units().npcUnitList().size(), 4u);
    const auto member = units().npcUnitList().rbegin()->second;
    step(4);
    EXPECT_THAT(sentTexts<p43::cs_43000>(), ElementsAre("dup_id: 10101"));
    EXPECT_NEAR(member->role()->x(), walker().x(), 150);
    fight(false);
    step(5);
    EXPECT_EQ(sent<p43::cs_43000>().size(), 1u);

    units().nextNpc()->autoDeal();
    step(4);
    EXPECT_EQ(sent<p43::cs_43000>().size(), 2u);
    fight();
    EXPECT_EQ(units().nextNpc(), nullptr);

    units().doorNpc()->autoDeal();
    step(1.5);
    // Asks for the door again while the first request is under way. The single false in the list
    // at the end shows that the story ends once, however often the door is asked.
    units().doorNpc()->autoDeal();
    EXPECT_GT(member->role()->x(), walker().x());
    EXPECT_THAT(ends, IsEmpty());
    step(3);
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_EQ(scene().state(), SceneStatus::MAP);
}

// The refusal moves the leader back, hence the smaller x, and five more seconds bring no second
// request.
TEST_F(AbyssWalk, ARefusedFightStopsTheWalkUntilAskedAgain) {
    step(4);
    const double stood = walker().x();
    story().onFightRefused();
    step(5);
    EXPECT_LT(walker().x(), stood);
    EXPECT_EQ(sent<p43::cs_43000>().size(), 1u);
}

// The story reports its end at once, while the battle scene stays up. Only escaping the battle
// changes the scene, and then to the map.
TEST_F(AbyssWalk, ABattleThatOutlastsTheWalkReturnsToTheMap) {
    enter({ownPlayer(), monster(11, 2, 1)});
    world().exitHeroRoad(true);
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_EQ(scene().state(), SceneStatus::BATTLE);
    manager().escapeBattle();
    EXPECT_EQ(scene().state(), SceneStatus::MAP);
}

struct InBattleStory : Walk {
    InBattleStory() { runtime().install<BattleStories, FightPlugin::Stories>(); }
};

TEST_F(InBattleStory, PlaysInTheFirstBattleOfAStageOnly) {
    for (const char* moment :
         {"Round1", "Round1UseSkill_left_2_1", "Round1BeAttack_right_2_1", "OnMyWin", "OnMyLose"}) {
        Script::ScriptBook::getInstance().add(std::string("Story7") + moment,
                                              [build = sceneOf(moment)](const auto*) { return build(); });
    }
    world().enterWorld(NO_SCRIPTS);
    // The battle is started directly by fight(), without a request, so the walk towards the foe is
    // called off first.
    story().cancleFindPath();
    fight();
    EXPECT_THAT(played, ElementsAre("Round1", "Round1UseSkill_left_2_1", "Round1BeAttack_right_2_1", "OnMyWin"));
    played.clear();
    fight(false);
    EXPECT_THAT(played, IsEmpty());
    // Leaving the stage lifts the limit of one battle with scenes: the second fight in the stage
    // noted nothing, while this one notes "OnMyLose".
    story().exitWorld();
    fight(false);
    EXPECT_THAT(played, Contains("OnMyLose"));
}

TEST_F(InBattleStory, AStageMayChooseTheTargets) {
    FightPlugin::StoryTargetHooks::getInstance().byKey["StoryDup20901Round1_lb_left_2_1"] =
        [](const UnitGrid&, const UnitGrid& enemies) { return Units{enemies.at(3).at(3)}; };
    world().enterWorld(NO_SCRIPTS);
    enter({ownPlayer(), monster(11, 2, 1), monster(12, 3, 3)});
    choices().autoFight = true;
    // The foes have 1000 hit points each, so a sum below 2000 means that the first hit has landed.
    // Foe 11 still at 1000 shows that it fell on foe 12, the one the hook picked at 3, 3.
    runUntil([this] { return hpOf(11) + hpOf(12) < 2000; });
    EXPECT_EQ(hpOf(11), 1000);
}

}  // namespace
}  // namespace gm
