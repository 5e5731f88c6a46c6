/*
 * Sends the requests of the soul temple and brings the answers to the data proxy or onto the
 * screen. The answers to a player's actions carry a result code: `isAccepted` shows a refusal, and
 * an accepted one may open or close a screen. They leave the proxy alone. Its floor, stars, waves
 * and bonuses are written by the state message, 39110, and its ranking by 39116.
 */
#include "model/soul_temple/soul_temple_command.h"

#include "framework/binding/announce.h"
#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p39.pb.h"

namespace gm {
namespace {

/// A refusal is shown.
bool isAccepted(int ret) {
    if (ret != 0) prompts().toast(SoulTempleConfig::errorTxt(ret));
    return ret == 0;
}

// A template because the box and the sweep answer with different message types that have the same
// award fields.
template <class Answer>
Dungeons::Items awardsOf(const Answer& answer) {
    Dungeons::Items items;
    for (const auto& award : answer.award()) items.push_back({award.item_id(), award.count()});
    return items;
}

// A bonus is numbered by its place in `stars`, from 1: `add_att` has already lengthened the list
// when `att_size` is read. Stars of 2, 0, 1, 0 go out as 1:2, 2:0, 3:1, 4:0, so a bonus without
// stars is sent too.
template <class Request>
void sendAllotment(const SoulTempleBuffVo::ByType& stars) {
    Request request;
    for (const int count : stars) {
        p39::buff_info& bonus = *request.add_att();
        bonus.set_att(request.att_size());
        bonus.set_val(count);
    }
    fw::send(request);
}

template <class Answer>
void onAllotment(const Answer& answer) {
    // A refusal leaves the view open, so the player can still change the allotment.
    if (isAccepted(answer.ret())) SOUL_TEMPLE_NEXT_VIEW.close();
}

/// A wave fought: the battle and the state that follows tell the rest.
void onProto39111(const p39::sc_39111& answer) {
    isAccepted(answer.ret());
}

void onProto39112(const p39::sc_39112& answer) {
    if (isAccepted(answer.ret())) EXTRACT_BOX_VIEW.open({awardsOf(answer)});
}

void onProto39113(const p39::sc_39113& answer) {
    if (!isAccepted(answer.ret())) return;
    // A sweep from floor 3 to 7 names both; from 3 to 3 it takes the shorter title, which has one
    // place for a number.
    const char* title =
        answer.from() == answer.to() ? "第%d层扫荡完成，获得以下奖励" : "第%d层至第%d层扫荡完成，获得以下奖励";
    const AwardConfirmArgs panel{awardsOf(answer), formatText(title, {answer.from(), answer.to()})};
    // The callback holds its own copy of the panel, since it can run after this handler has
    // returned.
    SOUL_TEMPLE_SWEEPING_VIEW.open({[panel] { AWARD_CONFIRM_PANEL.open(panel); }});
}

/// A reset: the state that follows shows the first floor.
void onProto39114(const p39::sc_39114& answer) {
    isAccepted(answer.ret());
}

/// The new stars allotted, and the climb.
void onProto39115(const p39::sc_39115& answer) {
    onAllotment(answer);
}

/// The floor's stars allotted anew.
void onProto39117(const p39::sc_39117& answer) {
    onAllotment(answer);
}

}  // namespace

SoulTempleCommand::SoulTempleCommand(SoulTempleDataProxy& proxy) : Command("SoulTempleCommand"), _proxy(proxy) {}

void SoulTempleCommand::initialize() {
    // The two handlers that write to `_proxy` are members; the others need nothing from the
    // command and are free functions.
    addProtocolHandler(&SoulTempleCommand::onProto39110);
    addProtocolHandler(&onProto39111);
    addProtocolHandler(&onProto39112);
    addProtocolHandler(&onProto39113);
    addProtocolHandler(&onProto39114);
    addProtocolHandler(&onProto39115);
    addProtocolHandler(&SoulTempleCommand::onProto39116);
    addProtocolHandler(&onProto39117);
}

void SoulTempleCommand::send39111(int index) {
    p39::cs_39111 request;
    request.set_monster_index(index);
    send(request);
}

void SoulTempleCommand::send39115(const SoulTempleBuffVo::ByType& stars) {
    sendAllotment<p39::cs_39115>(stars);
}

void SoulTempleCommand::send39117(const SoulTempleBuffVo::ByType& stars) {
    sendAllotment<p39::cs_39117>(stars);
}

void SoulTempleCommand::onProto39110(const p39::sc_39110& state) {
    // Whatever follows the waves must already see the new floor and box.
    _proxy.curLayer = state.layer();
    _proxy.gotBoxState = state.got_box();
    _proxy.sweepTopLayer = state.sweep_layer();
    _proxy.hasAllotStarNum = state.star();
    _proxy.canAllotStarNum = state.rest_star();

    std::vector<SoulTempleMonsterVo> waves;
    for (const auto& wave : state.monster()) waves.push_back({wave.id(), wave.star()});
    _proxy.fightMonsterList = std::move(waves);

    // The bonuses are announced cleared, then again as the state gives them.
    fw::announce(_proxy.buffInfoList, SoulTempleBuffVo::ByType{});
    // A bonus that the state leaves out stays at the zero set above. A number without a place in
    // the list is logged and skipped, and the rest are still applied.
    for (const auto& bonus : state.buff()) {
        if (int* percent = fw::elementAt(_proxy.buffInfoList.edit(), bonus.att()))
            *percent = bonus.val();
        else
            pf::log("soul_temple", "unknown soul temple bonus " + std::to_string(bonus.att()));
    }
    _proxy.buffInfoList.notify();
    // Filled before `curBuffIDList` is announced, so whoever reacts to that already finds the new
    // choices here.
    _proxy.nextBuffIDList.assign(state.next_buff().begin(), state.next_buff().end());
    fw::announce(_proxy.curBuffIDList, std::vector<int>(state.cur_buff().begin(), state.cur_buff().end()));
}

void SoulTempleCommand::onProto39116(const p39::sc_39116& answer) {
    _proxy.topStar = answer.top_star();
    _proxy.topLayer = answer.top_layer();
    std::vector<SoulTempleRankVo> rows;
    for (const auto& rank : answer.rank()) {
        // The last field is the place in the ranking, counted from 1 in the order the server sent
        // the rows.
        rows.push_back({Id64::from(rank.id()), rank.name(), rank.top_star(), rank.top_layer(), rank.guild_name(),
                        rank.vip_lv(), static_cast<int>(rows.size()) + 1});
    }
    _proxy.rankList = std::move(rows);
}

}  // namespace gm
