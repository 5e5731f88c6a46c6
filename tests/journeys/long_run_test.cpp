// Many screen openings, battles and restarts: afterwards the client holds what it held after the first few.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/view.h"
#include "journeys/screens_with_numbers.h"
#include "journeys/ways_to_open.h"
#include "model/battle/battle_routes.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/pack/pack_routes.h"
#include "model/union/union_routes.h"
#include "model/world_story/world_story_routes.h"
#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "practice_server/features.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "support/app/battle_journey.h"
#include "support/battle/battle_units.h"
#include "support/live_objects.h"
#include "ui/dialogs/message_box.h"

namespace gm {
namespace {

using test::LiveObjects;

/// The screens that nothing in the game opens: the developers' previews of effects, skill scripts and story scenes,
/// and the prayer's scene, since the prayer is closed on the server.
bool nothingOpens(std::string_view view) {
    return view.starts_with("BattlePreview.") || view == "PraySceneView";
}

/// The guild's maps that open in their hours only, from their introductions' boxes.
struct TimedMap {
    std::string_view view;
    std::string_view introduction;
    bool (*inItsHours)(const practice::World&);
    /// The client hears of its state at the sign-in and at the ends of its hours only.
    bool toldAtSignIn;
};

constexpr TimedMap TIMED_MAPS[] = {
    // The boss comes in the first half of every hour; its box lets nobody in during the last minutes.
    {UNION_BOSS_BATTLE_VIEW.name, UNION_ACTIVITY_INTRODUCE.name,
     [](const practice::World& world) {
         const int minute = practice::minuteOfHour(world);
         return minute >= 1 && minute <= 25;
     },
     false},
    // The battle runs from noon to midnight.
    {UNION_BATTLE_MAIN_VIEW.name, UNION_BATTLE_INTRODUCE.name,
     [](const practice::World& world) {
         const int hour = (world.now() - world.todayAt(0)) / 3600;
         return hour >= 12 && hour <= 23 && practice::minuteOfHour(world) < 55;
     },
     true},
};

const TimedMap* timedMap(std::string_view view) {
    const auto found = std::ranges::find(TIMED_MAPS, view, &TimedMap::view);
    return found == std::end(TIMED_MAPS) ? nullptr : &*found;
}

/// Screens that the veteran can open without arguments, for the short run.
constexpr std::string_view FEW_SCREENS[] = {PACK_VIEW.name, HUNTERS_HALL_VIEW.name, BURNING_CRUSADE_VIEW.name,
                                            HERO_ROAD_VIEW.name};

/// A battle of each kind that the fight manager leads in a way of its own: computed here or by the server, of one
/// side against monsters or against other players, or watched as a replay.
std::vector<practice::Battle> battlesOfEveryKind() {
    using namespace test::COMBAT;
    return {{.combatId = NORMAL}, {.combatId = TWO_MOVE}, {.combatId = APPLE}, {.combatId = CRUSADE},
            {.combatId = ARENA},  {.combatId = PVP},      {.combatId = TEAM},  {.combatId = NORMAL, .isReplay = true}};
}

/// Long enough for the pools to drop their idle nodes, which they do every 20 minutes at most.
constexpr double SETTLING_SECONDS = 21 * 60;
/// What the heap may gain by chance: a cache filled a little further, a longer log.
constexpr std::size_t HEAP_SLACK = 2'000'000;
constexpr std::size_t RESIDENT_SLACK = 20'000'000;
/// The chat bar shows the last five lines.
constexpr int CHAT_BAR_LINES = 5;
/// A turn of the activities' clocks on the server.
constexpr double ACTIVITIES_TAKE_THE_SWITCH = 6;

/// How many nodes of the running scene stand at each path of names (a nameless node by its class): where a round
/// kept nodes that another did not.
using Census = std::map<std::string, int>;

std::string className(const pf::Node& node) {
    const char* mangled = typeid(node).name();
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                            &std::free);
    return plain ? plain.get() : mangled;
}

void countNodes(const pf::Node& node, const std::string& path, Census& census) {
    ++census[path];
    for (const pf::NodePtr& child : node.children()) {
        const pf::Node& each = *child;
        countNodes(each, path + "/" + (each.name().empty() ? className(each) : each.name()), census);
    }
}

Census takeCensus() {
    Census census;
    if (const auto& scene = pf::Engine::current().runningScene()) countNodes(*scene, "", census);
    return census;
}

std::string describeChange(const Census& before, const Census& after) {
    std::string change;
    const auto countIn = [](const Census& census, const std::string& path) {
        const auto found = census.find(path);
        return found == census.end() ? 0 : found->second;
    };
    Census paths = before;
    paths.insert(after.begin(), after.end());
    for (const auto& [path, unused] : paths) {
        if (countIn(before, path) != countIn(after, path))
            change += fmt::format("  {}: {} -> {}\n", path, countIn(before, path), countIn(after, path));
    }
    return change;
}

struct Round {
    int restarts;
    int battlesOfEachKind;
    /// Each opens every screen of the run once, in the same order, so that rounds end alike.
    int passesOverTheScreens;
};

/// What a run goes over: every registered screen that opens by its route and a battle of every kind, or a few.
enum class Breadth { FEW, ALL };

class LongRun : public test::Journey {
public:
    LongRun() {
        practice::keepResidentsQuiet(server().world());
        practice::keepGardensStill(server().world());
        practice::keepRacesRunning(server().world());
        practice::keepActivitiesClosed(server().world());
        // The timed activities opened at noon as the server started: they hear of the switch before the player comes,
        // so that he is told of no closing.
        step(ACTIVITIES_TAKE_THE_SWITCH);
        signIn("demo");
    }

    /// The restarts come first, so that what the battles and screens leave behind is still there to be counted.
    LiveObjects play(const Round& round) {
        for (int restart = 0; restart < round.restarts; ++restart) restartAfterALostConnection();
        // The screens before the battles, which take hours of the server's clock: the guild battle's map opens from
        // noon to midnight.
        for (int pass = 0; pass < round.passesOverTheScreens; ++pass) {
            for (const std::string& screen : _screens) {
                if (!openAndClose(screen)) ADD_FAILURE() << screen << " does not open again";
            }
        }
        for (int battle = 0; battle < round.battlesOfEachKind * std::ssize(_battles); ++battle) {
            fightABattle(_battles[battle % _battles.size()]);
        }
        step(SETTLING_SECONDS);
        endTheTalkAlike();
        const auto now = LiveObjects::now();
        std::cout << fmt::format(
            "after {} restarts, {} openings over {} screens and {} battles of each of {} kinds, at {} on the server's "
            "clock: {}\n",
            round.restarts, round.passesOverTheScreens * _screens.size(), _screens.size(), round.battlesOfEachKind,
            _battles.size(), serversClock(), now.describe());
        return now;
    }

    /// Finds the screens of the run, plays a round to warm the caches, then the given one, and compares what is held
    /// after each.
    void expectNothingKept(Breadth breadth, const Round& round) {
        if (breadth == Breadth::ALL) {
            findScreensThatOpen();
            _battles = battlesOfEveryKind();
        } else {
            _screens.assign(std::begin(FEW_SCREENS), std::end(FEW_SCREENS));
            _battles = {{.combatId = test::COMBAT::NORMAL}};
        }
        const LiveObjects before = play({.restarts = 2, .battlesOfEachKind = 3, .passesOverTheScreens = 2});
        const Census seenBefore = takeCensus();
        const LiveObjects after = play(round);
        EXPECT_EQ(after.nodes, before.nodes) << "in the running scene:\n" << describeChange(seenBefore, takeCensus());
        EXPECT_EQ(after.bindings, before.bindings);
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_LT(after.heapBytes, before.heapBytes + HEAP_SLACK);
        if (LiveObjects::residentFollowsHeap()) EXPECT_LT(after.residentBytes, before.residentBytes + RESIDENT_SLACK);
    }

private:
    /// The time of day on the server's clock, as "14:05".
    std::string serversClock() {
        const practice::World& world = server().world();
        const int sinceMidnight = world.now() - world.todayAt(0);
        return fmt::format("{:02}:{:02}", sinceMidnight / 3600, sinceMidnight / 60 % 60);
    }

    /// The chat bar's nodes follow the words of its last lines, and the clock brings lines of its own (the contest of
    /// the server's opening day, which changes at midnight, at every sign-in and every two hours): each round ends
    /// with the same talk in the world channel.
    void endTheTalkAlike() {
        const practice::Player& speaker = *practice::residents(server().world()).front();
        for (int line = 1; line <= CHAT_BAR_LINES; ++line) {
            practice::sayInTheWorld(speaker, fmt::format("今天的第{}句话", line));
        }
        step(1);
    }

    void restartAfterALostConnection() {
        const std::weak_ptr<fw::View> town = fw::getViewByName("MainView");
        server().dropConnections();
        await("the prompt", [] { return pilot::findOnScreen("btn_ok") != nullptr; });
        step(0.5);
        tap("btn_ok");
        await("the restart", [&] { return town.expired(); });
        await(
            "the town after the restart",
            [this] { return isOpen("MainView") && worldStatus().mapId() != 0 && !LOADING_VIEW.isOpen(); }, 30);
    }

    /// Fights it on automatic play to its verdict, and taps the result away.
    void fightABattle(practice::Battle battle) {
        const int combatId = battle.combatId;
        test::startBattle(*this, std::move(battle));
        tapTheVerdictAway(combatId);
        await("the town after the battle", [this] { return inTown(); });
    }

    void tapTheVerdictAway(int combatId) {
        const auto ended = [this] { return isOpen(BATTLE_RESULT_VIEW_NAME) || isOpen(FIGHT_FAIL_VIEW_NAME); };
        await(fmt::format("the verdict of combat {}", combatId), ended, 180);
        for (double waited = 0; worldStatus().isBattleShown(); waited += 2) {
            if (waited > 30) throw pf::Error(fmt::format("combat {} does not end", combatId));
            step(2);
            pilot::tapAt({100, 100});
        }
    }

    /// Every registered screen that something in the game opens, and that opens as the game opens it (by its route,
    /// as a link does, alone or with the numbers that its caller passes, where that shows it), and closes back to
    /// town. A screen that needs what only its caller knows says so in a report, which is no fault here.
    void findScreensThatOpen() {
        std::vector<std::string> refused;
        std::vector<std::string> apart;
        for (const std::string& view : screens().viewNames()) {
            if (view == LOADING_VIEW.name) continue;  // a change of map opens that one
            if (nothingOpens(view)) {
                apart.push_back(view);
                continue;
            }
            bool opened = false;
            try {
                opened = openAndClose(view);
            } catch (const std::exception& fault) {
                std::cout << fmt::format("{}: {}\n", view, fault.what());
            }
            opened = takeReports().empty() && opened;
            if (opened && !inTown()) {
                ADD_FAILURE() << view << " leaves " << fmt::format("{}", fmt::join(views(), ", ")) << " behind";
            }
            (opened ? _screens : refused).push_back(view);
        }
        std::cout << fmt::format("{} screens open as the game opens them; not: {}; nothing in the game opens {}: {}\n",
                                 _screens.size(), fmt::join(refused, ", "), apart.size(), fmt::join(apart, ", "));
        ASSERT_FALSE(_screens.empty());
    }

    /// Opens a screen and closes it back to town; whether it showed. A timed map is entered in its hours, an
    /// introduction shows in its box, a screen that its route alone does not show opens as the game opens it, and
    /// any other by its route.
    bool openAndClose(const std::string& view) {
        bool shown = true;
        if (const TimedMap* map = timedMap(view)) {
            shown = enterInItsHours(*map);
        } else if (test::isShownInABox(view)) {
            shown = test::openTheIntroduction(*this, view);
        } else if (auto ways = test::waysToOpen(*this, view); !ways.empty()) {
            shown = openAsTheGameDoes(view, ways);
        } else {
            open(test::withNumbers(view));
        }
        step(0.5);
        closeAllButTown();
        return shown;
    }

    /// Tries the ways in turn until the screen shows; whether it did.
    bool openAsTheGameDoes(std::string_view view, const std::vector<test::Opening>& ways) {
        constexpr double LONGEST_DEED = 10;
        for (const test::Opening& opening : ways) {
            opening();
            if (stepUntil([&] { return isOpen(view); }, LONGEST_DEED)) return true;
            closeAllButTown();
        }
        return false;
    }

    /// Waits for the map's hours on the server's clock, opens the server's activities for the while, enters the map
    /// from its introduction's box, as a player does, and leaves it; whether it showed.
    bool enterInItsHours(const TimedMap& map) {
        constexpr double LONGEST_WAIT = 3 * 3600;
        constexpr double WAIT_STEP = 30;
        practice::World& world = server().world();
        for (double waited = 0; !map.inItsHours(world); waited += WAIT_STEP) {
            if (waited > LONGEST_WAIT) throw pf::Error(fmt::format("{} does not come", map.view));
            step(WAIT_STEP);
        }
        const auto openActivities = [&](bool open) {
            world.state<practice::ActivityCalendar>().closed = !open;
            step(ACTIVITIES_TAKE_THE_SWITCH);
            // Before the restart too: the prompt of the lost connection is answered by its yes, and an invitation's
            // yes would take the player to its activity.
            turnDownInvitations();
            if (map.toldAtSignIn) restartAfterALostConnection();
            turnDownInvitations();
        };
        openActivities(true);
        bool shown = false;
        if (test::openTheIntroduction(*this, map.introduction)) {
            tap("btn_ok");
            shown = stepUntil([&] { return isOpen(map.view); }, 30);
            step(1);
            if (shown) leaveTheMap();
        }
        if (!shown) std::cout << fmt::format("{} shows: {}\n", map.view, fmt::join(pilot::visibleTexts(), " | "));
        closeAllButTown();
        openActivities(false);
        return shown;
    }

    /// The other activities, opened with the map's, invite the player in a box of their own (the world boss's
    /// "世界BOSS活动正在火热进行中，快去参加吧！"): he declines.
    void turnDownInvitations() {
        for (int box = 0; box < 5 && Common::MessageBox::getLayer(); ++box) {
            const auto no = pilot::findOnScreen("btn_cancel");
            tap(no ? "btn_cancel" : "btn_ok");
            step(0.5);
        }
    }

    /// Leaves a timed map by its exit, and its question by the yes.
    void leaveTheMap() {
        const int map = worldStatus().mapId();
        tap("退出");
        stepUntil(
            [&] {
                if (const auto yes = pilot::findOnScreen("btn_ok"); yes && isOpen("MessageBox")) pilot::tap(*yes);
                return worldStatus().mapId() != map && !LOADING_VIEW.isOpen();
            },
            30);
    }

    /// A story scene that a stage's challenge opened, left by its exit and the question's yes.
    void leaveTheStory() {
        if (!isOpen(WORLD_STORY_VIEW.name)) return;
        tap("leave");
        step(0.5);
        tap("btn_ok");
        await(
            "the town after the story", [] { return !worldStatus().inStory(); }, 30);
    }

    /// A battle that a guide's way opened, fought on to its verdict on automatic play once the guide has gone.
    void leaveTheBattle() {
        if (!worldStatus().isBattleShown()) return;
        for (const std::string& view : views()) {
            if (view.starts_with("Guide")) closeView(view);
        }
        step(0.5);
        if (!isOpen(BATTLE_RESULT_VIEW_NAME) && !isOpen(FIGHT_FAIL_VIEW_NAME)) tap("skillbar/btnauto");
        tapTheVerdictAway(0);
    }

    /// Closes what a screen left open; a message box, which is no view of a route, by its yes.
    void closeAllButTown() {
        leaveTheStory();
        leaveTheBattle();
        for (const std::string& view : views()) {
            if (view != "MainView" && view != "Main.SceneView") closeView(view);
        }
        stepUntil(
            [this] {
                if (const auto yes = pilot::findOnScreen("btn_ok"); yes && isOpen("MessageBox")) pilot::tap(*yes);
                return inTown();
            },
            10);
    }

    bool inTown() const {
        if (worldStatus().isBattleShown() || worldStatus().inStory() || LOADING_VIEW.isOpen()) return false;
        return std::ranges::all_of(
            views(), [](const std::string& view) { return view == "MainView" || view == "Main.SceneView"; });
    }

    std::vector<std::string> _screens;
    std::vector<practice::Battle> _battles;
};

TEST_F(LongRun, KeepsNothingOfRestartsBattlesAndScreens) {
    expectNothingKept(Breadth::FEW, {.restarts = 3, .battlesOfEachKind = 6, .passesOverTheScreens = 10});
}

// The long one, over every screen that something in the game opens (about 750 openings) and 100 battles of each kind,
// which also compares the resident memory:
// GTEST_ALSO_RUN_DISABLED_TESTS=1 ASAN_OPTIONS=quarantine_size_mb=0 ./check journeys '*Hundreds*'
TEST_F(LongRun, DISABLED_KeepsNothingOfHundredsOfThem) {
    expectNothingKept(Breadth::ALL, {.restarts = 20, .battlesOfEachKind = 100, .passesOverTheScreens = 5});
}

}  // namespace
}  // namespace gm
