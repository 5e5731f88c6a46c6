// A cloud of fire stars that flies to wherever the screen is touched.
#pragma once

#include "model/battle_preview/battle_preview_routes.h"
#include "screens/battle_preview/preview_view.h"

namespace gm::BattlePreview {

class FuryDemoView : public PreviewView {
public:
    FuryDemoView() : PreviewView(FURY_DEMO_VIEW.name) {}

    void initialize() override;

private:
    struct Particle {
        pf::NodePtr sprite;
        double speed;  ///< Points a frame.
    };

    void addParticle();
    void moveParticles();

    std::vector<Particle> _particles;
    std::optional<pf::Vec2> _target;
};

}  // namespace gm::BattlePreview
