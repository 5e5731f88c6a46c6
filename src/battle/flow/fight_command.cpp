/*
 * Turns server messages into steps of the battle and sends the client's answers. Set-up, verdict
 * and purchase answers are handled on arrival, while waves, round logs, special events and the
 * battle's exit pass through `take`. That runs a step at once if nothing is queued and `mayHandle`
 * agrees; otherwise the step joins `_queue`, and a timer retries the oldest one. Arrival order is
 * thus kept among the queued steps. `freeQueue` drops them together with the deadline for round
 * logs.
 */
#include "battle/flow/fight_command.h"

#include "battle/flow/battle_presenter.h"
#include "battle/flow/fight_manager.h"
#include "framework/timer/timer_manager.h"
#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "protocol/p13.pb.h"
#include "protocol/p31.pb.h"

namespace gm::Fight {

using namespace Config;

namespace {

constexpr double RETRY_INTERVAL = 0.3;
constexpr int ROUND_LOG_WAIT = 5;

enum PurchaseResult { BOUGHT = 0, NO_PURCHASES_LEFT = 1, NOT_ENOUGH_MONEY = 2 };

template <class Message>
FightData::AwardItems winItemsOf(const Message& msg) {
    FightData::AwardItems items;
    for (const auto& item : msg.win_item()) items.push_back(FightData::FightAwardItem::from(item));
    return items;
}

template <class Message>
std::vector<p13::BattleUnit> unitsOf(const Message& msg) {
    return {msg.unit_list().begin(), msg.unit_list().end()};
}

}  // namespace

void FightCommand::initialize() {
    addProtocolHandler(&FightCommand::handle13001);
    addProtocolHandler(&FightCommand::handle13003);
    addProtocolHandler(&FightCommand::handle31013);
    // Takes the message and does nothing with it.
    addProtocolHandler<p31::sc_31021>([] {});
    addProtocolHandler<p13::sc_13012>([this] {
        // Not queued: the flag is set even while effects play or other steps wait.
        if (_manager.hasVo()) _manager.vo().focusLose = true;
    });
    // The lambda holds its own copy of the message, because the step may run long after this
    // handler has returned.
    addProtocolHandler([this](const p13::sc_13004& msg) { take(Kind::NEXT_WAVE, [this, msg] { startWave(msg); }); });
    addProtocolHandler([this](const p13::sc_13006& msg) {
        take(Kind::ROUND_LOG, [this, msg] { _manager.plugControl().onRecvDetailList(msg); });
    });
    addProtocolHandler(
        [this](const p13::sc_13010& msg) { take(Kind::SPECIAL_EVENT, [this, msg] { startBossWave(msg); }); });
    addProtocolHandler([this](const p31::sc_31012& msg) {
        take(Kind::SPECIAL_EVENT, [this, msg] { startPanelEvent(battlePresenter().createShop(msg)); });
    });
    addProtocolHandler([this](const p31::sc_31020& msg) {
        take(Kind::SPECIAL_EVENT, [this, msg] { startPanelEvent(battlePresenter().createTigerMachine(msg)); });
    });
}

void FightCommand::finalize() {
    _manager.shutDown();
}

void FightCommand::handle13001(const p13::sc_13001& setUp) {
    // The gift is attached only to a battle that was really entered and that has items to give.
    if (!_manager.enterBattle(setUp) || setUp.win_item().empty()) return;
    _manager.setSpecialEvent(std::make_shared<FightSpecialEvent::BossGift>(winItemsOf(setUp)));
}

void FightCommand::handle13003(const p13::sc_13003& verdict) {
    if (!_manager.hasField()) return;  // as `take` drops it: the battle's story has gone with its field
    const auto end = FightData::BattleEnd::from(verdict);
    // The story hears the outcome now, ahead of the queue; the exit below then waits in
    // `mayHandle` until the story's lock is released.
    if (const auto story = _manager.plugStory()) story->endBattle(end.result == FightData::RESULT_WON);
    take(Kind::BATTLE_END, [this, end] { _manager.exitBattle(end); });
}

// Only the merchant's two refusals have words; another code changes nothing and shows nothing.
void FightCommand::handle31013(const p31::sc_31013& answer) {
    if (answer.result() == NO_PURCHASES_LEFT) prompts().toast("购买次数不足");
    if (answer.result() == NOT_ENOUGH_MONEY) prompts().toast("币种不足");
    if (answer.result() != BOUGHT) return;
    const auto& item = answer.item();
    _manager.buyedShopItem.notify(
        {item.template_id(), item.restrict_count(), item.money_type(), item.price(), item.amount()});
}

void FightCommand::startWave(const p13::sc_13004& wave) {
    if (!_manager.newWave(wave.wave(), unitsOf(wave)) || wave.win_item().empty()) return;
    _manager.setSpecialEvent(std::make_shared<FightSpecialEvent::BossGift>(winItemsOf(wave)));
}

void FightCommand::startBossWave(const p13::sc_13010& wave) {
    // The left side is revived before the new wave is built, so fallen units take part in the boss
    // fight.
    for (const auto& unit : FightPlugin::unitsOf(_manager.getSideUnitList(SIDE_LEFT))) unit->relive();
    if (!_manager.newWave(wave.wave(), unitsOf(wave))) return;
    // Unlike the gift of a normal wave, the boss event is set even when there are no items.
    _manager.setSpecialEvent(std::make_shared<FightSpecialEvent::Boss>(winItemsOf(wave)));
}

void FightCommand::startPanelEvent(std::shared_ptr<FightSpecialEvent::Base> event) {
    // With no screen to play the event, the answer goes out here, so the server is not left
    // waiting for one.
    if (!event) return send13011(FightData::RESULT_LOST);
    _manager.setSpecialEvent(std::move(event));
}

void FightCommand::take(Kind kind, std::function<void()> handle) {
    // Without a battle it belongs to one that has been left, or to an earlier connection.
    if (!_manager.hasField()) return;
    // A step that could run now still queues behind older ones: a round log that comes after a
    // held wave must not be played in the wave before it.
    if (_queue.empty() && mayHandle(kind)) return handle();
    _queue.push_back({kind, std::move(handle)});
    if (!_retryTimer.isRunning()) _retryTimer = every(RETRY_INTERVAL, &FightCommand::retry);
}

void FightCommand::retry() {
    // Only the oldest step is tested; a blocked one holds all the others.
    if (_queue.empty() || !mayHandle(_queue.front().kind)) return;
    // Removed from the queue, and the timer stopped if it was the last, before it runs. The
    // handler may then clear the queue or add to it without destroying itself or losing a new
    // timer.
    const auto oldest = *fw::shift(_queue);
    if (_queue.empty()) _retryTimer.invalidate();
    oldest.handle();
}

void FightCommand::freeQueue() {
    _queue.clear();
    _retryTimer.invalidate();
    // A deadline left by the battle that ended would let the next battle's end overtake its last round logs.
    _roundLogDeadline.reset();
}

bool FightCommand::mayHandle(Kind kind) {
    const auto* walkIn = _manager.plugInterlude();
    // Nothing passes, round logs included, before the interlude exists and has unlocked.
    if (!walkIn || walkIn->lock()) return false;
    // Logs go through while effects play, since the control mode keeps its own queue and paces
    // them itself.
    if (kind == Kind::ROUND_LOG) return true;
    // Effects are tested first, so the deadline in `roundLogsPlayed` starts only once the field is
    // quiet.
    if (!_manager.allEffectPlayEnd() || !roundLogsPlayed(kind)) return false;
    return kind != Kind::BATTLE_END || !_manager.plugStory()->lock();
}

bool FightCommand::roundLogsPlayed(Kind kind) {
    const auto now = fw::TimerManager::getInstance().curTime();
    // A special event starts no deadline of its own. For the next wave or the battle's end it is
    // set once and kept over the retries: set at 100 it is 105, and from 106 on the step goes
    // ahead even with logs unplayed.
    if (kind != Kind::SPECIAL_EVENT && !_roundLogDeadline) _roundLogDeadline = now + ROUND_LOG_WAIT;
    const bool overdue = _roundLogDeadline && now > *_roundLogDeadline;
    if (!overdue && !_manager.plugControl().thisRoundAllRead()) return false;
    // Cleared on success, so the next step gets a full wait.
    _roundLogDeadline.reset();
    return true;
}

void FightCommand::send13002(const FightSpecialEvent::WaveEnd& end) const {
    if (!_manager.playerUnit()) return;
    // The log is sent as it stands, not copied: a copy of a long battle's log is thousands of small blocks.
    p13::cs_13002 withoutLog;
    // When a log is given, the result and star are written into that same message, not into a
    // temporary one.
    p13::cs_13002& request = end.msg ? *end.msg : withoutLog;
    request.set_result(end.result);
    request.set_star(end.star);
    // The wave number goes out only for a replayed battle.
    if (_manager.vo().controlMode == CONTROL_TYPE_AUTO_PLAY) request.set_cur_wave(_manager.vo().curWave);
    send(request);
}

void FightCommand::send13008(int round, const FightVo::FightUnitSkillVo& skill, const Units& customTarget) const {
    p13::cs_13008 request;
    auto& choice = *request.mutable_detail();
    choice.set_skill_id(skill.id);
    choice.set_round(round);
    // An empty `customTarget` sends a choice without targets.
    for (const auto& target : customTarget) choice.add_target_id()->set_value(target->vo().id);
    send(request);
}

void FightCommand::send13009(int newRound) const {
    p13::cs_13009 request;
    request.set_round(newRound);
    send(request);
}

void FightCommand::send13011(int result) const {
    p13::cs_13011 request;
    request.set_result(result);
    send(request);
}

void FightCommand::send31013(int templateId, int count) const {
    p31::cs_31013 request;
    request.set_template_id(templateId);
    request.set_count(count);
    send(request);
}

}  // namespace gm::Fight
