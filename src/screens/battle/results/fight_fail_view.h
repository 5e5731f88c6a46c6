// The defeat screen, with up to two proposals on how to get stronger.
#pragma once

#include "screens/battle/result_view.h"
#include "screens/battle/results/failure_guide_condition.h"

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
    /// A card's picture: a sheet's frame as the row names it, else one found from whom the guide concerns.
    static std::string pictureOf(const Guide& guide);
    /// The picture that a keyword names for what its condition found; a default one where that finds nothing.
    static std::string pictureFor(std::string_view icon, const FailureGuideCondition::Finding& finding);

private:
    void showGuides(const std::vector<const Guide*>& guides);
    void fillCard(pf::Node& card, const Guide& guide);
    void follow(const Guide& guide);
};

}  // namespace gm::Fight
