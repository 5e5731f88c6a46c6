/*
 * Takes one foe through its phases from waiting to beaten. The periodic flush or an automatic walk
 * leads to meet, which goes on to callFight, in a campaign by way of a story, and the battle's
 * state then arrives in onFightEnd. A win plays the closing story and hands the unit to the
 * manager for removal; a loss, refusal or timeout sends the player back, and the foe can be met
 * again.
 */
#include "story/units/npc_unit.h"

#include "model/core/team_links.h"
#include "scene/plugin/move.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "story/playback.h"
#include "story/unit_list.h"
#include "story/world_story_manager.h"

namespace gm::WorldStoryUnit {
namespace {

using namespace WorldStory::Config;

/// The player stops this far in front of a foe.
constexpr double REACH = 200;
constexpr double RETREAT = 120;
constexpr double ANSWER_TIMEOUT = 10;

}  // namespace

bool WorldStoryUnitNpc::canBeMet() const {
    const bool isWaiting = _phase == Phase::WAITING || _phase == Phase::UNANSWERED;
    // Only the first foe left can be met, which keeps the fights in order.
    return !hasFinal() && isWaiting && _manager.isWalking() && _manager.plugUnitList()->nextNpc().get() == this;
}

pf::Vec2 WorldStoryUnitNpc::meetingPoint() const {
    return {vo().look.birthPos.x - REACH, vo().look.birthPos.y};
}

void WorldStoryUnitNpc::flush() {
    if (!canBeMet()) return;
    // Something may have stopped the step back, and a foe within reach would be met at once.
    if (_turnedAway && !player().moving()) {
        if (player().x() >= meetingPoint().x) return stepBack();
        _turnedAway = false;
    }
    // A player heading left of the meeting point is leaving, so he may cross the reach without
    // starting the fight.
    const bool walksAway = player().moving() && player().plugMove->destX() < meetingPoint().x;
    if (player().x() >= meetingPoint().x && !walksAway) return meet();
    const bool goesByItself = _manager.vo()->isAuto() || worldStatus().trusteeship() > 0;
    if (goesByItself && !player().moving()) autoDeal();
}

void WorldStoryUnitNpc::onAuto(bool isAuto) {
    if (isAuto) autoDeal();
}

void WorldStoryUnitNpc::autoDeal() {
    if (!canBeMet()) return;
    _turnedAway = false;
    auto& scene = SceneManager::getInstance();
    scene.clearClickEff();
    scene.isTouchMove = false;
    if (player().x() >= meetingPoint().x) return meet();
    // flush may notice the arrival before this callback does; the second meet then stops at
    // canBeMet, because the phase is already MET.
    player().move(meetingPoint().x, meetingPoint().y, makeHandle(&WorldStoryUnitNpc::meet));
    player().setShowMoveTip(true);
}

void WorldStoryUnitNpc::meet() {
    if (!canBeMet()) return;
    SceneManager::getInstance().stopPlayer();
    player().setShowMoveTip(false);
    _phase = Phase::MET;
    // In the dark abyss the leader fights for the party, and the others wait by the foe.
    if (!_manager.vo()->isCampaign()) {
        if (teamLinks().isLeader()) callFight();
        return;
    }
    _manager.plugStory()->playStory(BEFORE_FIGHT, makeHandle(&WorldStoryUnitNpc::callFight), vo().id);
}

void WorldStoryUnitNpc::callFight() {
    if (hasFinal() || _phase == Phase::REQUESTED || _phase == Phase::FIGHTING || _phase == Phase::BEATEN) return;
    _phase = Phase::REQUESTED;
    // turnPlayerAway sets WAITING, so UNANSWERED has to be written after it; otherwise a campaign
    // battle that starts late would not be taken as this foe's.
    _answerTimeout = after(ANSWER_TIMEOUT, [this] {
        turnPlayerAway();
        _phase = Phase::UNANSWERED;
    });
    WorldStoryUnitBase::callFight();
}

void WorldStoryUnitNpc::onFightRefused() {
    if (_phase == Phase::REQUESTED || _phase == Phase::UNANSWERED) turnPlayerAway();
}

bool WorldStoryUnitNpc::ownsStartingBattle() const {
    if (_manager.vo()->isCampaign()) return _phase == Phase::REQUESTED || _phase == Phase::UNANSWERED;
    // A member who is not the leader does not ask for the fight, so the phase cannot tell whose
    // battle it is.
    return _manager.plugUnitList()->nextNpc().get() == this;
}

void WorldStoryUnitNpc::onFightEnd(BattleState state) {
    if (state == BattleState::STATE_PRELAOD && ownsStartingBattle()) {
        _answerTimeout.remove();
        _phase = Phase::FIGHTING;
    } else if (state == BattleState::STATE_END && _phase == Phase::FIGHTING) {
        const auto& battle = worldStatus().battle;
        battle && battle->myWin ? onBeaten() : turnPlayerAway();
    }
}

void WorldStoryUnitNpc::onBeaten() {
    _phase = Phase::BEATEN;
    _manager.plugStory()->playStory(AFTER_FIGHT, makeHandle([this] { _manager.onNpcBeaten(*this); }), vo().id);
}

// He steps out of reach, so that the fight is tried again only when he wants it.
void WorldStoryUnitNpc::turnPlayerAway() {
    _answerTimeout.remove();
    _phase = Phase::WAITING;
    if (_manager.vo()->isCampaign()) worldStatus().trusteeship = 0;
    // This stops the player and turns the automatic walk off, so it must come before the step
    // back, which it would otherwise cut short.
    _manager.cancleFindPath();
    _turnedAway = true;
    stepBack();
}

void WorldStoryUnitNpc::stepBack() {
    // With the foe at x 1000 the meeting point is 800 and the player goes back to 680; one already
    // at 680 or less stays.
    if (player().x() > meetingPoint().x - RETREAT) player().move(meetingPoint().x - RETREAT, player().y());
}

}  // namespace gm::WorldStoryUnit
