// What the two panels of a growth target share: the conditions with their go buttons, and claiming by closing.
#pragma once

#include "framework/view.h"
#include "model/target/target_routes.h"

namespace gm {

class TargetPanel : public fw::View {
public:
    pf::WidgetPtr getCloseBtn() override { return child("buttonClose"); }

protected:
    /// Closing claims a reached target only when it is of `claimableType`.
    TargetPanel(std::string_view name, TargetDetailArgs args, int claimableType);

    void finalize() override;
    virtual int chosenFashion() const { return 0; }

    /// Loads the layout, and fills what both have.
    void loadPanel(std::string_view layout);
    void showConditions();
    /// If the target's row asks for a hand.
    void pointAt(pf::Node& button) const;

    const tables::Target& target() const { return *_args.targetInfo; }
    bool isReached() const;
    bool isClaimable() const;

private:
    void showCondition(int row, bool required, bool met, const std::string& suffix);
    void goLevelUp();
    void goToTask();
    void shrinkAway();

    TargetDetailArgs _args;
    int _claimableType;
};

}  // namespace gm
