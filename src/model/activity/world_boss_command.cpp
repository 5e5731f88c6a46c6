/*
 * Connects the world boss and the mine war to the server: game events become requests, and answers
 * update the proxy's records and go on as state events. Handlers write the record before they send
 * the event, so a listener that reads the proxy finds the new values. Messages that need no record
 * are relayed or turned into toasts. State answers also pass through the proxy's update methods,
 * which decide on broadcasts and prompts, and then set the claimable mark that the activity list
 * shows.
 */
#include "model/activity/world_boss_command.h"

#include <map>

#include "framework/util/math.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_lines.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "protocol/p22.pb.h"
#include "tables/t_world_boss_table.h"

namespace gm::Activity {
namespace {

constexpr int BOSS_LEVEL = 50;
constexpr double STATE_REQUEST_GAP = 2;
// SUCCESS is tested in several answers, while 6 is read only from sc_22006 and 12 only from
// sc_22101.
enum Result { SUCCESS = 0, NO_INSPIRES_LEFT = 6, IN_A_TEAM = 12 };

void toastLine(std::string_view file, int line) {
    prompts().toast(Util::fileText(file, line));
}

// A code without an entry shows nothing. SUCCESS is in neither of the tables passed in, so callers
// can hand over the result without testing it first.
void toastRefusal(std::string_view file, int code, const std::map<int, int>& lineByCode) {
    if (const auto found = lineByCode.find(code); found != lineByCode.end()) toastLine(file, found->second);
}

// Serves the requests in which only the boss id is filled in. The event's payload is that id,
// which lets the instances be registered directly as event handlers.
template <class Request>
void sendForBoss(int bossId) {
    Request request;
    request.set_boss_id(bossId);
    fw::send(request);
}

void send22006(const BossInspire& inspire) {
    p22::cs_22006 request;
    request.set_boss_id(inspire.bossId);
    request.set_type(inspire.inspireType);
    fw::send(request);
}

void send22102(const std::optional<int>& mineId) {
    p22::cs_22102 request;
    request.set_cur_time(static_cast<int>(Util::getServerTime()));
    // A request without a mine goes out with npc id 0.
    request.set_npc_id(mineId.value_or(0));
    fw::send(request);
}

void send22107() {
    p22::cs_22107 request;
    request.set_cur_time(static_cast<int>(Util::getServerTime()));
    fw::send(request);
}

void send22108(Id64 userId) {
    p22::cs_22108 request;
    userId.writeTo(*request.mutable_user_id());
    fw::send(request);
}

void handle22001(const p22::sc_22001& answer) {
    // Sent for refusals as well, so a listener has to look at the result itself.
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP_RESULT, answer);
    // A second welcome (two taps before the move) keeps the HUD: a new one would take the old one's closing,
    // which sets the player's activity back to none, and the boss could no longer be fought.
    if (answer.result() == SUCCESS && !WORLD_BOSS_BATTLE_VIEW.isOpen()) WORLD_BOSS_BATTLE_VIEW.open();
}

void handle22004(const p22::sc_22004& answer) {
    toastRefusal("worldboss", answer.ret(), {{3, 27}, {4, 22}, {7, 28}, {8, 29}});
}

void handle22108(const p22::sc_22108& answer) {
    if (answer.result() == SUCCESS) prompts().pictureText("50083", "s2b,up");
    toastRefusal("minewarfare", answer.result(), {{7, 22}, {8, 6}, {9, 11}, {10, 7}, {11, 5}});
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_BE_ROB_INFORM, answer.result());
}

void handle22109() {
    prompts().pictureText("50082", "s2b,up");
    // The same event as in handle22108, but without a value. Listeners tell the two cases apart by
    // whether a result code is present.
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_BE_ROB_INFORM, std::nullopt);
}

}  // namespace

WorldBossCommand::WorldBossCommand()
    : Command("Activity.WorldBossCommand"), _proxy(fw::getDataProxy<ActivityDataProxy>()) {}

void WorldBossCommand::initialize() {
    addBossRequests();
    addBossAnswers();
    addMineRequests();
    addMineAnswers();
}

void WorldBossCommand::addBossRequests() {
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INIT, &WorldBossCommand::initData);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO, &sendForBoss<p22::cs_22000>);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP, &sendForBoss<p22::cs_22001>);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_START_BATTLE, &sendForBoss<p22::cs_22004>);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_REVIVE, &sendForBoss<p22::cs_22005>);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE, &send22006);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_LAST_REPORT, &sendForBoss<p22::cs_22008>);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT, &sendForBoss<p22::cs_22009>);
    // Requests without fields need no message object and are sent by their number alone.
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_EXIT_MAP, [this] { sendNoDataCmd(22010); });
}

void WorldBossCommand::addBossAnswers() {
    // The handlers below keep a reference to this record, so it must be changed in place and has
    // to outlive them. It is a member of the proxy, which this command also holds by reference.
    WorldBossVo& boss = _proxy.worldBossVO;
    addProtocolHandler(&WorldBossCommand::handle22000);
    addProtocolHandler(&handle22001);
    addProtocolHandler([&boss](const p22::sc_22002& push) {
        boss.setPlayerState(push);
        sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_PLAYER_STATE, push);
    });
    addProtocolHandler([&boss](const p22::sc_22003& push) {
        boss.rank = push.rank();
        boss.damage = push.damage();
        sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_PLAYER_RANK, push);
    });
    addProtocolHandler(&handle22004);
    relay(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_REVIVE_RESULT);
    addProtocolHandler(&WorldBossCommand::handle22006);
    addProtocolHandler([&boss](const p22::sc_22007& push) {
        // This push carries the whole bonus and replaces the stored one, unlike sc_22006, whose
        // value is added to it.
        boss.buff = push.buff_value();
        sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_INFO, push);
    });
    relay(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_LAST_REPORT_RESULT);
    relay(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT_RESULT);
    addProtocolHandler([&boss](const p22::sc_22011& push) {
        boss.hp = push.hp();
        sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_DAMAGE_INFO, push);
    });
    addProtocolHandler(&WorldBossCommand::handle22012);
}

void WorldBossCommand::addMineRequests() {
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO, [this] { sendNoDataCmd(22100); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP, [this] { sendNoDataCmd(22101); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT, &send22102);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_HIDE, [this] { sendNoDataCmd(22105); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE, [this] { sendNoDataCmd(22106); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK, &send22107);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE, &send22108);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_EXIT_MAP, [this] { sendNoDataCmd(22113); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT_CANCEL, [this] { sendNoDataCmd(22114); });
}

void WorldBossCommand::addMineAnswers() {
    addProtocolHandler(&WorldBossCommand::handle22100);
    addProtocolHandler(&WorldBossCommand::handle22101);
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_HIDDEN_UPDATE);
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE_UPDATE);
    addProtocolHandler([](const p22::sc_22105& hide) {
        // Only a refusal is handled here, and each code other than SUCCESS gives the same line.
        if (hide.result() != SUCCESS) toastLine("minewarfare", MINE_LINE::STEALTHS_USED_UP);
    });
    addProtocolHandler([](const p22::sc_22106& inspire) {
        if (inspire.result() != SUCCESS) toastLine("minewarfare", MINE_LINE::INSPIRES_USED_UP);
    });
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK_RESULT);
    addProtocolHandler(&handle22108);
    // The message type is named explicitly because handle22109 takes no parameter from which it
    // could be deduced.
    addProtocolHandler<p22::sc_22109>(&handle22109);
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ROB_RESULT);
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_SILVER_UPDATE);
    relay(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CAMP_SILVER_UPDATE);
}

void WorldBossCommand::initData() {
    double delay = 0;
    for (const auto* boss : tables::all<tables::WorldBoss>()) {
        // The delay grows before each request is scheduled, so the requests are spread out and not
        // sent in one burst: three bosses are asked for after 2, 4 and 6. The id is copied into
        // the lambda, which runs after the loop has ended.
        delay += STATE_REQUEST_GAP;
        after(delay, [id = boss->id] { sendForBoss<p22::cs_22000>(id); });
    }
    // The event's own rule asks only for the bosses; the boss table's rule also asks for the mine war at once.
    sendNoDataCmd(22100);
}

void WorldBossCommand::announceBossState(int state) {
    // Only OPEN sets the mark. PREPARING and CLOSED both clear it, so the call belongs to each
    // state that arrives and not just to openings.
    _proxy.markClaimable(ACTIVITY_ID::WORLDBOSS, state == ACTIVITY_STATE::OPEN);
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO_RESULT);
}

void WorldBossCommand::handle22000(const p22::sc_22000& answer) {
    // The data goes in before the state, because a change to PREPARING starts the reminder, which
    // reads actOpenTime from the record. In the other order it could compare with the start time
    // of an earlier answer.
    _proxy.worldBossVO.setData(answer);
    _proxy.updateWorldBossState(answer.state());
    // The record above is updated even while the system is locked; only the mark and the event
    // wait for the unlock.
    if (Util::isSystemOpened(SYSTEM_ID::WORLDBOSS)) announceBossState(answer.state());
}

void WorldBossCommand::handle22006(const p22::sc_22006& answer) {
    if (answer.ret() == NO_INSPIRES_LEFT) toastLine("worldboss", BOSS_LINE::INSPIRES_USED);
    // Refusals end here, so the counts and the bonus stay as they were and no result event is
    // sent.
    if (answer.ret() != SUCCESS) return;
    _proxy.worldBossVO.updateInspire(answer.encourage());
    int& buff = _proxy.worldBossVO.buff;
    // The answer holds only the increase: a bonus of 20 and an added 5 give 25. The sum is made in
    // double so that two large ints cannot overflow before the conversion.
    buff = fw::toInt(static_cast<double>(buff) + answer.buff_add_value());
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, answer);
}

void WorldBossCommand::handle22012(const p22::sc_22012& push) {
    // Only the state is taken from this push. A reminder started by it uses the start time stored
    // by the last sc_22000.
    _proxy.updateWorldBossState(push.state());
    if (Util::getCharacterLevel() >= BOSS_LEVEL) announceBossState(push.state());
}

void WorldBossCommand::handle22100(const p22::sc_22100& answer) {
    // The proxy must see the new state while the record still holds the old one; setOpenState then
    // stores it together with the times.
    _proxy.updateMineWarfareState(answer.state());
    _proxy.mineWarfareVo.setOpenState(answer);
    if (!Util::isSystemOpened(SYSTEM_ID::MINEWARFARE)) return;
    _proxy.markClaimable(ACTIVITY_ID::MINEWARFARE, answer.state() == ACTIVITY_STATE::OPEN);
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO_RESULT);
}

void WorldBossCommand::handle22101(const p22::sc_22101& answer) {
    if (answer.result() == SUCCESS) {
        // The camp is stored before the HUD opens, so the view can already read it from the
        // record.
        _proxy.mineWarfareVo.camp = answer.camp();
        // As for the boss: a second welcome keeps the HUD, its silver and its prepare lock.
        if (!MINE_WARFARE_BATTLE_VIEW.isOpen()) MINE_WARFARE_BATTLE_VIEW.open();
    } else if (answer.result() == IN_A_TEAM) {
        toastLine("minewarfare", MINE_LINE::NOT_IN_A_TEAM);
    }
    // Sent last and for each result, so on a success the camp is stored and the HUD has been asked
    // to open before listeners hear of it.
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP_RESULT, answer);
}

}  // namespace gm::Activity
