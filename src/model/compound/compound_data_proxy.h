// Compounding: the gem tab's list and selection, and which of the bag's stones would raise an inlaid one.
#pragma once

#include "framework/data_proxy.h"
#include "model/compound/compound_command.h"
#include "model/compound/stone_vo.h"

namespace gm::Compound {

struct StoneJudgement {
    bool enough = false;
    bool noNext = false;  ///< the stone is of the highest level
};

class DataProxy : public fw::DataProxy {
public:
    DataProxy();
    void initialize() override { command(); }

    Command& command() const { return fw::globalCommand<Command>(); }

    /// One record for each gem template in the bag, as of the last `refreshGemstoneList`.
    const std::vector<StoneVo>& stoneList() const { return _stoneList; }
    void refreshGemstoneList();
    /// From 1; 0 when the list is empty.
    const fw::Property<int>& selectIdx() const { return _selectIdx; }
    /// Keeps to the list's length, and announces even the same index: the list may be a new one.
    void setSelectIdx(int index);

    /// Whether `count` stones make one of the next level.
    StoneJudgement judgeStoneComp(int templateId, int count) const;
    bool canLvlUp(int templateId) const;
    /// What raising an inlaid stone takes, by rising level; nothing when the bag does not suffice. The slot stays
    /// with the caller's request, since the cost does not depend on it.
    std::optional<std::vector<StoneCost>> getUpLvlCost(int templateId) const;

private:
    std::vector<StoneVo> _stoneList;
    fw::Property<int> _selectIdx{1};
};

}  // namespace gm::Compound
