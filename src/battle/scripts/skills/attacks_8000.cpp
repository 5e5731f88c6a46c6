// The attacks 800000 to 800801: the swordsman, the gunner, their comrades, and the plain melee that monsters share.
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"
#include "framework/util/math.h"

namespace gm::Script {
namespace {

// Builds the timelines of these attacks and registers them under their ids, most with a cast for
// the preview. Each function describes one attack as parallel branches: the attacker's movement,
// the effects, and what happens to the target at set times. Distances, angles, target counts and
// random places are worked out while the tree is built, so a finished tree keeps them even if the
// roles move later. plainMelee differs from the rest in that it returns such a function, which
// lets several ids share one attack with different timings. Where damage is split over several
// hits, the shares are chosen to add up to 1.
Node skill800000(const FightHandle*) {
    return spawn(
        seq(moveTo("f", "t,170,0", 0.1, {.to44 = "t,100,0"}),
            spawn(actionOnce("f", "attack1"), at(0.7, moveHome("f", 0, {.autoAction = false}))), stand("f")),
        at(0.4, sound("effect_attack_sword"), effectAt("f,-50,0", "10001_b", {.to44 = "f,-120,0", .z = "t,2"})),
        at(0.43, sound("effect_suffer_sword"), effectAt("f,180,0", "10001_c", {.to44 = "f,110,0", .z = "t,1"}),
           hurt("t"), stagger("t", 0.2)));
}

/// A man's form of it: a blink behind the target.
Node skill800000_a(const FightHandle*) {
    // The same trail of ghosts is used for the leap and for the way back, so a change here affects
    // both.
    const Ghost ghost{.interval = 0.01, .duration = 0.3};
    // The target is drawn additively for 0.25 as it is hit and then returned to its normal
    // blending. Without that second blend it would keep the glow after the attack.
    const Node struck = spawn(actionOnce("t", "suffer"), blend("t", "ADDITIVE"),
                              inFront("t", "20001_a", {.x = -10, .y = 50, .duration = 0.5}), hurt("t", 0.5),
                              at(0.25, blend("t", "ALPHA_NON_PREMULTIPLIED")));
    // The attacker lands at -170, on the far side of the target from the 170 of the usual form.
    // The attack runs at rate 2, and the times 0.208 and 0.25 are set for that speed. The depth of
    // 9999 is undone only after the return.
    return seq(zOrder("f", 9999), moveTo("f", "t,-170,0", 0.2, {.ghost = ghost}),
               spawn(actionOnce("f", "attack1", {.rate = 2}),
                     at(0.208, inFront("f", "15001_a", {.rate = 2, .duration = 0.21})),
                     at(0.25, struck, delay(0.2), stand("t"))),
               moveHome("f", 0.1, {.ghost = ghost}), resetZ("f"));
}

Node skill800001(const FightHandle* handle) {
    // This is a function and not a stored node because the cut is shown twice, each time with a
    // new effect. The cuts are 0.2 apart and carry 0.5 each, which makes up the full damage.
    const auto cut = [] { return inFront("t", "10002_c", {.y = 20}); };
    return spawn(
        inFront("f", "10002_a"), at(0.1, inFront("f", "10002_d", {.scale = 0.8})), at(0.2, perform("attack2")),
        at(0.25, sound("effect_yell_human_male"), trail({handle, "t", 800}, "f,0,0", "10002_b", {.z = "t,1"})),
        at(0.55, spawn(actionOnce("t", "suffer"), seq(cut(), showHurt("t", 0.5), delay(0.2), cut(), hurt("t", 0.5))),
           delay(0.1), stand("t")));
}

// The returned function outlives this call, so it captures the three numbers by value. hitTime
// counts from the start of the run, not from its end: with 0.1 and 0.2 the blow falls 0.1 after
// the run is over, and with the 0.2 and 0.38 of 800006 it falls 0.18 after. A slower run needs a
// later hit.
Entry plainMelee(double runTime, double hitTime, double pause) {
    return [=](const FightHandle*) {
        return spawn(
            meleeRun({.to44 = "t,100,0", .time = runTime}),
            at(hitTime, sound("effect_suffer_sword"),
               effectAt("t,-10,50", "20001_a", {.z = "t,2", .effectZ = IN_FRONT}), hurt("t"), stagger("t", pause)));
    };
}

// The attack and its slash both run at rate 0.5, so they last twice as long and stay in step.
// Changing one rate alone would pull the picture away from the movement.
Node skill800007(const FightHandle*) {
    return spawn(
        inFront("f", "10004_e", {.rate = 0.8, .x = -32, .y = 125}),
        seq(actionOnce("f", "attack1", {.rate = 0.5}), moveHome("f", 0.1)),
        at(0.5, sound("effect_attack_sword"), effectAt("f,105,120", "10001_b", {.scale = 3, .rate = 0.5, .z = RAISED})),
        at(0.7, sound("effect_suffer_sword"), effectAt("t,20,100", "20001_a", {.scale = 3, .z = 10001}), hurt("t"),
           stagger("t", 0.6)));
}

// The trail leaves at once with the gun's sound, while the target is struck only at 0.8. The
// effect on the target is also at the start, so it is not the strike that triggers it.
Node skill800100(const FightHandle* handle) {
    return spawn(perform("attack1"), sound("effect_attack_gun"), effectAt("f,0,0", "10003_a", {.z = 10001}),
                 inFront("t", "10003_c"),
                 trail({handle, "t", 700}, "f,0,0", "10003_b", {.z = 9999, .effectZ = IN_FRONT}),
                 at(0.8, sound("effect_suffer_gun"), strike("t")));
}

Node fallingShot(const Key& target) {
    // The name is made from the target's position, so a target at position 2 gets the shot e2.
    // Shots that fall at the same time must have different names, or the turn and the arc could
    // not tell them apart.
    const Key shot = "e" + std::to_string(positionOf(target));
    return seq(effectAt("t,200,600", "10004_b", {.name = shot, .loop = AS_STORED, .z = above(target)}),
               spawn(rotateToDest(shot), arcDown(shot, offset(target, 0, 100), 0.3)));
}

Node skill800101(const FightHandle* handle) {
    // The same count is used for the marks and for the falling shots, so each target that is
    // marked also gets a shot.
    const int count = targetCount(handle, 2);
    const auto mark = [](const Key& t) { return inFront(t, "10004_d", {.scale = 0.7}); };
    // The delays put the damage 0.1 after the sound and the recoil 0.1 after the damage. The 1.4
    // counts from the spawn that holds the shot, not from the start of the skill, where the aiming
    // comes first.
    const auto blast = [](const Key& t) {
        return at(1.4, sound("effect_suffer_fire_burning"), delay(0.1), hurt(t), delay(0.1), suffer(t));
    };
    // The steps of taking aim are in sequence: step aside, raise the gun, mark the targets, wait.
    // The attack begins only after the second delay of 0.5, and moveHome waits for all branches of
    // the spawn, the blasts included.
    return seq(moveFacing("f", "$,100,-120"), inFront("f", "10004_e", {.y = 66, .duration = 0.5}),
               sounds({"effect_skill_gun_aiming", "effect_yell_dwarf_male"}), delay(0.5), firstTargets(count, mark),
               delay(0.5),
               spawn(perform("attack2"), inFront("f", "10004_a", {.scale = 1.5, .x = -60, .y = -60}),
                     seq(effectAt("f,-60,-60", "10004_b", {.scale = 1.5, .z = 9998, .effectZ = IN_FRONT}),
                         firstTargets(count, fallingShot)),
                     eachTarget(2, blast)),
               moveHome("f"));
}

Node skill800200(const FightHandle* handle) {
    return spawn(
        perform("attack1"), at(0.2, inFront("f", "10005_a")),
        at(0.6, sound("effect_suffer_lightening"), trail({handle, "t", 350}, "f,102,64", "10005_b", {.z = "t,1"})),
        at(0.65, inFront("t", "10005_c", {.scale = 1.7, .y = -50}), strike("t")));
}

Node skill800201(const FightHandle*) {
    return spawn(sound("effect_yell_player_girl"), perform("attack2"), at(0.62, inFront("f", "10006_a")),
                 at(0.7, sound("effect_buff"), inFront("t", "10006_c"), behind("t", "10006_b")), at(0.95, hurt("t")));
}

// Each of the two blows carries half of the damage. The target flinches once, from the first blow
// at 0.7, and that flinch is still running when the second falls at 1.0.
Node skill800300(const FightHandle*) {
    return spawn(
        seq(moveTo("f", "t,170,0", 0.2, {.to44 = "t,100,0"}), sound("effect_attack_claws"),
            effectAt("f,0,0", "10007_b", {.z = RAISED}), actionOnce("f", "attack1"), moveHome("f", 0.1), stand("f")),
        at(0.7, sound("effect_suffer_fire_burning"), flinch("t", 0.7)), blows("t", {{0.7, 0.5}, {1.0, 0.5}}));
}

// The approach comes before the spawn, so 0.5 and 1.5 count from the moment the attacker has
// arrived. The shares are 0.3 and 0.7, and the way home waits for the last blow.
Node skill800301(const FightHandle*) {
    return seq(moveTo("f", "t,400,0"),
               spawn(perform("attack2"), sound("effect_yell_human_male2"), at(0.1, sound("effect_buff")),
                     effectAt("f,0,0", "10008", {.scale = 0.8, .z = RAISED}), blows("t", {{0.5, 0.3}, {1.5, 0.7}}),
                     at(0.5, sufferTwice("t", 0.5))),
               moveHome("f"));
}

Node skill800400(const FightHandle* handle) {
    const Aim aim(handle, "t", 550);
    // The arrow starts 250 points out and 60 up at scale 1, and 500 out and 120 up at scale 2,
    // lowered by the drop for 250. The two numbers 250 describe the same point and must change
    // together.
    const Place start = offset("f", 250 * aim.scale, 60 * aim.scale - aim.drop(250));
    return spawn(
        seq(actionOnce("f", "attack1"), moveHome("f"), resetZ("f"), stand("f")), at(0.6, inFront("f", "10013_a")),
        at(0.8, trail(aim, start, "10013_b", {.z = RAISED})),
        at(0.9, sound("effect_suffer_arrow"), inFront("t", "10013_c", {.y = 50}), hurt("t"), flinch("t", 0.2)));
}

/// A volley along the target's row, which pushes it back.
Node skill800401(const FightHandle* handle) {
    // The distance sizes the volley and places its impact. At 500 points the scale is 500 / 200 =
    // 2.5 and the impact lies 264 * 500 / 250 = 528 from the attacker; at 250 they are 1.25 and
    // 264.
    const double distance = tergetDistance(handle, "f", "t");
    // The attacker first shifts to the target's row, so that the volley runs straight along it.
    // The target is pushed back by 50 during the hit, which is why it too needs a moveHome and a
    // stand at the end.
    return spawn(seq(zOrder("f", RAISED), moveFacing("f", offset("f", 0, rowShift(handle, 0))),
                     actionOnce("f", "attack2"), moveHome("f", 0.1), stand("f"), resetZ("f")),
                 sound("effect_yell_human_girl"), at(0.3, sound("effect_skill_manyarrow")),
                 at(0.7, effectAt("f,0,0", "10014_a", {.z = 10001})),
                 at(1.0, effectAt("f,240,50", "10014_b", {.scale = distance / 200, .z = RAISED})),
                 at(1.05, effectAt(offset("f", 264 * distance / 250, 50), "10014_c", {.z = "t,1"}),
                    spawn(actionOnce("t", "suffer"), sound("effect_suffer_arrow"), hurt("t"),
                          moveFacing("t", "t,-50,0", 0.2, {.autoAction = false})),
                    delay(0.3), moveHome("t", 0.1), stand("t")));
}

Node skill800500(const FightHandle* handle) {
    return spawn(perform("attack1"), at(0.2, behind("f", "10011_a")),
                 at(0.6, trail({handle, "t", 820}, "f,0,0", "10011_b", {.z = "t,1"})),
                 at(1.3, inFront("t", "10011_c", {.x = -800, .y = -20}), strike("t")));
}

Node skill800501(const FightHandle*) {
    // Each target takes its damage at 1.6 but recoils only after another 0.5, once the flames have
    // started on it.
    const auto burn = [](const Key& t) {
        return at(1.6, hurt(t), inFront(t, "10012_c", {.scale = 1.2, .rate = 1.5, .x = -115, .y = 64}), delay(0.5),
                  suffer(t));
    };
    return spawn(perform("attack2"), at(0.5, inFront("f", "10012_a"), behind("f", "10012_b")), eachTarget(3, burn));
}

/// It bursts somewhere in a patch of 50 by 40 points, whose least corner is given.
Node fireball(const Key& name, double time, int x, int y) {
    // The x is drawn in a statement of its own, before the y. As two arguments of one call, the
    // draws could be made in either order, and the same random sequence could give different
    // places. For x = -150 the result lies between -150 and -100.
    const int across = fw::random(x, x + 50);
    return at(time, effectFor(1, offset("$", across, fw::random(y, y + 40)), "10011_a",
                              {.name = name, .scale = 1.4, .z = RAISED}));
}

// The seven fireballs are only pictures; the damage comes from waves, with shares of 0.3, 0.3 and
// 0.4 for every target. totalHurt at 1.8 must stay behind the last wave at 1.7. e3 and e4 both
// burst at 1.5 and share one sound.
Node skill800502(const FightHandle*) {
    const auto waves = [](const Key& t) { return flinchingBlows(t, {{0.8, 0.3}, {1.3, 0.3}, {1.7, 0.4}}, 0.2, 0.2); };
    return spawn(sound("effect_yell_bloodelf_male"), perform("attack1"), fireball("e1", 0.6, -150, 0),
                 fireball("e2", 0.9, -400, 140), fireball("e3", 1.5, -200, 140), fireball("e4", 1.5, -400, -20),
                 fireball("e5", 1.7, -150, -20), fireball("e6", 1.9, -400, 60), fireball("e7", 2.0, -250, 40),
                 eachTarget(EVERY_TARGET, waves), at(1.8, totalHurt()),
                 soundAt({0.6, 0.9, 1.5, 1.7, 2.0}, "effect_suffer_fire_burning"));
}

Node skill800503(const FightHandle*) {
    const auto burn = [](const Key& t) {
        return spawn(at(0.2, effectAt(offset(t, 0, 150), "10056_b", {.side = "", .scale = 1.5, .z = above(t, 0)})),
                     at(0.5, sound("effect_suffer_fire_burning"), hurt(t), flinch(t, 0.8)));
    };
    return spawn(perform("attack1"), eachTarget(4, burn));
}

Node skill800600(const FightHandle* handle) {
    const Aim aim(handle, "t", 500);
    // The correction vanishes when scale times cosine is 1. At a scale of 1.5 and a cosine of 1
    // the start is 140 - 210 = -70, behind the attacker's own point; at 0.5 it is 70, in front of
    // it.
    const Place start44 = offset("f", 140 - 140 * aim.scale * aim.cosine(), 0);
    return spawn(perform("attack1"), at(0.9, trail(aim, "f,0,0", "10015_a", {.to44 = start44, .z = RAISED})),
                 at(1.0, effectAt("t,550,10", "10015_b", {.z = RAISED}), sound("effect_suffer_ice"), hurt("t"),
                    flinch("t", 0.4)));
}

Node skill800601(const FightHandle*) {
    const auto freeze = [](const Key& t) {
        // Each target has its own block of ice, named after its key: t1 gives et1. A shared name
        // would let effectOnce reach the block of another target.
        const Key ice = "e" + t;
        return at(0.5, effectAt(offset(t, 250, 0), "10016_a", {.name = ice, .scale = 0.6, .z = above(t, 2)}),
                  effectOnce(ice, "10016_b", {.scale = 0.6}), sound("effect_suffer_ice"), actionOnce(t, "suffer"),
                  hurt(t), stand(t));
    };
    return spawn(perform("attack2"), eachTarget(3, freeze));
}

Node skill800700(const FightHandle* handle) {
    const Aim aim(handle, "t", 550);
    return spawn(sound("effect_attack_throw"), perform("attack1"),
                 at(1.2, trail(aim, aim.chest(), "10009_b", {.z = RAISED})),
                 at(1.7, effectAt("t,40,0", "10009_d", {.z = RAISED})),
                 at(3.1, effectAt("t,-10,10", "10009_c", {.z = RAISED}), sound("effect_suffer_arrow"), strike("t")));
}

Node skill800701(const FightHandle*) {
    // hurt delivers the result of the skill here as well, though the sound and the pictures are
    // those of a heal. No suffer or flinch goes with it, so the targets do not recoil.
    const auto heal = [](const Key& t) {
        return spawn(inFront(t, "10010_b", {.y = -10}), at(1.3, sound("effect_suffer_heal")), at(1.6, hurt(t)));
    };
    return spawn(perform("attack2"), inFront("f", "10010_a"), eachTarget(3, heal));
}

Node skill800702(const FightHandle*) {
    return spawn(perform("attack2"), inFront("f", "10010_a", {.x = 55, .y = 84, .duration = 3}),
                 at(0.83, inFront("t", "10010_b", {.x = 55, .y = 50, .duration = 1}), hurt("t")));
}

// The attacker is RAISED only for the blow itself: the depth is set after the run and reset before
// the way home. The target's recoil at 0.7 ends with stand, which returns it to its resting pose.
Node skill800800(const FightHandle*) {
    return spawn(seq(moveTo("f", "t,170,0", 0.1, {.to44 = "t,100,0"}), zOrder("f", RAISED), actionOnce("f", "attack1"),
                     resetZ("f"), moveHome("f", 0.1), stand("f")),
                 at(0.6, effectAt("f,0,0", "10017_a", {.scale = 1.5, .z = 10001})),
                 at(0.7, actionOnce("t", "suffer"), hurt("t"), stand("t")));
}

Node skill800801(const FightHandle*) {
    return spawn(perform("attack2"), at(0.7, inFront("f", "10018_a")),
                 at(0.72, effectAt("t,300,0", "10018_b", {.scale = 0.7, .z = RAISED})),
                 at(1.6, sound("effect_skill_stone"), hurt("t"), flinch("t", 0.4)));
}

}  // namespace

// The ids 800002 to 800006 store what plainMelee returns, so their numbers are fixed at
// registration. The model in a cast is only the one that performs the preview and need not match
// the id: 800503 is shown by 840900.
void addAttacks8000(ScriptBook& book) {
    const Lineup humans = Lineup::humans();
    book.skill("800000", skill800000, humans.cast("800000", {1, 2}));
    // This is registered without a cast, as is 800702 below; the book accepts a skill with or
    // without one.
    book.skill("800000_a", skill800000_a);
    book.skill("800001", skill800001, humans.cast("800000", {4, 2}));
    book.skill("800002", plainMelee(0.1, 0.2, 0), humans.cast("800000", {1, 2}));
    book.skill("800003", plainMelee(0.1, 0.2, 0), humans.cast("841000", {1, 2}));
    book.skill("800004", plainMelee(0.1, 0.2, 0), humans.cast("840300", {1, 2}));
    book.skill("800005", plainMelee(0.1, 0.2, 0), humans.cast("840200", {1, 2}));
    book.skill("800006", plainMelee(0.2, 0.38, 0.2), humans.cast("840500", {1, 2}));
    book.skill("800007", skill800007, Lineup::golems().cast("800000", {1, 2}));
    book.skill("800100", skill800100, humans.cast("800100", {6, 2}));
    book.skill("800101", skill800101, humans.cast("800100", {6, 1}));
    book.skill("800200", skill800200, humans.cast("800200", {2, 2}));
    book.skill("800201", skill800201, humans.cast("800200", {6, 2}));
    book.skill("800300", skill800300, humans.cast("800300", {1, 2}));
    book.skill("800301", skill800301, humans.cast("800300", {6, 2}));
    book.skill("800400", skill800400, humans.cast("800400", {1, 2}));
    book.skill("800401", skill800401, humans.cast("800400", {2, 5, 6}));
    book.skill("800500", skill800500, humans.cast("800500", {6, 2}));
    book.skill("800501", skill800501, humans.cast("800500"));
    book.skill("800502", skill800502, Lineup::horde().cast("800500", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    book.skill("800503", skill800503, Lineup::golems().cast("840900", {6, 2}));
    book.skill("800600", skill800600, humans.cast("800600", {1, 2}));
    book.skill("800601", skill800601, humans.cast("800600", {1, 2, 3, 4, 5, 6}));
    book.skill("800700", skill800700, humans.cast("800700", {6, 2}));
    book.skill("800701", skill800701, humans.cast("800700", {6, 2}));
    book.skill("800702", skill800702);
    book.skill("800800", skill800800, humans.cast("800800", {6, 2}));
    book.skill("800801", skill800801, humans.cast("800800", {4, 2}));
}

}  // namespace gm::Script
