// The dungeons command's sweeps. The server decides what a run yields; the client asks for each run to be finished:
// all at once in the hero alliance, and by the server's clock in the campaign.
#include <algorithm>

#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/base/log.h"
#include "protocol/p16.pb.h"

namespace gm::Dungeons {
namespace {

using DungeonsConst::STATE_EVENT;

// The answers are separate message types that share these three accessors, so a template serves
// them all.
template <class Message>
StageResult resultOf(const Message& answer) {
    return {answer.result(), answer.dup_id(), answer.reason()};
}

/// Adds the awards that a message lists for a stage to those that wait.
template <class Message>
void storeAwards(DungeonsDataProxy& proxy, int dungeonType, const Message& message) {
    // The stage is remembered along with its awards because the request that collects them has to
    // name a stage. A type without a sweep state skips this.
    if (SweepState* sweep = proxy.sweepOf(dungeonType)) sweep->awardLevelUID = message.dup_id();
    for (const p16::award_info& award : message.award_info_list()) proxy.addSweepItems(dungeonType, award);
}

/// Seconds until the next run is due; 0 or less when it is.
double timeToNextRun(const LevelVO& level) {
    // Runs already finished are credited against the time since the start. With 0.1 seconds a run,
    // 10 in total and 7 left, 0.3 seconds are accounted for: at the very start the next run is 0.4
    // seconds away, and one second later the result is -0.6, so it is due.
    const double runTime = level.sweepTime.value_or(0);
    const double accounted = (level.sweepTotalCnt - level.sweepLeftCnt) * runTime;
    return runTime - (static_cast<double>(Util::getServerTime() - level.timestamp) - accounted);
}

}  // namespace

// Wires both directions of a sweep: screen events become requests, and answers change the stage
// and the proxy before they go back out as state events. 16004 starts a sweep, 16005 finishes one
// run, 16006 cancels, 16007 speeds up, 16012 restores what the server still holds and 16017
// collects the awards.
void DungeonsCommand::addSweepHandlers() {
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP, &DungeonsCommand::onRequestSweep);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_DONE, &DungeonsCommand::onRequestSweepDone);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_CANCEL, &DungeonsCommand::sendForStage<p16::cs_16006>);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_SPEED_UP, &DungeonsCommand::sendForStage<p16::cs_16007>);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_AWARD, &DungeonsCommand::onRequestGetSweepAward);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_INFO, [this](int dungeonType) {
        p16::cs_16012 request;
        request.set_dup_type(dungeonType);
        send(request);
    });

    addProtocolHandler(&DungeonsCommand::onProto16004);
    addProtocolHandler(&DungeonsCommand::onProto16005);
    addProtocolHandler([this](const p16::sc_16006& answer) {
        // Ending the sweep sets the left count to 0, which also makes a catchUp timer that is
        // still pending return without a request.
        if (answer.result()) endSweep(answer.dup_id());
        sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_CANCEL, resultOf(answer));
    });
    addProtocolHandler([this](const p16::sc_16007& answer) {
        if (answer.result()) endSweep(answer.dup_id());
        sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_SPEED_UP, resultOf(answer));
    });
    addProtocolHandler(&DungeonsCommand::onProto16012);
    addProtocolHandler(&DungeonsCommand::onProto16017);
}

// Callers here stop on null, so an unknown stage id leaves a log line and changes no stage.
LevelVO* DungeonsCommand::sweptLevel(int levelId) {
    LevelVO* level = _proxy.getLevelWithUID(levelId);
    if (!level) pf::log("Dungeons", "a sweep of the unknown stage " + std::to_string(levelId));
    return level;
}

void DungeonsCommand::recordSweep(const LevelVO& level) {
    if (SweepState* sweep = _proxy.sweepOf(level.chapterType)) sweep->levelUID = level.uid;
}

void DungeonsCommand::endSweep(int levelId) {
    LevelVO* level = sweptLevel(levelId);
    if (!level) return;
    // Must come before the check below: when this stage is the recorded one, its cleared flag is
    // what lets the record go.
    level->resetSweepInfo();
    SweepState* sweep = _proxy.sweepOf(level->chapterType);
    if (!sweep || !sweep->levelUID) return;
    const LevelVO* recorded = _proxy.getLevelWithUID(*sweep->levelUID);
    // One record serves a whole dungeon type, so ending one stage must not wipe the record of
    // another that is still being swept.
    if (!recorded || !recorded->sweeping) sweep->levelUID.reset();
}

// One step of the clocked sweep: it asks for a single run if that is due, or else sets a timer
// that measures again. The answer leads through finishRun back here for the next run. The id must
// belong to a held stage, since the lookup is dereferenced unchecked.
void DungeonsCommand::catchUp(int levelId) {
    const LevelVO& level = *_proxy.getLevelWithUID(levelId);
    if (level.sweepLeftCnt <= 0) return;
    const double wait = timeToNextRun(level);
    if (wait <= 0)
        onRequestSweepDone(levelId);
    else
        after(wait, [this, levelId] { catchUp(levelId); });
}

void DungeonsCommand::onRequestSweep(const StageSweep& sweep) {
    LevelVO* level = sweptLevel(sweep.dupID);
    if (!level) return;
    // Kept because onProto16004 takes the number of runs from here, not from the answer.
    level->requestSweepCount = sweep.count;
    p16::cs_16004 request;
    request.set_dup_id(sweep.dupID);
    request.set_count(sweep.count);
    send(request);
}

void DungeonsCommand::onRequestSweepDone(int levelId) {
    sendForStage<p16::cs_16005>(levelId);
}

void DungeonsCommand::onRequestGetSweepAward(int levelId) {
    sendForStage<p16::cs_16017>(levelId);
}

void DungeonsCommand::onProto16004(const p16::sc_16004& answer) {
    static constexpr Refusal REFUSALS[] = {
        {1, "已经在扫荡中了"},
        {2, "副本未通关"},
        {3, "该副本未开启扫荡"},
        {5, "指定的副本找不到对应配置"},
        {6, "体力不足"},
        {7, "副本每日挑战次数已经没了"},
        {8, "该类型副本每日总的挑战次数已经没了"},
        {9, "背包满了,不能挑战"},
        {11, "扫荡次数不够"},
    };
    // A refusal returns before any sweep field changes and sends no RESPONSE_SWEEP.
    if (!answer.result()) return showRefusal(REFUSALS, answer.reason());
    LevelVO* level = sweptLevel(answer.dup_id());
    if (!level) return;
    // An empty count and a 0 both mean that no request is open, and the answer is then logged and
    // dropped.
    const int runs = level->requestSweepCount.value_or(0);
    if (runs <= 0) return pf::log("Dungeons", "nobody asked to sweep the stage " + std::to_string(level->uid));

    level->sweeping = true;
    level->timestamp = answer.time_stamp();
    level->sweepTotalCnt = level->sweepLeftCnt = runs;
    // Uses up the request, so a repeated answer finds 0 and cannot start the sweep over.
    level->requestSweepCount = 0;
    recordSweep(*level);
    if (level->chapterType == DUNGEON_TYPE::DARK_ABYSS || level->chapterType == DUNGEON_TYPE::ALLIANCE) {
        // Neither waits for the clock: every run is asked for at once.
        for (int run = 0; run < runs; ++run) onRequestSweepDone(level->uid);
        // The flag drops while the answers are still to come; sweepLeftCnt goes on counting them.
        // With 3 runs it falls to 2, 1 and 0, and the third answer is the last.
        level->sweeping = false;
    } else {
        // No run is finished yet, so the wait is one run time less what has passed since the
        // server's start; the floor of 0 covers a start already further back. The timer holds the
        // id, and catchUp looks the stage up afresh.
        after(std::max(0.0, timeToNextRun(*level)), [this, levelId = level->uid] { catchUp(levelId); });
    }
    sendStateEvent(STATE_EVENT.RESPONSE_SWEEP, resultOf(answer));
}

// The event follows finishRun, so listeners find the counters and awards already changed. A failed
// answer leaves both alone but is still reported.
void DungeonsCommand::onProto16005(const p16::sc_16005& answer) {
    if (answer.result()) finishRun(answer);
    sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_DONE, resultOf(answer));
}

void DungeonsCommand::finishRun(const p16::sc_16005& answer) {
    LevelVO* level = sweptLevel(answer.dup_id());
    if (!level) return;
    // An answer that comes after the count was reset takes it from 0 to -1, which also reads as
    // last, and endSweep puts it back to 0.
    const bool isLast = --level->sweepLeftCnt <= 0;
    if (isLast)
        endSweep(level->uid);
    else if (level->chapterType == DUNGEON_TYPE::CAMPAIGN)
        catchUp(level->uid);
    // Stored before the announcements, because the dark abyss panel opens only if awards are
    // waiting. The reset in endSweep does not touch them: they live in the proxy, not in the
    // stage.
    storeAwards(_proxy, level->chapterType, answer);
    if (level->chapterType == DUNGEON_TYPE::DARK_ABYSS)
        announceDarkAbyssRun(isLast);
    else if (isLast)
        announceSweepEnd(level->chapterType);
}

/// Every run of the dark abyss tells the screens; the last one asks the player to take the merged awards.
void DungeonsCommand::announceDarkAbyssRun(bool isLast) {
    sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_DONE_ALL);
    if (!isLast || _proxy.heroSweep.awardItems.empty()) return;
    AWARD_CONFIRM_PANEL.open(
        {.awards = _proxy.heroSweep.awardItems, .desc = "扫荡完成，获得以下奖励", .callback = [this] {
             // The stage is read when the callback runs, not when the panel opens, and without one
             // nothing is requested.
             if (const std::optional<int> stage = _proxy.heroSweep.awardLevelUID) onRequestGetSweepAward(*stage);
         }});
}

// Types other than these two end without an announcement; finishRun sends the dark abyss
// elsewhere.
void DungeonsCommand::announceSweepEnd(int dungeonType) {
    if (dungeonType == DUNGEON_TYPE::ALLIANCE) {
        HERO_ALLIANCE_SWEEP_AWARD_VIEW.open();
    } else if (dungeonType == DUNGEON_TYPE::CAMPAIGN) {
        // The first opens the award view, which fills itself on the second.
        sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_DONE_ALL);
        sendStateEvent(STATE_EVENT.RESPONSE_HUNTER_SWEEP_INFO_UPDATE);
    }
}

void DungeonsCommand::onProto16012(const p16::sc_16012& answer) {
    _proxy.hunterSweepLeftCount = answer.hunter_sweep_left_cnt();
    for (const p16::SweepInfo& sweep : answer.sweep_list()) {
        if (sweep.left_cnt() > 0) resumeSweep(sweep);
        // An entry without awards leaves those already waiting as they are.
        if (sweep.award_info_list().empty()) continue;
        if (const std::optional<int> type = _proxy.getSystemTypeWithLevelID(sweep.dup_id())) {
            // storeAwards only adds, so without this a second info answer would list the same
            // awards twice.
            _proxy.clearSweepAwards(*type);
            storeAwards(_proxy, *type, sweep);
        }
    }
    sendStateEvent(STATE_EVENT.RESPONSE_SWEEP_INFO_UPDATE);
}

// The caller has checked that runs are left. For a campaign stage with 10 runs in total and 4
// left, catchUp credits 6 runs against the server's start time and so picks up at the seventh.
void DungeonsCommand::resumeSweep(const p16::SweepInfo& sweep) {
    LevelVO* level = sweptLevel(sweep.dup_id());
    if (!level) return;
    level->sweepTotalCnt = std::max(sweep.total_cnt(), 0);
    level->sweepLeftCnt = sweep.left_cnt();
    level->sweeping = true;
    level->timestamp = sweep.start_timestamp();
    if (sweep.dup_type() == DUNGEON_TYPE::CAMPAIGN)
        catchUp(level->uid);
    else
        onRequestSweepDone(level->uid);
    recordSweep(*level);
}

void DungeonsCommand::onProto16017(const p16::sc_16017& answer) {
    if (answer.result()) {
        // Only a successful collection empties the awards; after a refusal they still wait and can
        // be asked for again.
        if (const auto type = _proxy.getSystemTypeWithLevelID(answer.dup_id())) _proxy.clearSweepAwards(*type);
    }
    sendStateEvent(STATE_EVENT.RESPONSE_GET_SWEEP_AWARD, resultOf(answer));
}

}  // namespace gm::Dungeons
