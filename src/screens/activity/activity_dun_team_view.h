// The team dungeons' entry panel: their hours, awards and rules, the friendship store, and the way to their NPC. Its
// opener places its layer.
#pragma once

#include "framework/view.h"

namespace gm::Activity {

class ActivityDunTeamView : public fw::View {
public:
    static constexpr int DUN_TEAM_NPC_ID = 9;

    ActivityDunTeamView();
    void initialize() override;

private:
    void showState(int state);
    void enter();
};

}  // namespace gm::Activity
