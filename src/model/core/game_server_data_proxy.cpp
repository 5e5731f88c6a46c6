#include "model/core/game_server_data_proxy.h"

#include <utility>

#include "framework/timer/timer_manager.h"
#include "model/core/util.h"

namespace gm::GameServer {

GameServerDataProxy::GameServerDataProxy() : DataProxy("GameServerDataProxy") {}

void GameServerDataProxy::updateDeltaTime(std::int64_t serverNow) {
    _deltaTime = Util::getDeviceTime() - serverNow;
}

std::int64_t GameServerDataProxy::getServerTime() const {
    return fw::TimerManager::getInstance().curTime() - _deltaTime;
}

void GameServerDataProxy::updateDate() {
    _date = Util::toLocalTime(getServerTime());
}

pf::LocalTime GameServerDataProxy::getDate() const {
    return _date.value_or(Util::toLocalTime(getServerTime()));
}

// Any later day counts, so that nights spent in the background or the turn of the year still bring the new day.
bool GameServerDataProxy::isNewDayCome() {
    const pf::LocalTime last = getDate();
    updateDate();
    return std::pair(_date->year, _date->dayOfYear) > std::pair(last.year, last.dayOfYear);
}

}  // namespace gm::GameServer
