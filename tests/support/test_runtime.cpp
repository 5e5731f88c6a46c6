/*
 * Builds a framework runtime on the fixture's own clock, random source, shell and home folder,
 * drives it frame by frame and keeps the events it delivers. Clock, home and peer live outside the
 * runtime, so a restart replaces the runtime while they carry on. Both ways of stepping look for
 * the game plugin and the current state before a frame and again after the last, because a frame
 * can change them; the event queries read the list gathered that way.
 */
#include "support/test_runtime.h"

#include <algorithm>

#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/util/math.h"
#include "framework/view.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/engine.h"
#include "protocol/catalogue.h"
#include "support/plain_game.h"

namespace test {

TestRuntime::TestRuntime(const RuntimeOptions& options) : _options(options) {
    startRuntime();
}

TestRuntime::~TestRuntime() {
    stopRuntime();
}

void TestRuntime::startRuntime() {
    // The base class is the scripted peer, so `*this` serves as the network unless the options
    // bring one.
    const fw::Host host{clock, random, _options.network ? *_options.network : *this, shell};
    auto engine = std::make_unique<pf::Engine>(pf::FileSystem::forPack(home.path()), _options.window);
    _runtime = std::make_unique<fw::Runtime>(host, std::move(engine));
    if (_options.plainGame) wirePlainGame();
}

void TestRuntime::wirePlainGame() {
    using gm::Catalogue::Direction;
    fw::Framework::getInstance().registerStandardPlugins();
    fw::Framework::getInstance().didFinishLaunching();

    fw::NetPlugin& net = fw::NetPlugin::getInstance();
    net.setCatalogue({[](int id) { return gm::Catalogue::contains(Direction::ToServer, id); },
                      [](int id) { return gm::Catalogue::contains(Direction::ToClient, id); }});
    if (!_options.network) {
        net.registerChannel(std::make_shared<PlainChannel>("127.0.0.1", 1));
        net.getChannel(fw::CHANNEL_ID::GAME_SERVER)->connect();
    }

    fw::GamePlugin& game = fw::GamePlugin::getInstance();
    game.registerState("state_plain", [] { return std::make_shared<PlainState>(); });
    game.changeState("state_plain");
    // A frame of no length lets the scene enter and the peer accept, and leaves the clock on its whole second.
    _runtime->step(0);
    // The recorders attach only after that frame, so what it delivered while the state entered is
    // not among the events a test reads.
    recordEvents();
}

void TestRuntime::stopRuntime() {
    // The recorders let go first, while the plugin and the state they observe still exist.
    _globalRecorder.unwatch();
    _stateRecorder.unwatch();
    _events.clear();
    _runtime.reset();
}

void TestRuntime::restart() {
    stopRuntime();
    startRuntime();
}

void TestRuntime::step(double seconds) {
    // Time is rounded to whole frames: at 30 a second, 0.1 s makes 3 frames, and 0 s still makes
    // one.
    const int frames = std::max(1, fw::toInt(fw::round(seconds * pf::FRAMES_PER_SECOND)));
    const double start = clock.now();
    for (int frame = 1; frame <= frames; ++frame) {
        recordEvents();
        // Each time is worked out from the start, not added to the last one, so rounding errors do
        // not pile up over a long run.
        clock.set(start + frame * pf::FRAME_SECONDS);
        _runtime->step(pf::FRAME_SECONDS);
    }
    recordEvents();
}

void TestRuntime::stepOneFrame(double seconds) {
    recordEvents();
    clock.set(clock.now() + seconds);
    _runtime->step(seconds);
    recordEvents();
}

void TestRuntime::recordEvents() {
    if (!fw::Framework::getInstance().getPlugin(fw::PLUGIN_ID::PLUGIN_GAME)) return;
    const auto record = [this](const fw::Event& event) { _events.push_back(event); };
    fw::GamePlugin& game = fw::GamePlugin::getInstance();
    if (!_globalRecorder.isActive()) _globalRecorder = game.delivering.observe(record);
    const fw::State* state = game.getCurrentState();
    // A new state may lie at the address of a destroyed one, as after a restart, so the pointer
    // alone does not decide: an inactive recorder is replaced too.
    if (state && (state != _recordedState || !_stateRecorder.isActive())) {
        _recordedState = state;
        _stateRecorder = state->delivering.observe(record);
    }
}

void TestRuntime::writeFile(std::string_view name, std::string_view content) const {
    if (!_runtime->files().write(name, content)) throw fw::Error("cannot write " + std::string(name));
}

int TestRuntime::eventCount(const fw::EventId& key) const {
    // Keys are told apart by address, so pass the declared key itself and not a copy of it.
    const auto matches = [&](const fw::Event& event) { return event.id == &key; };
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), matches));
}

std::vector<std::string> TestRuntime::eventNames() const {
    std::vector<std::string> names;
    for (const fw::Event& event : _events) names.emplace_back(event.id->shortName());
    return names;
}

std::vector<std::string> TestRuntime::viewNames() const {
    std::vector<std::string> names;
    for (const auto& view : fw::openViews()) names.push_back(view->name());
    return names;
}

void TestRuntime::tap(std::string_view what) const {
    pilot::tap(what);
}

std::vector<std::string> TestRuntime::texts() const {
    return pilot::visibleTexts();
}

bool TestRuntime::showsText(std::string_view words) const {
    return pilot::showsText(words);
}

}  // namespace test
