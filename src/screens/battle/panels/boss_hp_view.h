// The boss's name and health, as three bars that lie over each other and empty from the top one down.
#pragma once

#include <array>

#include "battle/rules/fwd.h"
#include "screens/battle/battle_view.h"
#include "ui/gauges/ui_progress_bar.h"

namespace gm::Fight {

class FightBossHpView : public BattleView {
public:
    static constexpr int BAR_COUNT = 3;

    FightBossHpView() : BattleView("Fight.FightBossHpView") {}

    void initialize() override;
    /// Bar 1 is the top one.
    Util::UIProgressBar& bar(int number) const { return *_bars.at(number - 1); }

private:
    void onUpdateBossUnit(const UnitPtr& boss);
    void onUpdateBossHp(double curHp);
    void drainBar(int number);
    void glide(int number, double percent, std::function<void()> onArrival);

    std::array<std::shared_ptr<Util::UIProgressBar>, BAR_COUNT> _bars;
    fw::BindList _hpWatch;
    double _startHp = 0;
    double _segment = 1;
    double _lost = 0;
};

}  // namespace gm::Fight
