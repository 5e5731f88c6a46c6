// The overlay of a campaign stage's walk: its name and foes, the automatic walk, and the way out.
#pragma once

#include "framework/view.h"

namespace gm {

class WorldStoryManager;

class WorldStoryView : public fw::View {
public:
    WorldStoryView();

    void initialize() override;
    void cancleFindPath();

private:
    void showFoes();
    void showAuto(bool isAuto);
    void toggleAuto();
    void onPlayerSteered();
    void askToLeave();

    WorldStoryManager& _manager;
    fw::Timer _leaveSettling;
};

}  // namespace gm
