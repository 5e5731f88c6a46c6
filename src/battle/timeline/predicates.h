// What a script may ask while it builds its tree. The handle is null while preloading.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "battle/timeline/node_ptr.h"

namespace gm::FightEffect::Common {

bool iAmBoy();
/// True without a handle.
bool fighterIsMySide(const FightData::FightHandle* handle);
bool targetIsExist(const FightData::FightHandle* handle, std::string_view key);
/// Both are 0 when a unit is missing. The angle is in degrees, clockwise, from -90 to 90.
double tergetDistance(const FightData::FightHandle* handle, std::string_view fromKey, std::string_view toKey);
double tergetAngle(const FightData::FightHandle* handle, std::string_view fromKey, std::string_view toKey);
/// From the first key that names a unit on, all name that unit. False without a handle.
bool targetEqual(const FightData::FightHandle* handle, std::initializer_list<std::string_view> keys);
/// An absent row or column matches any. Always false in a preview.
bool targetInPos(const FightData::FightHandle* handle, std::string_view key, std::optional<int> row,
                 std::optional<int> col = {});
/// True once for each key, player and device.
bool firstTimeIsTrue(std::string_view key);

}  // namespace gm::FightEffect::Common

namespace gm::Script {
using namespace FightEffect::Common;
}
