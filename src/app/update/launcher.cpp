#include "app/update/launcher.h"

#include <chrono>
#include <thread>
#include <utility>

#include "framework/runtime.h"
#include "model/core/speech_plugin.h"
#include "platform/engine.h"
#include "platform/io/http.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"

namespace gm {
namespace {

/// Nothing else runs during the update, so the downloads get most of each frame.
constexpr std::chrono::milliseconds FRAME_SHARE{20};

}  // namespace

Launcher::Launcher(const std::string& resourceUrl)
    : _http(pf::makeHttp()),
      _resources(fw::Runtime::current().files(), *_http, resourceUrl),
      _update(
          fw::Runtime::current().files(), _resources, *this, [this] { _finished = true; },
          [] { fw::SpeechPlugin::getInstance().initStoragePath(); }) {
    _update.start();
}

Launcher::~Launcher() = default;

bool Launcher::poll() {
    const auto end = std::chrono::steady_clock::now() + FRAME_SHARE;
    while (!_finished && !_failed && std::chrono::steady_clock::now() < end) {
        _http->poll();
        if (_finished || _failed) break;
        if (std::exchange(_askedOnce, true)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else {
            pf::Engine::current().prepareFirstFrame();  // while the first answer is on its way
        }
    }
    if (!_finished) screen();
    return _finished;
}

bool Launcher::pollWaitList() {
    _screen.reset();
    _http->poll();
    return _resources.pollWaitList();
}

void Launcher::showProgress(double percent, const std::string& text) {
    screen().child<pf::LoadingBar>("progress")->setPercent(percent);
    screen().child<pf::Label>("status")->setText(text);
}

void Launcher::showError(const std::string& text) {
    _failed = true;
    screen().child<pf::Label>("status")->setText(text);
    screen().child("progress")->setVisible(false);
    screen().child("retry")->setVisible(true);
}

pf::Widget& Launcher::screen() {
    if (_screen) return *_screen;
    // The one screen that can fetch again what damages the rest, so nothing of the writable folder may stop it.
    _screen = pf::loadPackLayout("ui/update_screen.json");
    _screen->child<pf::Widget>("retry")->setOnTap([] { fw::Runtime::current().requestRestart(); });
    const auto scene = pf::make<pf::Scene>();
    scene->addChild(_screen);
    pf::Engine::current().replaceScene(scene);
    return *_screen;
}

}  // namespace gm
