/*
 * Answers questions about a play by resolving keys through `TargetParser`, so a unit that has been
 * finalized counts as missing. A null handle yields no unit in the shared lookup, which lets the
 * predicates run without a battle. Distance and angle come from one vector between two figures.
 */
#include "battle/timeline/predicates.h"

#include "battle/timeline/fight_handle.h"
#include "battle/timeline/targets.h"
#include "framework/cache_manager.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "scene/overlay.h"
#include "scene/role/role_base.h"

namespace gm::FightEffect::Common {
namespace {

using FightData::FightHandle;

FightUnit::ActorPtr find(const FightHandle* handle, std::string_view key) {
    return handle ? FightPlugin::TargetParser::getTarget(*handle, key) : nullptr;
}

/// From one unit to the other; zero when either is missing.
pf::Vec2 lineBetween(const FightHandle* handle, std::string_view fromKey, std::string_view toKey) {
    const auto from = find(handle, fromKey);
    const auto to = find(handle, toKey);
    // A unit can lack a role, and the vector is taken from where the figures stand now, not from
    // their birth points.
    if (!from || !to || !from->role() || !to->role()) return {};
    return to->role()->ui()->position() - from->role()->ui()->position();
}

}  // namespace

bool iAmBoy() {
    return Util::getCharacterVO().sex == Fight::Config::SEX_MAN;
}

bool fighterIsMySide(const FightHandle* handle) {
    // A handle without an attacker counts as the left side too.
    return !handle || !handle->fightUnit || handle->fightUnit->side() == Fight::Config::SIDE_LEFT;
}

bool targetIsExist(const FightHandle* handle, std::string_view key) {
    return find(handle, key) != nullptr;
}

double tergetDistance(const FightHandle* handle, std::string_view fromKey, std::string_view toKey) {
    return lineBetween(handle, fromKey, toKey).length();
}

double tergetAngle(const FightHandle* handle, std::string_view fromKey, std::string_view toKey) {
    const pf::Vec2 line = lineBetween(handle, fromKey, toKey);
    return fw::getAngleBy2Point(0, 0, line.x, line.y);
}

bool targetEqual(const FightHandle* handle, std::initializer_list<std::string_view> keys) {
    if (!handle) return false;
    FightUnit::ActorPtr first;
    for (const std::string_view key : keys) {
        const auto unit = find(handle, key);
        // Nothing is compared until a key has named a unit; after that a missing unit is a
        // mismatch. With one attacked unit, {"t2", "t1"} gives true but {"t1", "t2"} gives false.
        // If no key names a unit the answer is true.
        if (first && unit != first) return false;
        first = unit;
    }
    return true;
}

bool targetInPos(const FightHandle* handle, std::string_view key, std::optional<int> row, std::optional<int> col) {
    const auto unit = find(handle, key);
    if (!unit || globalInFightDemo()) return false;
    const auto slot = unit->slot();
    // A unit without a slot fails even when row and column are both absent.
    return slot && (!row || slot->row == row) && (!col || slot->col == col);
}

bool firstTimeIsTrue(std::string_view key) {
    auto& cache = fw::CacheManager::getInstance();
    const std::string cacheKey = std::string(key) + "firstTimeIsTrue";
    if (cache.getData(cacheKey)) return false;
    // Asking sets the mark, so a second call with this key is false whatever was done with the
    // first answer.
    cache.setData(cacheKey, "k");
    return true;
}

}  // namespace gm::FightEffect::Common
