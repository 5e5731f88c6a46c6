/*
 * Translates between the arena's state events and the server's protocol. Each request event
 * becomes one message, and each answer becomes a success event for the views, a short text for the
 * player or a log line. The command keeps no data of its own: the number of bought challenges goes
 * to the proxy, and records and rankings are passed on to their views.
 */
#include "screens/arena/arena_view_command.h"

#include <memory>

#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "model/core/prompts.h"
#include "platform/base/log.h"
#include "protocol/p23.pb.h"

namespace gm::Arena {
namespace {

namespace RESULT {
// One set of codes serves every answer here that carries a result; each handler names the ones it
// treats and logs the rest.
constexpr int OK = 0;
constexpr int NO_CHALLENGES = 1;
constexpr int COOLING_DOWN = 2;
constexpr int NO_OPPONENT = 3;
constexpr int NO_CRYSTALS = 4;
constexpr int NO_PURCHASES = 5;
constexpr int ENCOURAGED_ENOUGH = 6;
constexpr int NOTHING_TO_CLEAR = 7;
}  // namespace RESULT

constexpr char NO_CRYSTALS_TEXT[] = "水晶不足";
/// The refusal for want of challenges shows a second late.
constexpr double NO_CHALLENGES_DELAY = 1;

void logResult(const char* answer, int result) {
    pf::log("Arena", std::string(answer) + " result " + std::to_string(result));
}

}  // namespace

ArenaViewCommand::ArenaViewCommand() : Command(NAME) {}

void ArenaViewCommand::initialize() {
    addEventHandler(ARENA.FIGHT_ENEMY, &ArenaViewCommand::onFightEnemy);
    // These requests have no fields, so the protocol number is all that is sent.
    addEventHandler(ARENA.BUY_FIGHT_TIME, [this] { sendNoDataCmd(23003); });
    addEventHandler(ARENA.REFRESH_ENEMYS, [this] { sendNoDataCmd(23004); });
    addEventHandler(ARENA.ENCOURAGE_FIGHT, [this] { sendNoDataCmd(23005); });
    addEventHandler(ARENA.ASK_DEFIANT_RECORD_DATA, [this] { sendNoDataCmd(23006); });
    addEventHandler(ARENA.CLEAR_CD, [this] { sendNoDataCmd(23009); });
    addEventHandler(ARENA.ASK_ARENA_RANK_DATA, &ArenaViewCommand::onAskRankData);
    addProtocolHandler(&ArenaViewCommand::onProto23002);
    addProtocolHandler(&ArenaViewCommand::onProto23003);
    addProtocolHandler(&ArenaViewCommand::onProto23004);
    addProtocolHandler(&ArenaViewCommand::onProto23005);
    addProtocolHandler(&ArenaViewCommand::onProto23006);
    addProtocolHandler(&ArenaViewCommand::onProto23009);
    addProtocolHandler(&ArenaViewCommand::onProto23010);
}

// Names the opponent by both user id and slot, as the item that was tapped supplied them.
void ArenaViewCommand::onFightEnemy(const Opponent& opponent) {
    p23::cs_23002 request;
    opponent.id.writeTo(*request.mutable_user_id());
    request.set_pos(opponent.pos);
    send(request);
}

void ArenaViewCommand::onAskRankData(int score) {
    p23::cs_23010 request;
    request.set_score(score);
    send(request);
}

void ArenaViewCommand::onProto23002(const p23::sc_23002& answer) {
    // Only refusals are treated here. OK has no case of its own, so an accepted challenge is
    // merely logged and this answer starts nothing on the screen.
    switch (answer.result()) {
        case RESULT::NO_CHALLENGES:
            // The proxy lives for the run: the text shows even if the arena has closed meanwhile.
            fw::getDataProxy<ArenaDataProxy>().after(NO_CHALLENGES_DELAY,
                                                     [] { prompts().toast("剩余挑战次数为0，挑战失败！"); });
            break;
        case RESULT::COOLING_DOWN: prompts().toast("无法挑战，尚处于挑战冷却时间"); break;
        case RESULT::NO_OPPONENT: prompts().toast("挑战对手不存在"); break;
        default: logResult("sc_23002", answer.result());
    }
}

void ArenaViewCommand::onProto23003(const p23::sc_23003& answer) {
    switch (answer.result()) {
        case RESULT::OK:
            // Stored before the event goes out, so that whoever handles it already sees the new
            // count. The arena's next price is built on it: a count of 2 makes the next challenge
            // cost 30 before an offer.
            fw::getDataProxy<ArenaDataProxy>().arenaBuyFightCount = answer.buy_challenge_cnt();
            sendStateEvent(ARENA.BUY_FIGHT_TIME_SUCCESS);
            prompts().toast("购买成功，获得挑战次数1次");
            break;
        case RESULT::NO_CRYSTALS: prompts().toast(NO_CRYSTALS_TEXT); break;
        case RESULT::NO_PURCHASES: prompts().toast("今日购买次数为0，提升VIP等级可增加购买次数！"); break;
        default: logResult("sc_23003", answer.result());
    }
}

void ArenaViewCommand::onProto23004(const p23::sc_23004& answer) {
    switch (answer.result()) {
        // Tells the arena to play its refresh effect; no opponents are read from this answer.
        case RESULT::OK: sendStateEvent(ARENA.ENEMY_REFRESH_SUCCESS); break;
        case RESULT::NO_CRYSTALS: prompts().toast(NO_CRYSTALS_TEXT); break;
        default: logResult("sc_23004", answer.result());
    }
}

void ArenaViewCommand::onProto23005(const p23::sc_23005& answer) {
    switch (answer.result()) {
        // The arena view raises its own count by one on this event, so it must be sent once for
        // each accepted request.
        case RESULT::OK: sendStateEvent(ARENA.ENCOURAGE_FIGHT_SUCCESS); break;
        case RESULT::NO_CRYSTALS: prompts().toast(NO_CRYSTALS_TEXT); break;
        case RESULT::ENCOURAGED_ENOUGH: prompts().toast("鼓舞次数已达上限：20次"); break;
        default: logResult("sc_23005", answer.result());
    }
}

void ArenaViewCommand::onProto23006(const p23::sc_23006& answer) {
    // The answer is copied into shared ownership, so the record view can hold it after this
    // handler returns.
    DEFIANT_RECORD_VIEW.open({std::make_shared<p23::sc_23006>(answer)});
}

void ArenaViewCommand::onProto23009(const p23::sc_23009& answer) {
    switch (answer.result()) {
        case RESULT::OK:
        // Having nothing to clear is treated as success: the arena then drops a cool-down that it
        // still shows but the server no longer counts.
        case RESULT::NOTHING_TO_CLEAR: sendStateEvent(ARENA.CLEAR_CD_SUCCESS); break;
        case RESULT::NO_CRYSTALS: prompts().toast(NO_CRYSTALS_TEXT); break;
        default: logResult("sc_23009", answer.result());
    }
}

void ArenaViewCommand::onProto23010(const p23::sc_23010& answer) {
    RankData data{.score = answer.score()};
    // Places follow the order of the answer. The list's size before each addition, plus one, is
    // the place, so the first entry gets 1 and the second 2. An answer without entries still sends
    // an empty list.
    for (const auto& rank : answer.ranks())
        data.ranksList.emplace_back(rank, static_cast<int>(data.ranksList.size()) + 1);
    sendStateEvent(ARENA.RES_ARENA_RANK_DATA, data);
}

}  // namespace gm::Arena
