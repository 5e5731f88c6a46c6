// The window and its drawing context, which outlive every engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/geometry/color.h"
#include "platform/geometry/geometry.h"

namespace pf {

class Engine;
class Gpu;

struct WindowOptions {
    std::string title = "Starmist";
    int width = 1136;
    int height = 640;
    bool offscreen = false;  ///< Needs no display.
};

/// Shows the design size as large as it fits, between black bars. One at a time in a process.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Runs in real time until the window is closed or a callback answers false: input, fixed steps, drawing.
    /// `betweenFrames` runs before every step; it polls sockets, and may destroy the current engine and make another.
    /// `afterFrame` runs as soon as a frame has been presented, before the wait for the next step.
    void run(const std::function<bool()>& betweenFrames, const std::function<bool()>& afterFrame = {});
    /// Hands the waiting input and life-cycle events to the engine; false once the window was closed.
    bool pollEvents(Engine& engine);

    /// Shows what `Engine::draw` drew last, once the driver has drawn it, as the real-time loop does after each frame.
    /// An offscreen window shows nothing but waits all the same: a software driver keeps the commands of every frame
    /// that nothing waited for, and one that draws faster than a display would queues dozens of them.
    void present();
    /// Frames presented so far.
    std::int64_t presentedFrames() const;

    /// Both read what `Engine::draw` drew last. Saving throws when the file cannot be written.
    void saveScreenshot(const std::string& pngFile);
    Color pixelAt(Vec2 designPoint);

    /// Starts text input with the input method's candidates near that screen box, or stops it.
    void setTextInput(std::optional<Rect> box);

    Gpu& gpu();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace pf
