// What happens when a wave ends. The manager hands the outcome to the current event, which tells the server.
#pragma once

#include <optional>

#include "battle/rules/scene_vo.h"
#include "framework/scope.h"

namespace gm {
class BossGiftShow;
}

namespace gm::FightSpecialEvent {

struct WaveEnd {
    int result = FightData::RESULT_WON;
    int star = 3;
    /// The result message with the wave's log in it; null when the battle keeps none.
    std::shared_ptr<p13::cs_13002> msg{};
};

/// Made by `std::make_shared`, and made current by `FightManager::setSpecialEvent`.
class Base : public fw::Scope {
public:
    virtual std::string_view name() const = 0;
    /// Shows what the event shows. `FightManager::setSpecialEvent` calls it once, when the event that it replaces has
    /// been finalized.
    virtual void initialize() {}
    /// Once for each wave that ends.
    virtual void fightEnd(const WaveEnd& end) = 0;
    /// It is being replaced, or the field is being cleared. May come more than once.
    virtual void finalize() {}
};

/// Reports at once.
class Def : public Base {
public:
    static constexpr std::string_view NAME = "FightSpecialEvent.Def";

    std::string_view name() const override { return NAME; }
    void fightEnd(const WaveEnd& end) override;
};

/// An extra wave whose boss leaves a gift. It reports once the gift has been seen.
class Boss : public Def {
public:
    static constexpr std::string_view NAME = "FightSpecialEvent.Boss";

    explicit Boss(FightData::AwardItems winItem) : _winItem(std::move(winItem)) {}

    std::string_view name() const override { return NAME; }
    void initialize() override;
    void fightEnd(const WaveEnd& end) override;
    void finalize() override;

private:
    FightData::AwardItems _winItem;
    std::shared_ptr<BossGiftShow> _plugBossGift;
    int _result = FightData::RESULT_LOST;
    bool _reported = false;
};

/// An ordinary wave whose boss leaves a gift.
class BossGift : public Def {
public:
    static constexpr std::string_view NAME = "FightSpecialEvent.BossGift";

    explicit BossGift(FightData::AwardItems winItem) : _winItem(std::move(winItem)) {}

    std::string_view name() const override { return NAME; }
    void fightEnd(const WaveEnd& end) override;
    void finalize() override;

private:
    void handOver();

    FightData::AwardItems _winItem;
    std::shared_ptr<BossGiftShow> _plugBossGift;
    std::optional<WaveEnd> _unreported;
};

}  // namespace gm::FightSpecialEvent
