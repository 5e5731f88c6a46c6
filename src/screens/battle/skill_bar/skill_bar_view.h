// The panel through which the player fights by hand: skills, fury, automatic play, escape, and the time to choose.
#pragma once

#include <deque>

#include "screens/battle/panels/corner_views.h"
#include "screens/battle/skill_bar/fury_bar.h"
#include "screens/battle/skill_bar/skill_button.h"
#include "screens/battle/skill_bar/wait_texts.h"

namespace gm::Fight {

class FightSkillBarView : public BattleView {
public:
    static constexpr int MAX_SKILL_NUM = 6;
    static constexpr int SHOW_UNOPEN_SKILL_LVL = 25;

    FightSkillBarView();

    void initialize() override;

    /// The player's choice, which is remembered from battle to battle.
    bool isAutoFight() const { return _automatic; }
    void setSelectSkillCDState(bool open);
    /// Without `force` it acts only when this client commands the unit.
    void removeCDTimer(bool force = false);

    /// Null when that cell has no skill.
    FightSkillButton* getSkillButtonByIndex(int index);
    pf::NodePtr getOpenTargetByChildIndex(int index) override;
    /// 1 is the cell that the parameter names; 2 the toggle, while play is manual.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

protected:
    void finalize() override;

private:
    void loadAutoFightState();
    void setAutoFightState(bool automatic);
    void onUpdatePlayerUnit(const UnitPtr& unit);
    void cleanInfo(bool force);
    void buildCells();
    void followUnit();
    pf::WidgetPtr containerAt(int number) const;

    void onSkillCellTouch(const SkillPtr& skill);
    void onPlayerUseSkill(const SkillPtr& skill);
    void onToggle();
    void updateAutoBtnState(bool automatic);
    void showAutoNote();
    void updateEscapeButton();
    void askToEscape();

    bool mayCountDown() const;
    void startCountDown();
    void onCountDownTick(int tick, int count);
    void setAutoFight(bool acts);

    UnitPtr _unit;
    FightVo::FightUnitPlayerVo* _choices = nullptr;  ///< Null for a unit that this client does not command.
    fw::BindList _unitBindings;
    std::optional<FightPlugin::ManualTarget> _aim;
    std::deque<FightSkillButton> _buttons;
    std::optional<FuryBar> _fury;
    std::optional<FightTotemView> _totems;
    std::optional<FightBeastBuffView> _beast;
    std::optional<FightPlugin::WaitOther> _waitOther;
    pf::NodePtr _escapeMask;

    fw::Timer _countDown;
    int _autoFightDelta = 0;  ///< Ticks before automatic play acts.
    double _cdDelta = 1;      ///< Seconds a tick.
    bool _automatic = true;
    bool _windowOpen = false;
    bool _robotMode = false;
    bool _noteWanted = false;  ///< The note "自动战斗中···" of automatic play, where nothing lies under it.
};

}  // namespace gm::Fight
