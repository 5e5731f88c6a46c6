// The attacks 820000 to 820801.
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"
#include "battle/scripts/script_counters.h"
#include "framework/util/math.h"

namespace gm::Script {
namespace {

// The slash appears at 0.66 and the blow follows at 0.7. These times are independent of the run,
// so a slower run would need them moved too.
Node skill820000(const FightHandle*) {
    return spawn(meleeRun({.to = "t,200,0", .to44 = "t,130,0", .z = "t,1"}),
                 at(0.66, sound("effect_attack_sword"),
                    effectAt("f,-70,0", "10025_a", {.scale = 1.2, .scale44 = 0.9, .z = "f,1"})),
                 at(0.7, sound("effect_suffer_sword"), hurt("t"),
                    effectAt("t,0,0", "10025_b", {.scale44 = 0.7, .z = "f,0"}), flinch("t", 0)));
}

Node skill820001(const FightHandle*) {
    // The sequence carries the caster through approach, attack and return, while the effect and
    // the strike run beside it on the skill's own clock. resetZ comes last, so the raised depth
    // holds until the caster is back. At 1.23 into the attack the caster goes from "t,1" to "t,2",
    // above the depth given to the effect.
    return spawn(
        seq(moveTo("f", "t,160,0", 0.1, {.to44 = "t,100,0"}), sounds({"effect_yell_orc_male", "effect_attack_claws"}),
            zOrder("f", "t,1"), spawn(actionOnce("f", "attack2"), at(1.23, zOrder("f", "t,2"))), moveHome("f", 0.1),
            stand("f"), resetZ("f")),
        at(0.7, effectAt("f,0,0", "10026_a", {.scale = 1.2, .scale44 = 0.7, .z = "t,1"})),
        at(1.2, sound("effect_suffer_fire_burning"), strike("t")));
}

// The name is derived from the target's position alone, so the steps that create, move and free a
// clone agree on it without passing it around. Position 3 gives "e3".
Key cloneAgainst(const Key& target) {
    return "e" + std::to_string(positionOf(target));
}

Node cloneComes(const Key& target) {
    // Drawn in its own statement, so it comes before the draw for the other axis; C++ leaves the
    // order of evaluation among arguments open.
    const int forward = fw::random(50, 300);
    return cloneAppears(cloneAgainst(target), offset("f", forward, fw::random(-130, 130)));
}

// One clone's whole life after it has appeared: dash, blow, return and release. The start is
// staggered by position, so position 2 sets out at 0.3, reaches its target at 0.4 and lands its
// blow 0.5 later, at 0.9. freeRole has to stay last, because the steps before it still address the
// clone by name.
Node cloneStrikes(const Key& target) {
    const Key clone = cloneAgainst(target);
    const int reach = fw::random(100, 150);
    // The fade here is the caster's, not the clone's. Its value is taken from the shared counter
    // while the nodes are being built, once for each clone, and not when the fade plays.
    return at(0.1 * (1 + positionOf(target)), moveTo(clone, offset(target, reach, fw::random(-10, 10)), 0.1),
              spawn(actionOnce(clone, "attack1"), sound("effect_attack_sword"),
                    at(0.5, effectAt(offset(target, 0, 0), "10027_a", {.x = -100, .z = above(target, 101)})),
                    at(0.5, hurt(target), sound("effect_suffer_sword"), flinch(target, 0.3))),
              moveTo(clone, "f,0,0", 0.5), fadeTo("f", ScriptCounters::getInstance().battleClones.next()),
              freeRole(clone));
}

Node skill820100(const FightHandle* handle) {
    // One count serves both passes, so the clones that appear are the same ones that strike and
    // are freed.
    const int clones = targetCount(handle, 2);
    // The order matters: the caster fades out, the clones appear, and only then can cloneStrikes
    // move them by name. The total at 1.8 counts from the start of the strikes, and the caster is
    // restored to 255 once they have ended.
    return seq(fadeTo("f", 0, 0.1), firstTargets(clones, cloneComes),
               spawn(firstTargets(clones, cloneStrikes), at(1.8, totalHurt())), fadeTo("f", 255));
}

// Five shares of 0.2 make up the whole result. The times are written twice, for the blows and for
// their sounds, and have to be changed together; the total is shown with the last blow, at 1.25.
Node skill820101(const FightHandle*) {
    return spawn(sound("effect_attack_sword_round"),
                 meleeRun({.to = "t,160,0", .to44 = "t,100,0", .action = "attack2", .time = 0}),
                 at(0.45, effectAt("f,0,0", "10028_a", {.scale44 = 0.7, .z = RAISED})),
                 blows("t", {{0.5, 0.2}, {0.6, 0.2}, {0.75, 0.2}, {0.95, 0.2}, {1.25, 0.2}}),
                 soundAt({0.5, 0.6, 0.75, 0.95, 1.25}, "effect_suffer_sword"), at(0.6, sufferTwice("t", 0.4)),
                 at(1.25, totalHurt()));
}

Node skill820200(const FightHandle*) {
    return spawn(sound("effect_attack_claws"), perform("attack1"), at(0.5, effectAt("f,0,0", "10029_a", {.z = 10001})),
                 at(0.6, inFront("t", "10029_b"), sound("effect_suffer_lightening"), strike("t")));
}

Node skill820201(const FightHandle*) {
    return spawn(perform("attack2"), at(0.5, inFront("f", "10030_a")),
                 at(1.5, sound("effect_buff"), inFront("t", "10030_b")), at(2.0, hurt("t")));
}

Node skill820202(const FightHandle*) {
    // The result follows the effect by 0.5, the same gap that skill820201 gets from its times of
    // 1.5 and 2.0.
    const auto bless = [](const Key& t) { return seq(inFront(t, "10030_b", {.scale = 1.5}), delay(0.5), hurt(t)); };
    return spawn(sound("effect_buff"), perform("attack1"), inFront("f", "10030_a"), eachTarget(EVERY_TARGET, bless));
}

Node skill820300(const FightHandle*) {
    return spawn(
        meleeRun({.to44 = "t,100,0"}), at(0.75, effectAt("f,0,0", "10031_a", {.z = RAISED})),
        at(0.77, effectAt("t,160,0", "10031_b", {.to44 = "t,100,0", .z = 10001}), hurt("t"), flinch("t", 0.4)));
}

// One strike time serves up to the four targets asked for, so they are hit together and not in
// turn as in skill820501.
Node skill820301(const FightHandle*) {
    return spawn(perform("attack2"), at(0.6, effectAt("f,0,0", "10032_a", {.z = "t,1"})),
                 eachTarget(4, [](const Key& t) { return at(0.7, inFront(t, "10032_b"), strike(t)); }));
}

Node skill820400(const FightHandle*) {
    return spawn(
        perform("attack1"), at(0.1, inFront("f", "10035_a")),
        at(0.8, behind("t", "10035_b"), inFront("t", "10035_c"), sound("effect_suffer_fire_burning"), strike("t")));
}

// The caster first shifts to another row, and only the sequence waits for that. The effects and
// the blows count from the start of the skill, so a longer move would delay the attack animation
// but not the hits at 1.05.
Node skill820401(const FightHandle* handle) {
    const auto burn = [](const Key& t) {
        return at(1.05, inFront(t, "10036_c"), sound("effect_suffer_fire_burning"), strike(t));
    };
    return spawn(seq(zOrder("f", RAISED), moveFacing("f", offset("f", 0, rowShift(handle, 82))), perform("attack2"),
                     moveHome("f"), resetZ("f")),
                 at(0.3, inFront("f", "10036_a")), at(0.7, effectAt("f,0,0", "10036_b", {.scale = 1.8, .z = 10001})),
                 eachTarget(4, burn));
}

// Two equal halves, at 0.5 and 0.95. Both sound lists repeat these times, and the total is shown
// with the second half.
Node skill820500(const FightHandle*) {
    return spawn(meleeRun({.to44 = "t,100,0"}), at(0.45, effectAt("f,0,0", "10037_a", {.scale44 = 0.7, .z = 9999})),
                 at(0.48, effectAt("f,140,0", "10037_b", {.scale44 = 0.7, .z = RAISED})),
                 soundAt({0.5, 0.95}, "effect_attack_sword"), blows("t", {{0.5, 0.5}, {0.95, 0.5}}),
                 soundAt({0.5, 0.95}, "effect_suffer_sword"), at(0.5, sufferTwice("t")), at(0.95, totalHurt()));
}

Node skill820501(const FightHandle*) {
    // The targets are hit one after another by position: position 1 at 1.1, position 3 at 1.3.
    // This follows the wave "e1" below, which appears at 0.6, waits 0.3 and then travels from 0.9
    // to 1.4.
    const auto cut = [](const Key& t) {
        return at(1 + 0.1 * positionOf(t), inFront(t, "10038_c", {.x = 50}), sound("effect_attack_sword"), strike(t));
    };
    return spawn(
        seq(moveFacing("f", "t1,250,0", 0.1), actionOnce("f", "attack2"), moveHome("f", 0.1), stand("f")),
        at(0.4, effectAt("f,0,0", "10038_a", {.z = RAISED})),
        at(0.6, effectAt("f,0,0", "10038_b", {.name = "e1", .z = RAISED}), delay(0.3), moveTo("e1", "f,950,0", 0.5)),
        eachTarget(4, cut));
}

Node skill820600(const FightHandle* handle) {
    const Aim aim(handle, "t", 670);
    // The charge effect turns only for positive angles: with an angle of -20 it stays at 0, while
    // the impact still uses -20. The literal has to be 0.0, since std::max needs both arguments to
    // be of one type.
    return spawn(sound("effect_attack_roundsword"), perform("attack1"),
                 at(0.4, inFront("f", "10039_a", {.rotation = std::max(aim.angle, 0.0)})),
                 at(0.5, trail(aim, offset("f", 0, aim.drop(100)), "10039_b", {.z = RAISED})),
                 at(0.8, effectAt("t,30,0", "10039_c", {.rotation = aim.angle, .z = "t,1"}), strike("t")));
}

Node skill820601(const FightHandle* handle) {
    // Each target gets its own aim and two shares, 0.4 at 1.2 and 0.6 at 1.5, which add up to the
    // whole result. The shot leaves at 1.0, so the first share follows it by 0.2.
    const auto shot = [&](const Key& t) {
        const Aim aim(handle, t, 700);
        return spawn(
            at(1.0, trail(aim, aim.chest(), "10040_b", {.rate = 1.5, .z = RAISED})), blows(t, {{1.2, 0.4}, {1.5, 0.6}}),
            at(1.2, effectAt(offset(t, 0, 0), "10040_c", {.rate = 0.8, .z = above(t)}), flinch(t, 0.4), totalHurt()));
    };
    return spawn(perform("attack2"), at(0.3, inFront("f", "10040_a")), eachTarget(3, shot));
}

Node skill820700(const FightHandle* handle) {
    return spawn(sound("effect_attack_ice_arrow"), perform("attack1"),
                 at(0.5, trail({handle, "t", 710}, "f,0,0", "10033_b", {.z = "t,1"})),
                 at(1.0, inFront("t", "10033_c"), sound("effect_suffer_arrow"), strike("t")));
}

Node skill820701(const FightHandle*) {
    // Effects before and behind the target start together at 0.8, and the result follows at 0.9,
    // so the number does not precede the glow.
    const auto heal = [](const Key& t) {
        return spawn(at(0.8, inFront(t, "10034_d", {.scale44 = 0.7}), behind(t, "10034_c", {.scale44 = 0.7})),
                     at(0.9, hurt(t)));
    };
    return spawn(sound("effect_yell_troll_male"), perform("attack2"),
                 at(0.63, sound("effect_skill_heal_single_nature")), at(0.8, inFront("f", "10034_b", {.scale44 = 0.7})),
                 eachTarget(3, heal));
}

Node skill820800(const FightHandle*) {
    // The return is timed inside the inner spawn, which starts after the approach of 0.2: its 1.2
    // is 1.4 on the skill's clock. The strike at 0.75 is on the skill's clock, and so falls 0.55
    // into the attack.
    return spawn(seq(moveTo("f", "t,200,0", 0.2, {.to44 = "t,130,0"}),
                     spawn(actionOnce("f", "attack1", {.rate = 1.2}), at(1.2, moveHome("f", 0, {.autoAction = false}))),
                     stand("f")),
                 at(0.75, effectAt("t,0,0", "10041_b", {.side = "", .z = "t,1"}), sound("effect_suffer_lightening"),
                    strike("t")),
                 at(0.8, effectAt("f,0,0", "10041_a", {.scale44 = 0.7, .z = "t,2"})));
}

Node skill820801(const FightHandle*) {
    return spawn(sound("effect_yell_orc_male"),
                 seq(moveTo("f", "t,220,0", 0.2, {.to44 = "t,120,0"}),
                     spawn(actionOnce("f", "attack2"), at(0.8, zOrder("f", "t,2")),
                           at(1.3, moveHome("f", 0, {.autoAction = false}))),
                     resetZ("f"), stand("f")),
                 at(0.3, effectAt("f,0,0", "10042_a", {.scale = 1.5, .scale44 = 1.1, .z = "t,1"})),
                 at(1.0, sound("effect_buff"), strike("t")));
}

}  // namespace

void addAttacks8200(ScriptBook& book) {
    const Lineup humans = Lineup::humans();
    // Only the clones of 820100 and the blessing of 820202 are previewed with this lineup; the
    // rest use the humans.
    const Lineup golems = Lineup::golemsOnePartner();
    book.skill("820000", skill820000, humans.cast("820000", {3, 5, 6}));
    book.skill("820001", skill820001, humans.cast("820000"));
    book.skill("820100", skill820100, golems.cast("820100"));
    book.skill("820101", skill820101, humans.cast("820100"));
    book.skill("820200", skill820200, humans.cast("820200"));
    book.skill("820201", skill820201, humans.cast("820200"));
    // The cast id need not come from the same group: this skill takes "801200", while its
    // neighbours take "820200".
    book.skill("820202", skill820202, golems.cast("801200"));
    book.skill("820300", skill820300, humans.cast("820300"));
    book.skill("820301", skill820301, humans.cast("820300"));
    book.skill("820400", skill820400, humans.cast("820400"));
    book.skill("820401", skill820401, humans.cast("820400", {1, 5, 6}, 3, 3));
    book.skill("820500", skill820500, humans.cast("820500"));
    book.skill("820501", skill820501, humans.cast("820500"));
    book.skill("820600", skill820600, humans.cast("820600"));
    book.skill("820601", skill820601, humans.cast("820600", {1, 5, 6}));
    book.skill("820700", skill820700, humans.cast("820700", {3, 5, 6}));
    book.skill("820701", skill820701, humans.cast("820700"));
    book.skill("820800", skill820800, humans.cast("820800"));
    book.skill("820801", skill820801, humans.cast("820800"));
}

}  // namespace gm::Script
