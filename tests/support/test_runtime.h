// A running framework with no GPU: stepped clock, seeded random, the built pack, a temporary home and a scripted peer.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/binding/subscription.h"
#include "framework/events/event.h"
#include "framework/runtime.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/io/file_system.h"
#include "platform/shell/shell.h"
#include "support/scripted_peer.h"

namespace pf {
class Window;
}

namespace fw {
class State;
}

namespace test {

struct RuntimeOptions {
    /// Both plugins, a channel connected to the peer, and a plain current state. Off for a game that wires itself.
    bool plainGame = true;
    pf::Window* window = nullptr;    ///< For real pixels.
    pf::Network* network = nullptr;  ///< In place of the scripted peer; then no channel is registered.
};

/// It is the peer as well, so a test writes `push<M>(...)` and `sent<M>()`.
class TestRuntime : public ScriptedPeer {
public:
    explicit TestRuntime(const RuntimeOptions& options = {});
    ~TestRuntime() override;

    fw::Runtime& runtime() const { return *_runtime; }

    /// Runs that much game time in frames of 1/30 s, and at least one frame. The wall clock moves along.
    void step(double seconds = 0);
    /// Runs one frame that lasts that long, as after a stall: what waits on a timer comes due at a frame's cost.
    void stepOneFrame(double seconds);

    /// Destroys the runtime and makes another on the same home, clock and peer.
    void restart();

    /// Puts a file in the writable folder, which is searched first: a layout or table of the test's own.
    void writeFile(std::string_view name, std::string_view content) const;

    /// The payloads of an event's deliveries so far, global or to the current state. Several values come as a tuple.
    template <class... Payload>
    auto events(const fw::Key<Payload...>& key) const {
        using Tuple = std::tuple<Payload...>;
        const auto unwrap = [](const Tuple& payload) {
            if constexpr (sizeof...(Payload) == 1) {
                return std::get<0>(payload);
            } else {
                return payload;
            }
        };
        std::vector<decltype(unwrap(std::declval<Tuple>()))> payloads;
        for (const fw::Event& event : _events) {
            if (event.id == &key) payloads.push_back(unwrap(*static_cast<const Tuple*>(event.data.get())));
        }
        return payloads;
    }

    int eventCount(const fw::EventId& key) const;
    /// The names of all events delivered so far, in order and without their tables': "UPDATE_ITEM".
    std::vector<std::string> eventNames() const;
    void clearEvents() { _events.clear(); }

    /// The names of the open views, newest first.
    std::vector<std::string> viewNames() const;

    /// A real touch on the topmost widget that shows the text `what`, or whose name path ends in it. No time passes.
    /// "pilot/driver/hand.h" has drags and typing.
    void tap(std::string_view what) const;
    std::vector<std::string> texts() const;
    /// Whether some visible text contains `words`.
    bool showsText(std::string_view words) const;

    pf::SteppedClock clock;
    pf::Random random;
    pf::Shell shell;
    pf::TemporaryFolder home;

protected:
    void stopRuntime();

private:
    void startRuntime();
    void wirePlainGame();
    /// Follows the plugin and the state that are there now; every frame looks again.
    void recordEvents();

    RuntimeOptions _options;
    std::unique_ptr<fw::Runtime> _runtime;
    fw::EventList _events;
    fw::Subscription _globalRecorder;
    fw::Subscription _stateRecorder;
    const fw::State* _recordedState = nullptr;
};

}  // namespace test
