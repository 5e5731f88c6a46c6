/*
 * Small building blocks that stage scripts string together: openings, speech, exits and the
 * handling of relics. Each returns a node and plays nothing itself. The relic functions share keys
 * made from a number, so stowRelics() finds what showRelics() set out.
 */
#include "story/stages/beats.h"

#include <array>

#include "battle/timeline/moves.h"
#include "story/stages/staging.h"

namespace gm::Script {

Character recast(const Character& who, Key key, std::string name) {
    return {std::move(key), who.modelId, name.empty() ? who.name : std::move(name), who.quality};
}

Node openAt(Place position, double lead, int facing) {
    // The order matters: the camera's target is an offset from the player, who must already stand
    // at the new place.
    return seq(placeAt(PLAYER, std::move(position), facing), camera(offset(PLAYER, lead, 0)));
}

Node openElsewhere() {
    return spawn(fadeTo(PLAYER, HIDDEN), camera("0,0"));
}

Node narrate(std::string text) {
    return spawn(mask(MASK_BLACK, 4, {.z = 10000}), caption(std::move(text), 3));
}

Node say(Key target, std::string msg, double wait, const TalkOptions& options) {
    return seq(talk(std::move(target), std::move(msg), options), delay(wait));
}

Node walkOff(const std::vector<Key>& roles, double distance, double time) {
    Nodes walks;
    // Each role's goal is measured from its own position, so the group keeps its spacing; a
    // negative distance leads the other way.
    for (const Key& role : roles) walks.push_back(fadeWalk(role, offset(role, distance, 0), time, HIDDEN));
    return spawn(std::move(walks));
}

Node flyInto(Key thing, const Key& taker) {
    // Flight, shrinking and fading all take 0.5, so the thing is gone just as it reaches the
    // taker, 50 above the origin.
    return spawn(arcUp(thing, offset(taker, 0, 50), 0.5), scaleAndFade(thing, 0.3, HIDDEN, 0.5));
}

Node frozenPose(Key target, std::string name, int frame) {
    return seq(action(target, std::move(name)), delay(0.03), pauseAtFrame(target, frame));
}

Node disappear(Key target) {
    return vanishInSmoke(std::move(target), 50, 10000, 0.3);
}

Node disappear(Key target, int id) {
    // The id goes into the effect's name: 2 gives "effect_baiwu2".
    return vanishInSmoke(std::move(target), 50, 10000, 0.3, "effect_baiwu" + std::to_string(id));
}

Node relicShine(const Key& carrier, int number) {
    struct Look {
        const char* shard;
        const char* sign;
    };
    constexpr std::array<Look, 3> LOOKS{{{"50059_a", "400005_a"}, {"50061_a", "400009_a"}, {"50057_a", "400010_a"}}};
    // Numbers run from 1 to 3; any other makes at() throw, so showRelics() takes a count of 3 at
    // most.
    const Look& look = LOOKS.at(number - 1);
    return spawn(effect(carrier, look.shard, {.scale = 0.8, .y = 70}),
                 effect(carrier, look.sign, {.scale = 0.4, .y = 70, .opacity = 100, .z = 101}));
}

Key relicKey(int number) {
    return "effect_shengqi_" + std::to_string(number);
}

Node showRelics(int count) {
    Nodes relics;
    for (int number = 1; number <= count; ++number) {
        const Key relic = relicKey(number);
        relics.push_back(seq(anchor(relic, "player,0,0", RIGHT, 999), relicShine(relic, number),
                             moveTo(relic, "player,0,120", 0.6),
                             moveTo(relic, offset(PLAYER, 130 + 70 * number, number == 2 ? 130 : 90), 0.8)));
    }
    return spawn(std::move(relics));
}

Node stowRelics(int count) {
    Nodes relics;
    // Pass the count given to showRelics(), as the keys are rebuilt from the numbers alone.
    for (int number = 1; number <= count; ++number) relics.push_back(flyInto(relicKey(number), PLAYER));
    return spawn(std::move(relics));
}

}  // namespace gm::Script
