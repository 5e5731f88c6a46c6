// Samples of the timeline language. No battle finds them; the skill preview plays one by its entry name.
#include "battle/scripts/scripts.h"

namespace gm::Script {
namespace {

Node screenShake(const FightHandle*) {
    return cameraShake(8, 10, 0.03);
}

// Start and exit are field points at the same height, while `to` is relative to the target: a
// height of 200 gives "0,200" and "1300,200". The damage follows the attack action in the
// sequence, and the role is freed after it has run off.
Node raider(const Key& name, int startX, int height, const Place& to) {
    const std::string y = "," + std::to_string(height);
    return seq(tempRole(name, std::to_string(startX) + y), model(name, "840200"),
               moveTo(name, to, 0.4, {.ghost = Ghost{0.1, 0.2}}),
               actionOnce(name, "attack1", {.ghost = Ghost{0.05, 0.3}}), hurt("t"), moveTo(name, "1300" + y, 0.4),
               freeRole(name));
}

// The raiders overlap in time, so each has its own role name; they set off at 0, 0.2, 0.5 and 0.8,
// in the order k1, k3, k2, k4.
Node fourRaiders(const FightHandle*) {
    return spawn(raider("k1", 0, 200, "t,-170,0"), at(0.5, raider("k2", 0, 300, "t,-150,10")),
                 at(0.2, raider("k3", 0, 400, "t,-150,30")), at(0.8, raider("k4", 100, 500, "t,-130,-20")));
}

// The tints form one list that is repeated as a whole, so the colors come in the order given and
// start over until the duration is up.
Node cycleColors(double duration, std::initializer_list<Color> colors) {
    Nodes tints;
    for (const Color color : colors) tints.push_back(tint("f", color, 1, 1));
    return repeatFor(duration, std::move(tints));
}

Node colorCycle(const FightHandle*) {
    return cycleColors(60, {{255, 0, 0}, {255, 255, 0}, {12, 23, 99}, {112, 232, 199}, {255, 0, 255}});
}

// The effect rides on a temporary role because it is the role that moves; freeing it last ends the
// projectile on arrival.
Node projectile(const FightHandle*) {
    const Ghost trail{.interval = 0.01, .duration = 0.2, .scale = 0, .effect = true};
    return seq(tempRole("e1", "f,0,0"), effect("e1", "50009"), moveTo("e1", "t,0,0", 0.5, {.ghost = trail}),
               freeRole("e1"));
}

// The attack action is started without waiting for its end, so the leap happens during it. The
// pause of 0.5 equals the duration of the effect, which keeps the unit in the air while that
// plays. The landing strike, its effect and the damage then start together, and two more arcs
// follow.
Node leapingAttack(const FightHandle*) {
    const ArcOptions trailing{.ghost = Ghost{0.05, 0.3}};
    return seq(action("f", "attack3"), arcUp("f", "f,200,100", 0.2, trailing),
               effect("f", "141214_b", {.x = 50, .y = 50, .duration = 0.5, .loop = 10}), delay(0.5),
               arcDown("f", "t,-100,0", 0.2, trailing),
               spawn(effectOnce("f", "141214_b", {.x = 70, .y = 100}),
                     actionOnce("f", "attack1", {.ghost = trailing.ghost}), hurt("t")),
               stand("f"), arcUp("f", "f,-200,200", 0.2, trailing), arcDown("f", "", 0.2, trailing));
}

// Nothing in the sequence scales the unit back afterwards.
Node growth(const FightHandle*) {
    return seq(effectOnce("f", "141207_b"), scaleTo("f", 4, 5));
}

// Bullet and hit are built first and placed on the common clock of the spawn below, where shot,
// flash, bullet and hit start at 0, 0.2, 0.3 and 0.4.
Node sniper(const FightHandle*) {
    const Node bullet = seq(tempRole("e1", "f,95,57"), effect("e1", "10004_b"), rotateToDest("e1"),
                            arcUp("e1", "f,200,100", 10.1), arcDown("e1", "t,0,0", 10.1), freeRole("e1"));
    // The suffering pose is started without waiting, so the effect, the tint and the damage fall
    // within it; the closing stand ends it.
    const Node hit = seq(action("t", "suffer"), effectOnce("t", "10004_c", {.scale = 1.5}), delay(0.3),
                         tint("t", {67, 67, 64}, 0, 0.7), hurt("t"), stand("t"));
    // The attacker is raised for the whole scene, just under RAISED. Its order is reset after the
    // spawn, not inside it, so that no track is left running when it drops back.
    return seq(zOrder("f", 9999), effectOnce("t", "10004_d", {.y = 80, .z = 101}), delay(0.5),
               effectOnce("f", "10004_e"), delay(0.3),
               spawn(seq(actionOnce("f", "attack2", {.rate = 2}), delay(0.5), stand("f")),
                     at(0.2, effectOnce("f", "10004_a")), at(0.3, bullet), at(0.4, hit)),
               resetZ("f"));
}

/// Weather ends with its play, so the sample waits while it shows.
Node bubbles(const FightHandle*) {
    // Equal horizontal speeds of 0 keep the bubbles from drifting sideways. Their vertical speed
    // is positive, opposite to that of the summoning petals.
    return seq(
        weather({.path = {"weather/bubble2.png"}, .speedXMin = 0, .speedXMax = 0, .speedYMin = 0.5, .speedYMax = 1.5},
                9999),
        delay(10));
}

// The duration is so long that the color cycle does not end by itself in practice.
Node buffDemo(const FightHandle*) {
    return spawn(effect("f", "50004", {.x = 300, .y = 50}),
                 cycleColors(999999999, {pf::colors::Red, pf::colors::Green, pf::colors::Blue}));
}

}  // namespace

// Entries go in through add, not buff, even "buffDemo", so they are kept as scripts by name.
// "demo1" and "demo9" share one function, and a change to screenShake alters both.
void addSampleScripts(ScriptBook& book) {
    book.add("demo1", screenShake);
    book.add("demo2", fourRaiders);
    book.add("demo3", colorCycle);
    book.add("demo4", projectile);
    book.add("demo5", leapingAttack);
    book.add("demo6", growth);
    book.add("demo7", sniper);
    book.add("demo8", bubbles);
    book.add("demo9", screenShake);
    book.add("buffDemo", buffDemo);
}

}  // namespace gm::Script
