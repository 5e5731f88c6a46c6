// The attacks 820900 to 821901, most of them the bosses'.
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"

namespace gm::Script {
namespace {

// The ball appears at 0.5 and flies for 0.2, so it arrives as the impact begins at 0.7. freeRole
// follows the flight in the same step, so the ball is gone once it has arrived.
Node skill820900(const FightHandle*) {
    return spawn(sound("effect_attack_fireball"), perform("attack1"),
                 effectAt("f,20,90", "10043_a", {.scale = 1.5, .z = 10001}),
                 at(0.5, effectAt("f,15,70", "10043_b", {.name = "e1", .scale = 1.8, .loop = AS_STORED, .z = "t,1"}),
                    fly("e1", "t,50,100", 0.2), freeRole("e1")),
                 at(0.7, effectAt("t,0,100", "10043_c", {.scale = 1.5, .z = "t,1"}),
                    sound("effect_suffer_fire_burning"), strike("t")));
}

// The shared body of skill820901 and skill820902, which differ in the place, size and depth of the
// cast effect. The burning of the targets is the same for both and is not scaled with it.
Node hellfire(Place castAt, double castScale, int castDepth) {
    const auto burn = [](const Key& t) {
        return at(0.83, inFront(t, "10044_b", {.scale = 1.5, .y = 80, .duration = 1}),
                  sound("effect_suffer_fire_burning"), hurt(t), flinch(t, 0.4));
    };
    // The place is taken by value and moved into its one use; a second effect at the same spot
    // would need a copy made before this.
    return spawn(
        sounds({"effect_yell_demon_male", "effect_attack_fireball"}), perform("attack2"),
        at(0.4, effectFor(2, std::move(castAt), "10044_a", {.name = "e0", .scale = castScale, .z = castDepth})),
        eachTarget(EVERY_TARGET, burn));
}

Node skill820901(const FightHandle*) {
    return hellfire("f,-11,83", 1.5, 9999);
}

Node skill820902(const FightHandle*) {
    // The second effect is never seen: naming it has the battle preload it.
    return spawn(hellfire("f,-22,166", 3, 10001),
                 effectFor(0, "$,0,15400", "30012_a", {.name = "e1", .scale = 3, .z = 10001}));
}

Node skill821000(const FightHandle* handle) {
    const Aim aim(handle, "t", 580);
    const Place start = offset("f", aim.cosine() * aim.scale, aim.sine() * aim.scale * 70);
    return spawn(sound("effect_attack_ice_arrow"), at(0.1, perform("attack1")),
                 at(0.03, trail(aim, start, "10047_b", {.z = 10001})),
                 at(0.09, effectAt("f,0,0", "10047_a", {.scale44 = 0.7, .z = RAISED})),
                 at(0.5, sound("effect_suffer_arrow"), inFront("t", "10047_c", {.scale44 = 0.7}), strike("t")));
}

Node skill821001(const FightHandle*) {
    // The results are given at 0.83, just ahead of the caster's two effects at 0.85.
    return spawn(sound("effect_yell_orc_male"), perform("attack2"),
                 at(0.85, inFront("f", "10048_a"), behind("f", "10048_b")), eachTarget(EVERY_TARGET, [](const Key& t) {
                     return at(0.83, sound("effect_skill_heal_single_nature"), hurt(t));
                 }));
}

Node skill821100(const FightHandle*) {
    // The shares 0.2, 0.2, 0.3 and 0.3 add up to the whole result. The double flinch starts with
    // the first of them, at 1.0.
    return spawn(perform("attack1"), at(1.0, inFront("t", "10095_c", {.y = -15}), sufferTwice("t")),
                 blows("t", {{1.0, 0.2}, {1.2, 0.2}, {1.4, 0.3}, {1.7, 0.3}}));
}

Node skill821101(const FightHandle*) {
    // The second effect follows the first by 0.2, and the result comes with it, at 1.0 on the
    // skill's clock.
    const auto bless = [](const Key& t) {
        return at(0.8, sound("effect_suffer_fire_burning"), inFront(t, "10030_b"), delay(0.2), inFront(t, "10048_c"),
                  hurt(t));
    };
    return spawn(perform("attack2"), at(0.8, inFront("f", "400017_a", {.scale = 2})), eachTarget(EVERY_TARGET, bless));
}

/// A dragon's fire is drawn pointing down.
double spitRotation(const FightHandle* handle) {
    // The quarter turn makes up for the drawing, and its sign depends on the side the caster
    // fights for. An angle of 30 becomes -60 on the player's side and 120 on the other.
    return tergetAngle(handle, "f", "t") + (fighterIsMySide(handle) ? -90 : 90);
}

// One fireball from mouth to target in 0.2, released on arrival. It always uses the name "e1", so
// a skill can have only one of them in the air at a time. The rotation is given to the new effect
// and again to the turn that accompanies the flight.
Node spit(Place mouth, double scale, double rotation) {
    return seq(effectAt(std::move(mouth), "10071_b",
                        {.name = "e1", .scale = scale, .rotation = rotation, .loop = AS_STORED, .z = RAISED}),
               spawn(moveTo("e1", "t,0,100", 0.2), rotate("e1", rotation)), freeRole("e1"));
}

Node skill821200(const FightHandle* handle) {
    // Worked out once, so that the flame at the mouth and the ball that leaves it point the same
    // way.
    const double rotation = spitRotation(handle);
    return spawn(
        sound("effect_attack_fireball"), perform("attack1"),
        effectFor(0.6, "f,136,156", "10071_a", {.name = "e0", .scale = 1.5, .rotation = rotation, .z = 9999}),
        at(0.4, spit("f,146,100", 1.25, rotation)),
        at(0.63, inFront("t", "10071_c", {.scale = 1.5, .y = 80}), sound("effect_suffer_fire_burning"), strike("t")));
}

/// Five equal blows at the pace at which the meteors land.
Node pelt(const Key& target, double first) {
    // Starting at 0.9, the blows land at 0.9, 1.0, 1.05, 1.2 and 1.4. The five shares of 0.2 give
    // out the whole result, so a sixth blow would mean lowering them all.
    return blows(target,
                 {{first, 0.2}, {first + 0.1, 0.2}, {first + 0.15, 0.2}, {first + 0.3, 0.2}, {first + 0.5, 0.2}});
}

/// Every unit is pelted, and suffers once in the middle of it.
Node peltAll(double first) {
    // The start is captured by value, so the lambda does not depend on this call's parameter. With
    // a start of 0.9 the target suffers at 1.1, between the third blow and the fourth.
    return eachTarget(EVERY_TARGET,
                      [first](const Key& t) { return spawn(pelt(t, first), at(first + 0.2, suffer(t))); });
}

Node skill821201(const FightHandle*) {
    // The total is shown at 0.8, before the first of the blows at 0.9.
    return spawn(
        sound("effect_yell_animal_lion"), perform("attack2"),
        at(0.7, sound("effect_suffer_fire_burning2"), effectAt("f,600,-85", "10072_a", {.scale = 2, .z = RAISED})),
        at(0.8, totalHurt()), peltAll(0.9));
}

Node skill821202(const FightHandle* handle) {
    // A smaller version of skill821200 with the same spacing: the ball leaves at 0.3, arrives at
    // 0.5, and the impact follows at 0.53.
    return spawn(sound("effect_attack_fireball"), perform("attack1", 0.8),
                 at(0.3, spit("f,120,52", 0.5, spitRotation(handle))),
                 at(0.53, inFront("t", "10071_c", {.scale = 0.5, .y = 80}), sound("effect_suffer_fire_burning"),
                    hurt("t"), flinch("t", 0.6)));
}

Node skill821300(const FightHandle*) {
    // The blows begin 0.2 after the start given to meteors, the same lead that skill821701 keeps
    // with 1.4 and 1.6. Moving one means moving the other.
    return spawn(sounds({"effect_yell_demon_male", "effect_attack_fireball"}), perform("attack2"),
                 at(0.2, inFront("f", "10063_a", {.scale = 1.5, .x = 50, .y = 150})), meteors(0.7), meteorSounds(),
                 peltAll(0.9), at(1.0, totalHurt()));
}

Node skill821301(const FightHandle*) {
    // The five sound times are the blow times that pelt works out from a start of 0.6. They are
    // written out by hand, so a change to the start or to the pace in pelt has to be repeated
    // here.
    return spawn(perform("attack2"), at(0.1, inFront("f", "10064_a", {.scale = 1.5, .x = 50, .y = 100})),
                 at(0.4, sound("effect_yell_demon_male")), voidBursts("$,-400,90", "$,-300,-160", "$,-100,-60"),
                 soundAt({0.6, 0.7, 0.75, 0.9, 1.1}, "effect_suffer_dark"), peltAll(0.6), at(1.0, totalHurt()));
}

Node skill821400(const FightHandle*) {
    // The ball is kept behind the charge by the sequence, not by a time of its own: 0.6 for the
    // charge and 0.2 for the flight bring it to the target at about 0.8, ahead of the impact at
    // 0.9.
    return spawn(
        sound("effect_attack_ice_arrow"), perform("attack1"),
        seq(effectFor(0.6, "f,100,226", "10051_a", {.name = "e0", .z = 9999}),
            effectAt("f,153,200", "10051_b", {.name = "e1", .loop = AS_STORED, .z = RAISED}),
            moveTo("e1", "t,0,50", 0.2), freeRole("e1")),
        at(0.9, inFront("t", "10013_c", {.scale = 1.2, .y = 20}), sound("effect_suffer_fire_burning"), strike("t")));
}

/// The slow breath of a dragon that has come to the middle of the field.
Node breatheAndReturn(std::string name) {
    // The return waits for the slowed animation and a short pause, so changing the rate also
    // changes when the dragon leaves. The callers' effects and blows are timed separately and do
    // not follow.
    return seq(actionOnce("f", std::move(name), {.rate = 0.8}), delay(0.15), moveHome("f", 0.1), stand("f"));
}

Node skill821401(const FightHandle*) {
    // The result is given in two halves: showHurt takes the first 0.5 at 1.9, and hurt takes the
    // other 0.5 after the delay of 0.2. The two numbers have to add up to 1.
    const auto burn = [](const Key& t) {
        return at(1.9, inFront(t, "10052_a", {.scale = 0.8, .x = -10, .y = 50}), showHurt(t, 0.5), action(t, "suffer"),
                  delay(0.2), hurt(t, 0.5), suffer(t));
    };
    return spawn(seq(moveFacing("f", "$,180,-50", 0.2), sound("effect_yell_animal_lion"), breatheAndReturn("attack1")),
                 at(1.6, sound("effect_attack_fireball"), totalHurt(),
                    effectFor(2, "f,390,91", "10052_b", {.name = "e2", .scale = 3, .z = 9999})),
                 eachTarget(EVERY_TARGET, burn));
}

Node skill821402(const FightHandle*) {
    // The same two halves as in skill821401, but starting at 1.1 and ending in a flinch instead of
    // a second full reaction.
    const auto burn = [](const Key& t) {
        return at(1.1, inFront(t, "10056_b", {.scale = 1.2, .y = 230}), showHurt(t, 0.5), action(t, "suffer"),
                  delay(0.2), hurt(t, 0.5), flinch(t, 0.6));
    };
    return spawn(sound("effect_yell_animal_lion"), seq(moveTo("f", "$,200,-50", 0.2), breatheAndReturn("attack2")),
                 at(0.5, sound("effect_attack_fireball"),
                    effectFor(0.8, "f,70,170", "10052_c", {.name = "e1", .rate = 0.8, .z = 9999})),
                 at(1.0, effectFor(2, "f,278,-23", "10052_b", {.name = "e2", .scale = 1.5, .rate = 0.8, .z = 9999})),
                 eachTarget(EVERY_TARGET, burn));
}

Node skill821500(const FightHandle*) {
    // The leap starts at 1.3 and takes 0.2, so the caster arrives at 1.5, exactly when the strike
    // falls. The return stands outside the inner spawn and so waits for both the animation and the
    // leap.
    return spawn(seq(spawn(actionOnce("f", "attack1", {.rate = 1.5}),
                           at(1.3, zOrder("f", "t,1"), moveTo("f", "t,170,0", 0.2, {.autoAction = false}))),
                     moveHome("f", 0.1), resetZ("f"), stand("f")),
                 at(1.5, inFront("t", "10032_b", {.x = 30}), sound("effect_suffer_sword"), strike("t")));
}

Node skill821501(const FightHandle*) {
    // The strike at 2.5 is on the skill's clock, while attack3 starts only when attack2, the pause
    // of 0.2 and the move of 0.3 are over. If the length of attack2 changes, the strike has to be
    // moved by hand.
    return spawn(sound("effect_yell_demon_male"),
                 seq(actionOnce("f", "attack2"), delay(0.2), zOrder("f", "t,1"),
                     moveTo("f", "t,0,0", 0.3, {.autoAction = false}), actionOnce("f", "attack3"), moveHome("f", 0.1),
                     resetZ("f"), stand("f")),
                 at(2.5, effectAt("t,0,0", "10038_c", {.z = "t,2"}), strike("t")));
}

/// A blink to the first target's row, and a breath along it.
Node skill821600(const FightHandle* handle) {
    // Targets freeze one after another by position: position 1 at 1.2, position 3 at 1.4. The
    // breath "e1" sweeps past from 1.0 to 1.6, and the stagger follows it.
    const auto freeze = [](const Key& t) {
        return at(1.1 + 0.1 * positionOf(t), sound("effect_suffer_ice"), inFront(t, "10066_b", {.y = -20}), strike(t));
    };
    // Everything waits for the move to the row, so the times in the spawn count from its end: a
    // hit at 1.2 comes 1.4 after the start of the skill. In skill820401 the hits do not wait in
    // this way.
    return seq(
        moveFacing("f", offset("f", 0, rowShift(handle, -82)), 0.2),
        spawn(sound("effect_attack_ice_arrow"), seq(actionOnce("f", "attack1"), moveFacing("f", {}, 0.2), stand("f")),
              at(1.0, effectAt("f,460,77", "10055_a", {.name = "e1", .scale = 1.5, .z = 9999}),
                 moveTo("e1", "t,-1000,0", 0.6), freeRole("e1")),
              eachTarget(4, freeze)));
}

Node skill821601(const FightHandle*) {
    // The two lights start 0.1 apart and carry different names, so they can be on the field at the
    // same time.
    return spawn(sound("effect_yell_animal_lion"), perform("attack2"),
                 at(0.7, sound("effect_buff"), dragonLight("e1", "$,122,152")),
                 at(0.8, dragonLight("e2", "$,212,-40")));
}

Node skill821700(const FightHandle*) {
    // The target's reaction is spelled out here: it plays "suffer" beside a delay of 0.2, which is
    // the least time it lasts, and only then returns to its stance.
    return spawn(meleeRun({.to44 = "t,100,0", .z = RAISED}),
                 at(0.6, effectAt("f,0,50", "10067_a", {.scale = 0.7, .z = RAISED})),
                 at(0.63, effectAt("t,0,50", "10067_b", {.scale = 0.7, .z = 10001}),
                    sounds({"effect_suffer_sword", "effect_suffer_sword"}), hurt("t"),
                    spawn(actionOnce("t", "suffer"), delay(0.2)), stand("t")));
}

Node skill821701(const FightHandle*) {
    // pelt is used directly and not through peltAll, because here the targets suffer twice, from
    // the first blow on. A start of 1.6 puts the last blow at 2.1, just after the total is shown
    // at 2.0.
    return spawn(perform("attack2"), meteors(1.4), meteorSounds(),
                 eachTarget(EVERY_TARGET, [](const Key& t) { return spawn(pelt(t, 1.6), at(1.6, sufferTwice(t))); }),
                 at(2.0, totalHurt()));
}

Node skill821800(const FightHandle*) {
    // The charge lasts 0.6 and the ball appears as it ends. It arrives at 0.75, ahead of the
    // impact at 0.9, and is freed on arrival.
    return spawn(soundAt({0, 0.9}, "effect_suffer_fire_burning"), perform("attack1"),
                 effectFor(0.6, "f,0,50", "10059_a", {.name = "e0", .scale = 1.2, .z = 9999}),
                 at(0.6, effectAt("f,53,80", "10059_b", {.name = "e1", .scale = 1.2, .loop = AS_STORED, .z = RAISED}),
                    moveTo("e1", "t,0,100", 0.15), freeRole("e1")),
                 at(0.9, inFront("t", "10059_c", {.scale = 1.2, .y = 80}), strike("t")));
}

Node skill821801(const FightHandle*) {
    // The strike comes after the delay, at 1.1, so the target reacts 0.2 after the flames appear
    // on it.
    const auto burn = [](const Key& t) {
        return at(0.9, inFront(t, "10031_c", {.scale = 1.2, .y = 80}), inFront(t, "10031_d", {.scale = 1.2}),
                  delay(0.2), sound("effect_attack_fireball"), strike(t));
    };
    return spawn(sound("effect_yell_draenei_female"), perform("attack2"),
                 effectFor(0.6, "f,-16,120", "10060_a", {.name = "e0", .scale = 1.5, .z = 9999}), at(0.2, fireWave()),
                 eachTarget(EVERY_TARGET, burn));
}

/// The void's curse shows only as an effect and a number: the target does not react.
Node curse(double time) {
    // The result comes 0.5 after the given time: at 1.2 for skill821900, which passes 0.7, and at
    // 1.7 for skill821901, which passes 1.2.
    return at(time, sound("effect_attack_fireball"), inFront("t", "10062_c", {.y = 50}), delay(0.5),
              sound("effect_buff"), hurt("t"));
}

Node skill821900(const FightHandle*) {
    return spawn(perform("attack1"), inFront("f", "10062_a", {.y = 80}), curse(0.7));
}

Node skill821901(const FightHandle*) {
    return spawn(sound("effect_yell_voidwalker"), perform("attack2"), risingOrb(""), curse(1.2));
}

}  // namespace

void addAttacks8209(ScriptBook& book) {
    // Many of these skills are previewed with a cast whose id differs from their own, such as
    // "900700" for the first three. Renaming a skill therefore does not mean renaming its cast.
    const Lineup humans = Lineup::humans();
    const Lineup golems = Lineup::golemsOnePartner();
    book.skill("820900", skill820900, humans.cast("900700"));
    book.skill("820901", skill820901, humans.cast("900700"));
    book.skill("820902", skill820902, golems.cast("900700"));
    book.skill("821000", skill821000, humans.cast("821000"));
    book.skill("821001", skill821001, humans.cast("821000"));
    book.skill("821100", skill821100, humans.cast("821100", {1, 5, 6}, 3, 3));
    book.skill("821101", skill821101, humans.cast("821100"));
    book.skill("821200", skill821200, humans.cast("900000"));
    book.skill("821201", skill821201, humans.cast("900000"));
    book.skill("821202", skill821202, golems.cast("840900"));
    book.skill("821300", skill821300, humans.cast("900200"));
    book.skill("821301", skill821301, humans.cast("900200"));
    book.skill("821400", skill821400, humans.cast("900100"));
    book.skill("821401", skill821401, humans.cast("900100", {4, 5, 6}, 1, 1));
    // Registered without a cast, unlike the other skills here.
    book.skill("821402", skill821402);
    book.skill("821500", skill821500, humans.cast("900400"));
    book.skill("821501", skill821501, humans.cast("900400"));
    book.skill("821600", skill821600, humans.cast("900300"));
    book.skill("821601", skill821601, humans.cast("900300"));
    book.skill("821700", skill821700, humans.cast("821700"));
    book.skill("821701", skill821701, humans.cast("821700", {4, 5, 6, 1, 2, 3}));
    book.skill("821800", skill821800, humans.cast("821800"));
    book.skill("821801", skill821801, humans.cast("821800"));
    book.skill("821900", skill821900, humans.cast("900500"));
    book.skill("821901", skill821901, humans.cast("900500"));
}

}  // namespace gm::Script
