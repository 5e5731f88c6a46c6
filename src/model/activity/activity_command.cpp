/*
 * Carries activity traffic between state events, the server and the activity proxy. Events and the
 * `send` methods become requests; answers are unpacked into the proxy, and some then raise a state
 * event so that listeners find the new data, while others end in a toast or a log line. Tries left
 * and stored experience also decide whether certain activities are marked claimable. The pushed
 * list of activities goes through a command of its own.
 */
#include "model/activity/activity_command.h"

#include "framework/util/strings.h"
#include "model/activity/activity_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/team/team_lines.h"
#include "platform/base/log.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"

namespace gm::Activity {
namespace {

// The numbers are the server's `ret` codes, so they must not be renumbered; a code without a name
// here falls to the default of `refusalText`.
enum TreasureRefusal { LEVEL_TOO_LOW = 1, NO_TRIES = 2, CLOSED = 5, NOT_LEADER = 6, HAS_MIRROR = 7, CROSS_SERVER = 8 };

std::string refusalText(const p30::sc_30006& answer) {
    switch (answer.ret()) {
        case LEVEL_TOO_LOW: {
            const std::vector<std::string> names(answer.nick_names().begin(), answer.nick_names().end());
            // The fuller text needs names to fill in. Names A and B with level 40 pass "A、B" and
            // 40 to it; without names the plain text stands in.
            if (names.empty()) return "等级不足";
            return Team::teamText(Team::LEVEL_SHORT, {fw::join(names, "、"), answer.req_level()});
        }
        case NO_TRIES: return "剩余次数不足，无法前往战斗！";
        case CLOSED: return "活动尚未开启！";
        case NOT_LEADER: return Team::teamText(Team::ONLY_LEADER);
        case HAS_MIRROR: return Team::teamText(Team::SOMEONE_MIRRORED);
        case CROSS_SERVER: return Team::teamText(Team::SOMEONE_CROSS_SERVER);
        // Any other code, 0 included, gives an empty string, which the handler still hands to
        // `toast`.
        default: return {};
    }
}

void onProto30401(const p30::sc_30401& answer) {
    if (answer.ret() != 0) pf::log("ActivityCommand", "race trial refused with " + std::to_string(answer.ret()));
}

// The retrieval shows nothing: the view changes only with the next state message.
void onProto40101(const p40::sc_40101& answer) {
    pf::log("ActivityCommand", "experience retrieval answered", answer.result());
}

void onProto30000(const p30::sc_30000& push) {
    std::vector<int> ids;
    for (const auto& activity : push.activity_list()) ids.push_back(activity.id());
    // Stored before the event goes out, so that whoever answers the event reads the new list.
    fw::getDataProxy<ActivityDataProxy>().setActivityList(ids);
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_INFO_RESULT);
}

}  // namespace

ActivityCommand::ActivityCommand()
    : Command("Activity.ActivityCommand"), _proxy(fw::getDataProxy<ActivityDataProxy>()) {}

void ActivityCommand::initialize() {
    // The dinner's notice query and its two requests have no handler: the protocol declares no 30001 or 30002.
    addEventHandler(GLOBAL_EVENT.ACTIVITY_TREASURE_INFO, [this] { sendNoDataCmd(30005); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO, [this] { sendNoDataCmd(30400); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_FIGHT, &ActivityCommand::send30401);
    addEventHandler(GLOBAL_EVENT.REQ_RETRIEVE_EXP_INFO, [this] { sendNoDataCmd(40100); });

    addProtocolHandler(&ActivityCommand::onProto30005);
    addProtocolHandler([](const p30::sc_30006& answer) { prompts().toast(refusalText(answer)); });
    addProtocolHandler(&ActivityCommand::onProto30015);
    addProtocolHandler(&ActivityCommand::onProto30400);
    addProtocolHandler(&onProto30401);
    addProtocolHandler(&ActivityCommand::onProto40100);
    addProtocolHandler(&onProto40101);

    // `CallNow::No` leaves out the call at binding, so the mark stays as it is until
    // `challengeTimes` next gives notice.
    bind(fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().challengeTimes,
         &ActivityCommand::updateBurningCrusade, fw::CallNow::No);
}

// The answer, `sc_30006`, comes back through the handler that turns its code into a toast.
void ActivityCommand::send30006(int actid, int hard) {
    p30::cs_30006 request;
    request.set_id(actid);
    request.set_hard(hard);
    send(request);
}

void ActivityCommand::send30401(const RaceTrialFight& fight) {
    p30::cs_30401 request;
    request.set_act_type(fight.type);
    request.set_dup_id(fight.id);
    send(request);
}

void ActivityCommand::send40101(int spendType) {
    p40::cs_40101 request;
    request.set_type(spendType);
    send(request);
}

void ActivityCommand::updateBurningCrusade(int leftTimes) {
    // One try left sets the mark, none clears it; the two methods below follow the same rule.
    _proxy.markClaimable(ACTIVITY_ID::BURNINGCRUSADE, leftTimes > 0);
}

void ActivityCommand::updateAren(int leftTimes) {
    _proxy.markClaimable(ACTIVITY_ID::AREN, leftTimes > 0);
}

void ActivityCommand::updateTeamHall(int leftTimes) {
    _proxy.markClaimable(ACTIVITY_ID::TEAMHALL, leftTimes > 0);
}

void ActivityCommand::onProto30005(const p30::sc_30005& answer) {
    TreasureInfoList modes;
    for (const auto& info : answer.act_list()) {
        const TreasureSeaVo mode = TreasureSeaVo::from(info);
        // Keyed by `openActId`, so if two entries share an id the later one wins.
        modes[mode.openActId] = mode;
    }
    // The whole list is replaced, so modes missing from this answer disappear. The check of the
    // tries comes after, once the new list is in place.
    _proxy.treasureInfoList = std::move(modes);
    _proxy.checkHasTreaTimes();
}

void ActivityCommand::onProto30015(const p30::sc_30015& push) {
    std::vector<PrayActVo::Reward> rewards;
    for (const auto& award : push.award()) rewards.push_back({award.item_id(), award.amount()});
    _proxy.prayActVo.rewardRoleID = Id64::from(push.id());
    // Replaces the earlier rewards instead of adding to them; a push without awards leaves the
    // list empty.
    _proxy.prayActVo.rewardInfoList = std::move(rewards);
}

void ActivityCommand::onProto30400(const p30::sc_30400& answer) {
    // Cleared first, since the loop appends: a second answer would otherwise pile its trials on
    // top of the first's. The event waits until the list is full.
    _proxy.raceTrailList.clear();
    for (const auto& info : answer.act_list()) _proxy.raceTrailList.emplace_back().setData(info);
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO_RESULT);
}

void ActivityCommand::onProto40100(const p40::sc_40100& answer) {
    // While the system is locked the answer is dropped whole, and both the stored data and the
    // claimable mark keep their earlier values.
    if (!Util::isSystemOpened(SYSTEM_ID::RETRIEVE_EXP)) return;
    _proxy.retrieveExpVo.setData(answer);
    // Must follow `setData`, because `storeExp` is read from the object just filled; any stored
    // experience above 0 sets the mark.
    _proxy.markClaimable(ACTIVITY_ID::RETRIEVE_EXP, _proxy.retrieveExpVo.storeExp() > 0);
}

ActivityGlobalCommand::ActivityGlobalCommand() : Command("Activity.ActivityGlobalCommand") {}

void ActivityGlobalCommand::initialize() {
    // The list is only pushed: ACTIVITY_INFO would have no request to send, so it has no handler.
    addProtocolHandler(&onProto30000);
}

}  // namespace gm::Activity
