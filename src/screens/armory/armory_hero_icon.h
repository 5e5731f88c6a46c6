// A free hero of the hero board on its carousel: the head with stars and badges, and what claiming it needs.
#pragma once

#include <array>

#include "ui/icons/hero_icon.h"

namespace tables {
struct ArmoryGive;
}

namespace pf {
class Button;
}

namespace gm::Armory {

class UiArmoryHeroIcon : public Util::UIHeroIcon {
public:
    enum STATE { NOT_OPEN = 0, CAN_GET = 1, HAS_GET = 2 };

    UiArmoryHeroIcon(const tables::ArmoryGive& giveRow, bool showBackground);

    const tables::ArmoryGive& row() const { return _row; }
    STATE armoryState() const { return _state; }
    /// Shows exactly one group: the requirements, the claim button or the claimed mark.
    void setArmoryState(STATE state);
    const std::shared_ptr<pf::Button>& claimButton() const { return _claim; }

protected:
    void initialize() override;

private:
    const tables::ArmoryGive& _row;
    STATE _state = NOT_OPEN;
    std::shared_ptr<pf::Label> _claimed;
    std::array<std::shared_ptr<pf::Label>, 2> _levelNeed, _powerNeed;  ///< caption and value
    std::shared_ptr<pf::Button> _claim;
};

}  // namespace gm::Armory
