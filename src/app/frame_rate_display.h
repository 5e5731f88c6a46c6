// The desktop build's frame-rate display: the frames presented in each second, at the foot of the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pf {
class Clock;
class Engine;
class Label;
class Scene;
}  // namespace pf

namespace gm {

/// Shown in the build for debugging only. One lives as long as the engine whose scenes it stands on.
class FrameRateDisplay {
public:
    /// The window is the source of `presentedFrames`; `clock` tells real time.
    FrameRateDisplay(pf::Engine& engine, const pf::Clock& clock, std::function<std::int64_t()> presentedFrames);
    ~FrameRateDisplay();

    /// Once before every step of the game.
    void update();

    /// Empty until a whole second has been measured.
    std::string text() const;

private:
    void show(double framesPerSecond);
    void keepOverTheScene();

    pf::Engine& _engine;
    const pf::Clock& _clock;
    std::function<std::int64_t()> _presentedFrames;
    std::optional<double> _since;
    std::int64_t _framesBefore = 0;
    std::shared_ptr<pf::Label> _label;
    std::weak_ptr<pf::Scene> _shownOn;
};

}  // namespace gm
