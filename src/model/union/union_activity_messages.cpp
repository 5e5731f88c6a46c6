// The guild command's shop, work, trial and boss messages.
#include <utility>

#include "framework/binding/announce.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/base/log.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"

namespace gm::Union {
namespace {

constexpr int GUILD_NPC_MAP = 710001;
// Two refusals get more than a text: 40 can start the automatic path finding in handle30307, and
// 24 becomes the offer of gold in showDrawResult.
constexpr int ALREADY_FIGHTING = 40;
constexpr int NO_GOLD_TO_DRAW = 24;
constexpr char EARNINGS_EFFECT[] = "60058_a";
constexpr char START_EFFECT[] = "60059_a";

// Serves the requests whose only field is the post's position. It is a free function, so it goes
// through fw::send and not the command's own send.
template <class Request>
void sendForPost(int pos) {
    Request request;
    request.set_pos(pos);
    fw::send(request);
}

/// Short of gold, the player is offered gold in place of the refusal's text.
void showDrawResult(int result) {
    // No amount is known here, hence nullopt. The cast to void discards what useGold returns,
    // which a void function could not pass on.
    if (result == NO_GOLD_TO_DRAW) return void(Util::useGold(std::nullopt, true));
    toastError(result);
}

// The effect event goes out for result 0 alone, after the toast call, so a refused work request
// plays nothing.
void showWorkResult(int result, const char* effect) {
    toastError(result);
    if (result == 0) sendStateEvent(UNION_EVENT.WORK_VIEW_EFFECT, effect);
}

// Replaces the whole list, so a post missing from the answer disappears. If a position comes
// twice, the later entry wins: positions 1, 2, 2 leave two posts. Only the first list of a run can
// set hasWorkStation, and nothing here takes it back. Positions without room are counted and
// logged once, not one by one.
void takeWorkList(UnionDetailVo& guild, const p33::sc_33101& answer, bool isFirstOfRun) {
    guild.workList.clear();
    int dropped = 0;
    for (const auto& info : answer.work_info()) {
        if (!guild.hasRoomFor(info.pos())) {
            ++dropped;
            continue;
        }
        guild.workList.insert_or_assign(info.pos(), WorkVo(info));
        if (isFirstOfRun && info.status() == WorkVo::IDLE) guild.hasWorkStation = true;
    }
    if (dropped > 0) pf::log("UnionCommand", "work posts dropped beyond the most a player can have, ", dropped);
}

// The ids are copied from the protobuf field into a plain vector, so listeners need not know the
// message type and may outlive the push.
void handle30311(const p30::sc_30311& push) {
    sendStateEvent(MAIN_STATE_EVENT.COMMAND_REMOVE_MONSTER,
                   std::vector<int>(push.monster_ids().begin(), push.monster_ids().end()));
}

}  // namespace

void UnionCommand::addWorkHandlers() {
    // The map's id is passed on with the event, and send33107 itself decides whether the map
    // matters.
    addEventHandler(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE, &UnionCommand::send33107);
    addProtocolHandler([](const p33::sc_33100& answer) {
        prompts().toast(answer.result() == 0 ? "兑换成功" : errorId2Txt(answer.result()));
    });
    // exchange returns the flag's old value while raising it, so isFirstOfRun is true for the
    // answer that finds the flag down and false for those after it.
    addGuildHandler<p33::sc_33101>(
        [this](auto& guild, auto& answer) { takeWorkList(guild, answer, !std::exchange(_isAskUnionWorkData, true)); });
    addProtocolHandler([](const p33::sc_33102& answer) { showDrawResult(answer.result()); });
    addProtocolHandler([](const p33::sc_33103& answer) { showWorkResult(answer.result(), EARNINGS_EFFECT); });
    addProtocolHandler([](const p33::sc_33104& answer) { showWorkResult(answer.result(), EARNINGS_EFFECT); });
    addProtocolHandler([](const p33::sc_33105& answer) { showWorkResult(answer.result(), START_EFFECT); });
    // An unset info would read as a default message, so the check keeps a blank post from being
    // written into the list.
    addGuildHandler<p33::sc_33106>([](auto& guild, auto& push) {
        if (push.has_info()) guild.updateSingleWorkInfo(push.info());
    });
    addProtocolHandler([this](const p33::sc_33107& answer) { fw::announce(_proxy.workState, answer.work_end()); });
    addProtocolHandler(&UnionCommand::handle33300);
    addProtocolHandler([](const p33::sc_33301& answer) {
        toastError(answer.result());
        if (answer.result() != 0) sendStateEvent(UNION_EVENT.TRIAL_CHALLENGE_REFUSED);
    });
}

// The lambdas capture the proxy's record through the local reference, not a copy, so they write to
// the live record after this function has returned. The proxy must therefore outlive the handlers.
void UnionCommand::addBossHandlers() {
    UnionBossVo& boss = _proxy.unionBossVo;
    addProtocolHandler(&UnionCommand::handle30302);
    addProtocolHandler(&UnionCommand::handle30303);
    addProtocolHandler([&boss](const p30::sc_30304& push) { boss.unionKillAllNum = push.union_kill_all_num(); });
    addProtocolHandler(&UnionCommand::handle30305);
    addProtocolHandler([](const p30::sc_30306& answer) { toastError(answer.result()); });
    addProtocolHandler(&UnionCommand::handle30307);
    addProtocolHandler([&boss](const p30::sc_30308& push) { boss.selfKillNum = push.self_kill_num(); });
    addProtocolHandler(&UnionCommand::handle30309);
    addProtocolHandler(&UnionCommand::handle30310);
    addProtocolHandler(&handle30311);

    // The map code reaches this command through links instead of calling it: a fight becomes
    // request 30307 with the monster's id, an entry becomes request 30305. CallNow::No keeps the
    // mere act of binding from asking for entry or starting the path finding.
    bind(mapLinks().unionBossFight, &UnionCommand::send30307);
    bind(mapLinks().unionBossEnter, &UnionCommand::send30305, fw::CallNow::No);
    bind(
        mapLinks().monsterListPlaced, [] { sendStateEvent(UNION_EVENT.UNION_BOSS_AUTO_FIND_PATH); }, fw::CallNow::No);
}

void UnionCommand::send33100(int templateId, int num) {
    p33::cs_33100 request;
    request.set_item_id(templateId);
    request.set_amount(num);
    send(request);
}

void UnionCommand::send33102(int pos) {
    sendForPost<p33::cs_33102>(pos);
}

void UnionCommand::send33103(int pos) {
    sendForPost<p33::cs_33103>(pos);
}

void UnionCommand::send33104(int pos) {
    sendForPost<p33::cs_33104>(pos);
}

// The hero's id is a nested message, so it is written through mutable_partner_id. The answer,
// 33105, shows the start effect on success.
void UnionCommand::send33105(int pos, Id64 heroId) {
    p33::cs_33105 request;
    request.set_pos(pos);
    heroId.writeTo(*request.mutable_partner_id());
    send(request);
}

// Runs after each completed map entry, but asks for the work state only on the guild's own map;
// other maps cost no message.
void UnionCommand::send33107(int mapId) {
    if (mapId == GUILD_NPC_MAP) sendNoDataCmd(33107);
}

void UnionCommand::send33301(int level) {
    p33::cs_33301 request;
    request.set_level(level);
    send(request);
}

void UnionCommand::send30307(int monsterId) {
    p30::cs_30307 request;
    request.set_monster_id(monsterId);
    send(request);
}

// A top player without a level counts as nobody, and the empty optional then replaces an earlier
// holder. The level goes through setCurrentLevel so that a negative one stays silent.
void UnionCommand::handle33300(const p33::sc_33300& answer) {
    std::optional<UnionTrialVo::TopPlayer> best;
    if (const auto& top = answer.top_player(); top.has_level()) best = {top.user_lvl(), top.name(), top.level()};
    _proxy.unionTrial.topPlayer = std::move(best);
    _proxy.unionTrial.setCurrentLevel(answer.current_level());
}

// Takes the schedule and state as they stand without showing a notice; notices belong to the state
// changes in handle30303.
void UnionCommand::handle30302(const p30::sc_30302& answer) {
    UnionBossVo& boss = _proxy.unionBossVo;
    boss.actOpenTime = answer.act_open_time();
    boss.actCloseTime = answer.act_close_time();
    boss.actBeforeBroadcastTime = answer.act_before_broadcast_time();
    boss.currActState = answer.act_state();
}

// The state is stored before the notices run, so they find the new one. SOON (2) is only stored
// and shows neither notice.
void UnionCommand::handle30303(const p30::sc_30303& push) {
    _proxy.unionBossVo.currActState = push.act_state();
    if (push.act_state() == ACT_STATE::RUNNING) _proxy.notices.showBroadCastUnionBossActOpen();
    if (push.act_state() == ACT_STATE::CLOSED) _proxy.notices.showBroadCastUnionBossActClose();
}

// The stage is stored even when entry is refused, and before the view opens, so the view starts
// with the right one. If the view is already open, only the stage changes.
void UnionCommand::handle30305(const p30::sc_30305& answer) {
    _proxy.unionBossVo.currStage = answer.cur_stage();
    toastError(answer.result());
    if (answer.result() == 0 && !UNION_BOSS_BATTLE_VIEW.isOpen()) UNION_BOSS_BATTLE_VIEW.open();
}

// Code 40 in stage 1 also starts the path finding; the same code in stage 2 stops at the toast.
void UnionCommand::handle30307(const p30::sc_30307& answer) {
    toastError(answer.result());
    if (answer.result() == ALREADY_FIGHTING && _proxy.unionBossVo.currStage() == 1)
        sendStateEvent(UNION_EVENT.UNION_BOSS_AUTO_FIND_PATH);
}

// The map is built aside and moved in whole, so monsters missing from the push are gone and
// listeners never meet a half-filled list.
void UnionCommand::handle30309(const p30::sc_30309& push) {
    std::map<int, UnionBossInfo> monsters;
    for (const auto& monster : push.boss_info()) monsters[monster.id()] = {monster.id(), monster.num(), monster.buff()};
    _proxy.unionBossVo.monsterInfoList = std::move(monsters);
}

void UnionCommand::handle30310(const p30::sc_30310& push) {
    // activeTime is a plain field while battleResult is a property that announces its change.
    // Storing the time first lets a listener to the result read the matching time.
    _proxy.unionBossVo.activeTime = push.active_time();
    _proxy.unionBossVo.battleResult = push.result();
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_UNION_BOSS_FIGHT_RES, push.result());
}

}  // namespace gm::Union
