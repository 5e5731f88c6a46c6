/*
 * Keeps two lists of activity ids as JSON text in the cache: what the player ticked, and the part
 * of it whose conditions hold now. The second is derived from the first, so it is rebuilt when the
 * ticks change or an opening level is reached.
 */
#include "model/system_option/reminders.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/cache_manager.h"
#include "framework/util/lists.h"
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "tables/t_game_notice_table.h"

namespace gm::SystemOption::Reminders {
namespace {

using Json = nlohmann::json;

enum ConditionKind { PLAYER_LEVEL = 1, GUILD_LEVEL = 2 };

constexpr int GUILD_BATTLE = 3;
constexpr int OPENING_LEVELS[] = {20, 30, 45, 50};
constexpr int OPENING_GUILD_LEVEL = 3;

bool holds(const tables::Condition& condition) {
    if (condition.kind == PLAYER_LEVEL) return Util::getCharacterLevel() >= condition.value;
    // A condition of another kind counts as met, so it does not block a reminder.
    return condition.kind != GUILD_LEVEL || featureLinks().unionLevel() >= condition.value;
}

void storeReminders(std::vector<int> ids) {
    std::erase_if(ids, [](int id) { return !checkCanNotice(id); });
    fw::CacheManager::getInstance().setNoIdData(SM_CONF, Json(ids).dump());
}

}  // namespace

std::vector<int> tickedIds() {
    // The false makes the parser return a discarded value for malformed text instead of throwing;
    // the next line then falls back to the default.
    const Json stored = Json::parse(fw::CacheManager::getInstance().getData(SM_SHOW_CONF).value_or(""), nullptr, false);
    // A stored "[]" is structured, so a player who unticked everything gets an empty list and not
    // the default.
    if (!stored.is_structured()) return {GUILD_BATTLE};
    std::vector<int> ids;
    for (const Json& id : stored) {
        if (id.is_number_integer()) ids.push_back(id.get<int>());
    }
    return ids;
}

void setTickedIds(const std::vector<int>& ids) {
    fw::CacheManager::getInstance().setData(SM_SHOW_CONF, Json(ids).dump());
    storeReminders(ids);
}

bool checkCanNotice(int id) {
    const auto* row = tables::find(&tables::GameNotice::id, id);
    return row && std::ranges::all_of(row->condictions, holds);
}

void updateNoticeList() {
    storeReminders(tickedIds());
}

void savaDataByLevelUp(int level) {
    // Reaching 30 rebuilds the device's list, while 31 does nothing.
    if (fw::contains(OPENING_LEVELS, level)) updateNoticeList();
}

void savaDataByUnionLevelUp(int level) {
    if (level == OPENING_GUILD_LEVEL) updateNoticeList();
}

}  // namespace gm::SystemOption::Reminders
