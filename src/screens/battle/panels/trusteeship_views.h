// Trusteeship plays a cleared stage again by itself. These set, show and clear the count of runs that are left.
#pragma once

#include "model/battle/battle_routes.h"
#include "screens/battle/battle_view.h"

namespace gm {
class RichTextField;
}

namespace gm::Fight {

/// The button of a campaign battle.
class FightTrusteeshipView : public BattleView {
public:
    FightTrusteeshipView() : BattleView("Fight.FightTrusteeshipView") {}

    void initialize() override;
    void onBattleExit();

private:
    void showCount(int runs);
    void onButton();

    std::shared_ptr<RichTextField> _runsLeft;
};

/// The dialog that asks for the count.
class TrusteeshipView : public BattleView {
public:
    static constexpr int MAX_TRUSTEESHIP_COUNT = 50;

    explicit TrusteeshipView(TrusteeshipArgs args) : BattleView(std::string(TRUSTEESHIP_VIEW.name)), _args(args) {}

    void initialize() override;

private:
    void onCountChanged(int count);
    void start();

    TrusteeshipArgs _args;
    int _count = 1;
};

/// The strip above every screen. It goes when the count reaches 0.
class FightTrusteeshipTipsView : public fw::View {
public:
    FightTrusteeshipTipsView() : View(std::string(FIGHT_TRUSTEESHIP_TIPS_VIEW_NAME)) {}

    void initialize() override;
    void setVisible(bool) override {}
};

}  // namespace gm::Fight
