// The small records that the player and the heroes share. Each reads the wire record of any message group.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/core/constants.h"
#include "protocol/id64.h"

namespace gm {

struct BattleAttribute {
    int patk = 0, matk = 0, pdef = 0, mdef = 0, hp = 0, cri = 0, re_cri = 0, block = 0, re_block = 0, speed = 0;

    template <class Wire>
    static BattleAttribute from(const Wire& wire) {
        return {wire.patk(), wire.matk(),   wire.pdef(),  wire.mdef(),     wire.hp(),
                wire.cri(),  wire.re_cri(), wire.block(), wire.re_block(), wire.speed()};
    }

    bool operator==(const BattleAttribute&) const = default;
};

struct TrainAttribute {
    int hp = 0, attack = 0, pdef = 0, mdef = 0;

    template <class Wire>
    static TrainAttribute from(const Wire& wire) {
        return {wire.hp(), wire.attack(), wire.pdef(), wire.mdef()};
    }

    bool operator==(const TrainAttribute&) const = default;
};

template <class WireIds>
std::vector<Id64> idsFrom(const WireIds& wire) {
    std::vector<Id64> ids;
    for (const auto& id : wire) ids.push_back(Id64::from(id));
    return ids;
}

/// Who stands where on a formation. The zero id is the player.
struct FormationPlace {
    Id64 id{};
    int place = 0;
};

/// A unit's slot on the default formation and on each race's; 0 means not placed.
struct FormationSlots {
    int position = 0;
    std::array<int, RACE_COUNT> racePosition{};  ///< race 1 first

    /// Race 0 is the default formation; a race without a formation has nobody on it.
    int positionIn(int race) const;

protected:
    void takePlace(std::span<const FormationPlace> formation, Id64 id, int race);
};

}  // namespace gm
