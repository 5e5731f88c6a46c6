// The showcases: each hero performs its signature attack once, alone on the new-hero panel.
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/script_counters.h"

namespace gm::Script {
namespace {

// Builds the solo performance of each hero as a tree of timeline nodes and hands the builders to
// the book. A typical builder runs the hero's own sequence, from pose or cryThenPose, inside a
// spawn beside its effects and sounds. Their at times therefore count from the start of that
// spawn, not from the end of the effect written before them. The hero is the role f, and places
// are given from f or from the stage point $. The table SHOWCASES joins model ids to builders, and
// addShowcases registers each row as a function that builds a new tree whenever it is called.
Node takeStage() {
    return moveTo("f", "$,0,-60");
}

// The sounds keep the order of the list. An empty list gives an empty sequence, which pose relies
// on for its default: a hero without a cry goes straight from taking the stage to its attack.
Node cries(std::initializer_list<const char*> names) {
    Nodes inTurn;
    for (const char* name : names) inTurn.push_back(sound(name));
    return seq(std::move(inTurn));
}

/// The usual part of the hero itself: it takes the stage, cries out and attacks, each in turn.
Node pose(std::initializer_list<const char*> cryNames = {}, std::string name = "attack2") {
    // The attack waits for the move onto the stage, but the effects that builders spawn beside the
    // pose do not. A longer takeStage would thus delay the attack while the effects kept their
    // times, and every showcase built on pose would need its times checked again.
    return seq(takeStage(), cries(cryNames), perform(std::move(name)));
}

/// The same for a hero that cries out before it takes the stage.
Node cryThenPose(const char* cry, std::string name = "attack2") {
    return seq(sound(cry), takeStage(), perform(std::move(name)));
}

Node aura(double time, std::string eid, Key name = "e1") {
    return at(time, effectFor(2, "f,0,0", std::move(eid), {.name = std::move(name), .scale = 0.8, .loop = AS_STORED}));
}

/// A player hears each line only once.
Node voiceLine(double time, const char* key) {
    // The test stands outside the wait, so it is settled before the delay and not at the moment
    // the sound is due. A key that has been heard drops the whole branch, and the rest of the
    // showcase plays as usual.
    return when(firstTimeIsTrue(key), at(time, sound(key)));
}

Node hero600600() {
    return spawn(pose({"effect_yell_orc_male"}),
                 at(0.2, sound("effect_attack_sword"), effectAt("f,-30,0", "10070_a", {.scale = 1.2, .z = "t,2"})),
                 aura(0.5, "30008_a"));
}

// The table also gives this builder to 602011, so a change here shows on both models.
Node hero602010() {
    return spawn(pose(), at(0.53, effectAt("f,0,0", "10102_a", {.z = RAISED})));
}

Node hero603022() {
    return spawn(pose(), at(0.8, inFront("f", "10090_a")), at(1.5, inFront("f", "10090_c", {.x = 200})),
                 at(2.3, effectAt("f,0,0", "10090_b", {.z = RAISED})));
}

// 10098_b and 10098_c start together on the same spot 300 points from the hero. Only the first is
// RAISED, so the two lie at different depths.
Node hero603023() {
    return spawn(pose(), at(0.2, effectAt("f,0,0", "10098_a", {.z = RAISED})),
                 at(0.5, effectAt("f,300,0", "10098_b", {.z = RAISED})), at(0.5, effectAt("f,300,0", "10098_c")));
}

// This serves 603024, 603025 and 603026 alike. The first effect has no at and starts with the pose
// itself, while the hero is still taking the stage.
Node hero603024() {
    return spawn(pose(), inFront("f", "10096_a"), at(1.1, inFront("f", "10096_b", {.y = -20})),
                 at(1.3, inFront("f", "10096_c")));
}

// Shared by 604001, 604002, 604003 and 604005; 604004 has a builder of its own. Both effects are
// anchored to f, so they keep their offset from the hero wherever the stage puts it.
Node hero604001() {
    return spawn(pose(), at(0.7, effectAt("f,0,-45", "10088_a", {.z = RAISED})),
                 at(1.1, effectAt("f,0,-20", "10088_b", {.scale = 1.5, .z = RAISED})));
}

Node hero604004() {
    return spawn(pose(), at(0.6, effectAt("f,0,-50", "10108_a", {.z = RAISED})));
}

// The sequence is written out instead of using pose because the attack waits another 0.2 after the
// hero has taken the stage. The cry is not part of it but has its own time, 0.25, beside the
// effect 10002_b.
Node hero800000() {
    return spawn(seq(takeStage(), delay(0.2), perform("attack2")), inFront("f", "10002_a"),
                 at(0.1, inFront("f", "10002_d", {.scale = 0.8})),
                 at(0.25, sound("effect_yell_human_male"), effectAt("f,0,0", "10002_b")),
                 voiceLine(1.6, "effect_voice_800000"));
}

Node hero800100() {
    const auto muzzle = [] {
        return effectAt("f,-60,-60", "10004_b", {.name = "e0", .scale = 1.5, .z = 9998, .effectZ = IN_FRONT});
    };
    // The aiming comes first in an outer seq, so the shot cannot start before the delay of 0.5 has
    // passed. Moving these steps into the spawn would let the hero fire while still taking aim.
    return seq(inFront("f", "10004_e", {.y = 66, .duration = 0.5}),
               sounds({"effect_skill_gun_aiming", "effect_yell_dwarf_male"}), delay(0.5),
               inFront("f", "10004_d", {.scale = 0.7, .x = 400}),
               spawn(pose(), inFront("f", "10004_a", {.scale = 1.5, .x = -60, .y = -60}), muzzle(), muzzle()));
}

Node hero800200() {
    return spawn(cryThenPose("effect_yell_player_girl"), at(0.62, inFront("f", "10006_a")),
                 at(0.7, sound("effect_buff"), inFront("f", "10006_c"), behind("f", "10006_b")),
                 voiceLine(0.5, "effect_voice_800200"));
}

Node hero800300() {
    return spawn(pose(), effectAt("f,0,0", "10008", {.scale = 0.8, .z = RAISED}), aura(0.5, "30008_a"));
}

// The move onto the stage runs beside the attack here and not before it, so the effect times count
// from the start of the attack. The steps after actionOnce bring the hero home, stand it up and
// reset its depth explicitly.
Node hero800400() {
    return spawn(takeStage(), seq(actionOnce("f", "attack2"), moveHome("f", 0.1), stand("f"), resetZ("f")),
                 sound("effect_yell_human_girl"), at(0.3, sound("effect_skill_manyarrow")),
                 at(0.7, effectAt("f,0,0", "10014_a", {.z = 10001})),
                 at(1, effectAt("f,240,50", "10014_b", {.z = RAISED})), voiceLine(1, "effect_voice_800400"));
}

Node hero800500() {
    return spawn(pose(), at(0.5, inFront("f", "10012_a"), behind("f", "10012_b")),
                 at(1.6, inFront("f", "10012_c", {.scale = 1.2, .rate = 1.5, .x = 150, .y = 64})));
}

// effectOnce addresses the role e0, which the effect before it creates. The two must stay in this
// order within the same at, and the names must match.
Node hero800600() {
    return spawn(pose({"effect_yell_human_male2", "effect_attack_ice_block"}),
                 at(0.5, effectAt("f,200,0", "10016_a", {.name = "e0", .scale = 0.6}),
                    effectOnce("e0", "10016_b", {.scale = 0.6})));
}

Node hero800700() {
    return spawn(pose(), inFront("f", "10010_a"), inFront("f", "10010_b"), at(1.3, sound("effect_suffer_heal")));
}

Node hero800800() {
    return spawn(pose(), at(0.7, inFront("f", "10018_a")),
                 at(0.72, effectAt("f,0,0", "10018_b", {.scale = 0.7, .z = RAISED})));
}

Node hero800900() {
    return spawn(cryThenPose("effect_yell_human_girl"), inFront("f", "10020_a"),
                 at(0.6, effectAt("f,0,0", "10020_b", {.z = RAISED})), at(0.8, effectAt("f,200,0", "10020_c")));
}

Node hero801000() {
    return spawn(pose(), effectAt("f,0,0", "10022_a", {.z = RAISED}),
                 seq(sound("effect_suffer_arrow"), behind("f", "10022_c", {.scale = 0.8, .y = -65}),
                     inFront("f", "10022_b", {.scale = 0.8, .y = -65})));
}

Node hero801100() {
    return spawn(pose(), at(0.65, inFront("f", "10023_a")), at(1.1, inFront("f", "10024_a")),
                 at(1.4, sound("effect_skill_heal_single_nature"), inFront("f", "10024_b")), aura(1.4, "30004_a"));
}

// The flight of e1 needs the effect that creates e1 in front of it. The splash at 1.2 has its own
// time and does not wait for the flight, which takes 0.2, so a change to one calls for a look at
// the other.
Node hero801700() {
    return spawn(pose(), at(1.1, effectAt("f,0,0", "10080_b", {.name = "e1", .z = RAISED}), fly("e1", "f,200,0", 0.2)),
                 at(1.2, sound("effect_suffer_water"), inFront("f", "10080_c", {.x = 200})));
}

Node hero801800() {
    return spawn(cryThenPose("effect_yell_littlegirl", "attack1"), inFront("f", "10078_a"),
                 at(0.9, effectAt("f,200,0", "10073_b")), at(1.4, effectAt("f,0,0", "10078_b", {.z = RAISED})),
                 aura(0.6, "30004_a", "e2"));
}

Node hero820000() {
    return spawn(pose({"effect_yell_orc_male", "effect_attack_claws"}), aura(0.6, "30007_a"),
                 at(0.7, effectAt("f,0,0", "10026_a", {.name = "e1", .scale = 1.2})));
}

/// The clone flies to just short of a point that is given from the centre, strikes it, and melts into the hero.
Node cloneStrikes(const Key& clone, double time, double x, double y) {
    // The clone stops 125 points to the right of the point it strikes: for x = -350 it halts at
    // -225 and the blow shows around -350. The opacity that the hero fades to is drawn from the
    // counter while the tree is built, not while it plays. freeRole must come last, since the
    // steps before it still move the clone.
    return at(time, moveFacing(clone, offset("$", x + 125, y), 0.2),
              spawn(actionOnce(clone, "attack1"), sound("effect_attack_sword"),
                    at(0.5, effectAt(offset("$", x, y), "10027_a", {.x = -100, .z = "f,101"}))),
              moveTo(clone, "f,0,0", 0.5), fadeTo("f", ScriptCounters::getInstance().showcaseClones.next()),
              freeRole(clone));
}

// The hero fades out before it moves, so its walk to the stage is not seen. Both clones must have
// appeared under the names e1 and e2 before the strikes use those names. The last fade to 255
// makes the hero fully visible again, whatever values the two strikes took from the counter.
Node hero820100() {
    // Each call takes the next value of the shared counter, so the order of the calls matters. Two
    // statements fix it; written as arguments of one spawn, the calls could be evaluated in either
    // order and the clones could swap their values.
    const Node first = cloneStrikes("e1", 0.2, -350, 0);
    const Node second = cloneStrikes("e2", 0.3, -450, -200);
    return seq(fadeTo("f", 0, 0.1), takeStage(),
               spawn(cloneAppears("e1", "$,-100,50"), cloneAppears("e2", "$,-250,-250")), spawn(first, second),
               fadeTo("f", 255));
}

Node hero820200() {
    return spawn(pose(), at(0.5, inFront("f", "10030_a")), at(1.5, sound("effect_buff"), inFront("f", "10030_b")));
}

Node hero820300() {
    // The blow lands where a target would stand, in front of the hero.
    return spawn(pose(), at(0.6, effectAt("f,0,0", "10032_a")), at(0.7, inFront("f", "10032_b", {.x = 200})));
}

Node hero820400() {
    return spawn(pose(), at(0.3, inFront("f", "10036_a")),
                 at(0.7, effectAt("f,0,0", "10036_b", {.scale = 1.8, .z = 10001})),
                 at(1.05, inFront("f", "10036_c", {.x = 200})));
}

// e1 is created at 0.6, holds for the delay of 0.3 and then travels to 950 points from the hero in
// 0.5. The sword blow is timed separately at 1.1.
Node hero820500() {
    return spawn(
        pose(), at(0.4, effectAt("f,0,0", "10038_a", {.z = RAISED})),
        at(0.6, effectAt("f,0,0", "10038_b", {.name = "e1", .z = RAISED}), delay(0.3), moveTo("e1", "f,950,0", 0.5)),
        at(1.1, sound("effect_attack_sword"), inFront("f", "10038_c", {.x = 350})));
}

Node hero820600() {
    return spawn(pose(), at(0.3, inFront("f", "10040_a")),
                 at(1, effectAt("f,0,0", "10040_b", {.rate = 1.5, .z = RAISED})),
                 at(1.2, effectAt("f,300,0", "10040_c", {.rate = 0.8})));
}

Node hero820700() {
    return spawn(pose({"effect_yell_troll_male"}), at(0.8, inFront("f", "10034_b")),
                 at(0.8, inFront("f", "10034_d"), behind("f", "10034_c")),
                 at(0.83, sound("effect_skill_heal_single_nature")));
}

Node hero820800() {
    return spawn(pose({"effect_suffer_lightening", "effect_yell_orc_male"}),
                 at(0.3, effectAt("f,0,0", "10042_a", {.scale = 1.5})));
}

Node hero821000() {
    return spawn(pose({"effect_yell_orc_male"}), at(0.85, inFront("f", "10048_a"), behind("f", "10048_b")),
                 aura(1, "30004_a"));
}

Node hero821100() {
    return spawn(
        pose({"effect_yell_animal_lion"}), at(0.8, inFront("f", "400017_a", {.scale = 2})),
        at(0.8, sound("effect_suffer_fire_burning"), inFront("f", "10030_b"), delay(0.2), inFront("f", "10048_c")),
        aura(0.6, "30004_a"));
}

// There is no takeStage here, so the hero attacks from wherever it already stands. The meteors
// come from shared moves and run beside the attack.
Node hero821700() {
    return spawn(seq(sound("effect_yell_draenei_female"), perform("attack2")), meteors(1.4), meteorSounds());
}

Node hero821800() {
    return spawn(pose({"effect_yell_draenei_female"}),
                 effectFor(0.6, "f,-16,120", "10060_a", {.name = "e0", .z = 9999}), at(0.3, fireWave()),
                 at(1.2, sound("effect_attack_fireball")));
}

Node hero840000() {
    return spawn(pose({"effect_yell_orc_male"}),
                 seq(sound("effect_attack_sword"), effectAt("f,0,0", "10074_a", {.name = "e0", .z = 10001}),
                     effectOnce("e0", "10074_b")));
}

// Stage, sound and attack start together, unlike in pose, so 0.8 and 1.8 are measured from the
// start of the attack.
Node hero840100() {
    return spawn(takeStage(), sound("effect_attack_throw"), perform("attack2"),
                 at(0.8, effectAt("f,0,0", "10066_a", {.z = 20000})), at(1.8, inFront("f", "10066_b", {.x = 200})));
}

Node hero840600() {
    return spawn(pose({"effect_yell_troll_male"}), at(0.3, inFront("f", "10068_a")),
                 at(0.7, effectAt("f,0,0", "10068_b", {.name = "e0"}), moveTo("e0", "f,200,0", 0.3)),
                 at(0.9, effectAt("f,200,0", "10068_c")));
}

Node hero900000() {
    return spawn(
        cryThenPose("effect_yell_animal_lion"),
        at(0.7, sound("effect_suffer_fire_burning2"), effectAt("f,600,-85", "10072_a", {.scale = 2, .z = RAISED})));
}

// The table also uses this for 603014, so the offset 390,91 and the scale of the breath have to
// suit both figures.
Node hero900100() {
    return spawn(pose({"effect_yell_animal_lion"}, "attack1"),
                 at(1.4, sound("effect_attack_fireball"), effectAt("f,390,91", "10052_b", {.scale = 3, .z = 9999})));
}

Node hero900200() {
    return spawn(cryThenPose("effect_yell_demon_male"),
                 at(0.6, inFront("f", "10064_a", {.scale = 1.5, .x = 200, .y = 100})),
                 voidBursts("$,-500,90", "$,-400,-160", "$,-200,-60"), at(0.9, sound("effect_suffer_dark")));
}

// The role must exist before it can take a model, and it is freed only after its attack and the
// closing delay of 0.4. The name is free again after that. Two dragons that overlap need different
// names.
Node youngDragon(const Key& name, Place place) {
    return at(0.8, sound("effect_buff"), tempRole(name, std::move(place), {.side = "f"}), model(name, "840900"),
              delay(0.5), actionOnce(name, "attack1"), stand(name), zOrder(name, RAISED), delay(0.4), freeRole(name));
}

// The names e0 to e4 are all different because their roles can be on stage together. Each light is
// placed 200 points above its dragon: -350,200 over -350,0 and -450,0 over -450,-200. Move them in
// pairs.
Node hero900300() {
    return spawn(
        seq(sound("effect_yell_animal_lion"), perform("attack2")),
        at(0.3, effectFor(0.3, "f,335,400", "10056_a", {.name = "e0", .scale = 1.5, .z = 9999}),
           spawn(sound("effect_buff"), dragonLight("e1", "$,-350,200"), at(0.1, dragonLight("e2", "$,-450,0")))),
        youngDragon("e3", "$,-350,0"), youngDragon("e4", "$,-450,-200"));
}

// The hero strikes, pauses, lunges 200 points forward and strikes again before it goes home. The
// effect at 2.5 does not wait for these steps, so a change to either attack or to the delay shifts
// it against the second blow.
Node hero900400() {
    return spawn(seq(takeStage(), sound("effect_yell_demon_male"), actionOnce("f", "attack2"), delay(0.2),
                     moveTo("f", "f,200,0", 0.3, {.autoAction = false}), actionOnce("f", "attack3"), moveHome("f", 0.1),
                     stand("f")),
                 at(2.5, effectAt("f,200,0", "10038_c")));
}

// The orb's track is paced by delays inside a seq, so lengthening one step pushes back all that
// follow it. The attack and the aura at 1.4 stay where they are.
Node hero900500() {
    return spawn(seq(sound("effect_yell_voidwalker"), perform("attack2")),
                 seq(risingOrb("f"), delay(0.7), sound("effect_attack_fireball"), inFront("f", "10062_c", {.y = 50}),
                     delay(0.5), sound("effect_buff")),
                 aura(1.4, "30004_a"));
}

Node hero900600() {
    return spawn(pose({"effect_yell_orc_male"}),
                 at(0.28, sound("effect_attack_sword"), effectAt("f,27,113", "10070_a", {.scale = 1.5, .z = "f,1"})),
                 aura(0.5, "30008_a"));
}

// One row of the table. The builder is a plain function pointer without parameters, which lets the
// whole table be constexpr.
struct Showcase {
    const char* modelId;
    Node (*build)();
};

// A builder takes effect only through a row here. Several ids may point to one builder, so a
// builder's name tells only one of the models it serves.
constexpr Showcase SHOWCASES[] = {
    // 603014 is the hero 赤翼's own figure, which performs the red dragon's breath.
    {"600600", hero600600}, {"602010", hero602010}, {"602011", hero602010}, {"603014", hero900100},
    {"603022", hero603022}, {"603023", hero603023}, {"603024", hero603024}, {"603025", hero603024},
    {"603026", hero603024}, {"604001", hero604001}, {"604002", hero604001}, {"604003", hero604001},
    {"604004", hero604004}, {"604005", hero604001}, {"800000", hero800000}, {"800100", hero800100},
    {"800200", hero800200}, {"800300", hero800300}, {"800400", hero800400}, {"800500", hero800500},
    {"800600", hero800600}, {"800700", hero800700}, {"800800", hero800800}, {"800900", hero800900},
    {"801000", hero801000}, {"801100", hero801100}, {"801700", hero801700}, {"801800", hero801800},
    {"820000", hero820000}, {"820100", hero820100}, {"820200", hero820200}, {"820300", hero820300},
    {"820400", hero820400}, {"820500", hero820500}, {"820600", hero820600}, {"820700", hero820700},
    {"820800", hero820800}, {"821000", hero821000}, {"821100", hero821100}, {"821700", hero821700},
    {"821800", hero821800}, {"840000", hero840000}, {"840100", hero840100}, {"840600", hero840600},
    {"900000", hero900000}, {"900100", hero900100}, {"900200", hero900200}, {"900300", hero900300},
    {"900400", hero900400}, {"900500", hero900500}, {"900600", hero900600},
};

}  // namespace

// Nothing is built during registration. Each call of the stored function makes its own tree, and
// only then does hero820100 advance its counter.
void addShowcases(ScriptBook& book) {
    for (const Showcase& showcase : SHOWCASES) {
        // The lambda keeps its own copy of the function pointer and does not refer to the loop
        // variable. It accepts the fight handle that the book passes and ignores it, since a
        // showcase needs no fight.
        book.hero(showcase.modelId, [build = showcase.build](const FightHandle*) { return build(); });
    }
}

}  // namespace gm::Script
