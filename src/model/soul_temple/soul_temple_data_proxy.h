// The model of the soul temple, the tower of floors with three waves each. The server owns every rule of the climb.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"
#include "model/soul_temple/soul_temple_records.h"
#include "model/soul_temple/soul_temple_routes.h"

namespace tables {
struct SoulTemple;
}

namespace gm {

class SoulTempleCommand;

class SoulTempleDataProxy : public fw::DataProxy {
public:
    enum BOX_GOT_STATE { NOT_GOT = 0, HAS_GOT = 1 };

    SoulTempleDataProxy();
    void initialize() override;

    SoulTempleCommand& net() const { return *_net; }

    // The climb. The optional ones are absent until the server has said.
    fw::Property<std::optional<int>> curLayer;
    fw::Property<std::vector<SoulTempleMonsterVo>> fightMonsterList;
    fw::Property<std::optional<int>> gotBoxState;
    fw::Property<SoulTempleBuffVo::ByType> buffInfoList;  ///< percent
    fw::Property<std::optional<int>> sweepTopLayer;
    fw::Property<int> curResetTimes;
    fw::Property<std::vector<int>> curBuffIDList;  ///< the monsters' traits
    std::vector<int> nextBuffIDList;
    fw::Property<int> hasAllotStarNum;
    fw::Property<int> canAllotStarNum;

    // The ranking.
    fw::Property<std::optional<int>> topLayer;
    fw::Property<std::optional<int>> topStar;
    fw::Property<std::vector<SoulTempleRankVo>> rankList;

    /// Null for a floor that the tower lacks.
    static const tables::SoulTemple* getLayerCfg(int layer);
    /// The crystals that the next reset costs after so many.
    static std::optional<int> getResetCost(int resetTimes);

    bool judgeMonsterAllPass() const;
    bool isTopLayer() const { return curLayer() && !getLayerCfg(*curLayer() + 1); }
    bool isMaxResetTimes() const { return curResetTimes() > 0; }
    /// The stars that the allotment screen distributes.
    int getLayerStarNumByType(SoulTempleNextArgs::VIEW_TYPE viewType) const;
    int getBuffTeamEstimate() const;
    /// The base power itself for a floor or wave without modifiers.
    static int getBuffMonsterEstimate(int layer, int wave, int baseEstimate);
    static std::string getBuffDescByBuffIDList(const std::vector<int>& buffIDList);

private:
    SoulTempleCommand* _net = nullptr;
};

}  // namespace gm
