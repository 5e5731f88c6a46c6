// The stamina prayer's entry panel: its awards, and the way onto the prayer map while it is open, else its hours.
// The prayer is closed on the server, so only the gallery shows it; its opener places its layer.
#pragma once

#include <array>

#include "framework/view.h"

namespace gm::Activity {

class PrayInfoView : public fw::View {
public:
    static constexpr std::array REWARD_LIST{302004, 1, 3};

    PrayInfoView();
    void initialize() override;

private:
    void enter();
    void showState(int state);
};

}  // namespace gm::Activity
