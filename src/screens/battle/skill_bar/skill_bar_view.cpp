/*
 * Drives the skill bar for the current player unit: its skill cells, fury, totems, beast, escape
 * button and the time to choose. A new unit clears the old cells and bindings, builds new ones and
 * then has its rounds followed. A round starts a count during which the cells are open in manual
 * play. The count ends when a skill is chosen, when the unit has acted or when time runs out,
 * which sets autoFight or autoTimeUp through _choices. Which of the two depends on _automatic, a
 * state that is also written to the cache.
 */
#include "screens/battle/skill_bar/skill_bar_view.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "battle/rules/battle_events.h"
#include "battle/rules/unit_list.h"
#include "framework/cache_manager.h"
#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/guide/fight_guide_config.h"
#include "model/team/team_config.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "scene/plugin/chat.h"
#include "scene/role/role_base.h"
#include "tables/t_player_skill_template_table.h"
#include "ui/tips/string_tip.h"
#include "ui/ui_style.h"

namespace gm::Fight {

using namespace Config;

namespace {

constexpr std::string_view AUTO_FIGHT_KEY = "autoFightStateFightSkillBarView";
/// A skill shows as locked this many levels before it can be learned.
constexpr int LOCKED_PREVIEW_LEVELS = 3;

FightManager& manager() {
    return FightManager::getInstance();
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

// Picks locked skills for the cells left free. At level 20 a skill for level 23 stays and one for
// 24 goes. The list is cut to the free cells before the distant skills are dropped, so it can come
// back shorter.
std::vector<int> skillsSoonLearned(int freeCells) {
    const int level = Util::getCharacterLevel();
    if (level < FightSkillBarView::SHOW_UNOPEN_SKILL_LVL) return {};
    auto ids = fw::slice(character().getUnOpenSkillList(), 1, freeCells);
    std::erase_if(ids, [level](int id) {
        const auto* row = tables::find(&tables::PlayerSkillTemplate::id, id);
        return !row || row->req_level > level + LOCKED_PREVIEW_LEVELS;
    });
    return ids;
}

/// Whether a fighter's speech bubble shows over any of `box`.
bool bubbleOver(const pf::Rect& box) {
    for (const int side : {SIDE_LEFT, SIDE_RIGHT}) {
        for (const auto& unit : FightPlugin::unitsOf(manager().getSideUnitList(side))) {
            const auto role = unit->role();
            const auto bubble = role && role->plugChat ? role->plugChat->bubble() : nullptr;
            if (bubble && bubble->isVisible() && bubble->worldBox().intersects(box)) return true;
        }
    }
    return false;
}

}  // namespace

FightSkillBarView::FightSkillBarView() : BattleView(std::string(FIGHT_SKILL_BAR_VIEW_NAME)) {}

void FightSkillBarView::initialize() {
    loadBattleLayout(formatText("ui/%s.json", {PANEL_SKILL_BAR}));
    loadAutoFightState();
    // The layout puts the count and the notices below the middle of the screen, where they cover no unit.
    for (const auto* path : {"choice_tip", "wait_other", "skillbar/auto_note"}) {
        child<pf::Label>(path)->setTextColor(Util::colorWithId(NOTICE_COLOR));
    }
    // These must exist before the playerUnit binding below, whose handler dereferences them.
    _fury.emplace(*child("skillbar/jindubg"), *getLayer());
    _totems.emplace(child("totem"));
    _beast.emplace(child("beast"));
    _waitOther.emplace(child("wait_other"));

    onTap("skillbar/btnauto", &FightSkillBarView::onToggle);
    const auto escape = onTap("bleftPanel/escapeBtn", &FightSkillBarView::askToEscape);
    _escapeMask = addChoiceMask(*escape, escape->size().center(), escape->width());
    addEventHandler(EVENT.FIGHT_USE_SKILL, &FightSkillBarView::onPlayerUseSkill);
    battleLinks().addChatStrip(*getLayer(), manager().vo().sceneType == SCENE_TYPE_TEAM);
    bind(manager().plugUnitList().playerUnit, &FightSkillBarView::onUpdatePlayerUnit);
    // Polled, because nothing here signals when a speech bubble appears or goes.
    every(0, &FightSkillBarView::showAutoNote);
}

void FightSkillBarView::finalize() {
    if (!getState()->isFinalized()) Common::StringTip::hide();
    // Bindings end first, since their handlers use the members reset below. The cells hold a raw
    // pointer to _aim, so they go before it.
    _unitBindings.endScope();
    _buttons.clear();
    _aim.reset();
    _fury.reset();
    _beast.reset();
    _waitOther.reset();
}

void FightSkillBarView::loadAutoFightState() {
    const auto& battle = manager().vo();
    const bool guided = fw::contains(FightGuide::GUIDED_COMBAT_IDS, battle.id);
    // Automatic play is the default: any stored value but "-1" counts as on, unless the battle is
    // a guided one.
    setAutoFightState(!guided && fw::CacheManager::getInstance().getData(AUTO_FIGHT_KEY) != "-1");
    if (battle.id == FightGuide::FIGHT_GUIDE_COMBAT_ID_1) {
        // Three ticks of 0.7 seconds make 2.1 seconds before automatic play acts; with a delta of
        // 0 it acts at once.
        _autoFightDelta = 3;
        _cdDelta = 0.7;
    } else if (battle.serverControl()) {
        _autoFightDelta = CHOICE_SKILL_CD_AUTO;
    }
}

void FightSkillBarView::setAutoFightState(bool automatic) {
    _automatic = automatic;
    fw::CacheManager::getInstance().setData(AUTO_FIGHT_KEY, automatic ? 1 : -1);
}

// Building for a unit.

void FightSkillBarView::onUpdatePlayerUnit(const UnitPtr& unit) {
    if (!unit || unit == _unit) return;
    cleanInfo(false);
    Common::StringTip::hide();  // a totem tip told of the last unit's totems
    _unit = unit;
    const auto player = std::dynamic_pointer_cast<FightUnit::FightUnitPlayer>(unit);
    // Points into the unit's record, which _unit keeps alive. It is null for a unit of another
    // kind, so its uses test it first.
    _choices = player ? &player->vo() : nullptr;
    if (player) _aim.emplace(player).initialize();

    const auto& record = unit->vo();
    const int mainTask = featureLinks().mainTaskId();
    // Set during one main task when the unit bears another name than the player's; the bar then
    // shows automatic play and onToggle refuses to change it.
    _robotMode = mainTask == Team2::Config::SHOW_GUIDE_MAIN_TASK_ID && record.name != Util::getCharacterVO().name;
    pf::log("FightSkillBarView", "main task " + std::to_string(mainTask) + ", unit " + record.name);
    buildCells();
    updateAutoBtnState(_automatic || _robotMode);
    _fury->follow(unit);
    _totems->show(record.totemList);
    if (character().actState() != Character::STATE_TYPE::UNION_BATTLE) _beast->setData(record.beastInfo);
    // Comes last, because a round already under way may start the count, which needs the cells and
    // _choices.
    followUnit();
}

void FightSkillBarView::cleanInfo(bool force) {
    _unitBindings.resetScope();
    removeCDTimer(force);
    _buttons.clear();
    _aim.reset();
    for (int number = 1; number <= MAX_SKILL_NUM; ++number) containerAt(number)->removeAllChildren();
}

pf::WidgetPtr FightSkillBarView::containerAt(int number) const {
    return child(formatText("skillbar/skill_%d_container", {number}));
}

void FightSkillBarView::buildCells() {
    const auto& skills = _unit->vo().skillList;
    const int available = std::min(MAX_SKILL_NUM, static_cast<int>(skills.size()));
    const auto locked = skillsSoonLearned(MAX_SKILL_NUM - available);

    // Cells are packed towards the last container: if MAX_SKILL_NUM were 5, with 3 skills and 1
    // locked, the number starts at 1, the skills take containers 2 to 4 and the locked one takes
    // 5.
    int number = MAX_SKILL_NUM - available - static_cast<int>(locked.size());
    // Reads the list backwards: of 3 skills, cell 1 gets skills[2]. With more skills than cells,
    // the first ones in the list are left out.
    for (int cell = 1; cell <= available; ++cell) {
        _buttons
            .emplace_back(FightSkillButton::Setup{.index = cell,
                                                  .skill = skills[skills.size() - cell],
                                                  .unit = _unit,
                                                  .container = containerAt(++number),
                                                  .dragLayer = getLayer(),
                                                  .aim = _aim ? &*_aim : nullptr,
                                                  .onChoice = makeHandle(&FightSkillBarView::onSkillCellTouch)})
            .initialize();
    }
    for (const int skillId : locked) addLockSkillButton(*containerAt(++number), skillId);
}

// No replay opens a skill bar, and a battle's control mode never changes, so the bar need not follow it.
void FightSkillBarView::followUnit() {
    const auto& battle = manager().vo();
    _unitBindings.bind(_unit->vo().curRound, [this](int actedRound) {
        // A unit whose own round has caught up with the battle's has acted, so the wait for a
        // choice is over.
        if (actedRound != manager().vo().curRound()) return;
        setAutoFight(false);
        removeCDTimer();
    });
    _waitOther->initEvent();
    // In PVP the battle's round opens the choice, elsewhere the unit's own try; a round of 0
    // starts nothing.
    _unitBindings.bind(battle.sceneType == SCENE_TYPE_PVP ? battle.curRound : _unit->myTryRound, [this](int round) {
        if (round != 0) startCountDown();
    });
}

// The player's choices.

void FightSkillBarView::onSkillCellTouch(const SkillPtr& skill) {
    removeCDTimer();
    gm::closeView(FightGuide::SLIDE_VIEW_NAME);
    if (_choices) _choices->selectSkill = skill;
}

void FightSkillBarView::onPlayerUseSkill(const SkillPtr& skill) {
    // Flames fly just for skills that cost no fury, and they start at the first cell.
    if (!skill || skill->costFury != 0 || _buttons.empty()) return;
    _fury->flyFrom(_buttons.front().skillIcon().worldPosition() + pf::Vec2(0, 48));
}

void FightSkillBarView::onToggle() {
    if (_robotMode) return prompts().toast("其他玩家正在操作，请稍作等待");
    setAutoFightState(!_automatic);
    updateAutoBtnState(_automatic);
    // Must come before removeCDTimer, which stops the count and would make isRunning false.
    // Switching on amid a count lets the unit act now.
    if (_countDown.isRunning()) setAutoFight(_automatic);
    if (_automatic) removeCDTimer();
}

void FightSkillBarView::updateAutoBtnState(bool automatic) {
    child("skillbar/img_auto")->setVisible(!automatic);
    child("skillbar/img_autoCancel")->setVisible(automatic);
    _noteWanted = automatic && !_robotMode;
    showAutoNote();
    if (_choices) _choices->viewInAutoFight = automatic;
    updateEscapeButton();
    // Switching to manual amid a count starts it afresh with the manual length and opens the
    // cells.
    if (!automatic && _countDown.isRunning()) startCountDown();
}

// The rule shows the note all through automatic play; for legibility it gives way while a fighter's speech bubble,
// such as the crusade boss's dare to skip waves, shows under it.
void FightSkillBarView::showAutoNote() {
    const auto note = child("skillbar/auto_note");
    note->setVisible(_noteWanted && !bubbleOver(note->worldBox()));
}

void FightSkillBarView::setAutoFight(bool acts) {
    if (_choices) _choices->autoFight = acts;
}

void FightSkillBarView::setSelectSkillCDState(bool open) {
    _windowOpen = open;
    for (auto& button : _buttons) button.setSelectSkillCDState(open);
    updateEscapeButton();
}

// The window letterboxes, so the whole design width always shows and the button never moves aside for a narrow one.
void FightSkillBarView::updateEscapeButton() {
    const auto escape = child("bleftPanel/escapeBtn");
    escape->setVisible(!_automatic);
    // In manual play the button shows all the time, but it takes a press just while the choice is
    // open and the battle is under the player's control.
    escape->setTouchEnabled(_windowOpen && manager().isUnderMyControl());
    _escapeMask->setVisible(!_windowOpen);
}

void FightSkillBarView::askToEscape() {
    prompts().ask("你确定逃跑吗？", makeHandle([this] {
                      removeCDTimer();
                      manager().plugControl().escape();
                  }));
}

// The time to choose.

bool FightSkillBarView::mayCountDown() const {
    const auto* walkIn = manager().plugInterlude();
    const bool hasChosen = _choices && _choices->selectSkill();
    return !manager().fightGuideLock() && !_unit->playingEffect() && !(walkIn && walkIn->lock()) && !hasChosen &&
           _unit->canAct();
}

void FightSkillBarView::startCountDown() {
    if (!mayCountDown()) return;
    const bool mine = manager().isUnderMyControl();
    // Without a delay there is nothing to count, so automatic play acts straight away.
    if (mine && _automatic && _autoFightDelta == 0) return setAutoFight(true);

    // Forced, so that the old state is also cleared when the battle isn't under the player's
    // control; unforced, the call would do nothing there.
    removeCDTimer(true);
    if (!_automatic) setSelectSkillCDState(true);
    // Out of the player's control, the cells open in manual play but no count runs.
    if (!mine) return;

    const int count = _automatic ? _autoFightDelta : CHOICE_SKILL_CD_MANUAL;
    child<pf::Label>("count")->setText(std::to_string(count));
    child("count")->setVisible(true);
    // Automatic play with a delta of 0 has returned above, so the tip belongs to manual play.
    child("choice_tip")->setVisible(_autoFightDelta == 0);
    _countDown = every(
        _cdDelta, [this, count](const fw::Tick& tick) { onCountDownTick(tick.times, count); }, count);
}

void FightSkillBarView::onCountDownTick(int tick, int count) {
    child<pf::Label>("count")->setText(std::to_string(count - tick));
    if (_unit->isDead()) return removeCDTimer();

    // Automatic play comes first: it picks the best skill, and running out of time the cheapest.
    if (_automatic && tick >= _autoFightDelta) {
        removeCDTimer();
        setAutoFight(true);
    } else if (tick >= count) {
        removeCDTimer();
        if (_choices) _choices->autoTimeUp = true;
    } else if (!_automatic) {
        // Opens the cells again at each manual tick, in case something has closed them since the
        // last.
        setSelectSkillCDState(true);
    }
}

void FightSkillBarView::removeCDTimer(bool force) {
    if (!force && !manager().isUnderMyControl()) return;
    _countDown.invalidate();
    child("count")->setVisible(false);
    child("choice_tip")->setVisible(false);
    setSelectSkillCDState(false);
}

// For the guide.

FightSkillButton* FightSkillBarView::getSkillButtonByIndex(int index) {
    return fw::elementAt(_buttons, index);
}

pf::NodePtr FightSkillBarView::getOpenTargetByChildIndex(int index) {
    const auto* button = getSkillButtonByIndex(index);
    return button ? button->container() : nullptr;
}

fw::View::Targets FightSkillBarView::getGuideTargetByChildIndex(const GuideInfo& info) {
    const auto* button = getSkillButtonByIndex(info.paramNumber());
    // In automatic play the second place stays empty, so the guide gets no toggle to point at.
    return getTargetListByIndexList(
        info, {button ? button->container() : nullptr, _automatic ? nullptr : child("skillbar/btnauto")});
}

}  // namespace gm::Fight
