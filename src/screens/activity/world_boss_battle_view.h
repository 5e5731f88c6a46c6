// The overlay of the world boss's map: the boss's health, the own rank and damage, the top five, inspiring, the revive
// countdown, the automatic search for the boss, and the way out.
#pragma once

#include <optional>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "scene/boss_map_walk.h"

namespace p22 {
class sc_22005;
class sc_22009;
}  // namespace p22

namespace gm::Activity {

class BossBar;

class WorldBossBattleView : public fw::View {
public:
    WorldBossBattleView();
    ~WorldBossBattleView() override;
    void initialize() override;

    void updateReportInfo(const p22::sc_22009& ranking);
    void setReportVisible(bool visible);
    bool isReportShown() const { return _reportShown.value_or(false); }

protected:
    void finalize() override;

private:
    void wireButtons();
    void wireEvents();
    void onEnterMapUpdate();
    void monsterUpdate();
    void hpShow();
    void updateInfo();
    void onRankResult();
    void inspireShow(bool fromEvent);
    void onInspireInfo();
    void reviveShow();
    void placeReviveBox();
    void countDown();
    void setPlayerCanMove();
    void onRoleMove();
    void onInfoResult();
    void reviveResult(const p22::sc_22005& answer);
    void changeMap(int mapId);

    void autoSearch();
    void stopSearch();
    void revive();
    void inspire();
    void setOthersVisible(bool visible);

    std::optional<BossMapAutoWalk> _walk;
    std::optional<bool> _reportShown;
    double _reportX = 0;
    pf::Vec2 _revivePlace;
    std::unique_ptr<BossBar> _bar;
    BossMapReviveLock _revive;
    fw::Timer _inspireTimer;
    fw::Timer _reportTimer;
};

}  // namespace gm::Activity
