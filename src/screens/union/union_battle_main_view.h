// The overlay of the guild battle's map: the time left, the player's protection, the safe zone, the guild's buff,
// the sliding rank panel, the enemies near the player to challenge, a small chat, the rules and the way out.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/timer/timer.h"
#include "framework/view.h"

namespace gm {
struct MapPoint;
}

namespace gm::Union {

class UnionBattleChallengeBox;
class UnionBattleRankPanel;

class UnionBattleMainView : public fw::View {
public:
    /// The guild level needed to enter.
    static constexpr int UNION_LEVEL_LIMIT = 3;
    /// Seconds between rank requests while the rank panel is open.
    static constexpr double REFRESH_TIME = 15;

    UnionBattleMainView();
    ~UnionBattleMainView() override;
    void initialize() override;

protected:
    void finalize() override;

private:
    void addRules();
    void wireEvents();
    void startActivityClock();
    void onActStateChange(int state);
    void onProtection(std::int64_t activeTime);
    void showBuff(int clearOutNum);
    void showSafeZone();
    void onEnterMapUpdate();
    void showChangePlayer(const MapPoint& place);
    void onRoleMove();
    void clearOutNotice() { closeView(); }
    void askToLeave();

    std::unique_ptr<UnionBattleRankPanel> _ranks;
    std::unique_ptr<UnionBattleChallengeBox> _challenge;
    std::int64_t _secondsLeft = 0;
    fw::Timer _refreshTimer;
    fw::Timer _actTimer;
    fw::Timer _protectTimer;
    fw::Timer _safeZoneTimer;
};

}  // namespace gm::Union
