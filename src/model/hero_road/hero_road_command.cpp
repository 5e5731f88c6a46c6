/*
 * Carries the abyss's requests to the server and turns the answers into proxy data, prompts and
 * state events. An accepted combat answer stores the current level and combat in the proxy, and
 * enterWalk starts a walk from them. When the walk's story ends, exitStoryCallBack either starts
 * the next walk, asks for the level again or stops. Counters and settings arrive in messages of
 * their own and go straight to the proxy.
 */
#include "model/hero_road/hero_road_command.h"

#include "framework/binding/announce.h"
#include "framework/util/strings.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/team_links.h"
#include "model/core/texts.h"
#include "model/core/world_status.h"
#include "model/hero_road/abyss_texts.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_events.h"
#include "model/hero_road/hero_road_routes.h"
#include "protocol/p43.pb.h"

namespace gm {
namespace {

using HeroRoadConst::STATE_EVENT;

// Only the results with a text or handling of their own are named; refusalText looks up the others
// by number in the team texts.
enum Result { SUCCESS = 0, NO_TEAM = 5, LEVEL_TOO_LOW = 14, TOO_FEW_MEMBERS = 15, HAS_MIRROR = 19, POWER_TOO_LOW = 25 };

std::string refusalText(int result) {
    switch (result) {
        // LEVEL_TOO_LOW has no case here because its message needs names and a level; the callers
        // deal with it before they come to this function.
        case NO_TEAM: return HeroRoad::textOf(HeroRoad::AbyssText::NO_TEAM);
        case TOO_FEW_MEMBERS: return HeroRoad::textOf(HeroRoad::AbyssText::TOO_FEW_MEMBERS);
        case POWER_TOO_LOW: return HeroRoad::textOf(HeroRoad::AbyssText::TOO_WEAK);
        case HAS_MIRROR: return HeroRoad::textOf(HeroRoad::AbyssText::HAS_MIRROR);
        default: return Util::fileText("txtteam", result);
    }
}

/// The members that a refusal names, in green.
template <class Message>
std::string namesIn(const Message& answer) {
    std::vector<std::string> names;
    // Names are escaped so that markup characters in a nickname show as text and cannot break the
    // colour around them.
    for (const std::string& name : answer.nickname()) names.push_back(escapeMarkup(name));
    return "#G" + fw::join(names, "、") + "#n";
}

/// If too few are present, says so to the player and the overlay.
bool checkMembersPresent() {
    // Counts the members present, not all who belong to the team.
    if (teamLinks().presentCount() >= HeroRoad::SMALLEST_TEAM) return true;
    prompts().toast(refusalText(TOO_FEW_MEMBERS));
    sendStateEvent(STATE_EVENT.CHALLENGE_FAIL);
    return false;
}

void closeBattleResults() {
    closeView("Battle.BattleResultView");
    closeView("Fight.FightFailView");
}

// Both parts are needed: a story may be running that is not a walk of the abyss.
bool isInWalk() {
    return worldStatus().inStory() && worldStatus().heroRoadId;
}

void applyCounters(HeroRoadDataProxy& proxy, const p43::dupinfo& level) {
    proxy.updateLevelInfo(static_cast<int>(level.dup_id()), static_cast<int>(level.daily_times()), level.progress());
}

}  // namespace

HeroRoadCommand::HeroRoadCommand() : Command("HeroRoadCommand"), _proxy(fw::getDataProxy<HeroRoadDataProxy>()) {}

void HeroRoadCommand::initialize() {
    addProtocolHandler(&HeroRoadCommand::onProto43000);
    addProtocolHandler(&HeroRoadCommand::onProto43001);
    addProtocolHandler(&HeroRoadCommand::onProto43010);
    addProtocolHandler([this](const p43::sc_43011& answer) { announce(_proxy.aotuFight, answer.aotu_fight()); });
    addProtocolHandler([this](const p43::sc_43012& answer) { announce(_proxy.freeze, answer.freeze()); });
    addProtocolHandler(&HeroRoadCommand::onProto43013);
    addProtocolHandler([this](const p43::sc_43014& push) { announce(_proxy.expPoint, push.exp_point()); });
    // The message type is spelled out because the handler takes no parameter from which it could
    // be deduced.
    addProtocolHandler<p43::sc_43015>(&HeroRoadCommand::onProto43015);
    addProtocolHandler(&HeroRoadCommand::onProto43016);
}

void HeroRoadCommand::send43000(int dupId) {
    // Checked before sending, so a team that is too small gets its refusal without a round trip.
    // send43001 has no such check; the repeat in exitStoryCallBack makes it first.
    if (!checkMembersPresent()) return;
    p43::cs_43000 request;
    request.set_dup_id(dupId);
    send(request);
}

void HeroRoadCommand::send43001(int dupId) {
    p43::cs_43001 request;
    request.set_dup_id(dupId);
    send(request);
}

void HeroRoadCommand::send43010() {
    sendNoDataCmd(43010);
}

void HeroRoadCommand::send43011(int aotuFight) {
    p43::cs_43011 request;
    request.set_aotu_fight(aotuFight);
    send(request);
}

void HeroRoadCommand::send43012(int freeze) {
    p43::cs_43012 request;
    request.set_freeze(freeze);
    send(request);
}

void HeroRoadCommand::send43015() {
    sendNoDataCmd(43015);
}

void HeroRoadCommand::send43016(int moveType) {
    p43::cs_43016 request;
    request.set_move_type(moveType);
    // Uses the level of the latest combat answer, so a move makes sense only after takeCombat has
    // set one.
    request.set_dup_id(_proxy.currDupId);
    send(request);
}

void HeroRoadCommand::onProto43000(const p43::sc_43000& answer) {
    // Success needs nothing here; a refusal shows its reason and then sends CHALLENGE_FAIL.
    if (answer.result() == SUCCESS) return;
    if (answer.result() == LEVEL_TOO_LOW)
        prompts().toastWithColor(namesIn(answer) + "等级未达" + std::to_string(answer.level()) + "级");
    else
        prompts().toast(refusalText(answer.result()));
    sendStateEvent(STATE_EVENT.CHALLENGE_FAIL);
}

/// The answer's level becomes the current one whatever the result; an accepted answer also brings the next combat,
/// and a refusal is shown.
template <class Message>
bool HeroRoadCommand::takeCombat(const Message& answer) {
    // Set before the result is looked at, so after a refusal currDupId names the refused level
    // while currCombat still holds the earlier combat.
    _proxy.currDupId = answer.dup_id();
    if (answer.result() == SUCCESS) {
        closeBattleResults();
        _proxy.currCombat = {static_cast<int>(answer.combat().combat_id()), static_cast<int>(answer.combat().index())};
        return true;
    }
    if (answer.result() == LEVEL_TOO_LOW) {
        // The level needed comes from the proxy's data for this dup, unlike onProto43000, which
        // takes it from the answer.
        const std::string level = std::to_string(_proxy.getNeedLevelByDupId(answer.dup_id()));
        prompts().toastWithColor(namesIn(answer) + "等级未达" + level + "级，无法进入副本。");
    } else if (answer.result() == POWER_TOO_LOW) {
        prompts().toastWithColor(namesIn(answer) + "战斗力未达要求，无法进入副本。");
    } else {
        prompts().toastWithColor(refusalText(answer.result()));
    }
    return false;
}

void HeroRoadCommand::onProto43001(const p43::sc_43001& answer) {
    if (!takeCombat(answer)) return;
    // The old overlay closes before a new walk starts. Because exitStoryCallBack returns at once
    // when the overlay is closed, a late end of the previous story does not start a second walk.
    HERO_ROAD_STORY_VIEW.close();
    // An accepted answer may bring no combat; then the overlay stays closed and no walk begins.
    if (_proxy.currCombat.combat_id <= 0) return;
    enterWalk();
    sendStateEvent(STATE_EVENT.ENTER_STORY);
}

void HeroRoadCommand::onProto43016(const p43::sc_43016& answer) {
    if (!takeCombat(answer)) return;
    sendStateEvent(STATE_EVENT.GOTO_CHALLENGE, answer.move_type());
    // Within a walk its overlay moves the team on; a member who is outside joins the next one.
    const bool isMember = teamLinks().hasTeam() && !teamLinks().isLeader();
    // The leader is left out here, as is a player without a team, and a combat id of 0 or less
    // starts nothing.
    if (!isInWalk() && _proxy.currCombat.combat_id > 0 && isMember) enterWalk();
}

void HeroRoadCommand::onProto43010(const p43::sc_43010& answer) {
    announce(_proxy.aotuFight, answer.aotu_fight());
    _proxy.awardTimes = answer.award_times();
    announce(_proxy.freeze, answer.freeze());
    announce(_proxy.expPoint, answer.exp_point());
    for (const p43::chapterinfo& floor : answer.chapterlist()) {
        for (const p43::dupinfo& level : floor.dup_list()) {
            const auto floorId = _proxy.getChapterUIDWithLevelUID(static_cast<int>(level.dup_id()));
            // Counters are taken only when the proxy places the level on the same floor as the
            // server does; other entries are skipped.
            if (floorId == floor.chapter_id()) applyCounters(_proxy, level);
        }
    }
    // Sent once after all the counters, so the list redraws from complete data.
    sendStateEvent(STATE_EVENT.UPDATE_LEVEL_LIST);
}

void HeroRoadCommand::onProto43013(const p43::sc_43013& push) {
    _proxy.awardTimes = push.award_times();
    applyCounters(_proxy, push.dup());
    sendStateEvent(STATE_EVENT.UPDATE_LEVEL_LIST);
}

void HeroRoadCommand::onProto43015() {
    closeBattleResults();
    // The result views close in either case, but the world is told to leave only if a walk is
    // running.
    if (isInWalk()) worldStatus().exitHeroRoad(true);
}

void HeroRoadCommand::enterWalk() {
    worldStatus().enterHeroRoad(_proxy.currCombat.combat_id, _proxy.currDupId);
    // Registered on each entry. The callback may call enterWalk again, which is how one combat
    // follows another.
    worldStatus().onStoryEnd(makeHandle(&HeroRoadCommand::exitStoryCallBack));
}

void HeroRoadCommand::exitStoryCallBack(bool initiative) {
    // Nothing to do if the overlay is already closed or a story is running again.
    if (!HERO_ROAD_STORY_VIEW.isOpen() || worldStatus().inStory()) return;
    HERO_ROAD_STORY_VIEW.close();
    closeBattleResults();
    // A true initiative ends the chain here: no next combat and no repeat.
    if (initiative) return;
    // A positive combat id means that there is a combat to walk to, and this comes before any
    // repeat of the level.
    if (_proxy.currCombat.combat_id > 0) return enterWalk();

    // Only the leader repeats a level, only with the automatic fight switched on and only at
    // general difficulty.
    const bool repeats = _proxy.aotuFight() == 1 && teamLinks().isLeader() &&
                         _proxy.checkCurrDupType() == HeroRoadDataProxy::DIFFCULTY_TYPE::GENERAL;
    // The presence check stands last because it shows a toast and sends CHALLENGE_FAIL, which
    // should happen only when a repeat was due.
    if (repeats && checkMembersPresent()) send43001(_proxy.currDupId);
}

}  // namespace gm
