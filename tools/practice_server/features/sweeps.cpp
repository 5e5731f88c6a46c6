// Sweeps of passed stages. Each run is settled when the client asks for it, and its goods wait to be collected.
#include "practice_server/core/world.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "tables/t_duplicate_template_table.h"

namespace practice {
namespace {

using namespace campaign;

// Keeps one sweep per player and dungeon kind and moves it through three requests: startSweep
// records the number of runs, finishRun settles one run and lowers left_cnt, and collect hands
// over the goods piled up in waiting. The award list in info describes those runs to the client,
// and sweepState shows the sweep while runs or listed awards remain. A new sweep of a kind needs
// left_cnt at zero there.
struct Sweep {
    p16::SweepInfo info;
    std::vector<Goods> waiting;
};

/// By dungeon kind.
using Sweeps = std::map<int, Sweep>;

// Requests name a stage while the map is keyed by kind, hence the search. Null when no kind's
// latest sweep was of this stage.
Sweep* sweepOf(Player& player, int stageId) {
    for (auto& entry : player.state<Sweeps>()) {
        if (entry.second.info.dup_id() == stageId) return &entry.second;
    }
    return nullptr;
}

template <class Answer>
Answer answerFor(int stageId, bool result) {
    auto answer = withResult<Answer>(result);
    answer.set_dup_id(stageId);
    return answer;
}

int refusalToSweep(Player& player, const Stage* stage, int runs) {
    enum { ALREADY_SWEEPING = 1, NOT_PASSED = 2, UNKNOWN_STAGE = 5, TOO_FEW_SWEEPS = 11 };
    if (!stage) return UNKNOWN_STAGE;
    // A kind never swept gets an empty entry here, whose left_cnt of 0 lets the check pass.
    if (player.state<Sweeps>()[stage->dup_type].info.left_cnt() > 0) return ALREADY_SWEEPING;
    if (stateOf(player, *stage) != PASSED) return NOT_PASSED;
    if (runs < 1) return TOO_FEW_SWEEPS;
    return checkTries(player, *stage, runs);
}

p16::sc_16004 startSweep(Player& player, const p16::cs_16004& request) {
    const Stage* stage = findStage(player, request.dup_id());
    const int refusal = refusalToSweep(player, stage, request.count());
    auto answer = answerFor<p16::sc_16004>(request.dup_id(), refusal == ACCEPTED);
    answer.set_reason(refusal);
    if (!answer.result()) return answer;

    p16::SweepInfo& info = player.state<Sweeps>()[stage->dup_type].info;
    // Only info is reset. Goods still in waiting from an earlier sweep of this kind stay there and
    // come with the next collect.
    info.Clear();
    info.set_dup_id(stage->id);
    info.set_dup_type(stage->dup_type);
    info.set_total_cnt(request.count());
    info.set_left_cnt(request.count());
    info.set_start_timestamp(player.world.now());
    // Claims are keyed by run number, which starts again at 1 with each sweep, so old cards would
    // otherwise mix with the new runs.
    player.state<Claims>().cards.clear();
    answer.set_time_stamp(info.start_timestamp());
    return answer;
}

p16::sc_16005 finishRun(Player& player, const p16::cs_16005& request) {
    Sweep* sweep = sweepOf(player, request.dup_id());
    auto answer = answerFor<p16::sc_16005>(request.dup_id(), sweep && sweep->info.left_cnt() > 0);
    if (!answer.result()) return answer;

    // The dereference and at() go unchecked: they rely on startSweep having found this stage and
    // seen it PASSED before left_cnt could rise above zero.
    const Stage& stage = *findStage(player, request.dup_id());
    const int stars = player.stageStars.at(stage.id);
    const Loot loot = completeRun(player, stage, stars);
    passStage(player, stage.id, stars);
    sweep->info.set_left_cnt(sweep->info.left_cnt() - 1);
    for (const auto* goods : {&loot.drops, &loot.cards}) {
        sweep->waiting.insert(sweep->waiting.end(), goods->begin(), goods->end());
    }

    p16::award_info& award = *sweep->info.add_award_info_list();
    // Numbered from 1, which needs left_cnt lowered first: with 5 runs in total, the first leaves
    // 4 and gets 5 - 4 = 1.
    award.set_cur_count(sweep->info.total_cnt() - sweep->info.left_cnt());
    award.set_level(player.level());
    award.set_exp(static_cast<int>(player.self.exp));
    writeItems(loot.drops, stage.dup_type == CAMPAIGN ? *award.mutable_drop_items() : *award.mutable_items());
    writeItems(loot.cards, *award.mutable_fp_items());
    player.state<Claims>().cards[award.cur_count()] = loot.cards;
    *answer.add_award_info_list() = award;
    return answer;
}

p16::sc_16017 collect(Player& player, const p16::cs_16017& request) {
    Sweep* sweep = sweepOf(player, request.dup_id());
    if (sweep) {
        // The exchange empties waiting as it hands the goods on, so a repeated collect gives
        // nothing more.
        give(player, std::exchange(sweep->waiting, {}));
        sweep->info.clear_award_info_list();
    }
    return answerFor<p16::sc_16017>(request.dup_id(), sweep != nullptr);
}

p16::sc_16012 sweepState(Player& player, const p16::cs_16012& request) {
    p16::sc_16012 answer;
    const p16::SweepInfo& info = player.state<Sweeps>()[request.dup_type()].info;
    if (info.left_cnt() > 0 || info.award_info_list_size() > 0) *answer.add_sweep_list() = info;
    return answer;
}

}  // namespace

void installSweeps(World& world) {
    world.on(startSweep);
    world.on(finishRun);
    world.on(collect);
    world.on(sweepState);
}

}  // namespace practice
