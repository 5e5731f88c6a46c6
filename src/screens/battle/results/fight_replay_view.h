// The end of a watched arena battle: both sides' units, the winner's first, and the offer to watch again.
#pragma once

#include <optional>

#include "battle/rules/fwd.h"
#include "protocol/id64.h"
#include "screens/battle/result_view.h"

namespace gm::Fight {

class FightReplayView : public ResultView {
public:
    FightReplayView() : ResultView("Fight.FightReplayView") {}

    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

private:
    void fillSide(pf::Node& panel, int side, bool isMine);
    void openDetails(const FightVo::FightUnitBaseVo& unit, std::optional<Id64> ownerId, bool isMine);
    void watchAgain();
};

}  // namespace gm::Fight
