/*
 * Turns three arena events into requests, and the answers into toasts or into state for the
 * screen. The standing is written to the proxy first and passed on as an event only afterwards. A
 * pushed record leaves a flag in the cache and is then passed on as it came.
 */
#include "model/arena/arena_global_command.h"

#include "framework/binding/announce.h"
#include "framework/cache_manager.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_routes.h"
#include "model/core/prompts.h"
#include "protocol/p23.pb.h"

namespace gm::Arena {
namespace {

void send23008(const std::string& replayKey) {
    p23::cs_23008 request;
    request.set_index(replayKey);
    fw::send(request);
}

void send23011(int cupId) {
    p23::cs_23011 request;
    request.set_cup_id(cupId);
    fw::send(request);
}

void onProto23007(const p23::sc_23007& push) {
    auto& cache = fw::CacheManager::getInstance();
    // Written only if not yet set, so a second push before the player looks changes nothing here;
    // the event still goes out.
    if (cache.getData(NEW_RECORD_KEY) != "true") cache.setData(NEW_RECORD_KEY, true);
    sendStateEvent(ARENA.NEW_DEFIANT_RECORD, push);
}

void onProto23011(const p23::sc_23011& answer) {
    // Success needs its own words, as `errorTxt` gives an empty text for 0.
    prompts().toast(answer.result() == 0 ? "领取成功！" : errorTxt(answer.result()));
}

}  // namespace

ArenaGlobalCommand::ArenaGlobalCommand()
    : Command("Arena.ArenaGlobalCommand"), _proxy(fw::getDataProxy<ArenaDataProxy>()) {}

void ArenaGlobalCommand::initialize() {
    addEventHandler(ARENA.ASK_ARENA_DATA, [this] { sendNoDataCmd(23001); });
    addEventHandler(ARENA.ASK_RECORD_REPLAY, &send23008);
    addEventHandler(ARENA.ASK_GET_REWARD, &send23011);
    addProtocolHandler(&ArenaGlobalCommand::onProto23001);
    addProtocolHandler(&onProto23007);
    addProtocolHandler([](const p23::sc_23008& answer) { prompts().toast(errorTxt(answer.result())); });
    addProtocolHandler(&onProto23011);
}

void ArenaGlobalCommand::onProto23001(const p23::sc_23001& answer) {
    _proxy.newArenaScore = answer.score();
    // Filled only while empty: with 600 held and an answer of 630, the old score stays 600 and the
    // new one becomes 630, so the change can still be played.
    if (!_proxy.oldArenaScore) _proxy.oldArenaScore = answer.score();
    _proxy.arenaBuyFightCount = answer.buy_challenge_cnt();
    std::vector<int> bands;
    for (const auto& award : answer.cup_awards()) bands.push_back(award.cup_id());
    fw::announce(_proxy.rewardList, std::move(bands));
    _proxy.score = answer.score();
    _proxy.updateChallageCD(answer.challage_cnt(), answer.time());
    if (ARENA_VIEW.isOpen()) sendStateEvent(ARENA.REFRESH_ARENA_DATA, answer);
}

}  // namespace gm::Arena
