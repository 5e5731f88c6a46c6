// The apple garden's model: its record, its rewards, and the questions about shields and newly captured workers.
#pragma once

#include <functional>

#include "framework/data_proxy.h"
#include "model/apple_garden/apple_garden_command.h"
#include "model/apple_garden/apple_garden_vo.h"
#include "model/core/battle_kinds.h"

namespace gm::AppleGarden {

/// The player whom the coming battle captures.
struct CatchTarget {
    Id64 id{};
    std::string name{};
};

struct WorkReward {
    std::string text{};  ///< "获得金币："
    int amount = 0;
};

struct RecommendListState {
    double xPos;
    std::string picPath;  ///< of the fold button
};

struct CountdownStep {
    std::string text{};  ///< for the label; empty at the end
    bool ended = true;
    std::int64_t next = 0;  ///< the seconds to pass to the next step
};

/// One step of a countdown that ticks once a second: from N it shows N down to 1, and then nothing.
CountdownStep stepCountdown(std::int64_t seconds, const std::function<std::string(std::int64_t)>& format,
                            const std::string& head = {});

class DataProxy : public fw::DataProxy {
public:
    DataProxy();
    void initialize() override;

    Vo appleGardenVo;
    Command& appleGardenNet() const { return fw::globalCommand<Command>(); }

    /// Asks for the garden and the recommended targets.
    void askData() const;
    int getAppleCount() const { return appleGardenVo.appleVo.appleNum(); }

    /// A level without a row yields nothing.
    WorkReward getWorkRewardPerHour(int gardenLvl, WorkFor workType) const;
    /// The experience from today's acts of cuteness, when that many are left.
    int getMaiMengExp(int maiMengCount) const;

    /// Asks first if the bag holds a shield; otherwise the server's refusal leads to a shop.
    void askOpenShield();
    /// Asks `text`, and opens the shop on that STORETYPE.
    void openAppleStore(const std::string& text, int storeType) const;

    void setCatchTarget(std::optional<CatchTarget> target) { _catchTarget = std::move(target); }

    /// Folds or unfolds the list of recommended targets, for the rest of the run.
    void changeRecommendListState() { _recommendListFolded = !_recommendListFolded; }
    RecommendListState recommendListState() const;

private:
    void fightOver(BattleState state);
    void askForWork(const CatchTarget& worker);
    void updateNpcNotice() const;

    std::optional<CatchTarget> _catchTarget;
    bool _recommendListFolded = false;
};

}  // namespace gm::AppleGarden
