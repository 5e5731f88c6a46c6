// Progress, challenges, awards and the daily counters.
#include "model/dungeons/dungeons_command.h"

#include <algorithm>

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "protocol/p10.pb.h"
#include "protocol/p16.pb.h"

namespace gm::Dungeons {
namespace {

using DungeonsConst::STATE_EVENT;

/// The subject of the first five is a stage or a dungeon type, as the name says.
enum DailyCounter {
    // These values are matched against the type field of `sc_10009`, so they must stay equal to
    // what the server sends. A type that is not listed is ignored.
    STAGE_ENTRIES = 1,
    DUNGEON_ENTRIES = 2,
    STAGE_TRIES_BOUGHT = 3,
    DUNGEON_TRIES_BOUGHT = 4,
    STAGE_RESETS = 7,
    STRENGTHEN_RESETS = 14,
    SOUL_TEMPLE_RESETS = 19,
};

// The one `op_type` of `sc_16014` that `onProto16014` accepts.
constexpr int DROPPED_IN_CHALLENGE = 1;

/// Finds the highest stage of a message that goes from locked to open.
class NewlyOpened {
public:
    // Call this before `updateLevelInfo`: `before` refers to the proxy's own record, and once that
    // is updated the change from locked to open can no longer be seen. An empty optional ranks
    // below any value, so the first stage found is taken and a higher one replaces it: 101, 103,
    // 102 leaves 103.
    void note(const LevelVO& before, const p16::dup_info& now) {
        if (!before.isUnlocked() && now.state() == DUNGEON_STATUS::OPEN) _id = std::max(_id, std::optional(before.uid));
    }
    // Sends at most one event for a message, however many stages it opened.
    void announce() const {
        if (_id) sendStateEvent(STATE_EVENT.NEW_LEVEL_OPEN, *_id);
    }

private:
    std::optional<int> _id;
};

}  // namespace

// The proxy is looked up once and kept by reference, so it must outlive this command.
DungeonsCommand::DungeonsCommand()
    : Command("Dungeons.DungeonsCommand"), _proxy(fw::getDataProxy<DungeonsDataProxy>()) {}

void DungeonsCommand::initialize() {
    addStageRequests();
    addAwardRequests();
    addStageAnswers();
    addSweepHandlers();
    addCrusadeHandlers();
    addStoreHandlers();
}

// Walks the whole table without stopping at a match, so a reason should occur once in a table to
// give one toast.
void DungeonsCommand::showRefusal(std::span<const Refusal> refusals, int reason) {
    for (const Refusal& refusal : refusals) {
        if (refusal.reason == reason) prompts().toast(refusal.text);
    }
}

// These handlers only send. Nothing in the proxy changes until a server message arrives, so a
// refused request leaves nothing to undo.
void DungeonsCommand::addStageRequests() {
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_CHAPTER_INFOS, [this](const std::vector<int>& chapterIds) {
        p16::cs_16001 request;
        for (const int id : chapterIds) request.add_chapter_id_list(id);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_CHALLENGE, [this](const StageChallenge& challenge) {
        p16::cs_16003 request;
        request.set_dup_id(challenge.dupID);
        request.set_index(challenge.index);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_BUY_CHALLENGE_QUOTA, [this](const ChallengeQuota& quota) {
        p16::cs_16008 request;
        request.set_dup_type(quota.dupType);
        request.set_count(quota.count);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_RESET_RECORDS, &DungeonsCommand::sendForStage<p16::cs_16009>);
}

void DungeonsCommand::addAwardRequests() {
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_WINNING_AWARD, [this](const WinningAward& award) {
        p16::cs_16010 request;
        request.set_id(award.id);
        request.set_stars(award.stars);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_SUPER_AWARD, [this](const SuperAward& award) {
        p16::cs_16011 request;
        // The event carries an int; any value but 0 becomes true.
        request.set_is_dup(award.isDup != 0);
        request.set_id(award.id);
        send(request);
    });
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_GET_BOX, &DungeonsCommand::sendForStage<p16::cs_16022>);
    addEventHandler(GLOBAL_EVENT.DUNGEONS_REQUEST_FP_DOUBLE, [this](const std::vector<int>& positions) {
        p16::cs_16019 request;
        // Each position becomes an entry of its own in the repeated field, in the order given.
        for (const int position : positions) request.add_seq()->set_seq(position);
        send(request);
    });
}

void DungeonsCommand::addStageAnswers() {
    addProtocolHandler(&DungeonsCommand::onProto10009);
    addProtocolHandler(&DungeonsCommand::onProto16001);
    addProtocolHandler(&DungeonsCommand::onProto16002);
    addProtocolHandler(&DungeonsCommand::onProto16003);
    addProtocolHandler([](const p16::sc_16008& answer) {
        // Success shows nothing here; the raised limits are written by `onProto10009`.
        if (!answer.result()) prompts().toast("购买失败");
    });
    addProtocolHandler([](const p16::sc_16009& answer) {
        static constexpr Refusal REFUSALS[] = {{1, "该副本不需要重置"},
                                               {2, "没有该副本相关信息"},
                                               {3, "该副本没有开启"},
                                               {4, "水晶不足"},
                                               {5, "次数不足"}};
        if (!answer.result()) showRefusal(REFUSALS, answer.reason());
    });
    addProtocolHandler([](const p16::sc_16010& answer) { sendStateEvent(STATE_EVENT.RESPONSE_WINNING_AWARD, answer); });
    addProtocolHandler([](const p16::sc_16011& answer) { sendStateEvent(STATE_EVENT.RESPONSE_SUPER_AWARD, answer); });
    addProtocolHandler(&DungeonsCommand::onProto16014);
    addProtocolHandler([this](const p16::sc_16015& push) {
        // Replaces the whole record, so a second push overwrites the first instead of adding to
        // it.
        _proxy.cardFlip = CardFlip{push.dup_type(), push.id(), push.stars(), itemsFrom(push.items())};
    });
    addProtocolHandler([](const p16::sc_16018& push) {
        if (push.first_pass_all()) sendStateEvent(STATE_EVENT.RESPONSE_PASS_ALL);
    });
    addProtocolHandler([](const p16::sc_16019& answer) { sendStateEvent(STATE_EVENT.RESPONSE_FP_DOUBLE, answer); });
    addProtocolHandler(&DungeonsCommand::onProto16022);
    // The gains that these two tell of reach the bag and the roster by their own pushes.
    addProtocolHandler([](const p16::sc_16013&) {});
    addProtocolHandler([](const p16::sc_16021&) {});
}

// Applies a list of chapters with their stages. The work on the whole progress follows once, after
// the loop, because it needs all the stages to be current.
void DungeonsCommand::onProto16001(const p16::sc_16001& push) {
    std::vector<int> chapterIds;
    NewlyOpened opened;
    for (const p16::chapter_info& info : push.chapter_list()) {
        chapterIds.push_back(info.chapter_id());
        _proxy.updateChapterInfo(info);
        ChapterVO* chapter = _proxy.getChapterWithUID(info.chapter_id());
        // The id of an unknown chapter is already in `chapterIds` and is still announced, but its
        // stages are skipped.
        if (!chapter) continue;
        for (const p16::dup_info& stage : info.dup_list()) {
            if (const LevelVO* level = chapter->findLevel(stage.dup_id())) {
                // The comparison needs the old state, so it comes before the update.
                opened.note(*level, stage);
                _proxy.updateLevelInfo(stage);
            }
            // Stands outside the lookup above, so the state is kept even when the chapter has no
            // such level.
            if (stage.dup_id() == DungeonsDataProxy::OPEN_PLOT_DIALOG_CHAPTERID) {
                _proxy.openPlotDialogChapterState = stage.state();
            }
        }
    }
    _proxy.checkHunterHasAward();
    // Set before the events, so that their listeners already see it.
    _proxy.updatedFromServer = true;
    _proxy.updateAllDungeonsLatestUnlockedUID();
    sendStateEvent(STATE_EVENT.UPDATE_CHAPTER_LIST, chapterIds);
    opened.announce();
    _proxy.allianceChanged.notify();
}

// Applies single stages, which may belong to different chapters. Unlike `onProto16001` it neither
// sets `updatedFromServer` nor notifies `allianceChanged`.
void DungeonsCommand::onProto16002(const p16::sc_16002& push) {
    std::vector<int> levelIds;
    NewlyOpened opened;
    for (const p16::dup_info& stage : push.dup_list()) {
        const LevelVO* level = _proxy.getLevelWithUID(stage.dup_id());
        // Unknown stages are left out of `levelIds` too; if none is known, the event still goes
        // out with an empty list.
        if (!level) continue;
        opened.note(*level, stage);
        _proxy.updateLevelInfo(stage);
        levelIds.push_back(stage.dup_id());
    }
    _proxy.checkHunterHasAward();
    _proxy.updateAllDungeonsLatestUnlockedUID();
    sendStateEvent(STATE_EVENT.UPDATE_LEVEL_LIST, levelIds);
    opened.announce();
}

void DungeonsCommand::onProto16003(const p16::sc_16003& answer) {
    static constexpr Refusal REFUSALS[] = {
        {1, "扫荡中，不能挑战"},
        {2, "副本未开启"},
        {3, "指定的副本找不到对应配置"},
        {4, "扫荡时不能挑战"},
        {6, "体力不足"},
        {7, "副本每日挑战次数已经没了"},
        {8, "该类型副本每日总的挑战次数已经没了"},
        {9, "背包满了,不能挑战"},
        {11, "奖励未领取"},
    };
    // A refusal sends no event, so listeners of `RESPONSE_CHALLENGE` hear of successes alone.
    // Reasons 5 and 10 have no text and pass silently.
    if (!answer.result()) return showRefusal(REFUSALS, answer.reason());
    sendStateEvent(STATE_EVENT.RESPONSE_CHALLENGE, {true, answer.dup_id(), answer.reason()});
}

void DungeonsCommand::onProto16014(const p16::sc_16014& push) {
    // Both conditions must hold; drops of other dungeon types or operations are ignored.
    if (push.dup_type() != DUNGEON_TYPE::DARK_ABYSS || push.op_type() != DROPPED_IN_CHALLENGE) return;
    _proxy.heroChallengeAwardLevelUID = push.id();
    // Items are appended while the stage id above is overwritten: pushes of two and three items
    // add five, under the id of the last push.
    for (const Item& item : itemsFrom(push.items())) _proxy.heroChallengeAwardItems.push_back(item);
}

void DungeonsCommand::onProto16022(const p16::sc_16022& answer) {
    // Here 0 means success, whereas `sc_16003` carries a flag that is true on success.
    if (answer.result() != 0) return;
    const auto* content = _proxy.getBoxShowWithLevelID(answer.dup_id());
    // Without configured contents no panel opens, even though the server accepted the request.
    if (!content || content->empty()) return;
    Items awards;
    // The panel is filled from the display table, not from the answer, and shows the least amount
    // of each drop.
    for (const tables::DisplayDrop& drop : *content) awards.push_back({drop.template_id, drop.least, drop.bound != 0});
    AWARD_CONFIRM_PANEL.open({.awards = awards, .desc = "恭喜获得宝箱奖励"});
}

// One push may carry several counters. Each value is the new total and not an increment: 3 sets
// the field to 3, whatever it held before.
void DungeonsCommand::onProto10009(const p10::sc_10009& push) {
    for (const p10::DailyInfoList& counter : push.info()) {
        const int subject = counter.subtype();
        const int value = counter.value();
        switch (counter.type()) {
            case STAGE_ENTRIES: setStageCounter(subject, &LevelVO::count, value); break;
            case STAGE_TRIES_BOUGHT: setStageCounter(subject, &LevelVO::countUpperLimit, value); break;
            case STAGE_RESETS: setStageCounter(subject, &LevelVO::resetTimes, value); break;
            case DUNGEON_ENTRIES:
                // The campaign's count is stored without an event, while the alliance's goes
                // through `setAllianceCounter`, which announces it. Other subjects are ignored.
                if (subject == DUNGEON_TYPE::CAMPAIGN) _proxy.challengeCount = value;
                if (subject == DUNGEON_TYPE::ALLIANCE) setAllianceCounter(_proxy.allianceCurTimes, value);
                break;
            case DUNGEON_TRIES_BOUGHT:
                if (subject == DUNGEON_TYPE::ALLIANCE) setAllianceCounter(_proxy.allianceTotalTimes, value);
                break;
            // The two reset counters are passed on to listeners and not stored here.
            case STRENGTHEN_RESETS: _proxy.equipStrengthenResetsCounted.notify(value); break;
            case SOUL_TEMPLE_RESETS: _proxy.soulTempleResetsCounted.notify(value); break;
            default: break;
        }
    }
}

// The pointer to member picks the field, so one method serves entries, limits and resets. An
// unknown stage is skipped without an event. A push with three known stage counters sends three
// events.
void DungeonsCommand::setStageCounter(int levelId, int LevelVO::*counter, int value) {
    LevelVO* level = _proxy.getLevelWithUID(levelId);
    if (!level) return;
    level->*counter = value;
    sendStateEvent(STATE_EVENT.DUNGEON_COUNT_UPDATE);
}

// `counter` must refer to a field of the proxy itself, because a copy would leave listeners
// reading the old value. It is written before both announcements.
void DungeonsCommand::setAllianceCounter(int& counter, int value) {
    counter = value;
    sendStateEvent(STATE_EVENT.CHAPTER_COUNT_UPDATE);
    _proxy.allianceChanged.notify();
}

}  // namespace gm::Dungeons
