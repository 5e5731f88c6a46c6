// The attacks 800900 to 801801.
#include <algorithm>
#include <array>

#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"
#include "battle/scripts/script_counters.h"
#include "framework/util/math.h"

namespace gm::Script {
namespace {

// The flag lives in the ScriptCounters singleton, so the alternation carries over from star to
// star, from target to target and from one cast to the next. A high star draws its height from 95
// to 120 and its depth with -1, a low one from 70 to 95 and with 1, so that successive stars
// differ in both.
Node fallingStar(const Key& target, const Key& name, double time) {
    bool& high = ScriptCounters::getInstance().lastStarWasHigh;
    high = !high;
    // Each draw has its own statement, which fixes their order; as arguments of one call they
    // could be evaluated in any order.
    const int forward = fw::random(50, 150);
    const int height = high ? fw::random(95, 120) : fw::random(70, 95);
    return at(time,
              effectFor(1, offset(target, forward, height), "10020_a",
                        {.name = name, .scale = fw::random(100, 140) / 100.0, .z = above(target, high ? -1 : 1)}));
}

/// Three stars at random moments share the result, and the last to land applies it.
Node starsOn(const Key& target) {
    // The time between the start of a star's effect and its blow; the blows and the sounds are
    // both shifted by it.
    constexpr double FALL = 0.3;
    std::array<double, 3> starts;
    // Starts fall between 0.5 and 1.5, and landings between 0.8 and 1.8. A draw of 400 starts a
    // star at 0.9 and lands it at 1.2.
    for (double& start : starts) start = 0.5 + fw::random(0, 1000) / 1000.0;
    // The shares below are tied to first, second and last, so the times must be in ascending
    // order; unsorted, the closing share of 0.4 could come before the others.
    std::ranges::sort(starts);
    const double first = starts[0] + FALL, second = starts[1] + FALL, last = starts[2] + FALL;
    // The shares 0.3, 0.3 and 0.4 add up to the whole result. A change to one has to be balanced
    // in the others.
    Nodes tracks{flinchingBlows(target, {{first, 0.3}, {second, 0.3}, {last, 0.4}}, 0.2, 0.2),
                 soundAt({first, second, last}, "effect_suffer_holy")};
    // The list already holds two tracks, so the stars of target "t1" are named "et12", "et13" and
    // "et14". The target in the name keeps the stars of several targets apart.
    for (const double start : starts)
        tracks.push_back(fallingStar(target, "e" + target + std::to_string(tracks.size()), start));
    return spawn(std::move(tracks));
}

Node skill800900(const FightHandle* handle) {
    return spawn(sound("effect_yell_human_girl"), perform("attack1"), firstTargets(targetCount(handle, 3), starsOn));
}

Node skill800901(const FightHandle* handle) {
    return spawn(sound("effect_attack_bow"), perform("attack1"), effectAt("f,0,0", "10019_a", {.z = 10001}),
                 at(1.0, sound("effect_fly_arrow"), trail({handle, "t", 500}, "f,100,50", "10019_b", {.z = 9999})),
                 at(1.2, inFront("t", "10019_c", {.y = 50}), sound("effect_suffer_arrow"), strike("t")));
}

Node skill800902(const FightHandle* handle) {
    // An Aim is made for each target, since distance and direction differ between them. The shot
    // and its impact share that aim, so both are drawn at the same scale.
    const auto shot = [&](const Key& t) {
        const Aim aim(handle, t, 440);
        return spawn(at(0.6, trail(aim, "f,0,0", "10020_b", {.z = RAISED})),
                     at(0.8, effectAt(offset(t, 0, 0), "10020_c", {.scale = aim.scale, .z = above(t)}), strike(t)));
    };
    return spawn(sound("effect_yell_human_girl"), perform("attack2"), inFront("f", "10020_a"), eachTarget(4, shot));
}

// The effect needs the name "e1" so that moveTo can find it. It leaves at 0.5 and travels for 0.2,
// arriving just before the impact at 0.72.
Node skill801000(const FightHandle*) {
    return spawn(
        perform("attack1"), at(0.33, inFront("f", "10021_a")),
        at(0.5, effectAt("f,0,0", "10021_b", {.name = "e1", .z = "t,1"}), moveTo("e1", "t,80,-50", 0.2)),
        at(0.72, inFront("t", "10021_c", {.scale = 1.2, .y = -50}), sound("effect_suffer_fire_burning"), strike("t")));
}

Node skill801001(const FightHandle*) {
    // The two effects share one set of options, so the layer behind the target and the layer
    // before it stay aligned. The strike waits in the same sequence, 0.73 after they appear.
    const auto engulf = [](const Key& t) {
        const EffectOptions placed{.scale = 0.8, .x = -352, .y = -65};
        return seq(sound("effect_suffer_arrow"), behind(t, "10022_c", placed), inFront(t, "10022_b", placed),
                   delay(0.73), strike(t));
    };
    return spawn(perform("attack2"), effectAt("f,0,0", "10022_a", {.z = RAISED}), eachTarget(4, engulf));
}

Node skill801100(const FightHandle*) {
    const auto heal = [](const Key& t) {
        return at(1.4, sound("effect_skill_heal_single_nature"), inFront(t, "10024_b", {.scale44 = 0.6}), hurt(t));
    };
    return spawn(perform("attack2"), at(0.65, inFront("f", "10023_a")), at(1.1, inFront("f", "10024_a")),
                 eachTarget(EVERY_TARGET, heal));
}

// Times inside a spawn count from its start, whatever the order of the arguments: the strike at
// 0.9 comes before the effect at 1.0, though it is written after it.
Node skill801101(const FightHandle*) {
    return spawn(perform("attack1"),
                 at(0.6, inFront("f", "10023_a"), inFront("t", "10023_b"), sound("effect_suffer_arrow")),
                 at(1.0, inFront("f", "10023_c")), at(0.9, strike("t")));
}

Node skill801700(const FightHandle*) {
    return spawn(actionOnce("f", "attack1"),
                 at(0.6, moveTo("f", "t,170,0", 0, {.to44 = "t,100,0", .autoAction = false})),
                 at(1.6, moveHome("f", 0.2)), at(0.2, effectAt("f,0,0", "10079_a", {.scale44 = 0.8, .z = "t,1"})),
                 at(1.0, effectAt("f,-170,0", "10079_b", {.scale44 = 0.8, .z = RAISED}), sound("effect_suffer_water"),
                    strike("t")));
}

Node skill801701(const FightHandle* handle) {
    return spawn(
        zOrder("f", RAISED), perform("attack2"),
        at(1.1, effectAt("f,0,0", "10080_b", {.name = "e1", .rotation = tergetAngle(handle, "f", "t"), .z = RAISED}),
           fly("e1", "t,100,0", 0.2)),
        at(1.2, sound("effect_suffer_water"), inFront("t", "10080_c"), strike("t")));
}

// Builds the entry for a whole family of rays. The returned lambda outlives this call, so it
// captures by value; for the ids that copies only the pointers, and the characters must live as
// long as the entry does. String literals meet that.
Entry holyRay(const char* chargeId, const char* rayId, double rayLength) {
    return [=](const FightHandle* handle) {
        // The aim depends on who is fighting, so it is worked out when the entry is called and not
        // when it is registered.
        const Aim aim(handle, "t", rayLength);
        return spawn(perform("attack1"), inFront("f", chargeId), at(0.9, effectAt("t,150,0", "10073_b", {.z = "t,1"})),
                     at(1.4, trail(aim, aim.chest(), rayId, {.z = RAISED})),
                     at(1.6, sound("effect_suffer_holy"), strike("t")));
    };
}

}  // namespace

void addAttacks8009(ScriptBook& book) {
    const Lineup humans = Lineup::humans();
    // The id of the skill and the id given to cast are separate: 800900, 800901 and 800902 all use
    // the cast "800900".
    book.skill("800900", skill800900, Lineup::golems().cast("800900"));
    book.skill("800901", skill800901, humans.cast("800900"));
    book.skill("800902", skill800902, humans.cast("800900", {6}));
    book.skill("801000", skill801000, humans.cast("801000", {4, 5, 6}, 3, 2));
    book.skill("801001", skill801001, humans.cast("801000"));
    book.skill("801100", skill801100, humans.cast("801100"));
    book.skill("801101", skill801101, humans.cast("801100"));
    book.skill("801700", skill801700, humans.cast("801700"));
    book.skill("801701", skill801701, humans.cast("801700", {3, 2}));
    book.skill("801800", holyRay("10077_a", "10077_b", 650), humans.cast("801800"));
    book.skill("801801", holyRay("10078_a", "10078_b", 550), humans.cast("801800", {4, 2, 4}));
}

}  // namespace gm::Script
