/*
 * Divides the frames presented by the time that passed, and writes the result on a label that
 * follows the running scene. update() drives it all: it samples the counter, ends a measurement
 * once it has lasted long enough, and then moves the label if the scene has changed.
 */
#include "app/frame_rate_display.h"

#include <fmt/format.h>

#include <limits>

#include "platform/base/clock.h"
#include "platform/engine.h"
#include "platform/nodes/reparent.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/label.h"

namespace gm {
namespace {

constexpr double MEASURED_SECONDS = 1;
constexpr double FONT_SIZE = 14;
/// At the foot of the screen, in the gap that the town and the battles leave between the chat and their buttons.
constexpr pf::Vec2 PLACE{404, 4};
/// Over everything that the game shows.
constexpr int DEPTH = std::numeric_limits<int>::max();

}  // namespace

FrameRateDisplay::FrameRateDisplay(pf::Engine& engine, const pf::Clock& clock,
                                   std::function<std::int64_t()> presentedFrames)
    : _engine(engine), _clock(clock), _presentedFrames(std::move(presentedFrames)) {}

FrameRateDisplay::~FrameRateDisplay() = default;

void FrameRateDisplay::update() {
    const double now = _clock.now();
    const std::int64_t frames = _presentedFrames();
    // The first call only sets the starting point. So does a clock that has gone back, or there
    // would be no new reading until it had caught up.
    if (!_since || now < *_since) {
        _since = now;
        _framesBefore = frames;
    } else if (now - *_since >= MEASURED_SECONDS) {
        // Divided by the time that really passed: 63 frames in 1.05 seconds give "FPS 60.0".
        show(static_cast<double>(frames - _framesBefore) / (now - *_since));
        _since = now;
        _framesBefore = frames;
    }
    keepOverTheScene();
}

std::string FrameRateDisplay::text() const {
    return _label ? _label->text() : std::string();
}

void FrameRateDisplay::show(double framesPerSecond) {
    if (!_label) {
        _label = pf::make<pf::Label>("", FONT_SIZE, pf::colors::White);
        _label->setName("frame_rate");
        _label->setOutline({0, 0, 0}, 1.5);
        _label->setAnchor(pf::anchor::BottomLeft);
        _label->setPosition(PLACE);
    }
    _label->setText(fmt::format("FPS {:.1f}", framesPerSecond));
}

void FrameRateDisplay::keepOverTheScene() {
    const auto& scene = _engine.runningScene();
    // Locking the weak pointer means that a freed scene cannot be mistaken for a new one at the
    // same address.
    if (!_label || !scene || _shownOn.lock() == scene) return;
    pf::reparent(*_label, *scene, DEPTH);
    _shownOn = scene;
}

}  // namespace gm
