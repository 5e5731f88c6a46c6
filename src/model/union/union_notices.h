// Announces the guild boss and the guild battle in the broadcast and the world channel, from the server's times.
#pragma once

#include <string>
#include <vector>

#include "framework/scope.h"

namespace gm::Union {

class UnionDataProxy;

/// A notice that does not concern the player at its moment is dropped, and its timer goes on.
class UnionNotices : public fw::Scope {
public:
    explicit UnionNotices(const UnionDataProxy& proxy) : _proxy(proxy) {}

    /// Waits for the boss's broadcast window, then announces its hour until it runs.
    void checkBroadCastUnionBossActBefore();
    void showBroadCastUnionBossActOpen();
    void showBroadCastUnionBossActClose();

    /// Waits for the ten hours before the battle, then announces it until it opens.
    void showBroadCastUnionBattleBeforeActOpen();
    /// Does nothing unless the battle runs.
    void showBroadCastUnionBattleActOpen();

private:
    void announceBossHour();
    void announceBattleUnderWay();
    void showUnionBossActBroadCast(int msgID, const std::vector<std::string>& params = {}) const;
    void showUnionBattleActBroadCast(int msgID) const;

    const UnionDataProxy& _proxy;
    fw::Timer _bossWindowCheck;
    fw::Timer _bossSoon;
    fw::Timer _battleWindowCheck;
    fw::Timer _battleSoon;
    fw::Timer _battleUnderWay;
};

}  // namespace gm::Union
