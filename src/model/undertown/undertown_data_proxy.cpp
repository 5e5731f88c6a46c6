/*
 * Lists the dungeon tiers and bosses for the player and guards the way into their screen:
 * initialize publishes addUndertownView through featureLinks, and both lists are read afresh from
 * the dungeon table on each call.
 */
#include "model/undertown/undertown_data_proxy.h"

#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/undertown/undertown_routes.h"
#include "tables/t_dungeon_table.h"

namespace gm::Undertown {
namespace {

constexpr int AWARDS_A_DAY = 8;
constexpr int NOT_IN_TOWN_TEXT = 1029;

}  // namespace

UndertownDataProxy::UndertownDataProxy() : DataProxy("UndertownDataProxy"), TeamDungeon(AWARDS_A_DAY) {}

void UndertownDataProxy::initialize() {
    featureLinks().addUndertownView = addUndertownView;
}

std::map<int, Tier> UndertownDataProxy::getOpenDungeonList() const {
    std::map<int, Tier> tiers;
    for (const auto* boss : tables::all<tables::Dungeon>()) {
        // A tier opens as soon as one of its bosses is in reach: with level 2 bosses at min_lv 30
        // and 35, a character of level 32 gets tier 2, named after the last row that passed.
        if (boss->min_lv <= Util::getCharacterLevel()) tiers[boss->level] = {boss->name, boss->level};
    }
    return tiers;
}

std::vector<const tables::Dungeon*> UndertownDataProxy::getDungeonCfgInfoByLvl(int level) {
    return tables::where(&tables::Dungeon::level, level);
}

void UndertownDataProxy::addUndertownView() {
    if (!Util::checkSystemOpened(SYSTEM_ID::TEAM_DUN)) return;
    if (!worldStatus().checkIsMainTown()) return prompts().toast(Util::fileText("txtteam", NOT_IN_TOWN_TEXT));
    UNDERTOWN_VIEW.open();
}

}  // namespace gm::Undertown
