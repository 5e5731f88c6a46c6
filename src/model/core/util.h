// The game layer's shortcuts to the framework, the server clock and the player.
// The rest of `gm::Util` is in texts.h, unlocks.h, spending.h, drop_list.h, model_paths.h and context.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data_proxy.h"
#include "framework/events/event.h"
#include "platform/base/clock.h"
#include "protocol/id64.h"

namespace fw {
class GamePlugin;
class NetPlugin;
class State;
class View;
}  // namespace fw

namespace tables {
struct PartnerTemplate;
}

namespace gm {
class CharacterVO;
}

namespace gm::Util {

using fw::getDataProxy;
using fw::postGlobalEvent;
using fw::postStateEvent;
using fw::sendGlobalEvent;
using fw::sendStateEvent;

fw::GamePlugin& getGamePlugin();
fw::NetPlugin& getNetPlugin();
/// Null before the first state.
fw::State* getCurrentState();

/// Shows the view in the current state, in place of an open one of the same name.
void addView(std::shared_ptr<fw::View> view);
fw::View* getViewByName(std::string_view viewName);

inline void sendNetMessage(const fw::Message& request) {
    fw::send(request);
}

/// Whole seconds; the same throughout a frame.
std::int64_t getServerTime();
/// The device's clock at this moment, in whole seconds.
std::int64_t getDeviceTime();
/// A time stamp on the device's calendar, and back.
pf::LocalTime toLocalTime(std::int64_t timestamp);
std::int64_t fromLocalTime(const pf::LocalTime& local);

CharacterVO& getCharacterVO();
int getCharacterLevel();

/// A hero template's row, or null.
const tables::PartnerTemplate* getHeroInfo(int templateId);

/// While false, gained items do not float.
void setItemsTipsEnabled(bool enabled);

/// The number in a 64-bit record of any message group.
template <class MInt64>
std::int64_t int64ToInt(const MInt64& wire) {
    return static_cast<std::int64_t>(Id64::from(wire).toNumber());
}
inline std::int64_t int64ToInt(Id64 id) {
    return static_cast<std::int64_t>(id.toNumber());
}
// The halves are unsigned on the wire, so a negative number keeps its high half in two's complement: -1 gives
// 4294967295_4294967295, the bits the server reads, and comes back as -1.
inline Id64 intToInt64(std::int64_t number) {
    return Id64::fromNumber(static_cast<std::uint64_t>(number));
}
inline std::string int64ToStr(Id64 id) {
    return id.toString();
}
/// The first two runs of digits are the high and the low half; throws when there are fewer. A run too long for 32
/// bits throws too, where it would give a half that no message can carry.
Id64 strToInt64(std::string_view text);

}  // namespace gm::Util
