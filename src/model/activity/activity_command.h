// The messages of the treasure bay, the race trial, experience retrieval, the prayer and the activity list.
#pragma once

#include "framework/command.h"
#include "model/core/global_event_data.h"

namespace p30 {
class sc_30005;
class sc_30015;
class sc_30400;
}  // namespace p30
namespace p40 {
class sc_40100;
}

namespace gm::Activity {

class ActivityDataProxy;

class ActivityCommand : public fw::Command {
public:
    ActivityCommand();
    void initialize() override;

    /// Starts a treasure fight; `hard` is the difficulty's template id.
    void send30006(int actid, int hard);
    /// Retrieves the stored experience.
    void send40101(int spendType);
    /// Enter the prayer map, pray, leave it. The prayer is closed on the server, so they send nothing.
    void send30011() {}
    void send30012() {}
    void send30014() {}

    void updateBurningCrusade(int leftTimes);
    void updateAren(int leftTimes);
    void updateTeamHall(int leftTimes);

private:
    void send30401(const RaceTrialFight& fight);
    void onProto30005(const p30::sc_30005& answer);
    void onProto30015(const p30::sc_30015& push);
    void onProto30400(const p30::sc_30400& answer);
    void onProto40100(const p40::sc_40100& answer);

    ActivityDataProxy& _proxy;
};

/// Takes the list of operation activities, which the server only pushes.
class ActivityGlobalCommand : public fw::Command {
public:
    ActivityGlobalCommand();
    void initialize() override;
};

}  // namespace gm::Activity
