// The battle's link to the server. It holds each message back until the battle is ready for it.
#pragma once

#include <cstdint>
#include <deque>

#include "battle/flow/special_event.h"
#include "framework/command.h"

namespace p13 {
class sc_13003;
class sc_13004;
class sc_13010;
}  // namespace p13

namespace p31 {
class sc_31013;
}

namespace gm::Fight {

class FightCommand : public fw::Command {
public:
    explicit FightCommand(FightManager& manager) : Command("Fight.FightCommand"), _manager(manager) {}

    void initialize() override;
    void finalize() override;

    /// The result of a wave, with its log.
    void send13002(const FightSpecialEvent::WaveEnd& end) const;
    /// The player's choice for a round that the server computes.
    void send13008(int round, const FightVo::FightUnitSkillVo& skill, const Units& customTarget) const;
    /// The rounds before this one have been played.
    void send13009(int newRound) const;
    /// A special event has ended.
    void send13011(int result) const;
    /// The player flees.
    void send13013() const { sendNoDataCmd(13013); }
    /// Asks whether the player is in a battle.
    void send13014() const { sendNoDataCmd(13014); }
    // No turn log (13006) goes out: the server computes team and PvP battles, and plays them to the client.
    // The merchant's goods, leaving the merchant, and the slot machine's prize.
    void send31013(int templateId, int count) const;
    void send31014() const { sendNoDataCmd(31014); }
    void send31021() const { sendNoDataCmd(31021); }

    void freeQueue();

private:
    enum class Kind { BATTLE_END, NEXT_WAVE, ROUND_LOG, SPECIAL_EVENT };
    struct Held {
        Kind kind;
        std::function<void()> handle;
    };

    void handle13001(const p13::sc_13001& setUp);
    void handle13003(const p13::sc_13003& verdict);
    void handle31013(const p31::sc_31013& answer);
    void startWave(const p13::sc_13004& wave);
    void startBossWave(const p13::sc_13010& wave);
    void startPanelEvent(std::shared_ptr<FightSpecialEvent::Base> event);

    void take(Kind kind, std::function<void()> handle);
    void retry();
    bool mayHandle(Kind kind);
    bool roundLogsPlayed(Kind kind);

    FightManager& _manager;
    std::deque<Held> _queue;
    fw::Timer _retryTimer;
    std::optional<std::int64_t> _roundLogDeadline;
};

}  // namespace gm::Fight
