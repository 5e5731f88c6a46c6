#include "model/compound/compound_data_proxy.h"

#include <algorithm>

#include "model/compound/merge_plan.h"
#include "model/pack/pack_data_proxy.h"
#include "tables/t_comp_table.h"
#include "tables/t_gemstone_template_table.h"

namespace gm::Compound {
namespace {

const Pack::PackDataProxy& bag() {
    return fw::getDataProxy<Pack::PackDataProxy>();
}

/// The bag's stones of this kind, from level 1 to the stone's own, which is one of the pieces that are needed.
std::vector<LevelStock> stockFor(const StoneVo& stone) {
    std::vector<LevelStock> levels(std::max(stone.stoneLvl, 1));
    std::int64_t need = stone.needCount - 1;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level, need *= stone.needCount) level->need = need;
    for (const Pack::ItemPtr& item : bag().getItemByType(stone.type)) {
        const auto* row = tables::find(&tables::GemstoneTemplate::template_id, item->templateId);
        if (!row || row->type != stone.subType || row->level < 1 || row->level > stone.stoneLvl) continue;
        levels[row->level - 1].templateId = item->templateId;
        levels[row->level - 1].held += item->amount;
    }
    return levels;
}

}  // namespace

DataProxy::DataProxy() : fw::DataProxy("Compound.DataProxy") {}

void DataProxy::refreshGemstoneList() {
    _stoneList.clear();
    for (const Pack::ItemPtr& gem : bag().getItemByType(Pack::CATEGORY::GEM)) {
        if (std::ranges::find(_stoneList, std::optional(gem->templateId), &StoneVo::tempId) != _stoneList.end())
            continue;
        _stoneList.emplace_back(gem->templateId).count = bag().getItemCountByTemplateId(gem->templateId);
    }
    std::ranges::stable_sort(_stoneList, {}, &StoneVo::tempId);
}

void DataProxy::setSelectIdx(int index) {
    _selectIdx.edit() = std::min(index, static_cast<int>(_stoneList.size()));
    _selectIdx.notify();
}

StoneJudgement DataProxy::judgeStoneComp(int templateId, int count) const {
    const auto* recipe = tables::find(&tables::Comp::src_id, templateId);
    return {.enough = recipe && count >= recipe->src_cnt, .noNext = !recipe};
}

bool DataProxy::canLvlUp(int templateId) const {
    // The plan's carries floor the bag's worth in level-1 stones, so it is found exactly when that worth covers
    // the need; at the highest level the need is 0 and any stone of the kind will do.
    const StoneVo stone(templateId);
    const auto levels = stockFor(stone);
    const bool holdsAny = std::ranges::any_of(levels, [](const LevelStock& level) { return level.held > 0; });
    return stone.tempId && holdsAny && !planMerge(levels, stone.needCount).empty();
}

std::optional<std::vector<StoneCost>> DataProxy::getUpLvlCost(int templateId) const {
    const StoneVo stone(templateId);
    if (!stone.tempId) return std::nullopt;
    std::vector<StoneCost> cost;
    for (const MergeStep& step : planMerge(stockFor(stone), stone.needCount))
        cost.push_back({step.templateId, step.taken});
    return cost.empty() ? std::nullopt : std::optional(cost);
}

}  // namespace gm::Compound
