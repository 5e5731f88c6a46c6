// The leader's dialog for the team's goal: the team activity and the range of levels that matching may bring in.
#pragma once

#include "framework/view.h"

namespace pf {
class Label;
}

namespace gm {
class DropDownList;
namespace Util {
class UINumSelect;
}
}  // namespace gm

namespace gm::Team {

class TeamDataProxy2;

class TeamAutoMatchBox : public fw::View {
public:
    static constexpr int MIN_LEVEL = 20;
    static constexpr int MAX_LEVEL = 100;  ///< the player level cap

    TeamAutoMatchBox();
    void initialize() override;

    int activityType() const { return _type; }
    int lowerLevel() const { return _lower; }
    int upperLevel() const { return _upper; }
    bool isPickerOpen() const { return _picker != nullptr; }

private:
    void finalize() override;
    void showLevels();
    void openPicker(bool upper);
    void closePicker();
    void confirm();

    TeamDataProxy2& _proxy;
    int _type = 1;
    int _lower = MIN_LEVEL;
    int _upper = MAX_LEVEL;
    std::shared_ptr<pf::Label> _lowerText, _upperText;
    std::shared_ptr<DropDownList> _activities;
    std::shared_ptr<pf::Widget> _pickerLayer;
    std::shared_ptr<Util::UINumSelect> _picker;
};

}  // namespace gm::Team
