// Events, commands, views and states that the framework's tests shape with lambdas.
#pragma once

#include "framework/command.h"
#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/view.h"
#include "support/runtime_test.h"

namespace test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

struct ProbeEvents : fw::EventTable {
    ProbeEvents() : EventTable("PROBE_EVENT") {}
    Key<std::string> SAY{this, "SAY"};
    Key<int, std::string> PAIR{this, "PAIR"};
    Key<> PING{this, "PING"};
};
// Inline gives the whole program one table, so all test files that include this header send and
// handle the same key objects.
inline const ProbeEvents PROBE_EVENT;

inline fw::Command& addProbeCommand(std::string name = "Probe") {
    return fw::addGlobalCommand<fw::Command>(std::move(name));
}

/// An event handler that notes what was said.
inline auto noteIn(Trace& trace) {
    // The handler keeps a reference, so the trace must outlive whatever the handler is added to.
    return [&trace](const std::string& word) { trace.push_back(word); };
}

// The using declarations give these View members public access here, so tests can call them from
// outside. Set onInitialize and preload before the view is added, because both are read while it
// opens.
struct ProbeView : fw::View {
    using View::addChildView;
    using View::addCommand;
    using View::setSystemOpen;
    using View::View;

    void initialize() override {
        createLayer();
        // Runs after createLayer, so the lambda can already use the view's layer.
        if (onInitialize) onInitialize();
    }
    void finalize() override { ++timesFinalized; }
    std::optional<fw::Preload<fw::LoadingView>> listPreloadResources() override { return preload; }
    TipTargets getSystemOpenGuideTargets() override { return {}; }
    bool isShown() const { return getLayer()->isShown(); }

    std::function<void()> onInitialize;
    std::optional<fw::Preload<fw::LoadingView>> preload;
    int timesFinalized = 0;
};

// Hands out whatever the test stored in views and preload, which must therefore be filled before
// changeTo.
struct ProbeState : fw::State {
    Views listViews() override { return views; }
    Commands listCommands() override { return {}; }
    std::optional<fw::Preload<fw::LoadingScene>> listPreloadResources() override { return preload; }

    Views views;
    std::optional<fw::Preload<fw::LoadingScene>> preload;
};

// Makes the given state current. One name serves all probe states, so the earlier registration is
// taken away first and a second call can register its own state. The factory holds the state
// weakly: the registration does not prolong its life, and the caller must keep its shared pointer
// until the switch has asked for it, or the factory returns null.
inline void changeTo(const std::shared_ptr<fw::State>& state, pf::Transition transition = {},
                     fw::EventList events = {}) {
    fw::GamePlugin& game = fw::GamePlugin::getInstance();
    game.unregisterState("state_probe");
    game.registerState("state_probe", [weak = std::weak_ptr(state)] { return weak.lock(); });
    game.changeState("state_probe", transition, std::move(events));
}

}  // namespace test
