// The growth targets: keeps their states, and plays their changes one after another as shows on the target button.
// The proxy keeps the time of a show; the main screen's button only draws what `button` tells it.
#pragma once

#include <deque>
#include <map>

#include "framework/data_proxy.h"
#include "model/target/target_routes.h"

namespace gm {

class TargetCommand;

struct TargetButtonModel {
    static constexpr double FLY_FROM_CENTRE_SECONDS = 1;
    static constexpr double FLY_IN_PLACE_SECONDS = 0.1;
    static constexpr double SLIDE_OUT_SECONDS = 0.5;
    static constexpr double SLIDE_OUT_DISTANCE = 100;  ///< to the right of home

    /// What the icon draws, or null. A new target is set after the icon was cleared, and after its `state`.
    fw::Property<const tables::Target*> target;
    fw::Property<std::optional<TargetState>> state;
    /// Set as a fly-in starts, and cleared as a slide-out ends.
    fw::Property<bool> shown;
    /// Move home: from the middle of the screen when true, else from where the button is.
    fw::Signal<bool> flyIn;
    fw::Signal<> slideOut;
    /// Light the icon's effect.
    fw::Signal<> glow;
};

class TargetDataProxy : public fw::DataProxy {
public:
    static constexpr int GET_REWARD_BTN_GUIDE_ID = 40116;

    TargetDataProxy();
    void initialize() override;
    TargetCommand& net() const;

    std::map<int, TargetState> allTargetList;
    TargetButtonModel button;

    /// Asks for the states a second from now.
    void reqInitInfo();
    /// False holds the shows back and true lets them go on; the calls are counted.
    void enable(bool enable);
    /// While shows play, the guide and the task scripts are paused.
    bool isRunAction() const { return _isRunAction; }
    /// Null for an id without a row.
    const tables::Target* getTargetInfoByID(int targetID) const;
    /// The button was tapped.
    void onTouchTarget() const;

    /// Stores a list of states, and shows each whose status is news.
    void updateTargets(const std::vector<TargetState>& states);
    /// Stores one state and refreshes the button, without a show.
    void updateTarget(const TargetState& state);

private:
    using Continuation = std::function<void()>;

    void showOpenTargetAction();
    void showNewTarget(const TargetState& state);
    void showReachedTarget(const TargetState& state);
    void showFinishedTarget(Continuation then);
    void flyIn(bool fromCentre);
    void slideOut(Continuation then);
    void next();
    void setRunning(bool running);

    std::deque<TargetState> _allShowActionTargetList;
    std::optional<int> _currShowTargetID;
    int _disableNum = 0;
    bool _isRunAction = false;
    bool _isShowing = false;  ///< false within a run that a disable has stopped
};

}  // namespace gm
