// The game server's clock, reckoned from the device's clock and the server's last time stamp.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/data_proxy.h"
#include "platform/base/clock.h"

namespace gm::GameServer {

class GameServerDataProxy : public fw::DataProxy {
public:
    GameServerDataProxy();

    void updateDeltaTime(std::int64_t serverNow);
    std::int64_t getServerTime() const;

    /// When the game server opened.
    std::int64_t getStartTimestamp() const { return _startTimestamp; }
    void setStartTimestamp(std::int64_t timestamp) { _startTimestamp = timestamp; }

    /// Notes today as the date last seen. Days begin at the device's midnight.
    void updateDate();
    /// The date last seen, or else today.
    pf::LocalTime getDate() const;
    /// Whether today is later than the date last seen, which it then becomes.
    bool isNewDayCome();

private:
    std::int64_t _deltaTime = 0;
    std::int64_t _startTimestamp = 0;
    std::optional<pf::LocalTime> _date;
};

}  // namespace gm::GameServer
