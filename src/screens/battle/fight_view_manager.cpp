/*
 * Puts up and takes down what the player sees around a battle. initFightViewList hides the main
 * layers and adds the panels that the battle's data calls for; when the fight ends, showResultView
 * picks the result screen, or leaves directly after an escape. The way back runs through finalize,
 * which clears the panels and the battle's layers before returning to the world, and endBattle
 * adds the change of state. The panels are held weakly, so one that has closed itself is simply
 * passed over.
 */
#include "screens/battle/fight_view_manager.h"

#include "battle/flow/fight_manager.h"
#include "battle/rules/formation.h"
#include "battle/timeline/script.h"
#include "framework/game/state.h"
#include "model/battle/battle_routes.h"
#include "model/core/guide_pauses.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "model/world_story/world_story_routes.h"
#include "screens/battle/events/boss_gift.h"
#include "screens/battle/events/shop.h"
#include "screens/battle/events/tiger_machine.h"
#include "screens/battle/panels/boss_hp_view.h"
#include "screens/battle/panels/corner_views.h"
#include "screens/battle/panels/info_views.h"
#include "screens/battle/panels/trusteeship_views.h"
#include "screens/battle/results/battle_result_view.h"
#include "screens/battle/results/fight_fail_view.h"
#include "screens/battle/results/fight_replay_view.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "screens/battle/stage_story.h"
#include "ui/dialogs/message_box.h"
#include "ui/popup_layers.h"

namespace gm {

using namespace Fight;
using namespace Fight::Config;

namespace {

constexpr int TRUSTEESHIP_BUTTON_LEVEL = 8;

FightManager& manager() {
    return FightManager::getInstance();
}

void setMainLayersVisible(bool visible) {
    for (const auto layer : {fw::Layer::Game, fw::Layer::Front, fw::Layer::Popup}) {
        fw::currentState().getLayer(layer);
        fw::currentState().setLayerVisible(layer, visible);
    }
}

// Within a story only a manually controlled battle gets the button; outside it the control mode
// does not matter. The level, the normal scene type and the campaign are needed in both cases.
bool offersTrusteeship(const FightData::FightSceneVo& battle) {
    return Util::getCharacterLevel() >= TRUSTEESHIP_BUTTON_LEVEL && battle.sceneType == SCENE_TYPE_NORMAL_BATTLE &&
           StageStory::isCampaign() && (battle.controlMode == CONTROL_TYPE_MINUAL || !worldStatus().inStory());
}

/// After asking for another feature's result screen. The game must not hang on one that has not opened.
void adoptResult(std::string_view viewName) {
    manager().resultView = fw::getViewByName(viewName);
    // The state is tested so that a battle that is already over is not ended a second time.
    if (manager().resultView.expired() && manager().inBattle() != STATE_END)
        FightViewManager::getInstance().endBattle();
}

void openOwnResult(const std::shared_ptr<fw::View>& view) {
    // Noted before the view is added, so that code running as it opens already finds it as the
    // result view.
    manager().resultView = view;
    fw::addView(view);
}

}  // namespace

// The cast to a reference throws std::bad_cast if the registered presenter is of another class.
FightViewManager& FightViewManager::getInstance() {
    return dynamic_cast<FightViewManager&>(battlePresenter());
}

// The panels.

void FightViewManager::holdGainTips() {
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(true);
}

// At most one panel of a type is up: a view that is found already is left alone and not added to
// the list, so finalizeView does not close it through that list.
template <class Panel>
void FightViewManager::addPanel() {
    if (!fw::findView<Panel>()) _panels.push_back(fw::addView<Panel>());
}

void FightViewManager::initFightViewList() {
    const auto& battle = manager().vo();
    // Lets finalizeView do its work once for each call of this method.
    _hasPanels = true;
    setMainLayersVisible(false);
    // Remembered before the move, so that finalizeView can tell this box from one opened during
    // the battle. It has to move because the popup layer has just been hidden.
    _boxFromBefore = Common::MessageBox::getLayer();
    Common::MessageBox::moveTo(*getFightLayerByName(FIGHT_TOP_LAYER));
    measureRightSide();

    if (battle.controlMode != CONTROL_TYPE_AUTO_PLAY) addPanel<FightSkillBarView>();
    for (const auto& kind : battle.panelBehavior) addInfoPanel(kind);
    if (battle.inArenaReplayMode()) addPanel<FightInterruptView>();
    if (battle.encourage) addPanel<FightInspireView>();
    if (offersTrusteeship(battle)) addPanel<FightTrusteeshipView>();
    // Follows bossUnit for the whole battle, so a boss that appears in a later wave gets its bar
    // as well; a further boss finds the panel there and adds none.
    _bindList.bind(manager().bossUnit, [this](const UnitPtr& boss) {
        if (boss) addPanel<FightBossHpView>();
    });
}

// The kinds are compared one by one, and one that matches none adds no panel.
void FightViewManager::addInfoPanel(std::string_view kind) {
    if (kind == PanelBehavior::ROUND_STAR) addPanel<FightRoundStarsView>();
    if (kind == PanelBehavior::WAVES_ROUND_STAR) addPanel<FightWavesRoundStarsView>();
    if (kind == PanelBehavior::WAVES_ROUND) addPanel<FightWaveRoundView>();
    if (kind == PanelBehavior::WAVES) addPanel<FightWavesView>();
}

void FightViewManager::measureRightSide() {
    const auto& battle = manager().vo();
    const pf::Size size(POS_SIZE[battle.style()].width, POS_SIZE[battle.style()].height);
    _rightSideRectList.clear();
    // Rows and columns count from 1 in the formation but from 0 in the list, so the slot in row 1,
    // column 3 is kept at [0][2]. rightSlotAt adds the 1 back.
    for (int row = 1; row <= battle.maxRow(); ++row) {
        auto& rects = _rightSideRectList.emplace_back();
        for (int col = 1; col <= battle.maxCol(); ++col) {
            // The camera follows a walk-in, so a slot's place on the screen is the same in every wave.
            rects.emplace_back(*slotPosition(battle.style(), SIDE_RIGHT, row, col) - size.center(), size);
        }
    }
}

// Gives the first slot that contains the point, row by row, and nothing before the slots are
// measured or after finalizeView has cleared them.
std::optional<FightViewManager::Slot> FightViewManager::rightSlotAt(pf::Vec2 point) const {
    for (size_t row = 0; row < _rightSideRectList.size(); ++row) {
        for (size_t col = 0; col < _rightSideRectList[row].size(); ++col) {
            if (_rightSideRectList[row][col].contains(point)) return Slot{int(row) + 1, int(col) + 1};
        }
    }
    return std::nullopt;
}

void FightViewManager::notifyBattleExit() {
    // The button is there just in battles that offer it, so it may not be found.
    if (const auto button = fw::findView<FightTrusteeshipView>()) button->onBattleExit();
}

void FightViewManager::finalizeView() {
    if (!std::exchange(_hasPanels, false)) return;
    // Dropped before the panels are closed, so that a change of the boss during the clearing
    // cannot put up a new one.
    _bindList.resetScope();
    _rightSideRectList.clear();
    for (const auto viewName : GlobalViewCtl::getEndBattleCloseViewList()) closeView(viewName);
    // The list is emptied before the loop, so a panel whose closing reaches back here cannot
    // disturb the walk through it.
    for (const auto& entry : std::exchange(_panels, {})) {
        if (const auto panel = entry.lock()) panel->closeView();
    }
    // A box from before the battle that still waits goes back to the popups, rather than away with the battle's layers.
    const pf::NodePtr box = Common::MessageBox::getLayer();
    if (box && box == _boxFromBefore.lock()) Common::MessageBox::moveTo(*fw::currentState().getLayer(fw::Layer::Popup));
    // Must follow the box's move, or the box would go away with the layer that it lies in.
    removeFightLayers();
    setMainLayersVisible(true);
}

// The end.

void FightViewManager::showResultView(const FightData::BattleEnd& end) {
    // An escape has no result screen and ends the battle here.
    if (end.escape) return battleEscape();
    manager().resultView.reset();
    // The last blow's total would still fade in the battle's top layer, and show through the result's dim panel.
    Script::clearTotalHurt();
    openResult(end);
}

// The order of the tests decides. A world boss comes first whatever the outcome, and an arena
// replay is taken before the story replay, since both come ahead of the test for a win. What is
// left is a won or a lost battle, and a loss also stops the walk along the campaign's path.
void FightViewManager::openResult(const FightData::BattleEnd& end) {
    const auto& battle = manager().vo();
    if (battle.sceneType == SCENE_TYPE_WORLD_BOSS) {
        WORLD_BOSS_BATTLE_RESULT_VIEW.open({end.damage});
        return adoptResult(WORLD_BOSS_BATTLE_RESULT_VIEW.name);
    }
    if (battle.inArenaReplayMode()) return openOwnResult(std::make_shared<FightReplayView>());
    if (manager().inReplayMode() && worldStatus().inStory()) {
        WORLD_STORY_RESULT_VIEW.open();
        return adoptResult(WORLD_STORY_RESULT_VIEW.name);
    }
    if (battle.myWin())
        return openOwnResult(std::make_shared<Battle::BattleResultView>(battle, StageStory::curDupId()));
    StageStory::cancelPathFinding();
    openOwnResult(std::make_shared<FightFailView>());
}

// The walk stops before the foe hears that the battle is over, so that the player's step back is not cut short.
void FightViewManager::battleEscape() {
    StageStory::cancelPathFinding();
    endBattle();
    // Leaving the battle alone would keep this view open over the world, so it is closed and the
    // hero road is left with it.
    if (HERO_ROAD_STORY_VIEW.isOpen()) {
        HERO_ROAD_STORY_VIEW.close();
        worldStatus().exitHeroRoad();
    }
    guidePauses().enableAll(true);
}

void FightViewManager::finalize() {
    // While a card flip is pending the gains stay held, so that they are not announced ahead of
    // the cards.
    if (!fw::getDataProxy<Dungeons::DungeonsDataProxy>().cardFlip) {
        fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false);
    }
    finalizeView();
    manager().returnToWorld();
}

void FightViewManager::endBattle() {
    finalize();
    // Set last, so that whatever follows inBattle finds the panels gone and the return to the
    // world already asked for.
    manager().inBattle = STATE_END;
}

// The special events.

std::shared_ptr<BossGiftShow> FightViewManager::createBossGift(const FightData::AwardItems& winItem,
                                                               std::function<void()> onSeen) {
    // The gift calls onSeen once, from its finalize, and not at all if it is destroyed before
    // that.
    return std::make_shared<FightPlugin::BossGift>(winItem, std::move(onSeen));
}

std::shared_ptr<FightSpecialEvent::Base> FightViewManager::createShop(const p31::sc_31012& offer) {
    return std::make_shared<FightSpecialEvent::Shop>(offer);
}

std::shared_ptr<FightSpecialEvent::Base> FightViewManager::createTigerMachine(const p31::sc_31020& prize) {
    return std::make_shared<FightSpecialEvent::TigerMachine>(prize);
}

}  // namespace gm
