/*
 * Holds fixed lists of view names and closes open views by them. Each getter returns a span over
 * its own static array, and isListed tests a name against such a span. Both sweeps go through
 * closeAllBut, which walks the current state's views and removes those whose names are not on the
 * given list. They differ only in the list they pass, so what survives a sweep is changed by
 * editing a list, not the loop.
 */
#include "model/core/view_lists.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/util.h"

namespace gm::GlobalViewCtl {
namespace {

void closeAllBut(ViewNames kept) {
    fw::State* state = Util::getCurrentState();
    // Before the first state there are no views to close, so a sweep does nothing.
    if (!state) return;
    // A copy: closing a view may open and close others.
    const auto views = state->getViewsOrder();
    // Views that open during the sweep are not in the copy and so stay. For the same reason
    // removeView may be handed a view that an earlier removal has already closed.
    for (const auto& view : views) {
        if (!isListed(kept, view->name())) state->removeView(*view);
    }
}

}  // namespace

bool isListed(ViewNames list, std::string_view viewName) {
    // Names are compared whole and with case, prefix included: SceneView does not match
    // Main.SceneView. Order and duplicates in a list make no difference.
    return std::ranges::find(list, viewName) != list.end();
}

ViewNames getPanelGrayExcludeList() {
    // Static storage is required, because the returned span only points at the array and a plain
    // local would be gone on return. The same holds for the lists below.
    static constexpr std::string_view NAMES[] = {"HotelMainView",  "Compound.MainView",       "Task.TaskRiskView",
                                                 "HeroMainPanel",  "HeroRoad.ExtractBoxView", "Marry.ResponseView",
                                                 "HuntersHallMap", "HuntersHallView",         "HeroInfoPanel"};
    return NAMES;
}

ViewNames getShowFreezingViewList() {
    static constexpr std::string_view NAMES[] = {"Activity.ActivityView",  "Gift.GiftView",
                                                 "Task.TaskRiskView",      "EmailView",
                                                 "CrystalStoreView",       "HuntersHallStoreView",
                                                 "AltarStoreView",         "BurningCrusadeStoreView",
                                                 "AppleStoreView",         "FriendShipStoreView",
                                                 "UnionStoreView",         "Compound.MainView",
                                                 "TreasureSeaPanelView",   "AppleGarden.SosView",
                                                 "Common.HeroInfoView",    "HeroHeroSingleListView",
                                                 "BurningCrusadeView",     "HeroListView",
                                                 "ExchangeHeroView",       "FriendSearch",
                                                 "HeroContractListView",   "Hero.HeroExtractSoulPanel",
                                                 "Marry.InviteView",       "Moon.MainView",
                                                 "Pack.PackGridView",      "Star.StarMainView",
                                                 "UndertownView",          "TeamInviteFriendView",
                                                 "Union.MyUnionApplyView", "MysticalShopPanel"};
    return NAMES;
}

ViewNames getEndBattleCloseViewList() {
    // Pack.ItemInfoView is also the one non-empty name that enableOpenView admits during a fight.
    // A further exception there would belong in this list too.
    static constexpr std::string_view NAMES[] = {"FriendView",         "Friend.FriendHeroInfoView",
                                                 "FriendSearch",       "FriendDetail",
                                                 "ItemsPanel",         "FacePanel",
                                                 "Pack.ItemInfoView",  "TrusteeshipView",
                                                 "NewSkillOpenView",   "GuideFightSkillBarView",
                                                 "GuideFightSlideView"};
    return NAMES;
}

ViewNames getCloseViewExcludeList() {
    // Six names here are absent from getCloseViewExcludeListII: HeroRoadView, BurningCrusadeView,
    // ArenaView, TreasureSeaPanelView, Activity.ActivityView and Fight.FightTrusteeshipTipsView.
    // They stay through closeExcludeMainStateViewList and are closed by closeMainStateViewList.
    static constexpr std::string_view NAMES[] = {"MainView",
                                                 "Main.SceneView",
                                                 "GuideView",
                                                 "WorldBossBattleView",
                                                 "UnionBossBattleView",
                                                 "LoadingView",
                                                 "HeroRoadView",
                                                 "BurningCrusadeView",
                                                 "ArenaView",
                                                 "TreasureSeaPanelView",
                                                 "MineWarfareBattleView",
                                                 "Activity.ActivityView",
                                                 "MessageBox",
                                                 "Union.UnionBattleMainView",
                                                 "GuideOnLineView",
                                                 "SystemOpenView",
                                                 "Fight.FightTrusteeshipTipsView"};
    return NAMES;
}

ViewNames getCloseViewExcludeListII() {
    // This is no mere subset of the list above: LevelPKView is named only here, so the other sweep
    // closes it and this one's does not. The remaining eleven names are in both, and a view meant
    // to survive either sweep has to be added twice.
    static constexpr std::string_view NAMES[] = {"MainView",
                                                 "Main.SceneView",
                                                 "LoadingView",
                                                 "GuideOnLineView",
                                                 "MessageBox",
                                                 "WorldBossBattleView",
                                                 "UnionBossBattleView",
                                                 "MineWarfareBattleView",
                                                 "Union.UnionBattleMainView",
                                                 "LevelPKView",
                                                 "SystemOpenView",
                                                 "GuideView"};
    return NAMES;
}

void closeExcludeMainStateViewList() {
    // With ArenaView, MessageBox and EmailView open, this removes EmailView alone, while
    // closeMainStateViewList would remove ArenaView as well.
    closeAllBut(getCloseViewExcludeList());
}

void closeMainStateViewList() {
    closeAllBut(getCloseViewExcludeListII());
}

}  // namespace gm::GlobalViewCtl
