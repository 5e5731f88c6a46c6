/*
 * Builds node trees for blows, reactions, aimed effects and set pieces by combining smaller nodes
 * with seq, spawn and at. Facts taken from the fight handle (rows, target count, angle, distance)
 * are read while the tree is built, so they do not follow units that move later. The set pieces
 * name their anchors with fixed keys such as "e0" and "e1", and free them by that key, so pieces
 * that share a key should not overlap within one script.
 */
#include "battle/scripts/attack_moves.h"

#include <cmath>
#include <numbers>

namespace gm::Script {
namespace {

// Tries rows 1 to 4 in turn and gives the first that matches; with no match the result is empty,
// which sends rowShift to its fallback.
std::optional<int> rowOf(const FightHandle* handle, std::string_view key) {
    constexpr int ROWS = 4;
    for (int row = 1; row <= ROWS; ++row) {
        if (targetInPos(handle, key, row)) return row;
    }
    return std::nullopt;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The anchor must outlive the flight, because the burst plays on it where it lands; it is freed 1
// after that. Meteors that overlap therefore need different names.
Node meteor(const Key& name, double time, Place from, Place to) {
    return at(time, effectAt(std::move(from), "10063_b", {.name = name, .scale = 1.5, .z = 1000}),
              fly(name, std::move(to), 0.2), effectOnce(name, "10063_c", {.scale = 1.5}), delay(1), freeRole(name));
}

}  // namespace

Node perform(std::string name, double rate) {
    return seq(actionOnce("f", std::move(name), {.rate = rate}), stand("f"));
}

Node moveFacing(const Key& unit, Place to, double time, const MoveOptions& options) {
    return spawn(moveTo(unit, std::move(to), time, options), face(unit, TOWARD_ENEMY));
}

// From row 3 to a target in row 1 the shift is 82 * (3 - 1) = 164; from row 1 to row 3 it is -164.
double rowShift(const FightHandle* handle, double otherwise) {
    constexpr double ROW_SPACING = 82;  // Of the 3*3 formation, but used in both.
    const auto from = rowOf(handle, "f");
    const auto to = rowOf(handle, "t1");
    return from && to ? ROW_SPACING * (*from - *to) : otherwise;
}

Node strike(const Key& target) {
    return seq(hurt(target), suffer(target));
}

Node flinch(const Key& target, double time) {
    return seq(action(target, "suffer"), delay(time), stand(target));
}

Node stagger(const Key& target, double pause) {
    return seq(actionOnce(target, "suffer"), delay(pause), stand(target));
}

Node sufferTwice(const Key& target, double pauseBetween) {
    return seq(actionOnce(target, "suffer"), delay(pauseBetween), suffer(target));
}

// The last blow is the last one listed, not the latest in time, so list them in time order. With
// {0.2, 0.3} and {0.5, 0.7}, 0.3 is merely shown at 0.2 and the result is applied at 0.5.
Node blows(const Key& target, std::initializer_list<Blow> series) {
    Nodes tracks;
    for (const Blow& blow : series) {
        // Compares addresses, so the loop variable must stay a reference: a copy would never match
        // and no blow would apply the result.
        const bool isLast = &blow == std::prev(series.end());
        tracks.push_back(at(blow.time, isLast ? hurt(target, blow.share) : showHurt(target, blow.share)));
    }
    return spawn(std::move(tracks));
}

// Keep flinchTime below the gap between blows. With blows at 0.2 and 0.5, a flinch of 0.4 would
// make the unit stand at 0.6, in the middle of the second flinch.
Node flinchingBlows(const Key& target, std::initializer_list<Blow> series, double flinchTime, double lastFlinchTime) {
    Nodes tracks{blows(target, series)};
    for (const Blow& blow : series) {
        const bool isLast = &blow == std::prev(series.end());
        tracks.push_back(at(blow.time, flinch(target, isLast ? lastFlinchTime : flinchTime)));
    }
    return spawn(std::move(tracks));
}

// Reads the last character alone, so it holds for positions 0 to 9; the key must not be empty.
int positionOf(const Key& target) {
    return target.back() - '0';
}

// Counts down from the limit to the highest key that exists: with t1 to t3 present and a limit of
// 5, the answer is 3. A gap below that key is counted too, and t1 is taken for granted without a
// check.
int targetCount(const FightHandle* handle, int limit) {
    while (limit > 1 && !targetIsExist(handle, targetKey(limit))) --limit;
    return limit;
}

Node firstTargets(int count, const std::function<Node(const Key&)>& branch) {
    Nodes branches;
    for (int position = 1; position <= count; ++position) branches.push_back(branch(targetKey(position)));
    return spawn(std::move(branches));
}

// Gives the same "unit,steps" text that scripts also write by hand, such as "t,2".
Depth above(const Key& unit, int steps) {
    return unit + "," + std::to_string(steps);
}

// Overwrites whatever z the caller put in the options.
Node inFront(Key unit, std::string eid, EffectOptions options) {
    options.z = IN_FRONT;
    return effectOnce(std::move(unit), std::move(eid), options);
}

Node behind(Key unit, std::string eid, const EffectOptions& options) {
    return effectOnce(std::move(unit), std::move(eid), options);
}

// Frees the anchor by options.name, so that name must be the one the effect was created under.
Node effectFor(double life, Place at, std::string eid, const AnchorOptions& options) {
    return seq(effectAt(std::move(at), std::move(eid), options), delay(life), freeRole(options.name));
}

Node fly(const Key& anchor, Place to, double time) {
    return spawn(rotateToDest(anchor), moveTo(anchor, std::move(to), time));
}

Node sounds(std::initializer_list<const char*> together) {
    Nodes each;
    for (const char* name : together) each.push_back(sound(name));
    return spawn(std::move(each));
}

Node soundAt(std::initializer_list<double> times, const char* name) {
    Nodes tracks;
    for (const double time : times) tracks.push_back(at(time, sound(name)));
    return spawn(std::move(tracks));
}

// The scale is distance over drawn length: 600 to cover with a trail drawn 400 long gives 1.5. The
// length must not be zero.
Aim::Aim(const FightHandle* handle, const Key& target, double length)
    : angle(tergetAngle(handle, "f", target)),
      scale(tergetDistance(handle, "f", target) / length),
      fromLeft(fighterIsMySide(handle)) {}

// Scaling also lifts the drawn height of 70. At scale 1.5 it would become 105, so the start moves
// by 70 * (1 - 1.5) = -35, back to 70.
Place Aim::chest() const {
    return offset("f", 0, 70 * (1 - scale));
}

// With scale 1.5 and an angle of 45 degrees, a run of 100 gives 150 from the left and -150 from
// the right.
double Aim::drop(double run) const {
    return (fromLeft ? run : -run) * scale * std::tan(radians(angle));
}

double Aim::sine() const {
    return std::sin(radians(angle));
}

double Aim::cosine() const {
    return std::cos(radians(angle));
}

// Scale and rotation come from the aim and replace those in the options.
Node trail(const Aim& aim, Place from, std::string eid, AnchorOptions options) {
    options.scale = aim.scale;
    options.rotation = aim.angle;
    return effectAt(std::move(from), std::move(eid), options);
}

Node meteors(double start) {
    return spawn(
        meteor("e1", start, "$,-100,240", "$,-400,-160"), meteor("e2", start + 0.1, "$,200,240", "$,-100,-160"),
        meteor("e3", start + 0.15, "$,200,440", "$,-100,40"), meteor("e0", start + 0.3, "$,0,440", "$,-300,40"),
        meteor("e4", start + 0.5, "$,-100,540", "$,-400,140"));
}

Node meteorSounds() {
    // These are the landing times of meteors(0.7): 0.7 plus 0.2, 0.3, 0.35, 0.5 and 0.7. Change
    // both together. Write whole numbers as 1.0, since a plain 1 would break the deduced list
    // type.
    const auto times = {0.9, 1.0, 1.05, 1.2, 1.4};
    return spawn(soundAt(times, "effect_suffer_fire_burning"), soundAt(times, "effect_attack_fireball"));
}

Node voidBursts(Place first, Place second, Place third) {
    const auto burst = [](Key name, Place place) {
        return at(0.7, sound("effect_skill_dark"),
                  effectFor(1, std::move(place), "10064_b", {.name = std::move(name), .scale = 1.2, .z = 1000}));
    };
    return spawn(burst("e0", std::move(first)), burst("e1", std::move(second)), burst("e2", std::move(third)));
}

Node fireWave() {
    return seq(
        sound("effect_suffer_fire_burning2"),
        effectAt("$,0,-60", "10060_b", {.name = "e1", .scale = 1.5, .opacity = 50, .loop = AS_STORED, .z = RAISED}),
        fadeTo("e1", 255, 0.4), moveTo("e1", "$,-1000,-60", 0.6), freeRole("e1"));
}

Node dragonLight(Key name, Place at) {
    return effectFor(0.75, std::move(at), "10056_b", {.name = std::move(name), .scale = 1.5, .z = RAISED});
}

// Leaves "e0" in place after the rise; this sequence does not free it.
Node risingOrb(Key side) {
    return seq(
        effectAt("f,0,160", "10061_b",
                 {.name = "e0", .side = std::move(side), .scale = 0.5, .duration = 2, .loop = AS_STORED, .z = "f,1"}),
        spawn(moveTo("e0", "f,0,300", 0.5), scaleTo("e0", 1.5, 0.5)));
}

// Opacity drops to 0 before the model and blending are set, so the change of look stays hidden
// until the fade in. The ten jolts alternate between 5 and -5 and add up to zero. The clone is not
// freed here.
Node cloneAppears(const Key& clone, Place at) {
    std::vector<pf::Vec2> jolts;
    for (int jolt = 0; jolt < 10; ++jolt) jolts.emplace_back(jolt % 2 == 0 ? 5 : -5, 0);
    return seq(sound("effect_skill_avatar"), tempRole(clone, std::move(at), {.side = "f"}), face(clone, TOWARD_ENEMY),
               fadeTo(clone, 0), model(clone, "820100"), zOrder(clone, RAISED), blend(clone, "ADDITIVE"),
               spawn(shake(clone, 0.02, std::move(jolts)), fadeTo(clone, 255, 0.5)));
}

}  // namespace gm::Script
