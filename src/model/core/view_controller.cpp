/*
 * Turns a view name, an alias or a system id into an opened screen, a walk to an NPC or an event.
 * openViewByName runs the battle check, the gate for that name and the redirects, and only then
 * looks in the view map. Some redirects continue in openViewByNameInCondition, which repeats the
 * battle check and takes target, system and options from a table of gated aliases.
 * openViewBySytemId is a separate entry that starts at the unlock check. The helpers toast their
 * own refusals, so callers need only stop when one returns false.
 */
#include "model/core/view_controller.h"

#include <map>

#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/open_system.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/spending.h"
#include "model/core/text_format.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/core/world_status.h"
#include "platform/base/log.h"
#include "tables/t_armory_table.h"

namespace gm::GlobalViewCtl {
namespace {

using Util::checkSystemOpened;

/// The screens that data may ask for by name.
constexpr std::string_view VIEW_MAP[] = {"HeroRoadView",
                                         "VipView",
                                         "Star.StarMainView",
                                         "HuntersHallView",
                                         "SkillFitView",
                                         "BurningCrusadeView",
                                         "FriendView",
                                         "HuntersHallMap",
                                         "Compound.MainView",
                                         "EquipMainView",
                                         "Activity.ActivityView",
                                         "HeroListView",
                                         "HeroMainPanel",
                                         "UniversalShopPanel",
                                         "HotelMainView",
                                         "UndertownView",
                                         "AppleGarden.MainView",
                                         "ArenaView",
                                         "Union.WorkView",
                                         "Task.TaskRiskView",
                                         "Charge.ChargeView",
                                         "Marry.ConsoleView",
                                         "SoulTempleView",
                                         "Gift.GiftView",
                                         "Armory.ArmoryView",
                                         "Union.UnionMainView",
                                         "Hero.HeroExtractSoulPanel",
                                         "Union.UnionTrial",
                                         "OpenServiceView",
                                         "Pack.PackView"};

// Passed as the first option of EquipMainView by both the redirect and the gated alias for inlay,
// which must agree on the tab.
constexpr int INLAY_TAB = 4;

/// Shows the refusal unless the condition holds.
bool require(bool condition, const std::string& refusal) {
    // The text is built before the condition is tested here, so its arguments must be valid even
    // when nothing is refused.
    if (!condition) prompts().toast(refusal);
    return condition;
}

bool passesBattleCheck(std::string_view name) {
    return require(enableOpenView(name), "战斗中无法进行此操作");
}

bool passesArmoryGate(std::optional<int> activityId) {
    const auto* row = activityId ? tables::find(&tables::Armory::id, *activityId) : nullptr;
    // The row is tested first because the text reads its fields. A missing or unknown activity id
    // has no row and passes.
    return !row || require(Util::getCharacterLevel() >= row->min_level,
                           formatText("主角%d级开启%s", {row->min_level, row->name}));
}

bool passesUnionGate(std::string_view name) {
    // Used for the message alone. Whether the trial is open is decided by unionTrialOpen, so
    // changing this number moves no gate.
    constexpr int UNION_TRIAL_OPEN_LVL = 2;
    const int openLevel = Util::getSystemOpenLevel(SYSTEM_ID::UNION);
    // The tests stop at the first failure, so the player gets one toast: for the level, then for
    // membership, then for the trial.
    return require(Util::getCharacterLevel() >= openLevel, formatText("主角%d级开启公会系统", {openLevel})) &&
           require(featureLinks().hasUnion(), "你未加入任何公会") &&
           require(name != "Union.UnionTrial" || featureLinks().unionTrialOpen(),
                   formatText("公会%d级开启公会试炼", {UNION_TRIAL_OPEN_LVL}));
}

bool passesGate(std::string_view name, std::optional<int> leading) {
    // The leading number means something different for each screen: a system id for the activity
    // view, a row id for the armory, a page for the star view. Names without a branch here pass
    // untested.
    constexpr int TOTEM_PAGE = 2;
    // Without a system id the activity counts as locked, and has no tip.
    if (name == "Activity.ActivityView") return leading && checkSystemOpened(*leading);
    if (name == "Armory.ArmoryView") return passesArmoryGate(leading);
    if (name == "Union.WorkView" || name == "Union.UnionMainView" || name == "Union.UnionTrial")
        return passesUnionGate(name);
    // A missing page also differs from TOTEM_PAGE, so opening the view without options needs no
    // totem.
    if (name == "Star.StarMainView") return leading != TOTEM_PAGE || checkSystemOpened(SYSTEM_ID::TOTEM);
    if (name == "Task.TaskRiskView") return checkSystemOpened(SYSTEM_ID::HANDBOOK);
    return true;
}

/// Serves the requests that lead elsewhere than to the named view with the given options; false for all others.
bool redirect(std::string_view name, const ViewOptions& options) {
    // These names go on to the alias route, which applies the unlock check. ArenaView becomes
    // DueltemplePanelView, whose entry in findGatedAlias opens ArenaView once AREN is unlocked.
    // The caller's options are not handed over. Targets must be keys of that table or of
    // openUngatedAlias; otherwise the request ends without a screen.
    static const std::map<std::string_view, std::string_view> ALIASES = {{"HeroRoadView", "HeroRoadView"},
                                                                         {"AppleGarden.MainView", "SlavePanelView"},
                                                                         {"HuntersHallMap", "HuntersHallView"},
                                                                         {"ArenaView", "DueltemplePanelView"},
                                                                         {"Charge.ChargeView", "Charge.ChargeView"}};
    static const std::map<int, int> GATED_STORES = {{STORETYPE::ALTAR, SYSTEM_ID::ALTAR_STORE},
                                                    {STORETYPE::BURN, SYSTEM_ID::BURN_STORE},
                                                    {STORETYPE::APPLE, SYSTEM_ID::APPLE_STORE},
                                                    {STORETYPE::FRIENDSHIP, SYSTEM_ID::FRIENDSHIP_STORE},
                                                    {STORETYPE::GROUP, SYSTEM_ID::UNION_STORE}};
    constexpr int FIRST_HERO = 2;
    const int leading = options.number(1).value_or(0);
    if (ALIASES.contains(name)) {
        openViewByNameInCondition(ALIASES.at(name));
    } else if (name == "UniversalShopPanel" && GATED_STORES.contains(leading)) {
        // Store types outside the table do not come here. They reach the final branch and open as
        // the plain shop panel with the caller's options.
        OpenSystem::execute(GATED_STORES.at(leading));
    } else if (name == "HeroMainPanel" && options.text(1) == "partnerSkill") {
        // A refusal still ends in true, because the request has been dealt with. Returning false
        // would let openViewByName open the panel after all.
        if (require(!Util::getCharacterVO().heroes().empty(), "当前英雄列表没有英雄"))
            openView(name, {FIRST_HERO, "partnerSkill"});
    } else if (name == "EquipMainViewInlay") {
        openView("EquipMainView", {INLAY_TAB});
    } else {
        return false;
    }
    return true;
}

/// An alias that opens a view once its system is unlocked.
struct GatedAlias {
    int systemId;
    std::string_view viewName;
    ViewOptions options = {};
    // When set, a view that is open already is left as it is and the request reports false.
    bool keepsOpenView = false;
};

GatedAlias marriageScreen() {
    constexpr int CANCEL_DIVORCE = 4;
    constexpr int HANDLE_DIVORCE = 5;
    const DivorceState divorce = featureLinks().divorceState();
    if (divorce == DivorceState::NONE) return {SYSTEM_ID::MARRY, "Marry.ConsoleView"};
    // REQUESTED_BY_ME gives view type 4, and any other state except NONE, which has returned by
    // now, gives 5.
    const int viewType = divorce == DivorceState::REQUESTED_BY_ME ? CANCEL_DIVORCE : HANDLE_DIVORCE;
    return {SYSTEM_ID::MARRY, "Marry.DivorceView", {viewType}};
}

std::optional<GatedAlias> findGatedAlias(std::string_view alias, const ViewOption& parameter) {
    // Built on every call, unlike the static tables in this file, because it holds the caller's
    // parameter and the current divorce state. A static map would keep those of the first call.
    // HuntersHallView takes the parameter as option 1; HeroRoadView takes it as option 2, behind
    // an empty option that holds the first place.
    const std::map<std::string_view, GatedAlias> aliases = {
        {"HotelPanelView", {SYSTEM_ID::ALTAR, "HotelMainView"}},
        {"DueltemplePanelView", {SYSTEM_ID::AREN, "ArenaView"}},
        {"SlavePanelView", {SYSTEM_ID::APPLE_GARDEN, "AppleGarden.MainView"}},
        {"HuntersHallView", {SYSTEM_ID::CAMPAIGN, "HuntersHallView", {parameter}}},
        {"HeroRoadView", {SYSTEM_ID::DARK_ABYSS, "HeroRoadView", {ViewOption(), parameter}}},
        {"BurningCrusadeView", {SYSTEM_ID::BURNINGCRUSADE, "BurningCrusadeView"}},
        {"UnionPanelView", {.systemId = SYSTEM_ID::UNION, .viewName = "Union.UnionMainView", .keepsOpenView = true}},
        {"RankList", {.systemId = SYSTEM_ID::RANK, .viewName = "Rank.RankMainView", .keepsOpenView = true}},
        {"Marry.ConsoleView", marriageScreen()},
        {"SoulTempleView", {.systemId = SYSTEM_ID::SOUL_TEMPLE, .viewName = "SoulTempleView", .keepsOpenView = true}},
        {"Armory.HeroCall", {SYSTEM_ID::ALTAR, "Armory.ArmoryView"}},
        {"HeroListView", {SYSTEM_ID::HERO, "HeroListView"}},
        {"EquipMainView", {SYSTEM_ID::EQUIPMENT, "EquipMainView"}},
        {"EquipMainViewInlay", {SYSTEM_ID::EQUIP_INLAY, "EquipMainView", {INLAY_TAB}}},
        {"ArenaView", {SYSTEM_ID::AREN, "ArenaView"}}};
    const auto found = aliases.find(alias);
    // The entry is copied out, since the map ends with this call.
    return found == aliases.end() ? std::nullopt : std::optional(found->second);
}

bool openUngatedAlias(std::string_view alias) {
    if (alias == "UnionWorkView")
        return require(featureLinks().hasUnion(), "你未加入任何公会，无法进行公会打工") && openView("Union.WorkView");
    if (alias == "MysticalShopPanel") return openView(alias);

    // What these branches start reports nothing back here, so true means that the alias was
    // recognised, not that a screen appeared.
    if (alias == "Charge.ChargeView")
        Util::addCharge();
    else if (alias == "UnionBossBattleView")
        featureLinks().enterUnionBossMap();
    else if (alias == "TeamHallView")
        featureLinks().addUndertownView();
    else if (alias == "collectSilver")
        sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT, std::nullopt);
    else
        return false;
    return true;
}

}  // namespace

bool enableOpenView(std::string_view viewName) {
    // An empty name passes as well. It then matches no entry in the lookups that follow, so
    // openViewByName logs it and openViewByNameInCondition returns false.
    return worldStatus().inBattle() != BattleState::STATE_FIGHTING || viewName.empty() ||
           viewName == "Pack.ItemInfoView";
}

void openViewByName(std::string_view viewName, const ViewOptions& options) {
    // The redirect stands last because it already opens things: run earlier, it would act before
    // the battle check and the gate had their say. It also has to precede the map lookup, since
    // EquipMainViewInlay is served there without being in the map.
    if (!passesBattleCheck(viewName) || !passesGate(viewName, options.number(1)) || redirect(viewName, options)) return;
    if (isListed(VIEW_MAP, viewName))
        openView(viewName, {options.at(1), options.at(2), options.at(3)});
    else
        pf::log("GlobalViewCtl", "找不到响应的View,配置表错误或程序无相应映射 >>>>> " + std::string(viewName));
}

bool isMappedView(std::string_view viewName) {
    return isListed(VIEW_MAP, viewName);
}

bool openViewByNameInCondition(std::string_view alias, std::optional<int> parameter) {
    if (!passesBattleCheck(alias)) return false;
    const auto gated = findGatedAlias(alias, parameter ? ViewOption(*parameter) : ViewOption());
    if (!gated) return openUngatedAlias(alias);
    // The lock is tested before the open view, so a locked system always shows its tip. For
    // RankList, a second request while Rank.RankMainView is open ends here without a toast.
    if (!checkSystemOpened(gated->systemId) || (gated->keepsOpenView && findView(gated->viewName))) return false;
    return openView(gated->viewName, gated->options);
}

void openViewBySytemId(int systemId) {
    static const std::map<int, int> NPCS = {{SYSTEM_ID::DARK_ABYSS, NPC_ID::DARK_ABYSS},
                                            {SYSTEM_ID::BURNINGCRUSADE, NPC_ID::BURNING_CRUSADE},
                                            {SYSTEM_ID::SOUL_TEMPLE, NPC_ID::SOUL_TEMPLE},
                                            {SYSTEM_ID::AREN, NPC_ID::ARENA},
                                            {SYSTEM_ID::TEAMHALL, NPC_ID::TEAM_HALL}};
    // From here on, an unlocked system that is neither in the NPC table nor named in a branch does
    // nothing, without toast or log. A new activity therefore needs an entry in one of them.
    if (!checkSystemOpened(systemId)) return;
    if (NPCS.contains(systemId)) {
        worldStatus().findPathToNpc(NPCS.at(systemId));
    } else if (systemId == SYSTEM_ID::TREASURE) {
        openView("TreasureSeaInfoView");
    } else if (systemId == SYSTEM_ID::RACE_TRIAL) {
        openView("RaceTrialView");
    } else if (systemId == SYSTEM_ID::RETRIEVE_EXP) {  // the daily list's row for it is its only door
        openView("RetrieveExpView");
    } else if (systemId == SYSTEM_ID::MINEWARFARE) {
        sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP);
    } else if (systemId == SYSTEM_ID::WORLDBOSS) {
        // With no boss id known the event still goes out, carrying 0.
        sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP, featureLinks().worldBossId().value_or(0));
    }
}

}  // namespace gm::GlobalViewCtl
