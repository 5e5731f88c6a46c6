/*
 * Drives the client one frame at a time, on a clock that moves only when `step` is called.
 * `stepUntil` repeats `step` around a condition, and the log-in and `open` are built on it: they
 * act, then wait for the screen to change, and throw if it does not. The clock, the optional
 * practice server, the optional window and the client live together in `Parts`. The constructor
 * fills them in order of dependence, the client last.
 */
#include "pilot/pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/client.h"
#include "app/desktop_channel.h"
#include "app/launch_config.h"
#include "framework/game/game_plugin.h"
#include "framework/util/strings.h"
#include "framework/view.h"
#include "framework/views/view_preload_manager.h"
#include "model/core/constants.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "pilot/practice_cashier.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/tcp.h"
#include "platform/render/renderer.h"
#include "platform/shell/shell.h"
#include "platform/widgets/edit_box.h"
#include "platform/window/window.h"
#include "practice_server/server.h"

namespace pilot {
namespace {

constexpr char LOGIN_VIEW[] = "Login.LoginView";
constexpr char CREATE_ROLE_VIEW[] = "Login.CreateRoleView";
constexpr double LONGEST_UPDATE_SECONDS = 600;

// Rounds to the nearest frame but never below one, so `step()` with its default of 0 seconds runs
// exactly one frame.
int framesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * pf::FRAMES_PER_SECOND)));
}

// `folder` must end in a slash, since the file names are appended directly. The last colon splits
// the address, so "::1:7000" gives host "::1" and port 7000.
void writeSettings(const std::string& folder, const std::string& server, const std::string& resources) {
    const size_t colon = server.rfind(':');
    if (colon == server.npos) throw pf::Error("a server is named as HOST:PORT");
    const nlohmann::json entry{{"id", 1},
                               {"name", "星岚一区"},
                               {"host", server.substr(0, colon)},
                               {"port", std::atoi(server.c_str() + colon + 1)}};
    pf::writeFileAtomically(folder + gm::SERVER_LIST_FILE, nlohmann::json::array({entry}).dump());
    pf::writeFileAtomically(folder + gm::RESOURCE_URL_FILE, nlohmann::json{{"url", resources}}.dump());
}

// The main state alone is not enough: the scene change must be over, a map id known and the
// loading view closed before the map counts as shown.
bool mapShows() {
    return fw::GamePlugin::getInstance().currentStateName() == gm::STATE_NAME::STATE_MAIN &&
           !pf::Engine::current().isChangingScene() && gm::worldStatus().mapId.get() != 0 && !gm::LOADING_VIEW.isOpen();
}

}  // namespace

// Members are destroyed in reverse order, so the client goes before the server, window, network,
// shell, random source and clock that it was built with. Keep it below them.
struct Pilot::Parts {
    pf::TemporaryFolder scratch;
    // The client's clock and its practice server's: one for every screen, in the evening of the activities.
    pf::SteppedClock clock{practice::EVENING_START};
    pf::Random random;
    pf::Shell shell;
    std::unique_ptr<pf::Network> network = pf::makeTcpNetwork();
    std::optional<pf::Window> window;
    std::optional<practice::Server> server;
    std::optional<gm::Client> client;
    bool serverHeld = false;
    std::function<void()> afterEachFrame;
    std::chrono::steady_clock::duration slept{};
};

Pilot::Pilot(const Options& options) : _parts(std::make_unique<Parts>()) {
    Parts& parts = *_parts;
    parts.random = pf::Random(options.seed);
    if (options.draws) parts.window.emplace(pf::WindowOptions{.offscreen = true});
    // The server comes before the account and the settings: the cashier keeps a reference to it,
    // and its port goes into the server list.
    if (options.server.empty()) parts.server.emplace(parts.clock, practice::ServerOptions{.seed = options.seed});
    // A named server is paid through no channel, as in the desktop game.
    if (parts.server) {
        parts.shell.account = std::make_shared<PracticeCashier>(*parts.server);
    } else {
        parts.shell.account = std::make_shared<gm::DesktopChannel>();
    }

    const std::string settings = parts.scratch.path() + "settings/";
    writeSettings(settings, parts.server ? fmt::format("127.0.0.1:{}", parts.server->port()) : options.server,
                  options.resources);
    // The client gets references to the clock, the random source, the network and the shell, so
    // all of them must be set up by now. The window pointer is null when nothing is drawn.
    parts.client.emplace(fw::Host{parts.clock, parts.random, *parts.network, parts.shell},
                         gm::ClientOptions{options.home.empty() ? parts.scratch.path() + "home" : options.home,
                                           parts.window ? &*parts.window : nullptr, settings});
    step();
}

Pilot::~Pilot() = default;

void Pilot::awaitLoginScreen() {
    // An update that fails stops at "retry" and would never end by itself, so that widget ends the
    // wait as well. The log-in screen then stays away, and the shorter wait below throws with the
    // texts on the screen.
    const auto ended = [this] { return !_parts->client->isUpdating() || findOnScreen("retry"); };
    stepUntil(ended, LONGEST_UPDATE_SECONDS);
    if (!stepUntil([this] { return isOpen(LOGIN_VIEW) && !pf::Engine::current().isChangingScene(); }, 5)) {
        throw pf::Error(fmt::format("the log-in screen does not show: {}", fmt::join(visibleTexts(), " | ")));
    }
}

void Pilot::signIn(std::string_view account, NewRole role) {
    awaitLoginScreen();
    // Empties the box first, so that text already in it does not mix with the account typed below.
    fw::getViewByName(LOGIN_VIEW)->child<pf::EditBox>("account")->setText("");
    tap("account");
    type(account);
    tap("enter");
    // An account with a role goes straight to the map, a new one to the creation screen. The
    // result is not looked at, because the last wait for the map reports a failure of either path.
    stepUntil([this] { return mapShows() || isOpen(CREATE_ROLE_VIEW); });
    if (role == NewRole::WOMAN && isOpen(CREATE_ROLE_VIEW)) tap("female");
    // The name that the dice offer may be taken.
    for (int tries = 0; tries < 5 && isOpen(CREATE_ROLE_VIEW); ++tries) {
        // The first try takes the name already offered; each later one rolls a new name. A refused
        // name leaves the screen open, so every try waits up to 3 seconds for it to close.
        if (tries > 0) tap("dice");
        tap("create");
        stepUntil([this] { return !isOpen(CREATE_ROLE_VIEW); }, 3);
    }
    if (!stepUntil(mapShows)) {
        throw pf::Error(fmt::format("the map does not show: {}", fmt::join(visibleTexts(), " | ")));
    }
}

void Pilot::step(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        // The clock moves first, so the server and the client see the same time within a frame.
        // The server is polled before the client's turn, and the callback runs once the frame is
        // complete.
        _parts->clock.advance(pf::FRAME_SECONDS);
        if (_parts->server && !_parts->serverHeld) _parts->server->poll();
        _parts->client->betweenFrames();
        runtime().step(pf::FRAME_SECONDS);
        if (_parts->afterEachFrame) _parts->afterEachFrame();
    }
}

void Pilot::setAfterEachFrame(std::function<void()> call) {
    _parts->afterEachFrame = std::move(call);
}

// The condition is tested before each frame and once more after the last. One that already holds
// costs no frame, and one that comes true in the final frame still counts.
bool Pilot::stepUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        if (condition()) return true;
        if (!_parts->server) {
            // The sleep is measured rather than assumed, since `sleep_for` may take longer than it
            // was asked to.
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::duration<double>(pf::FRAME_SECONDS));
            _parts->slept += std::chrono::steady_clock::now() - start;
        }
        step();
    }
    return condition();
}

std::chrono::steady_clock::duration Pilot::slept() const {
    return _parts->slept;
}

void Pilot::open(std::string_view nameAndOptions) {
    // The words are separated by single spaces: "X a b" opens view X with the options "a" and "b".
    const std::vector<std::string> words = fw::split(nameAndOptions, " ");
    const std::string& viewName = words.front();
    const gm::ViewOptions options(std::vector<gm::ViewOption>(words.begin() + 1, words.end()));
    using namespace gm::GlobalViewCtl;
    // The controller knows only the screens that tables and links may name.
    if (gm::screens().has(viewName) && !isMappedView(viewName)) {
        gm::openView(viewName, options);
    } else {
        openViewByName(viewName, options);
    }
    // `isOpen` leaves out a view that still waits for its pictures, so this waits for them as
    // well, for up to 2 seconds of game time.
    if (!stepUntil([&] { return isOpen(viewName); }, 2)) throw pf::Error(fmt::format("{} did not open", viewName));
}

std::vector<std::string> Pilot::views() const {
    std::vector<std::string> names;
    // During the update the list is empty, so `isOpen` is false for every name and can be asked
    // from the first frame on.
    if (_parts->client->isUpdating()) return names;
    for (const auto& view : fw::openViews()) {
        if (!fw::ViewPreloadManager::getInstance().waitsForPictures(*view)) names.push_back(view->name());
    }
    return names;
}

bool Pilot::isOpen(std::string_view viewName) const {
    return std::ranges::count(views(), viewName) > 0;
}

int Pilot::draw() {
    if (!_parts->window) throw pf::Error("this pilot does not draw");
    const int drawCalls = runtime().engine().draw().drawCalls;
    _parts->window->present();
    return drawCalls;
}

int Pilot::shot(const std::string& file) {
    if (!_parts->window) throw pf::Error("this pilot does not draw");
    const int drawCalls = runtime().engine().draw().drawCalls;
    _parts->window->saveScreenshot(file);
    return drawCalls;
}

fw::Runtime& Pilot::runtime() const {
    return _parts->client->runtime();
}

pf::SteppedClock& Pilot::clock() const {
    return _parts->clock;
}

practice::Server& Pilot::server() const {
    // Throws `std::bad_optional_access` when the options named another server, since none was made
    // here.
    return _parts->server.value();
}

void Pilot::holdServer(bool held) {
    // Only `step` looks at this flag. The clock and the client run on while the server is held, so
    // waits can still time out.
    _parts->serverHeld = held;
}

}  // namespace pilot
