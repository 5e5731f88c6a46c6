// What the two panels of a growth target share: the conditions with their go buttons, and claiming by closing.
#pragma once

#include "framework/view.h"
#include "model/target/target_routes.h"

namespace gm {

class TargetPanel : public fw::View {
public:
    pf::WidgetPtr getCloseBtn() override { return child("buttonClose"); }

    /// Loads the layout, fills what both panels have, and then what the panel has of its own.
    void initialize() final;

protected:
    struct Kind {
        std::string_view name;
        int claimableType;  ///< closing claims a reached target only when it is of this type
        std::string_view layout;
    };
    TargetPanel(const Kind& kind, TargetDetailArgs args);

    virtual void build() = 0;
    void finalize() override;
    virtual int chosenFashion() const { return 0; }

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
    std::string _layout;
};

}  // namespace gm
