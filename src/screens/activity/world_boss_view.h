// The world boss's entry panel: its name, time and awards, the bonus, and the ways to its rules, inspiring, the last
// report and the map. Its opener places its layer.
#pragma once

#include "framework/view.h"

namespace gm::Activity {

class WorldBossView : public fw::View {
public:
    WorldBossView();
    void initialize() override;

    void updateInfo();

private:
    void inspireShow();
    void onInspireInfo();
    void challenge();
    void inspire();

    int _bossMapId = 0;
};

}  // namespace gm::Activity
