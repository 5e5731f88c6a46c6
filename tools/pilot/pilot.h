// The whole client on a stepped clock, with a practice server of its own unless told of another.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class Runtime;
}
namespace pf {
class SteppedClock;
}
namespace practice {
class Server;
}

namespace pilot {

struct Options {
    std::string home{};       ///< The writable folder; empty for a temporary one.
    std::string server{};     ///< "HOST:PORT"; empty for the pilot's own practice server.
    std::string resources{};  ///< The resource server's address; empty for no update.
    bool draws = false;       ///< Opens an offscreen window, which `shot` needs.
    std::uint64_t seed = 1;
};

/// Touches, typing and reading the screen are the free functions of "pilot/driver/". What fails throws.
class Pilot {
public:
    explicit Pilot(const Options& options = {});
    ~Pilot();

    enum class NewRole { MAN, WOMAN };
    /// Plays the log-in screens, creating the role if need be (a woman when asked), until the map shows.
    void signIn(std::string_view account, NewRole role = NewRole::MAN);
    /// Waits for the update to end and the log-in screen to show.
    void awaitLoginScreen();

    /// Runs that much game time, and at least one frame, without sleeping.
    void step(double seconds = 0);
    /// Steps until the condition holds; false when that much game time passes first. While the answer has to come from
    /// another process, game time passes no faster than real time.
    bool stepUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The real time that `stepUntil` has slept so far, between frames, for a benchmark that times frames alone.
    std::chrono::steady_clock::duration slept() const;
    /// Runs after every frame that `step` runs, for a benchmark that watches frames; an empty one ends that.
    void setAfterEachFrame(std::function<void()> call);

    /// Opens a screen by view name, through the view controller. Words after the name are its options.
    void open(std::string_view nameAndOptions);
    /// The open views that show, newest first: not one that waits hidden for its pictures.
    std::vector<std::string> views() const;
    bool isOpen(std::string_view viewName) const;

    /// Draws a frame and presents it as the window's real-time loop does; gives the number of draw calls.
    int draw();
    /// Draws a frame and saves it as PNG, without presenting it; gives the number of draw calls.
    int shot(const std::string& file);

    fw::Runtime& runtime() const;
    pf::SteppedClock& clock() const;
    /// The pilot's own server.
    practice::Server& server() const;
    /// While held, the pilot's own server neither reads nor answers, as behind a slow network.
    void holdServer(bool held);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace pilot
