// The panel of a suit target: three suits on show, of which the player takes one once it is reached.
#pragma once

#include "screens/target/target_panel.h"
#include "ui/choices/radio_groups.h"

namespace gm {

class TargetSuitDetailView : public TargetPanel {
public:
    explicit TargetSuitDetailView(TargetDetailArgs args);

protected:
    int chosenFashion() const override;

private:
    void build() override;
    void showSuit(int position, int itemId);

    std::vector<int> _suits;
    std::optional<RadioButtonGroup> _choice;
};

}  // namespace gm
