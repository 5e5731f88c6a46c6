// The small things in the corners of a battle: the inspire, guild-beast and totem icons, and the way out of a replay.
#pragma once

#include "battle/rules/unit_vo.h"
#include "screens/battle/battle_view.h"

namespace gm::Fight {

class FightInspireView : public BattleView {
public:
    FightInspireView() : BattleView("Fight.FightInspireView") {}

    void initialize() override;
};

class FightInterruptView : public BattleView {
public:
    FightInterruptView() : BattleView("Fight.FightInterruptView") {}

    void initialize() override;

private:
    void leaveReplay();
};

/// Shows while the guild's beast is hired. It dresses an icon of the skill bar's layout, which has a label "time".
class FightBeastBuffView : public fw::Scope {
public:
    explicit FightBeastBuffView(pf::WidgetPtr icon);

    void setData(const FightVo::BeastInfo& beast);

private:
    void showTimeLeft();
    void showTip();

    pf::WidgetPtr _icon;
    FightVo::BeastInfo _beast;
    fw::Timer _timer;
};

/// Shows while the player's side has totems. It dresses an icon of the skill bar's layout.
class FightTotemView : public fw::Scope {
public:
    explicit FightTotemView(pf::WidgetPtr icon);

    void show(std::vector<int> totemList);

private:
    void showTip();

    pf::WidgetPtr _icon;
    std::vector<int> _totemList;
    bool _hasEffect = false;
};

}  // namespace gm::Fight
