// The overlay of the guild boss's two maps: the map's name, the kills of the first stage, the boss panel of the
// second, the automatic walk to the next monster, the pointer to the way into the second stage, the revive countdown
// after a lost fight, and the way out.
#pragma once

#include <optional>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/union/union_activity_records.h"
#include "scene/boss_map_walk.h"

namespace gm::Role {
class RoleMonster;
}

namespace gm::Union {

class UnionBossBattleView : public fw::View {
public:
    /// The monster template of the way into the second stage.
    static constexpr int PASS_NPC_ID = 18;

    UnionBossBattleView();
    void initialize() override;

    bool isAutoFightMonster() const { return _walk && _walk->isOn(); }
    int currShowMonsterID() const { return _currShowMonsterID; }

protected:
    void finalize() override;

private:
    void rememberPlaces();
    void wireControls();
    void wireBindings();
    void wireEvents();
    /// At once, or after the battle when one runs; what is queued goes with the view.
    void afterBattle(std::function<void()> work);

    void onEnterMapUpdate();
    void setComponentVisible(bool isPanelEntranceExtended);
    void updateKillCounts();
    void updateStage(int currStage);
    void onActStateChange(int state);

    void onTouchAuto();
    void onTouchCancel();
    void autoFindPath();
    void autoFindPathAgain();
    void removeFindPathPic();
    void showLoseTip(int battleResult);
    void startReviveCountDown(std::int64_t seconds);
    void onRoldMove();

    void onOpenTwiceStageMap(std::optional<int> passNpcId);
    void decoratePassNpc();
    void onArrowVisible();
    void createHandCircleWidget(Role::RoleMonster& passNpc);

    void resetShowMonsterID();
    void updateBossInfoList();
    void removeMonsterComplete();
    void updateBossInfoView();
    void runUpdateAction();
    void onTouchExtendBtn();
    void showFoldArrows();
    double foldedX() const;

    std::optional<BossMapAutoWalk> _walk;
    int _currStage = -1;
    std::optional<int> _passNpc;  ///< the monster id of the way on, while it stands on the map
    int _currShowMonsterID = 0;
    std::optional<UnionBossInfo> _showInfoMonster;
    bool _isRunAction = false;
    int _currMapID = 0;
    std::string _currMapName;
    pf::Vec2 _autoPlace;
    pf::Vec2 _cancelPlace;
    pf::Vec2 _bossPanelPlace;
    BossMapReviveLock _revive;
};

}  // namespace gm::Union
