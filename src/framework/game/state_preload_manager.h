// Carries out a change of state: holds events and packets, shows a loading scene if asked to, and swaps the scenes.
#pragma once

#include <optional>

#include "framework/events/event.h"
#include "framework/game/loading_scene.h"
#include "framework/game/resource_manager.h"

namespace fw {

class State;

class StatePreloadManager : public Singleton<StatePreloadManager> {
public:
    static constexpr double MINIMUM_LOADING_SECONDS = 0.5;

    /// Left empty, the built-in loading scene is the default again.
    void setDefaultLoadingView(Preload<LoadingScene>::Maker maker) { _makeDefaultScene = std::move(maker); }

    /// Starts a switch, in place of one in progress. Without preloading, the new state is initialized on return;
    /// what was held is delivered once its scene has entered.
    void load(std::shared_ptr<State> oldState, std::shared_ptr<State> newState, pf::Transition transition,
              EventList eventList);

    /// Takes the files of the state that is loading; ignored for any other, and once loading has begun.
    void updatePreloadList(const State& state, const std::vector<std::string>& files);

    /// From the start of a switch until the new state is initialized and its scene handed to the engine.
    bool isWorking() const { return _switch != nullptr; }

private:
    struct Switch {
        std::shared_ptr<State> oldState;
        std::shared_ptr<State> newState;
        pf::Transition transition;
        EventList events;
        bool awaitsList = false;
        std::optional<std::vector<std::string>> deferredList;
        std::optional<PreloadBatch> batch;
    };

    void showLoadingScene(const Preload<LoadingScene>::Maker& maker);
    void onLoadingSceneEntered();
    void onProgress(const std::string& file);
    void changeStateIfReady();
    void changeState();
    void releaseWhenEntered(const Switch& change);
    void forgetLoadingScene();

    Preload<LoadingScene>::Maker _makeDefaultScene;
    std::shared_ptr<Switch> _switch;
    std::shared_ptr<LoadingScene> _loadingScene;
    bool _loadingSceneEntered = false;
    Timer _minimumTime;
    Scope _loadingNotice;
    Scope _enterNotice;
};

}  // namespace fw
