// Inspiring before the world boss: three kinds with their costs and bonuses.
#pragma once

#include <array>

#include "framework/view.h"
#include "model/activity/activity_routes.h"
#include "screens/activity/world_boss_inspire.h"

namespace gm::Activity {

class WorldBossInspireView : public fw::View {
public:
    WorldBossInspireView();
    void initialize() override;

private:
    void updateInfo();
    void inspire(int kind);
    void showBox(int kind);

    std::array<InspirePrice, 3> _prices{};
};

}  // namespace gm::Activity
