/*
 * Runs the overlay of a walk through a floor: it shows the foes, names the place and turns battle
 * results into the next move. A move starts as message 43016, sent on the leader's tap or by
 * goOnUnasked after a win. GOTO_CHALLENGE then sets the walk going, while CHALLENGE_FAIL offers
 * the button again. The bindings in showMonsters write _isBossDead, and challenge reads it to
 * choose between monster and door. The walk ends through leave, finishRun or onTeamChanged, which
 * each call exitHeroRoad.
 */
#include "screens/hero_road/hero_road_story_view.h"

#include <fmt/core.h>

#include "framework/game/game_plugin.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/team_links.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/hero_road/abyss_texts.h"
#include "model/hero_road/hero_road_events.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "story/boss_icon.h"
#include "story/unit_list.h"
#include "story/world_story_manager.h"

namespace gm {
namespace {

using HeroRoad::AbyssText;
using HeroRoad::textOf;
namespace MOVE_TYPE = HeroRoadConst::MOVE_TYPE;

constexpr double ICON_PITCH = 60;

WorldStoryManager& story() {
    return WorldStoryManager::getInstance();
}

Team::TeamDataProxy2& team() {
    return fw::getDataProxy<Team::TeamDataProxy2>();
}

// The state lives in the shared character proxy and outlasts this view, so what initialize sets,
// finalize has to set back to NONE.
void setActState(Character::STATE_TYPE state) {
    fw::getDataProxy<Character::CharacterDataProxy>().actState = state;
}

/// If not, says so.
bool checkEnoughMembers() {
    // A short team raises a toast here, so callers ask this last, once their other conditions
    // hold.
    const bool enough = teamLinks().presentCount() >= HeroRoad::SMALLEST_TEAM;
    if (!enough) prompts().toast(textOf(AbyssText::TOO_FEW_MEMBERS));
    return enough;
}

}  // namespace

HeroRoadStoryView::HeroRoadStoryView()
    : View(std::string(HERO_ROAD_STORY_VIEW.name)),
      _proxy(fw::getDataProxy<HeroRoadDataProxy>()),
      _command(fw::globalCommand<HeroRoadCommand>()) {}

void HeroRoadStoryView::initialize() {
    setActState(Character::STATE_TYPE::WORLD_STORY);
    loadLayout("ui/new_heroroad_storyview.json");
    showArrow();
    // The button stays hidden until a battle ends or a challenge fails.
    setChallengeEnabled(false);

    onTap("exitBtn", [this] { prompts().ask(textOf(AbyssText::LEAVE), makeHandle(&HeroRoadStoryView::leave)); });
    onTap("panelMonster/teamBtn", [] { MY_TEAM_VIEW.open(); });
    onTap("centerPanel/challengeBtn", &HeroRoadStoryView::challenge);
    addEventHandler(HeroRoadConst::STATE_EVENT.GOTO_CHALLENGE, &HeroRoadStoryView::gotoChallenge);
    addEventHandler(HeroRoadConst::STATE_EVENT.CHALLENGE_FAIL, &HeroRoadStoryView::challengeFail);
    // Neither handler is called at binding time; the show methods below paint the opening state.
    bind(worldStatus().inBattle, &HeroRoadStoryView::onBattleState, fw::CallNow::No);
    bind(team().vo, &HeroRoadStoryView::onTeamChanged, fw::CallNow::No);

    showMonsters();
    showDungeonName();
}

void HeroRoadStoryView::finalize() {
    setActState(Character::STATE_TYPE::NONE);
}

void HeroRoadStoryView::showArrow() {
    const auto arrow = child("arrowPanel/arrow");
    arrow->setVisible(_proxy.currCombat.index == 1 && teamLinks().isLeader());
    // The two moves cancel out, 20 to the left and 20 back within a second, so the endless loop
    // does not drift.
    arrow->runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.5, {-20, 0}), pf::moveBy(0.5, {20, 0}))));
}

void HeroRoadStoryView::showMonsters() {
    using Icon = WorldStoryBossIcon;
    if (!story().plugUnitList()) return;
    const auto holder = child("panelMonster/monsterBg");
    // The first icon is centred half the holder's height from the left edge. In a holder 80 high
    // the icons stand at x = 40, 100, 160.
    double x = holder->height() / 2;
    for (const auto& entry : story().plugUnitList()->npcUnitList()) {
        const auto& unit = *entry.second;
        // A skipped unit leaves no gap, because x advances only after an icon is placed.
        if (unit.vo().utype != WorldStory::Config::UNIT_TYPE_FIGHT_NPC) continue;
        const bool isBoss = unit.vo().stype == WorldStory::Config::UNIT_STYPE_BOSS;
        const auto icon = holder->add<Icon>();
        icon->setBossType(isBoss ? Icon::BOSS_TYPE::BOSS : Icon::BOSS_TYPE::MONSTER);
        icon->setPosition(x, holder->height() / 2);
        x += ICON_PITCH;
        bind(unit.finished, [this, icon](bool finished) {
            _isBossDead = finished;
            icon->setBossState(finished ? Icon::BOSS_STATE::DEAD : Icon::BOSS_STATE::LIFE);
        });
    }
}

void HeroRoadStoryView::showDungeonName() {
    // Without a story or a known floor the name is left blank: at monster 2 the label then reads
    // "黑暗深渊 怪物2".
    const auto* floor = story().vo() ? _proxy.getChapterWithLevelUID(story().vo()->heroRoadId) : nullptr;
    child<pf::Label>("panelMapInfo/mapname")
        ->setText(fmt::format("黑暗深渊{} 怪物{}", floor ? floor->name : "", _proxy.currCombat.index));
}

void HeroRoadStoryView::setChallengeEnabled(bool enabled) {
    child("centerPanel/challengeBtn")->setVisible(enabled);
}

// The leader sends 43015. Another member sends 41013 with the opposite of their present
// temporary-leave state, and nothing is sent if the player is not found in the team as a
// TeamMemberUserVo2.
void HeroRoadStoryView::leave() {
    closeView();
    story().exitHeroRoad(true);
    if (teamLinks().isLeader()) return _command.send43015();
    const auto member = team().getMemberVoById(Util::getCharacterVO().id);
    if (const auto self = std::dynamic_pointer_cast<Team::TeamMemberUserVo2>(member))
        team().net().send41013(!self->inTempLeave());
}

void HeroRoadStoryView::challenge() {
    if (!teamLinks().isLeader()) return prompts().toast(textOf(AbyssText::LEADER_ONLY));
    if (checkEnoughMembers()) _command.send43016(_isBossDead ? MOVE_TYPE::THROUGH_DOOR : MOVE_TYPE::TO_MONSTER);
}

// The walkers step back from the foe, and go on only when the leader asks again.
void HeroRoadStoryView::challengeFail() {
    setChallengeEnabled(true);
    story().onFightRefused();
}

// Does nothing until the units and their door are there, even when the goal is a monster. The
// button goes before the walk starts, so the leader cannot ask twice for one move.
void HeroRoadStoryView::gotoChallenge(int moveType) {
    const auto* units = story().plugUnitList();
    if (!units || !units->doorNpc()) return;
    setChallengeEnabled(false);
    if (const auto goal = moveType == MOVE_TYPE::TO_MONSTER ? units->nextNpc() : units->doorNpc()) goal->autoDeal();
}

void HeroRoadStoryView::onBattleState(BattleState state) {
    if (state != BattleState::STATE_END) return;
    child("arrowPanel/arrow")->setVisible(false);
    // The button returns after a defeat too, so the leader can try again; only a win gets past the
    // next check.
    setChallengeEnabled(true);
    if (!worldStatus().battle || !worldStatus().battle->myWin) return;
    if (_proxy.currCombat.index == HeroRoadDataProxy::LAST_COMBAT_INDEX)
        finishRun();
    else
        goOnUnasked();
}

void HeroRoadStoryView::goOnUnasked() {
    const bool isGeneral = _proxy.checkCurrDupType() == HeroRoadDataProxy::DIFFCULTY_TYPE::GENERAL;
    // The member check stands last because it can raise a toast: players who do not lead, other
    // difficulties and walks without automatic fighting drop out silently before it.
    if (!teamLinks().isLeader() || !isGeneral || _proxy.aotuFight() != 1 || !checkEnoughMembers()) return;
    // The overlay's own timer: once it has closed (the player left the walk), the team is not moved on.
    after(1, [this] { _command.send43016(MOVE_TYPE::THROUGH_DOOR); });
}

// Clears the shared combat record, so a later walk does not start from this one's index. The floor
// picker reopens only for a leader who is not fighting automatically.
void HeroRoadStoryView::finishRun() {
    _proxy.currCombat = {};
    story().exitHeroRoad();
    if (_proxy.aotuFight() != 1 && teamLinks().isLeader()) HERO_ROAD_VIEW.open();
}

void HeroRoadStoryView::onTeamChanged() {
    if (teamLinks().hasTeam()) return;
    // The gm:: prefix is needed, as a plain closeView would find the view's own method, which
    // closes this overlay.
    gm::closeView(BATTLE_RESULT_VIEW_NAME);
    gm::closeView(FIGHT_FAIL_VIEW_NAME);
    if (viewHasFinal()) return;
    closeView();
    story().exitHeroRoad(true);
}

}  // namespace gm
