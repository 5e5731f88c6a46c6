/*
 * Maps a system id to a function that opens the matching screen. `execute` finds the jump, turns
 * away a locked system with its tip, and otherwise hands the parameters on. Several jumps then
 * make checks of their own, such as the player's level, a guild or an unlocked stage, and answer a
 * refusal with a toast instead of a screen.
 */
#include "model/core/open_system.h"

#include <algorithm>
#include <map>

#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/text_format.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "tables/t_armory_table.h"

namespace gm::OpenSystem {
namespace {

using Parameters = const ViewOptions&;
using Jump = void (*)(Parameters);

constexpr char SHOP[] = "UniversalShopPanel";

// The values are the page numbers handed to the equipment screen, from 1 for WEAR to 5 for
// FASHION, so their order matters.
enum EquipPage { WEAR = 1, STRENGTHEN, UPGRADE, INLAY, FASHION };

// The page is a template argument because a `Jump` is a plain function pointer and cannot carry a
// captured value.
template <int PAGE>
void toEquipment(Parameters) {
    openView("EquipMainView", {PAGE});
}

// Stores share one view, so the open shop is closed before another is shown. This comes before the
// check: a refused jump also leaves the shop closed. Without the last two arguments the store
// opens unconditionally.
void openStore(int storeType, bool isOpen = true, const char* refusal = "") {
    closeView(SHOP);
    if (!isOpen) return prompts().toast(refusal);
    openView(SHOP, {storeType});
}

void toAltarStore(Parameters) {
    openStore(STORETYPE::ALTAR, Util::getCharacterLevel() >= 2, "祭坛商店尚未开放");
}

void toUnionStore(Parameters) {
    // Needs both level 40 and a guild; either one missing gives the same toast.
    openStore(STORETYPE::GROUP, Util::getCharacterLevel() >= 40 && featureLinks().hasUnion(), "公会商店尚未开放");
}

void toBurnStore(Parameters) {
    openStore(STORETYPE::BURN, Util::isSystemOpened(SYSTEM_ID::BURNINGCRUSADE), "燃烧商店尚未开放");
}

void toAppleStore(Parameters) {
    openStore(STORETYPE::APPLE, Util::isSystemOpened(SYSTEM_ID::APPLE_GARDEN), "苹果园商店尚未开放");
}

void toFriendshipStore(Parameters) {
    openStore(STORETYPE::FRIENDSHIP, Util::getCharacterLevel() >= 36, "好人商店尚未开放");
}

// Works on a copy, as the parameters are read-only. The callers try ids from the back, so a list
// in rising order is tried from its highest id.
std::vector<int> lastFirst(Parameters parameters) {
    std::vector<int> ids = parameters.numbers();
    std::ranges::reverse(ids);
    return ids;
}

// Opens the last unlocked stage of the list: with 101, 102 and 103 given and 103 locked, it opens
// 102 if that is unlocked. An empty list ends at the toast.
void toDarkAbyss(Parameters stageIds) {
    for (const int stageId : lastFirst(stageIds)) {
        if (!featureLinks().isStageUnlocked(stageId)) continue;
        openView("HeroRoadView", {stageId});
        return;
    }
    prompts().toast("副本未开启");
}

void toCampaign(Parameters chapterIds) {
    for (const int chapterId : lastFirst(chapterIds)) {
        const std::optional<int> level = featureLinks().openChapterLevel(chapterId);
        // A chapter without a level is passed over, and the search goes on with the one before it.
        if (!level) continue;
        // The first chapter that has a level settles the matter, even when it is too high. At
        // player level 20, if that chapter needs 25, the toast shows and earlier chapters are not
        // tried.
        if (*level > Util::getCharacterLevel()) return prompts().toast(std::to_string(*level) + "级可进入该章节");
        closeView(SHOP);
        // The empty option holds the first place, so that the chapter id arrives as the second.
        openView("HuntersHallView", {ViewOption(), chapterId});
        return;
    }
    prompts().toast("副本尚未开启");
}

void toHeroSummon(Parameters parameters) {
    constexpr int HERO_SUMMON = 3;
    // Without a first parameter page 3 opens; the second parameter is passed on as it is.
    openView("Armory.ArmoryView", {parameters.number(1).value_or(HERO_SUMMON), parameters.at(2)});
}

void toHeroExchange(Parameters parameters) {
    constexpr int EXCHANGE_PAGE = 2;
    closeView("HotelMainView");
    openView("HotelMainView", {EXCHANGE_PAGE, parameters.at(1)});
}

void toTeamDungeon(Parameters) {
    closeView("UndertownView");
    featureLinks().addUndertownView();
}

void toHeroBoard(Parameters parameters) {
    constexpr int HERO_ALLIANCE = 2;
    closeView("Armory.ArmoryView");
    // Without a row in the table there is no level to hold against the player, and the view opens.
    const auto* row = tables::find(&tables::Armory::id, parameters.number(1).value_or(HERO_ALLIANCE));
    if (row && row->min_level > Util::getCharacterLevel())
        return prompts().toast(formatText("%s系统%d级开启", {row->name, row->min_level}));
    openView("Armory.ArmoryView", {HERO_ALLIANCE});
}

// Captureless lambdas convert to `Jump`, so short jumps stand in place. A system has to be listed
// here before `execute` can lead to it.
const std::map<int, Jump> JUMPS = {
    {SYSTEM_ID::HERO, [](Parameters race) { openView("HeroListView", {race.number(1).value_or(0)}); }},
    {SYSTEM_ID::EQUIP_STRENGTHEN, toEquipment<STRENGTHEN>},
    {SYSTEM_ID::EQUIP_UPGRADE, toEquipment<UPGRADE>},
    {SYSTEM_ID::EQUIP_INLAY, toEquipment<INLAY>},
    {SYSTEM_ID::EQUIP_WEAR, toEquipment<WEAR>},
    {SYSTEM_ID::EQUIP_FASHION, toEquipment<FASHION>},
    {SYSTEM_ID::HERO_CALL, toHeroSummon},
    {SYSTEM_ID::HERO_EXCHANGE_PAGE, toHeroExchange},
    {SYSTEM_ID::HERO_BOARD, toHeroBoard},
    {SYSTEM_ID::TOTEM, [](Parameters) { openView("Star.StarMainView", {2}); }},
    {SYSTEM_ID::DARK_ABYSS, toDarkAbyss},
    {SYSTEM_ID::CAMPAIGN, toCampaign},
    {SYSTEM_ID::BURNINGCRUSADE, [](Parameters) { openView("BurningCrusadeView"); }},
    {SYSTEM_ID::TEAM_DUN, toTeamDungeon},
    {SYSTEM_ID::CRYSTAL_STORE, [](Parameters) { openStore(STORETYPE::CRYSTAL); }},
    {SYSTEM_ID::CAMPAIGN_STORE, [](Parameters) { openStore(STORETYPE::CAMPAIGN); }},
    {SYSTEM_ID::ALTAR_STORE, toAltarStore},
    {SYSTEM_ID::BURN_STORE, toBurnStore},
    {SYSTEM_ID::APPLE_STORE, toAppleStore},
    {SYSTEM_ID::FRIENDSHIP_STORE, toFriendshipStore},
    {SYSTEM_ID::UNION_STORE, toUnionStore},
};

}  // namespace

void execute(int systemId, const ViewOptions& parameters) {
    pf::log("OpenSystem", "systemId:" + std::to_string(systemId));
    const auto jump = JUMPS.find(systemId);
    // Looked up before the lock is checked, so an id without a jump leaves just a log line and
    // shows no tip, even if its system is locked.
    if (jump == JUMPS.end()) return pf::log("OpenSystem", "Can not find the system id: " + std::to_string(systemId));

    // A system without an unlock row has no tip, and is left to its jump's own checks.
    if (!Util::isSystemOpened(systemId)) {
        if (const auto tip = Util::getSystemOpenTip(systemId)) return prompts().toast(*tip);
    }
    jump->second(parameters);
}

}  // namespace gm::OpenSystem
