// The overlay of the stamina prayer's map: who is gathered, the crystal days and stamina gained, the prayer button
// with the time of the next opening, the prayer's effects on the own role, and the rewards popping over the rewarded
// player's head. The prayer is closed on the server, so only the gallery shows it.
#pragma once

#include <memory>
#include <vector>

#include "framework/view.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Activity {

class PraySceneView : public fw::View {
public:
    PraySceneView();
    ~PraySceneView() override;
    void initialize() override;

protected:
    void finalize() override;

private:
    void bindRecord();
    void showPrayState(int prayState);
    void refreshNextOpening();
    void playPrayEffects();
    void showRewards();

    std::vector<std::shared_ptr<Plugin::Effect>> _effects;  ///< made on the first success, replayed on the next
};

}  // namespace gm::Activity
