// The whole client as its host sees it: it launches, runs frame by frame, and starts over when the game asks.
#pragma once

#include <memory>
#include <string>

#include "framework/runtime.h"

namespace pf {
class PicturesAhead;
class Window;
}  // namespace pf

namespace gm {

class FrameRateDisplay;
class Launcher;

struct ClientOptions {
    std::string writableFolder;
    /// Without one, everything runs but nothing is drawn.
    pf::Window* window = nullptr;
    /// Searched before all else, when given: a host's own server list and resource address.
    std::string settingsFolder{};
    /// Pictures that the host started decoding before the window was made; the first launch's engine takes them.
    std::shared_ptr<pf::PicturesAhead> picturesAhead{};
};

class Client {
public:
    /// Starts the update, which leads to the log-in screen.
    Client(const fw::Host& host, ClientOptions options);
    ~Client();

    /// Moves the downloads on, and restarts the game if it has asked. Call it before every frame.
    void betweenFrames();

    /// Another one after every restart.
    fw::Runtime& runtime() { return *_runtime; }
    bool isUpdating() const { return _launcher && !_started; }

private:
    void launch();
    void shutDown();

    fw::Host _host;
    ClientOptions _options;
    std::unique_ptr<fw::Runtime> _runtime;
    /// Outlives the update while it finishes what was left for after the start.
    std::unique_ptr<Launcher> _launcher;
    /// Only in the build for debugging, with a window.
    std::unique_ptr<FrameRateDisplay> _frameRate;
    bool _started = false;
};

}  // namespace gm
