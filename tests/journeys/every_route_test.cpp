// Nothing the player can reach says that it is not available: every route that the model declares has a screen, and
// the town's buttons, the links of rich text and the systems that tables name open theirs, for the veteran and for
// new players of three levels.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/town/main_view.h"
#include "model/core/constants.h"
#include "model/core/open_system.h"
#include "model/core/route.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/widgets/widget.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_underline_redirect_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

constexpr std::string_view NOT_AVAILABLE = "该功能暂未开放";

/// The moon formation has no screen: its model and route exist without one, and the town shows no
/// button for it.
constexpr std::string_view MOON = "Moon.MainView";

/// The names of the routes declared in the model's headers: `Route<...> NAME{"name"}`.
std::set<std::string> declaredRoutes() {
    static const std::regex DECLARATION(R"re(Route<[^;{]*>\s+\w+\s*\{\s*"([^"]+)")re");
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(MODEL_SOURCES)) {
        if (file.path().extension() != ".h") continue;
        std::ifstream input(file.path());
        std::stringstream text;
        text << input.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), DECLARATION), end; match != end; ++match) {
            names.insert((*match)[1]);
        }
    }
    return names;
}

/// The town's controls that a finger could tap now; of a control inside another, only the inner one.
void collectControls(const pf::NodePtr& node, std::vector<pf::WidgetPtr>& controls) {
    if (!node->isVisible()) return;
    const size_t inner = controls.size();
    for (const pf::NodePtr& child : node->children()) collectControls(child, controls);
    if (controls.size() > inner) return;
    if (auto widget = std::dynamic_pointer_cast<pf::Widget>(node);
        widget && widget->takesTouches() && widget->hasTapHandler()) {
        const pf::Rect box = pilot::visibleBox(*widget);
        if (box.width > 0 && box.height > 0) controls.push_back(std::move(widget));
    }
}

struct EveryRoute : test::Journey {
    /// What is left of the greetings and guides, so that the town's buttons take taps.
    void clearTheWay() {
        for (int turn = 0; turn < 20; ++turn) {
            if (const auto target = pilot::findOnScreen("guide_target")) {
                pilot::tap(*target);
            } else if (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")) {
                pilot::tapAt({100, 100});
            } else if (const pf::NodePtr box = Common::MessageBox::getLayer(); box && box->isVisible()) {
                const auto no = pilot::findOnScreen("btn_cancel");
                pilot::tap(no ? *no : *pilot::findOnScreen("btn_ok"));
            } else {
                return;
            }
            step(1);
        }
    }

    /// Closes what opened since `before`, and what a tap may have left to answer.
    void backToTown(const std::vector<std::string>& before) {
        for (int turn = 0; turn < 5; ++turn) {
            clearTheWay();
            bool closed = false;
            for (const std::string& view : views()) {
                if (std::ranges::count(before, view)) continue;
                closeView(view);
                closed = true;
            }
            step(1);
            if (!closed) return;
        }
    }

    /// After `what`: no toast that it is not available, and no report at all, among them that of a route without a
    /// screen; each is named with what caused it.
    void expectNothingUnavailable(const std::string& what) {
        step(1.5);
        EXPECT_FALSE(pilot::showsText(NOT_AVAILABLE)) << what;
        for (const std::string& report : takeReports()) ADD_FAILURE() << what << ": " << report;
    }

    /// Taps every control of the town's head-up display once, coming back to town after each. The controls are
    /// looked for anew each time, since a tap may fold or unfold a row of them.
    void walkTheHud(const std::string& who, size_t atLeast = 20) {
        clearTheWay();
        std::set<const pf::Widget*> tapped;
        for (int turn = 0; turn < 200; ++turn) {
            const auto hud = fw::findView<Main::MainView>();
            ASSERT_TRUE(hud) << who;
            std::vector<pf::WidgetPtr> controls;
            collectControls(hud->getLayer(), controls);
            // The task's button starts a walk that opens its screen on arrival, so it goes last.
            std::ranges::stable_partition(controls, [](const auto& c) { return c->name() != "main_task"; });
            const auto next = std::ranges::find_if(controls, [&](const auto& c) { return !tapped.contains(c.get()); });
            if (next == controls.end()) break;
            tapped.insert(next->get());
            const auto before = views();
            pilot::tap(**next);
            expectNothingUnavailable(who + " tapping the town's " + (*next)->name());
            backToTown(before);
        }
        EXPECT_GE(tapped.size(), atLeast) << who;
    }
};

TEST_F(EveryRoute, EveryRouteDeclaredInTheModelHasAScreen) {
    signIn("demo");
    const std::set<std::string> declared = declaredRoutes();
    ASSERT_GT(declared.size(), 100U) << "the declarations were found";
    const std::vector<std::string> served = screens().viewNames();
    std::vector<std::string> unserved;
    for (const std::string& route : declared) {
        if (!std::ranges::count(served, route) && route != MOON) unserved.push_back(route);
    }
    EXPECT_THAT(unserved, testing::IsEmpty());
}

TEST_F(EveryRoute, TheVeteransTownButtonsLinksAndSystemsOpenTheirScreens) {
    signIn("demo");
    EXPECT_FALSE(pilot::findOnScreen("月阵")) << "the moon formation has no screen, so no button";
    walkTheHud("demo");
    const auto town = views();
    for (const auto* link : tables::all<tables::UnderlineRedirect>()) {
        followLink(link->id);
        expectNothingUnavailable("the link " + link->id);
        backToTown(town);
    }
    for (const auto* system : tables::all<tables::SystemOpenTemplate>()) {
        OpenSystem::execute(system->systemId);
        expectNothingUnavailable("the jump of system " + std::to_string(system->systemId));
        backToTown(town);
        GlobalViewCtl::openViewBySytemId(system->systemId);
        expectNothingUnavailable("the way to system " + std::to_string(system->systemId));
        backToTown(town);
    }
}

// A role of level 1 plays the prologue first; the guide to the first task lets go after a tap on it, and its walk
// leads to the campaign, which is closed again.
TEST_F(EveryRoute, ANewcomersTownButtonsOpenTheirScreens) {
    signIn("fresh");
    test::playThePrologue(*this);
    test::awaitTheFirstTasksGuide(*this);
    test::takeTheFirstTask(*this);
    awaitView(HUNTERS_HALL_VIEW.name, 30);  // the first task's walk ends in the campaign
    closeView(HUNTERS_HALL_VIEW.name);
    step(1);
    walkTheHud("a newcomer of level " + std::to_string(Util::getCharacterLevel()), 6);
}

TEST_F(EveryRoute, TheTownButtonsOfANewPlayerOfLevelThirtyOpenTheirScreens) {
    test::signInAtLevel(*this, "thirty", 30);
    walkTheHud("a new player of level 30");
}

TEST_F(EveryRoute, TheTownButtonsOfANewPlayerOfLevelSixtyOpenTheirScreens) {
    test::signInAtLevel(*this, "sixty", 60);
    walkTheHud("a new player of level 60");
}

}  // namespace
}  // namespace gm
