#include "battle/flow/fight_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/battle_presenter.h"
#include "battle/flow/preload.h"
#include "battle/rules/bad_battle_value.h"
#include "battle/rules/battle_log.h"
#include "battle/rules/buff_manager.h"
#include "battle/rules/control_buffs.h"
#include "battle/rules/unit_list.h"
#include "battle/timeline/stage.h"
#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/shell/shell.h"
#include "protocol/p13.pb.h"
#include "scene/scene_manager.h"
#include "ui/pools/armature_pool.h"
#include "ui/popup_layers.h"

namespace gm {

using namespace Fight::Config;
using FightData::BattleEnd;
using FightData::FightSceneVo;

namespace {

constexpr double CHECK_INTERVAL = 0.1;
constexpr double PURGE_DELAY = 1;

BattleEnd escapeRecord() {
    return {.escape = true};
}

void releaseLater(std::shared_ptr<const void> object) {
    fw::Runtime::current().releaseLater(std::move(object));
}

void freeUnusedResources() {
    if (fw::Runtime::current().shell().phone->inAndroid()) return;
    // The battle's units and effects are released at the end of this frame, and give their skeletons back to the pool
    // then: only afterwards are they idle.
    fw::Runtime::current().engine().post([] {
        fw::ArmaturePool::forceGc();
        fw::purgeAllUnusedDatas();
    });
}

void closeGuideViews() {
    auto& state = fw::currentState();
    for (const auto* name : {"NewSkillOpenView", "GuideFightRoundView", "GuideFightSkillBarView"}) {
        if (const auto view = state.getViewByName(name)) state.removeView(*view);
    }
}

/// Runs the making of what a set-up or a wave names. What the server sends and the client cannot place (an id that the
/// tables lack, a unit outside the formation, a career without a model) is the server's fault: a console line, and
/// false. A fault of the program or its content goes on to be reported as any other.
template <class Work>
bool canBeMade(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const Fight::BadBattleValue& fault) {
        pf::log("battle", fmt::format("the {} cannot be made: {}", what, fault.what()));
        return false;
    }
}

/// Throws unless every unit can be made, and a left side that they bring has a player.
template <class List>
void checkUnits(const FightSceneVo& battle, const List& units, bool needsPlayer) {
    bool hasPlayer = false;
    for (const auto& unit : units) {
        if (!FightPlugin::isUnitKind(unit)) continue;  // No unit is made of it, and the battle goes on without it.
        const FightVo::FightUnitBaseVo record(unit, battle.style());
        hasPlayer = hasPlayer || (record.type == UNIT_TYPE_PLAYER && battle.shownCamp(record.camp) == 1);
    }
    if (needsPlayer && !hasPlayer) throw Fight::BadBattleValue("no player stands on the left side");
}

void fillStageLinks(FightManager& manager) {
    auto& links = ActionNode::stageLinks();
    links.center = [&manager] {
        return manager.plugInterlude() ? FightPlugin::Interlude::getCenterPos(manager) : pf::DESIGN_SIZE.center();
    };
    links.addToTopLayer = [](pf::NodePtr node) {
        getFightLayerByName(LAYER_NAME::TOP_LAYER)->addChild(std::move(node));
    };
    links.summon = [&manager](int buffId) {
        const auto player = manager.playerUnit();
        if (!player || player->hasFinal()) return;
        // The node summons whatever kind its row names: nothing is tested, logged or replaced.
        const auto vo = std::make_shared<FightVo::FightUnitBuffVo>(buffId);
        const auto buff = std::make_shared<FightBuffer::BuffSummon>(*player, *player, vo);
        buff->start();
        buff->playEffect();
    };
}

}  // namespace

FightManager::FightManager()
    : inBattle(worldStatus().inBattle),
      trusteeship(worldStatus().trusteeship),
      _net(&fw::addGlobalCommand<Fight::FightCommand>(*this)) {
    fillStageLinks(*this);
}

FightManager::~FightManager() = default;

void FightManager::setTrusteeship(int repeats) {
    worldStatus().trusteeship = std::max(repeats, 0);
}

bool FightManager::isUnderMyControl() const {
    if (hasVo() && vo().sceneType == SCENE_TYPE_APPLE) return true;
    return playerUnit() && Util::getCharacterVO().isMe(playerUnit()->vo().protoId);
}

bool FightManager::inReplayMode() const {
    if (!hasVo() || inBattle() == STATE_UNKNOW || inBattle() == STATE_END) return false;
    return !vo().serverControl() && vo().controlMode != CONTROL_TYPE_MINUAL;
}

FightPlugin::ControlMode& FightManager::plugControl() {
    if (_control) return *_control;
    const auto control = _control = FightPlugin::ControlMode::createControl(*this);
    if (inBattle() == STATE_FIGHTING) {
        plugLog();  // The log must open each round before the mode applies that round's buffs.
        control->start();
    } else {
        control->finalize();
    }
    return *control;
}

void FightManager::dropControl() {
    if (_control) _control->finalize();
    releaseLater(std::exchange(_control, nullptr));
}

void FightManager::renewControl() {
    dropControl();
    plugControlChanged.notify();
    // A server-driven mode has to see the wave's first round begin.
    if (vo().serverControl()) plugControl();
}

void FightManager::setSpecialEvent(std::shared_ptr<FightSpecialEvent::Base> event) {
    const auto before = specialEvent();
    if (before == event) return;
    if (before) before->finalize();
    if (event) event->initialize();
    releaseLater(before);
    specialEvent = std::move(event);
}

// Entering.

bool FightManager::enterBattle(const p13::sc_13001& msg) {
    std::shared_ptr<FightSceneVo> record;
    const bool sound = canBeMade("battle set-up", [&] {
        record = std::make_shared<FightSceneVo>(msg);
        checkUnits(*record, msg.unit_list(), true);
    });
    if (!sound) {
        refuseBattle();
        return false;
    }

    closeResultView();
    freeUnusedResources();
    battlePresenter().finalizeView();
    clearScene();

    // A battle that follows straight on another returns to where that one came from.
    auto& scene = SceneManager::getInstance();
    record->preSceneState = scene.state() == SceneStatus::BATTLE && hasVo() ? vo().preSceneState : scene.state();
    battleEntered.notify();
    fw::currentState().battleState = true;
    battlePresenter().holdGainTips();
    fw::State::enableCallGc();
    setUp(record);
    worldStatus().battle = BattleSummary{.sceneType = record->sceneType};

    scene.setState(SceneStatus::BATTLE);
    scene.addBattleBackground(record->backgroundId);
    _preload = std::make_shared<FightPlugin::Preload>(*this, [this] { onPreloaded(); });
    inBattle = STATE_PRELAOD;
    return true;
}

void FightManager::closeResultView() {
    if (const auto view = std::exchange(resultView, {}).lock()) fw::currentState().removeView(*view);
}

// The server is told that the player has fled, and whoever waits for the battle hears that it is over.
void FightManager::refuseBattle() {
    net().send13013();
    prompts().toast("战斗数据有误，已退出战斗");
    if (hasField()) return exitBattle(escapeRecord());

    closeResultView();
    setTrusteeship(0);
    worldStatus().battle = BattleSummary{};
    inBattle = STATE_RESULT;
    sendStateEvent(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY, false);
    inBattle = STATE_END;
}

void FightManager::onPreloaded() {
    dropControl();
    dropLog();
    _enterSceneDone = false;
    _interlude = std::make_shared<FightPlugin::Interlude>();
    _story = fw::Runtime::current().get<BattleStories>().createStory();
    inBattle = STATE_FIGHTING;

    fw::guarded("battle panels", [] { battlePresenter().initFightViewList(); });
    if (vo().serverControl()) plugControl();
    if (!specialEvent()) setSpecialEvent(std::make_shared<FightSpecialEvent::Def>());
    beginWave();
}

bool FightManager::newWave(int wave, const std::vector<p13::BattleUnit>& unitList) {
    if (inBattle() != STATE_FIGHTING) return false;
    auto& battle = vo();
    const bool replacesOwnSide = !unitList.empty() && battle.shownCamp(unitList.front().camp()) == 1;
    if (!canBeMade("battle wave", [&] { checkUnits(battle, unitList, replacesOwnSide); })) {
        refuseBattle();
        return false;
    }

    renewControl();
    battle.curWave = wave;
    battle.setCurRound(battle.curRound() + 1);
    _enterSceneDone = false;
    dropLog();
    if (bossUnit() && bossUnit()->vo().curHp() == 0) bossUnit = UnitPtr();
    plugUnitList().flushSide(unitList);
    for (const auto& unit : allUnits()) unit->vo().curRound = 0;

    beginWave();
    plugStar().flush();
    guideDue.notify(battle.curFightRound);
    return true;
}

void FightManager::beginWave() {
    _interlude->move(*this);
    _checkTimer = fw::Timer([this] { startFight(); }, CHECK_INTERVAL);
    _checkTimer.fire();
    const auto story = _story;
    story->newWave();
    story->newRound();
}

// The check.

void FightManager::startFight() {
    if (_interlude->lock() || endWaveIfDecided()) return;
    if (thisRoundFinished()) {
        if (!allEffectPlayEnd()) return;
        openNextRound();
    }
    if (!_story || _story->lock()) return;
    guideDue.notify(vo().curFightRound);
    if (fightGuideLock()) return;
    applyEnterSceneBuffs();
    plugControl().play();
}

bool FightManager::endWaveIfDecided() {
    const bool won = thisRoundMyWin();
    if (!won && !thisRoundMyLose()) return false;
    if (allEffectPlayEnd()) {
        _checkTimer.invalidate();
        const auto event = specialEvent() ? specialEvent() : std::make_shared<FightSpecialEvent::Def>();
        event->fightEnd({won ? FightData::RESULT_WON : FightData::RESULT_LOST, vo().curStar, plugLog().msg()});
    }
    return true;
}

void FightManager::openNextRound() {
    vo().setCurRound(vo().curRound() + 1);
    _story->newRound();
    plugStar().flush();
    guideDue.notify(vo().curFightRound);
}

void FightManager::applyEnterSceneBuffs() {
    // A replay takes every buff from its log.
    if (std::exchange(_enterSceneDone, true) || inReplayMode()) return;
    for (const auto& unit : Units(allUnits())) {
        if (vo().serverControl()) {
            FightBuffer::BuffManager::initReInTeamBuff(*unit);
        } else {
            FightBuffer::BuffManager::enterScene(*unit);
        }
    }
}

// Leaving.

void FightManager::exitBattle(const BattleEnd& end) {
    if (!hasField()) return;
    battlePresenter().notifyBattleExit();
    worldStatus().battle = BattleSummary{vo().sceneType, end.result == FightData::RESULT_WON};
    clearScene();
    vo().updateResult(end);
    if (!vo().myWin()) setTrusteeship(0);
    battlePresenter().showResultView(end);
}

void FightManager::escapeBattle() {
    exitBattle(escapeRecord());
    prompts().toast("逃跑成功");
}

void FightManager::clearScene() {
    if (!hasField()) return;
    closeGuideViews();
    plugUnitList().finalize();
    if (const auto story = _story) story->finalize();
    freeField();
    setSpecialEvent(nullptr);
    inBattle = STATE_RESULT;
    freeUnusedResources();
}

void FightManager::freeField() {
    _preload->finalize();
    if (_interlude) _interlude->endScope();
    releaseLater(std::exchange(_story, nullptr));
    releaseLater(std::exchange(_interlude, nullptr));
    releaseLater(std::exchange(_preload, nullptr));
    _checkTimer.invalidate();
    net().freeQueue();
    dropControl();
    dropLog();
    bossUnit.edit() = nullptr;
}

void FightManager::returnToWorld() {
    auto& state = fw::currentState();
    const bool myWin = hasVo() && vo().myWin();
    state.battleState = false;
    SceneManager::getInstance().setState(hasVo() ? vo().preSceneState : SceneStatus::MAP);
    state.excuteFightCBList();
    if (hasVo()) sendStateEvent(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY, myWin);
    // Once the town has been drawn for a moment without the battle, its skeletons are idle and none of its pictures
    // is shown any more.
    _purgeTimer = fw::Timer(freeUnusedResources, PURGE_DELAY, 1);
    _purgeTimer.fire();
}

void FightManager::shutDown() {
    if (!hasField()) return;
    plugUnitList().finalize();
    freeField();
    specialEvent.edit() = nullptr;
}

}  // namespace gm
