// The fixture of journeys: the real client against the practice server over a socket, played by taps.
#pragma once

#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "pilot/pilot.h"
#include "support/runtime_test.h"

namespace test {

/// Like every strict test, it fails on a report it did not expect; also on a request that the server does not know.
class Journey : public StrictTest, public pilot::Pilot {
public:
    explicit Journey(const pilot::Options& options = {});
    ~Journey() override;

    // These wait in game time, and throw, saying what is on the screen, when they wait in vain.

    /// Waits for a text or a name path to show, taps it, and lets the server answer.
    void tap(std::string_view what, double seconds = 10);
    void awaitText(std::string_view words, double seconds = 10);
    void awaitView(std::string_view viewName, double seconds = 10);
    void await(std::string_view what, const std::function<bool()>& condition, double seconds = 10);

private:
    bool _ownServer;
};

}  // namespace test
