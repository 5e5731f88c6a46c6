/*
 * Answers questions about the soul temple from the config tables and from the state that the
 * command writes into this proxy. `initialize` creates that command and links two bindings: the
 * dungeons' count of resets sets `curResetTimes`, which in turn sets the notice on the map. The
 * estimates for the team and for a wave both go through `raisedPower`, so they weigh bonuses
 * alike.
 */
#include "model/soul_temple/soul_temple_data_proxy.h"

#include <algorithm>
#include <cmath>

#include "framework/util/strings.h"
#include "model/core/character_vo.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/soul_temple/soul_temple_command.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_soul_temple_diamond_table.h"
#include "tables/t_soul_temple_table.h"

namespace gm {
namespace {

/// Attack and life weigh 10 of 26 each, either defence 3.
int raisedPower(double power, double attack, double physicalDefence, double magicDefence, double life) {
    // The four weights add up to 26, so an equal percentage on all raises the power by just that
    // percentage. With a power of 2600 and 10 percent on each, the shares are 100, 30, 30 and 100,
    // which makes 2860.
    const auto share = [power](int weight, double percent) { return power * 0.01 * weight / 26 * percent; };
    return static_cast<int>(
        std::floor(power + share(10, attack) + share(3, physicalDefence) + share(3, magicDefence) + share(10, life)));
}

}  // namespace

SoulTempleDataProxy::SoulTempleDataProxy() : DataProxy("SoulTempleDataProxy") {}

void SoulTempleDataProxy::initialize() {
    _net = &fw::addGlobalCommand<SoulTempleCommand>(*this);
    bind(fw::getDataProxy<Dungeons::DungeonsDataProxy>().soulTempleResetsCounted,
         [this](int count) { curResetTimes = count; });
    // The notice shows while a reset is left and costs nothing. A count without a price row has no
    // cost, which does not equal 0, so the notice stays off.
    bind(curResetTimes,
         [this](int count) { mapLinks().notices.soulTemple = !isMaxResetTimes() && getResetCost(count) == 0; });
}

const tables::SoulTemple* SoulTempleDataProxy::getLayerCfg(int layer) {
    return tables::find(&tables::SoulTemple::layer, layer);
}

std::optional<int> SoulTempleDataProxy::getResetCost(int resetTimes) {
    const auto* row = tables::find(&tables::SoulTempleDiamond::reset_times, resetTimes);
    return row ? std::optional(row->spend_diamond) : std::nullopt;
}

bool SoulTempleDataProxy::judgeMonsterAllPass() const {
    const auto isOpen = [](const SoulTempleMonsterVo& wave) {
        return wave.state() == SoulTempleMonsterVo::STATE::LOSE;
    };
    // The check for an empty list is needed because `none_of` is true for one, and a floor whose
    // waves have not arrived would count as passed.
    return !fightMonsterList->empty() && std::none_of(fightMonsterList->begin(), fightMonsterList->end(), isOpen);
}

int SoulTempleDataProxy::getLayerStarNumByType(SoulTempleNextArgs::VIEW_TYPE viewType) const {
    return viewType == SoulTempleNextArgs::NEXT ? canAllotStarNum() : hasAllotStarNum();
}

int SoulTempleDataProxy::getBuffTeamEstimate() const {
    const auto [attack, physicalDefence, magicDefence, life] = buffInfoList();
    return raisedPower(Util::getCharacterVO().teamEstimate(), attack, physicalDefence, magicDefence, life);
}

int SoulTempleDataProxy::getBuffMonsterEstimate(int layer, int wave, int baseEstimate) {
    // The order of the percents in the table. MATK goes unused but keeps the later places right,
    // and COUNT is the fewest percents a row must have to be read.
    enum Column { PATK, MATK, PDEF, MDEF, HP, COUNT };
    const auto* floor = getLayerCfg(layer);
    if (!floor) return baseEstimate;
    for (const auto& [number, percents] : floor->layer_buff) {
        if (number != wave || percents.size() < COUNT) continue;
        return raisedPower(baseEstimate, percents[PATK].value, percents[PDEF].value, percents[MDEF].value,
                           percents[HP].value);
    }
    return baseEstimate;
}

std::string SoulTempleDataProxy::getBuffDescByBuffIDList(const std::vector<int>& buffIDList) {
    std::vector<std::string> names;
    for (const int id : buffIDList) {
        // Ids without a table row are left out, so the text can be empty.
        if (const auto* buff = tables::find(&tables::BuffTemplate::buff_id, id)) names.push_back(buff->buff_name);
    }
    return fw::join(names, "、");
}

}  // namespace gm
