// The attacks of the models 602011 to 604004: a script's id is the model's, and 0 for its attack or 1 for its skill.
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"

namespace gm::Script {
namespace {

// Builds the timelines of these attacks, in which the attacker f and the target t act side by
// side, and registers them with the cast that previews each. The attacker's moves usually form one
// branch of a spawn, while effects and hits sit in others at times counted from the start. Nothing
// ties a hit to the action it belongs to except those numbers, so they have to be changed
// together. Skills that depend on distance or row read the fight handle while building; the others
// leave it unnamed. Skills with several targets pass a lambda to eachTarget, which makes one
// branch for each target.
Node skill6020110(const FightHandle*) {
    return spawn(seq(zOrder("f", "t,1"),
                     spawn(actionOnce("f", "attack1"), at(0.8, moveTo("f", "t,0,0", 0.5, {.autoAction = false}))),
                     delay(0.1), moveHome("f", 0.2), stand("f")),
                 at(0.6, inFront("f", "10101_a")), at(1.2, effectAt("t,0,0", "10101_b", {.z = "t,2"}), strike("t")));
}

// The five blows carry 0.2 each and so add up to 1. totalHurt follows the inner spawn in a seq,
// which keeps the total back until the last blow at 2.1 has been dealt.
Node skill6020111(const FightHandle*) {
    return spawn(
        meleeRun({.to44 = "t,100,0", .action = "attack2", .time = 0.2, .timeBack = 0.2}),
        at(0.53, effectAt("f,0,0", "10102_a", {.scale44 = 0.7, .z = RAISED})),
        at(1.3, effectAt("t,180,0", "10102_b", {.scale44 = 0.7, .z = "t,-1"})),
        seq(spawn(at(1.3, sufferTwice("t")), blows("t", {{1.3, 0.2}, {1.5, 0.2}, {1.7, 0.2}, {1.9, 0.2}, {2.1, 0.2}})),
            totalHurt()));
}

Node skill6030220(const FightHandle* handle) {
    // One Aim serves both the flash and the trail, so the two share the same angle towards the
    // target.
    const Aim aim(handle, "t", 700);
    return spawn(perform("attack1"), at(0.3, inFront("f", "10089_a", {.rotation = aim.angle})),
                 at(1.0, trail(aim, aim.chest(), "10089_b", {.z = RAISED})),
                 at(1.2, effectAt("t,0,0", "10089_c", {.z = "t,1"}), hurt("t"), flinch("t", 0.2)));
}

Node skill6030221(const FightHandle* handle) {
    // Each target gets its own Aim, because angle and distance differ from one to the next. The
    // lambda holds the handle by reference and must therefore be called before this function
    // returns.
    const auto shot = [&](const Key& t) {
        const Aim aim(handle, t, 600);
        return spawn(at(2.3, trail(aim, aim.chest(), "10090_b", {.z = RAISED})),
                     at(2.8, effectAt(offset(t, 0, 0), "10090_c", {.z = above(t)}), hurt(t), flinch(t, 0.2)));
    };
    return spawn(perform("attack2"), at(0.8, inFront("f", "10090_a")), eachTarget(4, shot));
}

Node skill6030230(const FightHandle*) {
    return spawn(perform("attack2"), effectAt("t,650,0", "10097_c", {.z = "t,2"}),
                 at(0.2, effectAt("t,300,0", "10097_a", {.name = "e1", .z = RAISED}), effectOnce("e1", "10097_b")),
                 at(1.1, strike("t")));
}

Node skill6030231(const FightHandle*) {
    // This part repeats for each target, whereas 10098_b below is played once and placed from t1
    // alone. above(t, 2) sets the depth by the target being hit, so the picture belongs to the
    // right row.
    const auto bloom = [](const Key& t) {
        return spawn(at(0.5, effectAt(offset(t, 20, 0), "10098_c", {.scale44 = 0.7, .z = above(t, 2)})),
                     at(1.1, strike(t)));
    };
    return spawn(perform("attack2"), at(0.2, effectAt("f,0,0", "10098_a", {.z = RAISED})),
                 at(0.5, effectAt("t1,300,0", "10098_b", {.scale44 = 0.9, .z = RAISED})), eachTarget(4, bloom));
}

// The shares 0.2, 0.2, 0.3 and 0.3 add up to 1. The flinch is a single long one that starts with
// the first blow at 1.0 instead of one for each blow.
Node skill6030240(const FightHandle*) {
    return spawn(perform("attack1"), inFront("f", "10095_a"), at(0.8, inFront("f", "10095_b")),
                 at(1.0, inFront("t", "10095_c", {.y = -15}), flinch("t", 1)),
                 blows("t", {{1.0, 0.2}, {1.2, 0.2}, {1.4, 0.3}, {1.7, 0.3}}));
}

/// The impact carries the one hit that applies the result; the target does not flinch.
Node skill6030241(const FightHandle*) {
    return spawn(perform("attack2"), inFront("f", "10096_a"), at(1.1, inFront("f", "10096_b", {.y = -20})),
                 at(1.3, inFront("t", "10096_c"), hurt("t")));
}

/// The mushroom's two shots differ only in their pictures and their pace.
Node sporeShot(const FightHandle* handle, double time, const char* trailId, const char* impactId) {
    // The impact follows the trail by a fixed 0.1: a shot at 0.6 lands at 0.7, and one at 1.3
    // lands at 1.4. Callers pass only the time of the shot.
    const Aim aim(handle, "t", 700);
    return spawn(
        at(time, trail(aim, offset("f", 0, aim.drop(100)), trailId, {.z = RAISED})),
        at(time + 0.1, effectAt("t,30,0", impactId, {.rotation = aim.angle, .z = "t,1"}), hurt("t"), flinch("t", 0.2)));
}

Node skill6030260(const FightHandle* handle) {
    return spawn(perform("attack1"), sporeShot(handle, 0.6, "10083_b", "10083_c"), at(1.0, inFront("f", "10083_a")));
}

Node skill6030261(const FightHandle* handle) {
    return spawn(perform("attack2"), at(0.4, inFront("f", "10084_a")), sporeShot(handle, 1.3, "10084_b", "10084_c"));
}

// The attacker changes only its row before the attack, since the x offset is 0, and goes home
// afterwards. 10087_b takes its scale from the Aim at this target, while 10087_a keeps a fixed
// 0.8.
Node skill6040010(const FightHandle* handle) {
    return spawn(seq(zOrder("f", RAISED), moveFacing("f", offset("f", 0, rowShift(handle, -82))), perform("attack1"),
                     moveHome("f")),
                 at(0.5, effectAt("f,0,0", "10087_a", {.scale = 0.8, .z = RAISED})),
                 at(0.6, effectAt("f,0,0", "10087_b", {.scale = Aim(handle, "t", 700).scale, .z = RAISED})),
                 at(1.0, sound("effect_suffer_water"), strike("t")));
}

Node skill6040011(const FightHandle*) {
    return spawn(
        seq(moveFacing("f", "$,180,-50", 0.2), actionOnce("f", "attack2"), delay(0.15), moveHome("f", 0.1), stand("f")),
        at(0.7, effectAt("f,0,-45", "10088_a", {.z = RAISED})),
        at(1.1, effectAt("f,0,-20", "10088_b", {.scale = 1.5, .z = RAISED})),
        eachTarget(3, [](const Key& t) { return at(1.3, sound("effect_suffer_water"), strike(t)); }));
}

Node skill6040040(const FightHandle* handle) {
    const Aim aim(handle, "t", 400);
    // The start of the trail scales with the aim: at scale 1 it lies 100 points out and 50 up, at
    // scale 0.5 it lies 50 out and 25 up, less the drop in both cases.
    const Place muzzle = offset("f", 100 * aim.scale, 50 * aim.scale - aim.drop(100));
    return spawn(perform("attack1"), at(0.6, trail(aim, muzzle, "10107_a", {.z = RAISED})),
                 at(1.0, inFront("t", "10107_b", {.y = 50}), strike("t")));
}

Node skill6040041(const FightHandle* handle) {
    return spawn(perform("attack2"), at(0.6, trail({handle, "t", 550}, "f,0,-50", "10108_a", {.z = RAISED})),
                 at(1.45, strike("t")));
}

}  // namespace

// A skill can be looked up only if it is registered here. The lineups are kept in locals because
// many rows share them; each cast names the model that performs and, where given, a list of
// numbers for the preview.
void addAttacks60(ScriptBook& book) {
    const Lineup humans = Lineup::humans();
    const Lineup golems = Lineup::golemsOnePartner();
    book.skill("6020110", skill6020110, humans.cast("602011", {4, 1, 5}));
    book.skill("6020111", skill6020111, humans.cast("602011", {4, 1, 5}));
    book.skill("6030220", skill6030220, golems.cast("603022", {1, 5, 6}));
    book.skill("6030221", skill6030221, golems.cast("603022", {2, 1, 5}));
    book.skill("6030230", skill6030230, humans.cast("603023", {4, 1, 5}));
    book.skill("6030231", skill6030231, humans.cast("603023", {4, 1, 5}));
    // 603024 takes a different golem lineup from the rows around it, and its cast has two further
    // arguments, so the shared golems local does not fit.
    book.skill("6030240", skill6030240, Lineup::golems().cast("603024", {4, 5, 6}, 3, 2));
    book.skill("6030241", skill6030241, Lineup::golems().cast("603024", {4, 5, 6}, 3, 2));
    book.skill("6030260", skill6030260, golems.cast("603026"));
    book.skill("6030261", skill6030261, golems.cast("603026"));
    book.skill("6040010", skill6040010, humans.cast("604001", {6, 2}));
    book.skill("6040011", skill6040011, humans.cast("604001", {6, 2, 5}));
    book.skill("6040040", skill6040040, humans.cast("604004"));
    book.skill("6040041", skill6040041, humans.cast("604004", {6, 5, 6}));
}

}  // namespace gm::Script
