#include "model/compound/merge_plan.h"

#include <algorithm>

namespace gm::Compound {
namespace {

/// Works down from the level that covers the need; each level asks the one below only for what it uses.
void shareOut(std::vector<MergeStep>& steps, const std::vector<LevelStock>& levels, int ratio) {
    std::int64_t wanted = levels[steps.back().level - 1].need;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const std::int64_t merged = std::min(step->available - levels[step->level - 1].held, wanted);
        step->taken = static_cast<int>(wanted - merged);
        wanted = merged * ratio;
    }
}

}  // namespace

std::vector<MergeStep> planMerge(const std::vector<LevelStock>& levels, int ratio) {
    std::vector<MergeStep> steps;
    std::int64_t carry = 0;
    int level = 0;
    for (const LevelStock& stock : levels) {
        const std::int64_t available = stock.held + carry;
        steps.push_back({++level, stock.templateId, available});
        if (available >= stock.need) {
            shareOut(steps, levels, ratio);
            return steps;
        }
        carry = available / std::max(ratio, 1);
        if (carry == 0) steps.clear();
    }
    return {};
}

}  // namespace gm::Compound
