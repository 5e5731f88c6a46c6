// The guild trial: the next level with its monster, buff and rewards, the guild's best climber, and challenging by
// hand or level after level with a countdown between the battles.
#pragma once

#include <memory>
#include <vector>

#include "framework/view.h"

namespace gm {
class RichTextField;
}
namespace gm::Common {
class ArmatureUI;
}
namespace gm::Util {
class UITimerTxt;
}

namespace gm::Union {

class UnionTrial : public fw::View {
public:
    static constexpr int AUTO_FIGHT_LV_LIMIT = 50;

    UnionTrial();
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

    int getShowLevel() const;
    bool getShowLevelPassed() const;
    void challenge();
    bool isAutoFight() const { return _isAutoFight; }

protected:
    void finalize() override;

private:
    void onChangeCurrentLevel();
    void onChangeTopPlayer();
    /// The buff box's words and icon, which depend on the level shown and on the top record.
    void showPassed();
    void showRewards(const std::string& row, int dropId);
    void setAutoFight(bool on);
    void startCountdown();
    void notifyBattleExit(bool won);
    void stopAutomaticBattles();

    bool _isAutoFight = false;
    std::shared_ptr<Common::ArmatureUI> _model;
    std::shared_ptr<RichTextField> _buffText;
    std::vector<pf::NodePtr> _rewardCells;
    std::shared_ptr<Util::UITimerTxt> _countdown;
};

}  // namespace gm::Union
