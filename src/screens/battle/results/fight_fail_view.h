// The defeat screen, with up to two proposals on how to get stronger.
#pragma once

#include "screens/battle/result_view.h"

namespace tables {
struct BattleFailGuide;
}

namespace gm::Fight {

class FightFailView : public ResultView {
public:
    using Guide = tables::BattleFailGuide;

    FightFailView();

    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

    /// The preferred kind first; rows that share an id come in random order.
    static std::vector<const Guide*> chooseGuides();

private:
    void showGuides(const std::vector<const Guide*>& guides);
    void fillCard(pf::Node& card, const Guide& guide);
    void follow(const Guide& guide);
};

}  // namespace gm::Fight
