// The monsters' attacks 840000 to 900001, and the script that only stands.
#include <limits>

#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"

namespace gm::Script {
namespace {

/// One slash of a beast that has run up to the unit. The hit comes 0.16 into the action, at its natural rate.
Node maul(const Key& target, double rate, Node withAction, Node withHit) {
    // Dividing by rate keeps the hit and the slash in step with the action: at rate 2 the hit
    // comes at 0.08 and the slash lasts 0.16. The run of 0.2 comes before that. maul neither
    // raises the attacker nor brings it home, so it has to be played inside sortie().
    return seq(moveTo("f", offset(target, 170, 0), 0.2),
               spawn(std::move(withAction), actionOnce("f", "attack1", {.rate = rate}),
                     at(0.16 / rate, std::move(withHit),
                        behind("f", "10001_a", {.rate = rate, .x = 190, .duration = 0.32 / rate}),
                        inFront(target, "20001_a", {.x = -10, .y = 50}), hurt(target), stagger(target, 0.2))));
}

// Both sounds in one node, for mauls that sound only when the hit lands.
Node swordSounds() {
    return sounds({"effect_attack_sword", "effect_suffer_sword"});
}

// Frames one or more mauls. The depth is reset after the run home, so that the attacker stays in
// front until it is back in its place.
Node sortie(Node strikes) {
    return seq(zOrder("f", 9999), std::move(strikes), moveHome("f", 0.1), resetZ("f"));
}

// At rate 2 the hit comes 0.08 into the action. Nothing sounds with the action itself, because so
// short a gap leaves both sounds to the hit.
Node skill840000(const FightHandle*) {
    return sortie(maul("t", 2, nothing(), swordSounds()));
}

// Plays on the attacker alone and shows no hurt. Any result in the handle is left to the
// hurtTheRest() that getSkillEffectNode appends.
Node skill840001(const FightHandle*) {
    return spawn(sound("effect_attack_sword"), perform("attack2"),
                 at(0.7, sound("effect_buff"), inFront("f", "10008_b", {.y = 86, .duration = 0.9})));
}

// The times count from the start of the run, not from the arrival. The depths are relative to the
// target: attacker 1, first effect 2, second effect 3, so they stack in that order.
Node skill840100(const FightHandle*) {
    return spawn(meleeRun({.to = "t,200,0", .to44 = "t,130,0", .time = 0.2, .z = "t,1"}),
                 at(0.7, effectAt("f,0,0", "10065_a", {.z = "t,2"})),
                 at(0.75, effectAt("t,0,0", "10065_b", {.side = "", .z = "t,3"}), hurt("t"), flinch("t", 0.2)));
}

// The handle is needed because the angle from attacker to target is worked out while the tree is
// being built.
Node skill840101(const FightHandle* handle) {
    return spawn(perform("attack2"),
                 at(0.8, effectAt("f,0,0", "10066_a", {.rotation = tergetAngle(handle, "f", "t"), .z = "f,1"})),
                 at(1.5, inFront("t", "10066_b"), sound("effect_suffer_arrow"), strike("t")));
}

/// The spears reach the nearer units first.
Node skill840102(const FightHandle* handle) {
    // Turns distance into flight time. A unit 880 away is hit 0.1 + 880 / 4400 = 0.3 after the
    // volley starts at 1.2, that is 1.5 into the skill.
    constexpr double SPEAR_SPEED = 4400;
    const auto pierce = [&](const Key& t) {
        return at(0.1 + tergetDistance(handle, "f", t) / SPEAR_SPEED, inFront(t, "10066_b"),
                  sound("effect_suffer_arrow"), strike(t));
    };
    return spawn(sound("effect_attack_throw"), perform("attack2"), at(1.0, inFront("f", "10066_a")),
                 at(1.2, eachTarget(4, pierce)));
}

// The natural rate leaves 0.16 between action and hit, so the attack sound goes with the action
// and the suffer sound with the hit.
Node skill840400(const FightHandle*) {
    return sortie(maul("t", 1, sound("effect_attack_sword"), sound("effect_suffer_sword")));
}

Node skill840401(const FightHandle*) {
    Nodes strikes;
    // Each maul begins with its own run, so the attacker goes straight from one target to the next
    // and home only once, through sortie(). A target that is absent is skipped together with its
    // run.
    for (const char* target : {"t1", "t2", "t3"})
        strikes.push_back(ifTarget(target, maul(target, 1, nothing(), swordSounds())));
    return sortie(seq(std::move(strikes)));
}

Node skill840600(const FightHandle*) {
    return spawn(meleeRun({.to44 = "t,100,0"}), at(0.4, effectAt("f,0,0", "10067_a", {.z = RAISED})),
                 at(0.43, effectAt("t,0,0", "10067_b", {.z = 10001}),
                    sounds({"effect_suffer_sword", "effect_suffer_sword"}), strike("t")));
}

// The attacker stays in its place and the effect travels. It is named "e0" so that fly() can
// address it. The flight lasts from 0.7 to 1.0 and the strike at 0.9 falls just before its end;
// move these times together.
Node skill840601(const FightHandle*) {
    return spawn(sound("effect_yell_troll_male"), perform("attack2"), at(0.3, inFront("f", "10068_a")),
                 at(0.7, effectAt("f,0,0", "10068_b", {.name = "e0", .z = "t,1"}), fly("e0", "t,0,0", 0.3)),
                 at(0.9, effectAt("t,0,0", "10068_c", {.z = "t,1"}),
                    sounds({"effect_suffer_sword", "effect_suffer_sword"}), strike("t")));
}

// The run and the slash effect share the rate 1.2. Change both, or the slash drifts away from the
// action.
Node skill840700(const FightHandle*) {
    return spawn(meleeRun({.to44 = "t,100,0", .rate = 1.2, .time = 0.2}),
                 at(0.93, sound("effect_attack_sword"), effectAt("f,0,0", "10069_a", {.rate = 1.2, .z = "t,1"})),
                 at(1.0, inFront("t", "10069_b"), sound("effect_suffer_sword"), strike("t")));
}

// The attacker jumps home in no time, 1.6 into its action and so about 1.8 into the skill, well
// after the hit at 1.1. With autoAction off the move leaves the attack action playing.
Node skill840701(const FightHandle*) {
    return spawn(seq(moveTo("f", "t,170,0", 0.2, {.to44 = "t,100,0"}), zOrder("f", "t,1"),
                     sounds({"effect_yell_orc_male", "effect_attack_sword"}),
                     effectAt("f,-30,0", "10070_a", {.scale = 1.2, .scale44 = 1, .z = "t,2"}),
                     spawn(actionOnce("f", "attack2"), at(1.6, moveHome("f", 0, {.autoAction = false}))), stand("f")),
                 at(1.1, sound("effect_suffer_sword"), strike("t"), sound("effect_buff")));
}

Node skill840800(const FightHandle*) {
    return spawn(meleeRun({.time = 0.2}),
                 at(0.4, sound("effect_attack_sword"), effectAt("f,90,60", "10075_a", {.scale = 1.2, .z = "t,1"})),
                 at(0.5, sound("effect_suffer_fire_burning"), hurt("t"), stagger("t", 0.3)));
}

// The target's reaction is a sequence written out step by step, and the closing stand("t") is what
// takes the target out of its suffering pose.
Node skill840801(const FightHandle*) {
    return spawn(sound("effect_yell_orc_male"),
                 seq(moveFacing("f", "t,450,0"), actionOnce("f", "attack2"), moveHome("f"), stand("f")),
                 at(0.1, inFront("f", "10076_a", {.rate = 1.5, .x = 100, .y = 75})),
                 at(0.33, sound("effect_attack_fireball"),
                    effectAt("t,100,65", "10076_b", {.scale = 1.2, .rate = 2, .z = "t,1"}), actionOnce("t", "suffer"),
                    hurt("t"), delay(0.3), stand("t")));
}

Node skill841100(const FightHandle*) {
    return spawn(meleeRun({.to44 = "t,100,0", .time = 0.2}),
                 at(0.1, effectAt("t,156,0", "10073_b", {.z = "t,2", .effectZ = IN_FRONT})),
                 at(0.38, sound("effect_attack_sword"), effectAt("f,0,0", "10073_a", {.rate = 2, .z = "t,1"})),
                 at(0.85, sound("effect_suffer_sword"), strike("t")));
}

Node skill841101(const FightHandle*) {
    // The hurt is shown in two halves, showHurt() with 0.5 and then hurt() with 0.5. The two
    // shares have to add up to 1.
    return spawn(seq(moveTo("f", "t,100,0", 0.2, {.to44 = "t,60,0"}), zOrder("f", RAISED),
                     sounds({"effect_yell_orc_male", "effect_attack_sword"}),
                     effectAt("f,0,0", "10074_a", {.name = "e0", .z = 10001}), effectOnce("e0", "10074_b"),
                     actionOnce("f", "attack2"), spawn(moveHome("f", 0.1), resetZ("f")), stand("f")),
                 at(0.7, sounds({"effect_suffer_fire_burning", "effect_buff"}), showHurt("t", 0.5),
                    actionOnce("t", "suffer"), sound("effect_suffer_fire_burning"), hurt("t", 0.5), suffer("t")));
}

Node skill900000(const FightHandle*) {
    // The pairs are time and share of the hurt: 0.2 + 0.2 + 0.2 + 0.4 = 1. One flinch from 0.7 to
    // 1.5 spans all four blows.
    const auto burn = [](const Key& t) {
        return spawn(at(0.4, inFront(t, "10012_b", {.y = 200})),
                     blows(t, {{0.7, 0.2}, {0.8, 0.2}, {0.9, 0.2}, {1.0, 0.4}}),
                     at(0.7, sound("effect_suffer_fire_burning"), flinch(t, 0.8)));
    };
    return spawn(sound("effect_yell_animal_lion"), perform("attack1"), eachTarget(EVERY_TARGET, burn));
}

/// A skill that shows nothing: its effect plays far above the screen.
Node skill900001(const FightHandle*) {
    return behind("f", "10074_a", {.y = 10000});
}

/// Never ends, so that the preview's line-up can be looked at in peace.
Node skillstand(const FightHandle*) {
    // A step placed after this one in a sequence is not reached.
    return delay(std::numeric_limits<double>::infinity());
}

// Both sides get the same units, except that the heroes leave row 2, column 2 empty.
Lineup mirroredHorde() {
    Lineup lineup{Lineup::horde().monsters, Lineup::horde().monsters};
    std::erase_if(lineup.heroes, [](const PreviewCast::Unit& unit) { return unit.row == 2 && unit.col == 2; });
    return lineup;
}

Lineup parade() {
    Lineup lineup{{{"811700", 1, 1}, {"604001", 1, 2}, {"604001", 1, 3}, {"811600", 2, 2}}, {}};
    // Counts through a grid of four columns: slot 1 gives row 1, column 2, slot 4 gives row 2,
    // column 1, and slot 15 gives row 4, column 4. Starting at 1 leaves row 1, column 1 empty.
    for (int slot = 1; slot < 16; ++slot) lineup.monsters.push_back({"604001", slot / 4 + 1, slot % 4 + 1});
    return lineup;
}

}  // namespace

// The ids are given without the "skill" prefix, while getSkillEffectNode looks a script up as
// "skill840000".
void addAttacks8400(ScriptBook& book) {
    const Lineup humans = Lineup::humans();
    const Lineup golems = Lineup::golemsOnePartner();
    book.skill("840000", skill840000);
    book.skill("840001", skill840001);
    book.skill("840100", skill840100, humans.cast("840100"));
    book.skill("840101", skill840101, humans.cast("840100", {6, 5, 6}));
    book.skill("840102", skill840102, humans.cast("840100"));
    book.skill("840400", skill840400);
    book.skill("840401", skill840401);
    book.skill("840600", skill840600, humans.cast("840600"));
    book.skill("840601", skill840601, humans.cast("840600", {6, 5, 6}));
    // The id given to cast() is a model and need not match the skill.
    book.skill("840700", skill840700, humans.cast("600600"));
    book.skill("840701", skill840701, humans.cast("600600"));
    book.skill("840800", skill840800, golems.cast("840800"));
    book.skill("840801", skill840801, golems.cast("840800", {4, 5, 6}, 1, 1));
    book.skill("841100", skill841100, humans.cast("840000"));
    book.skill("841101", skill841101, humans.cast("840000"));
    book.skill("900000", skill900000);
    book.skill("900001", skill900001, mirroredHorde().cast("841100"));
    book.skill("stand", skillstand, parade().cast("603027", {1, 2}, 2, 1));
}

}  // namespace gm::Script
