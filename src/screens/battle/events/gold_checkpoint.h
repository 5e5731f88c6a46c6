// A catch game over a battle: a coin falls, and the player drags a collector under it. No battle starts one yet.
#pragma once

#include "platform/widgets/image.h"
#include "scene/weather/drop.h"

namespace gm::FightSpecialCheckPoint {

/// The collector, which slides sideways under the finger.
class GoldRole : public pf::Image {
public:
    static constexpr pf::Size ROLE_SIZE{64, 64};
    static constexpr pf::Size ICON_SIZE{32, 32};

    GoldRole() : Image("weather/8.png") {}

    /// A coin that is caught goes back above the screen.
    bool recvReward(Weather::Element& element) const;

protected:
    void initialize() override;
};

/// Shows on the battle at once, and ends at `finalize`, with its owner, or after five minutes.
class Gold : public Weather::Drop {
public:
    Gold();

    const GoldRole& role() const { return *_role; }

protected:
    void update() override;

private:
    std::shared_ptr<GoldRole> _role;
};

}  // namespace gm::FightSpecialCheckPoint
