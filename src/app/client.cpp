/*
 * Owns one run of the game at a time and replaces it whole on a restart. launch builds the engine
 * and the runtime, then enters the game at once or leaves that to a Launcher, which betweenFrames
 * polls. shutDown takes everything down again, so launch always starts from nothing.
 */
#include "app/client.h"

#include "app/bootstrap.h"
#include "app/frame_rate_display.h"
#include "app/launch_config.h"
#include "app/update/launcher.h"
#include "framework/framework.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/pictures.h"
#include "platform/window/window.h"

namespace gm {

Client::Client(const fw::Host& host, ClientOptions options) : _host(host), _options(std::move(options)) {
    launch();
}

Client::~Client() {
    shutDown();
}

void Client::betweenFrames() {
    if (_runtime->restartRequested()) {
        // The framework lives in the runtime, so it is told of the reload before shutDown destroys
        // both.
        _runtime->get<fw::Framework>().willReload();
        shutDown();
        launch();
    }
    if (_frameRate) _frameRate->update();
    if (!_launcher) return;
    // The launcher outlives the start: it is polled for its wait list until that is done.
    // `_started` keeps enterMain to one call per launch.
    if (_started) {
        if (_launcher->pollWaitList()) _launcher.reset();
    } else if (_launcher->poll()) {
        _started = true;
        Bootstrap::enterMain();
    }
}

void Client::launch() {
    _started = false;
    auto files = pf::FileSystem::forPack(_options.writableFolder);
    if (!_options.settingsFolder.empty()) files.addSearchPath(_options.settingsFolder, true);
    auto engine = std::make_unique<pf::Engine>(std::move(files), _options.window);
    // The exchange empties the option, so a launch after a restart does not decode ahead again.
    if (_options.picturesAhead) engine->pictures().decodeAheadWith(std::exchange(_options.picturesAhead, nullptr));
    _runtime = std::make_unique<fw::Runtime>(_host, std::move(engine));
    if (_host.debugMode && _options.window) {
        _frameRate = std::make_unique<FrameRateDisplay>(
            _runtime->engine(), _host.clock, [window = _options.window] { return window->presentedFrames(); });
    }
    const std::string url = readResourceUrl(_runtime->files());
    if (url.empty()) {
        Bootstrap::enterMain();
    } else {
        _launcher = std::make_unique<Launcher>(url);
    }
}

void Client::shutDown() {
    // The display was given the runtime's engine, so it goes before the runtime does.
    _frameRate.reset();
    _launcher.reset();
    _runtime.reset();
}

}  // namespace gm
