// Seeded random taps, drags and waits, now and then behind a slow or a broken connection. The game must report no
// error, and from wherever the monkey leaves it, the player must find a way back to town.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "framework/view.h"
#include "journeys/screens_with_numbers.h"
#include "journeys/ways_to_open.h"
#include "model/battle/battle_routes.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/gift/gift_routes.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_routes.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/rules/bag.h"
#include "practice_server/server.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"
#include "ui/dialogs/message_box.h"

namespace gm {
namespace {

constexpr double SCREEN_WIDTH = 1136;
constexpr double SCREEN_HEIGHT = 640;

/// Names and words of the controls that lead out of a screen.
bool leadsOut(const pf::Node& node) {
    // A modal view's grey backdrop closes it.
    static constexpr std::string_view NAMES[] = {"close", "back",   "exit",      "leave",    "cancel",
                                                 "skip",  "btn_ok", "button_ok", "panelgray"};
    static constexpr std::string_view WORDS[] = {"返回", "离开", "关闭", "取消", "跳过", "确定"};
    // A card's touch area, and the town's suggestion button (反馈), which open a screen rather than leave one.
    static constexpr std::string_view NOT_OUT[] = {"backpic", "feedback"};
    std::string name = node.name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view part : NOT_OUT) {
        if (name.find(part) != std::string::npos) return false;
    }
    for (std::string_view part : NAMES) {
        if (name.find(part) != std::string::npos) return true;
    }
    for (std::string_view words : WORDS) {
        if (pilot::showsText(words, &node)) return true;
    }
    return false;
}

/// Whether a touch that begins at the point is offered to the widget: it lies there, and nothing above it that
/// swallows touches does. A layer that lets some touches through by a filter counts as covering what lies under it.
bool reaches(pf::Vec2 point, const pf::Widget& widget) {
    for (const auto& target : pf::Engine::current().service<pf::Input>().targetsAt(point)) {
        if (target.get() == &widget) return true;
        if (target->isRunning() && target->swallowsTouches()) return false;
    }
    return false;
}

/// Where a tap reaches the widget: the middle of what shows of it, or else another place in it, as a finger finds
/// the part of a backdrop that the panel on it leaves bare.
std::optional<pf::Vec2> placeToTap(const pf::Widget& widget) {
    static constexpr double ACROSS[] = {0.5, 1.0 / 6, 5.0 / 6};
    const pf::Rect box = pilot::visibleBox(widget);
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    for (const double x : ACROSS) {
        for (const double y : ACROSS) {
            const pf::Vec2 point{box.x + box.width * x, box.y + box.height * y};
            if (reaches(point, widget)) return point;
        }
    }
    return std::nullopt;
}

/// A control that a tap reaches, and where.
struct Control {
    const pf::Widget* widget;
    pf::Vec2 at;

    void tap() const { pilot::tapAt(at); }
};

/// The controls that a finger could tap now, bottom first.
void collectControls(const pf::Node& node, std::vector<Control>& controls) {
    if (!node.isVisible()) return;
    if (const auto* widget = dynamic_cast<const pf::Widget*>(&node);
        widget && widget->takesTouches() && widget->hasTapHandler()) {
        if (const auto at = placeToTap(*widget)) controls.push_back({widget, *at});
    }
    for (const pf::NodePtr& child : node.children()) collectControls(*child, controls);
}

std::vector<Control> controlsOnScreen() {
    std::vector<Control> controls;
    if (const auto& scene = pf::Engine::current().runningScene()) collectControls(*scene, controls);
    return controls;
}

class Monkey : public test::Journey {
public:
    Monkey(std::string account, std::uint32_t seed) : _account(std::move(account)), _random(seed) {}
    void TestBody() override {}

    void signIn() { Pilot::signIn(_account); }

    /// Opens a screen by its route, as a link does, and finds the way back to town from it.
    void openAndComeBack(std::string_view view) {
        open(view);
        step();
        backToTown();
    }

    /// Opens what `opening` opens, lets it show, and finds the way back to town from it.
    void openAndComeBack(const std::function<void()>& opening) {
        opening();
        step();
        backToTown();
    }

    /// Opens a screen by its route with the numbers that its caller would pass, and comes back to town; whether it
    /// showed, with no report.
    bool opensByRoute(const std::string& view) {
        const auto refusal = openByRoute(view);
        const bool shown = findView(view) != nullptr;
        if (refusal) ADD_FAILURE() << view << ": " << *refusal;
        backToTown();
        return shown && !refusal;
    }

    /// Plays that much game time, and comes back to town at the end and now and then on the way.
    void play(double seconds) {
        constexpr double BACK_TO_TOWN_EVERY = 300;
        for (double played = 0, lastReturn = 0; played < seconds;) {
            played += deed();
            if (played - lastReturn > BACK_TO_TOWN_EVERY) {
                backToTown();
                lastReturn = played;
            }
        }
        backToTown();
        forgiveScreensToCome();
        _reachedByTaps = registeredAmong(_seen);
        std::cout << fmt::format("reached {} of {} registered screens by taps: {}\n", _reachedByTaps.size(),
                                 screens().viewNames().size(), fmt::join(_reachedByTaps, ", "));
    }

    /// Opens each registered screen that the taps never reached, as the game opens it or else by its route, plays
    /// there a while and comes back to town, until that much game time has passed or none is left.
    void visitUnreached(double seconds) {
        constexpr double ON_EACH = 6;
        std::vector<std::string> opened;
        std::vector<std::string> hosted;
        std::map<std::string, std::string> keptShut;
        std::map<std::string, std::string> refused;
        double played = 0;
        for (const std::string& view : screens().viewNames()) {
            if (played >= seconds) break;
            if (_seen.contains(view) || isDevelopersPreview(view)) continue;
            if (!test::waysToOpen(*this, view).empty()) {
                std::string said;
                opensAsTheGameDoes(view, ON_EACH, &said) ? opened.push_back(view) : void(keptShut.emplace(view, said));
                played += ON_EACH;
                continue;
            }
            if (test::isShownInABox(view)) {
                openTheIntroduction(view);
                backToTown();
                continue;
            }
            if (const auto refusal = openByRoute(view)) {
                refused.emplace(view, *refusal);
                backToTown();
                continue;
            }
            if (showsNothingYet(view)) {
                closeView(view);
                hosted.push_back(view);
                backToTown();
                continue;
            }
            opened.push_back(view);
            noteWhatShows();
            for (double here = 0; here < ON_EACH;) here += deed();
            played += ON_EACH;
            backToTown();
            forgiveScreensToCome();
        }
        visitTheGuildBoss();
        const auto reached = registeredAmong(_seen);
        std::cout << fmt::format("opened {} as the game does or by route: {}\n", opened.size(),
                                 fmt::join(opened, ", "));
        std::cout << fmt::format("{} views that wait for what their caller sends, opened and closed: {}\n",
                                 hosted.size(), fmt::join(hosted, ", "));
        std::cout << fmt::format("{} opened as the game opens them, but not for this player:\n", keptShut.size());
        for (const auto& [view, said] : keptShut) {
            std::cout << fmt::format("  {}, the screen saying: {}\n", view, said.empty() ? "nothing new" : said);
        }
        std::cout << fmt::format("{} would not open by route alone:\n", refused.size());
        for (const auto& [view, why] : refused) std::cout << fmt::format("  {}: {}\n", view, why);
        std::cout << fmt::format("reached {} of {} registered screens in all, at level {}; never: {}\n", reached.size(),
                                 screens().viewNames().size(), Util::getCharacterLevel(), fmt::join(unreached(), ", "));
    }

    /// The guild boss's map, from its introduction's box as a player enters it, in the boss's half hour, which the
    /// monkey waits for; none for a player without a guild.
    void visitTheGuildBoss() {
        constexpr int CLOSES_AT_MINUTE = 30;
        constexpr int LAST_MINUTE_TO_ENTER = CLOSES_AT_MINUTE - 5;
        constexpr int FIRST_MINUTE_TO_ENTER = 1;  // once its opening has reached the client
        constexpr double ON_THE_MAP = 30;
        if (_seen.contains("UnionBossBattleView")) return;
        const auto minute = [this] { return practice::minuteOfHour(server().world()); };
        while (minute() < FIRST_MINUTE_TO_ENTER || minute() > LAST_MINUTE_TO_ENTER) wait(30);
        if (!openTheIntroduction("UnionActivityIntroduce")) return;
        // Out of its hour, or to a player without a guild, the box has a single button, which closes it.
        const pf::NodePtr box = Common::MessageBox::getLayer();
        const auto controls = controlsOnScreen();
        const auto inTheBox = [&](std::string_view name) {
            const auto found = std::ranges::find_if(
                controls, [&](const Control& c) { return c.widget->name() == name && c.widget->isInside(*box); });
            return found == controls.end() ? std::nullopt : std::optional(*found);
        };
        const auto enter = inTheBox("btn_ok");
        if (!enter || !inTheBox("btn_cancel")) return backToTown();
        enter->tap();
        const bool entered = stepUntil([this] { return isOpen("UnionBossBattleView"); }, 30);
        std::cout << fmt::format("the guild boss at minute {}: {}\n", minute(), entered ? "entered" : "not entered");
        noteWhatShows();
        for (double here = 0; here < ON_THE_MAP;) here += deed();
        backToTown();
    }

    /// Opens a screen in each of the ways in which the game opens it, in turn, until it shows, plays there that long,
    /// and comes back to town after each; whether it showed. When it did not, `said` gets the words that the last way
    /// brought to the screen, such as a refusal.
    bool opensAsTheGameDoes(std::string_view view, double playing = 0, std::string* said = nullptr) {
        constexpr double LONGEST_DEED = 10;
        for (const test::Opening& opening : test::waysToOpen(*this, view)) {
            const std::vector<std::string> before = pilot::visibleTexts();
            std::vector<std::string> shownSince;
            opening();
            const bool shown = stepUntil(
                [&] {
                    for (std::string& text : wordsNotAmong(before)) {
                        if (std::ranges::find(shownSince, text) == shownSince.end()) shownSince.push_back(text);
                    }
                    return isOpen(view);
                },
                LONGEST_DEED);
            if (said) *said = fmt::format("{}", fmt::join(shownSince, " | "));
            noteWhatShows();
            forgiveScreensToCome();
            for (double here = 0; shown && here < playing;) here += deed();
            backToTown();
            if (shown) return true;
        }
        return false;
    }

    /// Opens a guild activity's introduction by its route; whether its box showed.
    bool openTheIntroduction(std::string_view view) {
        const bool shown = test::openTheIntroduction(*this, view);
        if (shown) _seen.emplace(view);
        return shown;
    }

    /// The registered screens that neither the taps nor the routes reached.
    std::vector<std::string> unreached() const {
        std::vector<std::string> names = screens().viewNames();
        std::erase_if(names, [&](const std::string& name) { return _seen.contains(name); });
        return names;
    }

    /// A view that has loaded nothing yet, since it waits for what its caller sends it, such as a sweep's awards.
    static bool showsNothingYet(std::string_view view) {
        const fw::View* open = findView(view);
        return open && !open->getLayer();
    }

    /// The previews of effects, skill scripts and story scenes, which nothing in the game opens and no player leaves.
    static bool isDevelopersPreview(std::string_view view) { return view.starts_with("BattlePreview."); }

private:
    /// A feature whose screens are still to come says so when it is opened; anything else reported is a fault.
    void forgiveScreensToCome() {
        for (const std::string& report : takeReports()) {
            if (report.find("no screen serves the route") == std::string::npos) ADD_FAILURE() << report;
        }
    }

    /// One random deed, and what it showed; gives the game time it took. After a restart the log-in screen comes
    /// first, and the way through it is the pilot's.
    double deed() {
        if (isOpen("Login.LoginView")) {
            signInAgain();
            return 0;
        }
        const double took = act();
        forgiveScreensToCome();
        noteWhatShows();
        return took;
    }

    void noteWhatShows() {
        for (const std::string& view : views()) _seen.insert(view);
    }

    static std::vector<std::string> registeredAmong(const std::set<std::string>& views) {
        std::vector<std::string> names = screens().viewNames();
        std::erase_if(names, [&](const std::string& name) { return !views.contains(name); });
        return names;
    }

    /// Opens a screen by its route, as a link does (alone, or with the numbers above); what kept it shut when it did
    /// not open. A screen that needs what only its caller knows says so in a report, which is no fault here.
    std::optional<std::string> openByRoute(const std::string& view) {
        std::optional<std::string> refusal;
        try {
            open(test::withNumbers(view));
        } catch (const std::exception& fault) {
            refusal = fault.what();
        }
        const auto reports = takeReports();
        if (!reports.empty()) refusal = reports.front().substr(0, reports.front().find('\n'));
        return refusal;
    }

    double chance() { return std::uniform_real_distribution<double>(0, 1)(_random); }
    pf::Vec2 anywhere() { return {chance() * SCREEN_WIDTH, chance() * SCREEN_HEIGHT}; }

    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_random)];
    }

    /// One random deed; gives the game time it took.
    double act() {
        const double roll = chance();
        if (roll < 0.01) {
            server().dropConnections();
            return wait(3);
        }
        if (roll < 0.03) {
            holdServer(true);
            const double held = wait(1 + chance() * 4);
            holdServer(false);
            return held;
        }
        if (roll < 0.75) {
            const auto controls = controlsOnScreen();
            if (!controls.empty()) oneOf(controls).tap();
        } else if (roll < 0.85) {
            pilot::tapAt(anywhere());
        } else if (roll < 0.92) {
            pilot::drag(anywhere(), anywhere(), [this] { step(); });
        }
        return wait(chance() < 0.8 ? 0.2 : 2);
    }

    double wait(double seconds) {
        step(seconds);
        return seconds;
    }

    bool inTown() const {
        if (worldStatus().inStory() || worldStatus().isBattleShown()) return false;
        for (const std::string& view : views()) {
            if (view != "MainView" && view != "Main.SceneView") return false;
        }
        return pf::Engine::current().runningScene() != nullptr;
    }

    /// What to tap on the way back, of the controls that a tap reaches: the guide's target, which is all a new player
    /// may tap; a message box's yes, to a question whether to leave; or a control that leads out, topmost first. None
    /// on a screen that none leads out of.
    std::optional<Control> wayOut() {
        const auto controls = controlsOnScreen();
        const auto last = [&](const auto& wanted) -> std::optional<Control> {
            const auto found = std::ranges::find_if(controls.rbegin(), controls.rend(), wanted, &Control::widget);
            return found == controls.rend() ? std::nullopt : std::optional(*found);
        };
        if (const auto target = last([](const pf::Widget* c) { return c->name() == "guide_target"; })) return target;
        const pf::NodePtr box = Common::MessageBox::getLayer();
        const auto isYes = [&](const pf::Widget* c) { return box && c->isInside(*box) && c->name().ends_with("_ok"); };
        if (const auto yes = last(isYes)) return yes;
        return last([](const pf::Widget* c) { return leadsOut(*c); });
    }

    /// Signs in on the log-in screen of a restart, unless the game does so by itself, once the box that may stand
    /// over it has been answered.
    void signInAgain() {
        constexpr double BY_ITSELF = 5;
        if (stepUntil([this] { return !isOpen("Login.LoginView"); }, BY_ITSELF)) return;
        for (int tries = 0; tries < 10 && Common::MessageBox::getLayer(); ++tries) {
            if (const auto yes = wayOut()) yes->tap();
            wait(0.5);
        }
        try {
            signIn();
        } catch (const std::exception& fault) {
            throw pf::Error(fmt::format("{}\nviews: {}\ntexts: {}\n{}", fault.what(), fmt::join(views(), ", "),
                                        fmt::join(pilot::visibleTexts(), " | "), describeBox()));
        }
    }

    /// Taps what leads out, topmost first, until the town shows; throws, saying what is on the screen, if it does not.
    void backToTown() {
        constexpr double MOST_SECONDS = 240;
        for (double waited = 0; waited < MOST_SECONDS; waited += wait(0.5)) {
            if (inTown()) return;
            if (isOpen("Login.LoginView")) signInAgain();  // after a restart, the way back leads through the log-in
            // On a screen that no control leads out of, any control, since its way out may show only once the
            // player has done something there; or a place anywhere, since some close on a tap beside their frame.
            // A place anywhere may set the player walking, which some wait for (the walking lesson), and a drag
            // moves what a tap does not.
            if (followTheSlideGuide()) continue;
            const auto controls = controlsOnScreen();
            const double roll = chance();
            if (const auto control = wayOut()) {
                control->tap();
            } else if (!controls.empty() && roll < 0.5) {
                oneOf(controls).tap();
            } else if (roll < 0.85) {
                pilot::tapAt(anywhere());
                letTheWalkEnd();
            } else {
                pilot::drag(anywhere(), anywhere(), [this] { step(); });
            }
        }
        throw pf::Error(fmt::format("no way back to town\nviews: {}\ntexts: {}\ncontrols that a tap reaches: {}\n{}",
                                    fmt::join(views(), ", "), fmt::join(pilot::visibleTexts(), " | "),
                                    describeControls(), describeBox()));
    }

    /// The controls that a tap reaches, and where.
    static std::string describeControls() {
        std::vector<std::string> controls;
        for (const Control& control : controlsOnScreen()) {
            controls.push_back(fmt::format("{} at {:.0f},{:.0f}", control.widget->name(), control.at.x, control.at.y));
        }
        return fmt::format("{}", fmt::join(controls, ", "));
    }

    /// The slide guide holds the battle until the player drags the third skill onto the enemy that it marks, as its
    /// hand shows him; whether it was there to follow.
    bool followTheSlideGuide() {
        if (!isOpen(GUIDE_SLIDE_VIEW.name)) return false;
        const auto drag = test::theSlideGuidesDrag();
        if (drag) pilot::drag(drag->from, drag->to, [this] { step(); });
        return drag.has_value();
    }

    /// As a player watches his hero arrive before he taps again.
    void letTheWalkEnd() {
        constexpr double LONGEST_WALK = 20;
        step();
        stepUntil(
            [] {
                const auto& player = SceneManager::getInstance().roleManager.player();
                return !player || !player->moving();
            },
            LONGEST_WALK);
    }

    /// The texts on the screen now that were not among those.
    static std::vector<std::string> wordsNotAmong(const std::vector<std::string>& before) {
        std::vector<std::string> now = pilot::visibleTexts();
        std::erase_if(now, [&](const std::string& text) { return std::ranges::find(before, text) != before.end(); });
        return now;
    }

    /// The open message box, which may stand where no finger reaches it.
    static std::string describeBox() {
        const pf::NodePtr box = Common::MessageBox::getLayer();
        if (!box) return "no box";
        const pf::Rect place = box->worldBox();
        std::vector<std::string> words;
        collectWords(*box, words);
        return fmt::format("box: {} at {},{} {}x{}, says: {}", box->isVisible() ? "visible" : "hidden", place.x,
                           place.y, place.width, place.height, fmt::join(words, " | "));
    }

    static void collectWords(const pf::Node& node, std::vector<std::string>& words) {
        if (const auto* label = dynamic_cast<const pf::Label*>(&node); label && !label->text().empty()) {
            words.push_back(label->text());
        }
        for (const pf::NodePtr& child : node.children()) collectWords(*child, words);
    }

    std::string _account;
    std::mt19937 _random;
    std::set<std::string> _seen;
    std::vector<std::string> _reachedByTaps;
};

void playAs(const std::string& account, std::uint32_t seed, double seconds) {
    Monkey monkey(account, seed);
    monkey.signIn();
    monkey.play(seconds);
}

/// Three quarters of the time by taps, the rest on the screens that the taps did not reach, opened by their routes.
void playAndVisitAs(const std::string& account, std::uint32_t seed, double seconds) {
    constexpr double BY_TAPS = 0.75;
    Monkey monkey(account, seed);
    monkey.signIn();
    monkey.play(seconds * BY_TAPS);
    monkey.visitUnreached(seconds * (1 - BY_TAPS));
}

TEST(MonkeyJourney, PlaysTenMinutesAsTheVeteran) {
    playAs("demo", 1, 600);
}
TEST(MonkeyJourney, PlaysTenMinutesAsANewPlayer) {
    playAs("monkey", 2, 600);
}

// A link or a caller opens these with numbers, and so may the monkey's route part.
TEST(MonkeyJourney, OpensTheScreensThatNeedNumbersByTheirRoutes) {
    Monkey monkey("demo", 7);
    monkey.signIn();
    for (const test::NumberedRoute& route : test::NUMBERED_ROUTES) {
        EXPECT_TRUE(monkey.opensByRoute(std::string(route.view))) << route.view;
    }
}

// The hero screen's tabs on the heroes who have them, the guides over their targets, a story scene challenged from
// the hunters' hall and a sweep's awards in the hall: each opens as the game opens it, and the monkey comes back to
// town from it.
TEST(MonkeyJourney, OpensAsTheGameDoesWhatARouteAloneDoesNotShow) {
    Monkey monkey("demo", 8);
    monkey.signIn();
    for (const std::string& view : screens().viewNames()) {
        if (!test::waysToOpen(monkey, view).empty()) EXPECT_TRUE(monkey.opensAsTheGameDoes(view)) << view;
    }
}

// A full bag refuses a sweep: as a player would, the monkey sells a piece first, and the sweep's awards show.
TEST(MonkeyJourney, MakesRoomInAFullBagForASweep) {
    constexpr int ONE_CELL_A_PIECE = 901001;
    Monkey monkey("demo", 9);
    monkey.signIn();
    practice::Player& self = test::serverSelf(monkey);
    while (practice::freeCells(self) > 0) practice::addToBag(self, ONE_CELL_A_PIECE);
    monkey.step(1);
    EXPECT_TRUE(monkey.opensAsTheGameDoes("HunterSweepAwardView"));
}

// The walking lesson goes on when a walk arrives and then when the player drags the town: the way back lets a walk
// end before it taps again, drags now and then, and does not take the suggestion button (反馈) for a way back.
TEST(MonkeyJourney, FindsItsWayBackThroughTheWalkingLesson) {
    Monkey monkey("demo", 6);
    monkey.signIn();
    monkey.openAndComeBack("WalkGuideView");
}

// A question stands over the hero screen, and a modal skill tip over both: the question's 取消 lies under the tip,
// where no tap reaches it. The way back is the tip's grey backdrop, then the question.
TEST(MonkeyJourney, LeavesAModalTipByItsBackdropThoughAQuestionLiesUnderIt) {
    Monkey monkey("demo", 3);
    monkey.signIn();
    monkey.openAndComeBack([&] {
        HERO_MAIN_PANEL.open({});
        monkey.step();
        USE_GIFT_VIEW.open({.templateId = 410005, .amount = 1});  // 高级宝石袋
        monkey.step();
        SKILL_TIPS_VIEW.open({.skillId = 20020201, .available = true, .level = 1});
        monkey.step();
        ASSERT_TRUE(monkey.isOpen("Gift.UseGiftView") && monkey.isOpen("SkillTipsView"));
    });
}

/// An hour each, for several seeds, the last quarter on the screens the taps did not reach:
/// GTEST_ALSO_RUN_DISABLED_TESTS=1 ./check journeys '*AnHour*'. MONKEY_SECONDS sets a shorter or longer run.
struct MonkeyHour : testing::TestWithParam<std::tuple<std::string, std::uint32_t>> {};

double hourOrAsSet() {
    const char* seconds = std::getenv("MONKEY_SECONDS");
    return seconds && *seconds ? std::stod(seconds) : 3600;
}

TEST_P(MonkeyHour, ComesBackToTown) {
    playAndVisitAs(std::get<0>(GetParam()), std::get<1>(GetParam()), hourOrAsSet());
}

INSTANTIATE_TEST_SUITE_P(DISABLED_AnHour, MonkeyHour,
                         testing::Combine(testing::Values("demo", "newcomer"), testing::Range(3u, 7u)));

}  // namespace
}  // namespace gm
