/*
 * Builds the timeline pieces for the tree and for the offering of the relics. The offering has two
 * phases in sequence: first every relic is set up unseen at its holder, then the drops run side by
 * side, each delayed by its own dropTime.
 */
#include "story/stages/altar.h"

#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

/// A relic is two anchors: a glowing ball and the icon inside it.
struct Relic {
    Key ball;
    Key icon;
    std::string ballEffect;
    std::string iconEffect;
    double dropTime;
};

// Drops start 0.4 apart and each flight takes 0.6, so one relic is still in the air when the next
// sets off; the last starts at 1.2 and lands at 1.8.
const Relic RELICS[] = {{"effect_ball1", "effect_skill1", "50059_a", "400005_a", 0},
                        {"effect_ball2", "effect_skill2", "50061_a", "400009_a", 0.4},
                        {"effect_ball3", "effect_skill3", "50057_a", "400010_a", 0.8},
                        {"effect_ball4", "effect_skill4", "50060_a", "400011_a", 1.2}};

Node createShengQi(const Relic& relic, const Key& holder) {
    const auto carry = [&](const Key& name, const std::string& eid, double scale) {
        // The anchor is made at the origin and hidden before it is moved to the holder.
        return spawn(anchor(name, "0,0", RIGHT), effect(name, eid, {.scale = scale, .y = 70}), fadeTo(name, HIDDEN),
                     moveTo(name, offset(holder, 0, 0)));
    };
    return seq(carry(relic.ball, relic.ballEffect, 0.8), carry(relic.icon, relic.iconEffect, 0.4));
}

Node dropBall(const Relic& relic, const Place& altar) {
    // Ball and icon fly the same arc in the same time, so they stay together. The fade out runs
    // from 0.3 to 0.5, which makes them vanish just before the landing at 0.6.
    return spawn(fadeTo(relic.ball, SHOWN, 0.1), fadeTo(relic.icon, 100, 0.1), arcUp(relic.ball, altar, 0.6),
                 arcUp(relic.icon, altar, 0.6), at(0.3, fadeAll({relic.ball, relic.icon}, HIDDEN, 0.2)));
}

}  // namespace

Node sacredTree(Place position) {
    return effectAt(std::move(position), "400024_a", {.name = "effect_tree", .face = RIGHT, .loop = AS_STORED, .z = 0});
}

Node offerRelics(const Key& holder, const Place& altar) {
    Nodes relics;
    Nodes drops;
    for (const Relic& relic : RELICS) {
        relics.push_back(createShengQi(relic, holder));
        drops.push_back(at(relic.dropTime, dropBall(relic, altar)));
    }
    return seq(spawn(std::move(relics)), spawn(std::move(drops)));
}

}  // namespace gm::Script
