// The vocabulary that skill scripts and showcases share: blows, reactions, aimed trails and projectiles.
#pragma once

#include <initializer_list>

#include "battle/scripts/scripts.h"

namespace gm::Script {

/// Of an effect within its role: before the model.
inline constexpr int IN_FRONT = 101;
/// Of a role: over every unit at rest, and over a skill's darkening.
inline constexpr int RAISED = 10000;
/// As many attacked units as keys can name.
inline constexpr int EVERY_TARGET = 9;

// The attacker.

/// Plays the action once, then stands.
Node perform(std::string name, double rate = 1);
/// A move during which the unit keeps facing its enemies.
Node moveFacing(const Key& unit, Place to, double time = 0, const MoveOptions& options = {});
/// How far up the attacker must go to stand in the first target's row; `otherwise` when a row is unknown.
double rowShift(const FightHandle* handle, double otherwise);

// The attacked.

/// The unit takes its whole result and suffers.
Node strike(const Key& target);
/// Starts "suffer", and stands after `time` whether or not it is over.
Node flinch(const Key& target, double time);
/// Plays "suffer" to its end, and stands `pause` later.
Node stagger(const Key& target, double pause);
Node sufferTwice(const Key& target, double pauseBetween = 0);

struct Blow {
    double time;
    double share;
};
/// Each blow shows its share at its time; the last applies the result.
Node blows(const Key& target, std::initializer_list<Blow> series);
/// The same, and the unit flinches for `flinchTime` at each, or for `lastFlinchTime` at the last.
Node flinchingBlows(const Key& target, std::initializer_list<Blow> series, double flinchTime, double lastFlinchTime);

/// 3 for "t3".
int positionOf(const Key& target);
/// How many of the first `limit` keys a script that counts while building plays on: at least one.
int targetCount(const FightHandle* handle, int limit);
/// Like `eachTarget`, for units counted while building: the branches are unguarded, and so preloaded.
Node firstTargets(int count, const std::function<Node(const Key& target)>& branch);

// Effects and sounds.

/// `steps` over the unit's draw order at that moment.
Depth above(const Key& unit, int steps = 1);
/// An effect, once, before or behind the unit's model.
Node inFront(Key unit, std::string eid, EffectOptions options = {});
Node behind(Key unit, std::string eid, const EffectOptions& options = {});
/// An `effectAt` whose anchor, which must be named, is freed after `life`. Waits for that.
Node effectFor(double life, Place at, std::string eid, const AnchorOptions& options);
/// Moves an anchor, its effects turned toward where it goes.
Node fly(const Key& anchor, Place to, double time);

Node sounds(std::initializer_list<const char*> together);
Node soundAt(std::initializer_list<double> times, const char* name);

// Aiming.

/// The line from the attacker to a unit, measured while building, for a trail that is drawn `length` long.
struct Aim {
    Aim(const FightHandle* handle, const Key& target, double length);

    /// Where a trail that is drawn at chest height starts, so that it stays there at this scale.
    Place chest() const;
    /// How much the line falls over `run` points of the trail, at its scale.
    double drop(double run) const;
    double sine() const;
    double cosine() const;

    double angle;
    double scale;
    bool fromLeft;
};

/// The effect, stretched and turned to reach the unit aimed at.
Node trail(const Aim& aim, Place from, std::string eid, AnchorOptions options);

// Set pieces.

/// Five fireballs that land on the enemies' half 0.2, 0.3, 0.35, 0.5 and 0.7 after `start`.
Node meteors(double start);
/// Their five crashes, from 0.9 to 1.4.
Node meteorSounds();
/// Three bursts of darkness, at 0.7.
Node voidBursts(Place first, Place second, Place third);
/// A wall of fire that grows in the middle of the field and rolls over the enemies.
Node fireWave();
/// The light out of which a dragon's young come.
Node dragonLight(Key name, Place at);
/// An orb that swells as it rises over the attacker. Its anchor takes the side of the unit `side`.
Node risingOrb(Key side);
/// A ghostly copy of the shadow fighter shakes into view.
Node cloneAppears(const Key& clone, Place at);

}  // namespace gm::Script
