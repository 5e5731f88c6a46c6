// What buffs look like. "f" is the bearer; in the summoning visuals "t" is the first summoned unit.
#include "battle/scripts/attack_moves.h"

namespace gm::Script {
namespace {

/// An effect on the bearer that lasts as long as the buff.
Entry aura(const char* eid, EffectOptions options) {
    // The closure copies the options but keeps just the pointer to eid, and it runs long after
    // this call. Pass a string literal, as addBuffVisuals does; the buffer of a temporary string
    // would be gone by then.
    return [=](const FightHandle*) { return effect("f", eid, options); };
}

// Plays once, unlike aura, so nothing remains on the bearer while the buff lasts.
Node furyFlash(const char* eid) {
    return effectOnce("f", eid, {.y = 80, .z = IN_FRONT});
}

// The effect needs a role to play on, so a temporary one is put at the middle of the field, with
// its draw order set before the effect starts.
Node changeBackground(const FightHandle*) {
    return seq(tempRole("e50", "$,0,0", {.side = "t"}), zOrder("e50", 3), effectOnce("e50", "30012_a"));
}

// Works on the bearer's own model instead of adding an effect: slightly transparent, 200 of 255,
// and tinted green.
Node poison(const FightHandle*) {
    return seq(fadeTo("f", 200), tint("f", {100, 255, 0}, 0, 999));
}

/// The summoned unit fades in under what falls from the sky and what bursts on the ground.
Node entrance(Node fromSky, Node onGround) {
    // The unit must be hidden before the tracks start, or it would be seen waiting for its own
    // arrival. It begins to show at 0.4 and is fully opaque at 1.1.
    return seq(fadeTo("t", 0), spawn(std::move(fromSky), std::move(onGround), at(0.4, fadeTo("t", 255, 0.7))));
}

// The fireball crosses the unit in 0.5, from upper left to lower right. The ground burst and its
// sound start at 0.2, while it still falls, and the unit begins to appear at 0.4. The fireball is
// drawn two steps over the unit and the burst one, so the fireball stays on top. The camera is set
// to the middle once the shake is done.
Node summonFire(const FightHandle*) {
    return spawn(entrance(seq(effectAt("t,-300,300", "10063_b", {.name = "e21", .rate = 1.2, .z = "t,2"}),
                              spawn(rotateToDest("e21"), moveTo("e21", "t,185,-224", 0.5))),
                          at(0.2, effectAt("t,0,60", "10044_b", {.name = "e31", .scale = 1.5, .z = "t,1"}))),
                 at(0.2, sound("effect_suffer_fire_burning")), seq(cameraShake(4, 2, 0.06), camera("$,0,0")));
}

// Holds what flowers and leaves have in common. Sideways speed, rotation and start values are
// overwritten here, so setting them in the argument has no effect.
Node petals(Weather::DropConf settings) {
    settings.speedXMin = -2;
    settings.speedRotMin = 0.5;
    settings.speedRotMax = 1;
    settings.startMin = settings.startMax = 10;
    return weather(std::move(settings));
}

// Same plan as summonFire, but the star hangs over the unit without moving, and the ground effect
// follows at 0.25. Flowers and leaves are separate weathers because their image, size, speed and
// duration differ.
Node summonStar(const FightHandle*) {
    const Node flowers = petals(
        {.path = {"flower.png"}, .speedYMin = -1.5, .speedYMax = -0.5, .sclMin = 12, .sclMax = 16, .durMax = 0.5});
    const Node leaves = petals({.path = {"leaf.png"},
                                .count = 5,
                                .speedYMin = -2.5,
                                .speedYMax = -1.5,
                                .sclMin = 16,
                                .sclMax = 20,
                                .durMax = 1.5});
    return spawn(entrance(effectAt("t,0,480", "10020_b", {.name = "e1", .scale = 2.5, .rate = 1.5, .z = "t,2"}),
                          at(0.25, effectAt("t,0,-20", "15005_a", {.name = "e11", .scale = 0.7, .z = "t,1"}))),
                 seq(flowers, leaves));
}

}  // namespace

// Binds buff names to their visuals. Entries take a fight handle, so nodes that need none, such as
// furyFlash, are wrapped in lambdas that build a fresh node at each call.
void addBuffVisuals(ScriptBook& book) {
    book.buff("addatk", aura("30004_a", {.scale = 0.8}));
    book.buff("decatk", aura("30005_a", {.scale = 0.8}));
    book.buff("adddef", aura("30008_a", {.scale = 0.8}));
    book.buff("decdef", aura("30006_a", {.scale = 0.8}));
    book.buff("opphurt", aura("30007_a", {.scale = 0.8}));
    book.buff("addbloodshield", aura("10042_b", {.z = IN_FRONT}));
    book.buff("addblueshield", aura("10002_e", {.scale = 0.8, .y = 30, .z = IN_FRONT}));
    book.buff("addthundershield", aura("10002_e", {.scale = 0.8, .y = 30, .z = IN_FRONT}));
    book.buff("addorangeshield", aura("10042_c", {.y = 30, .z = IN_FRONT}));
    book.buff("addstoneshield", aura("10018_d", {.y = 30, .z = IN_FRONT}));
    book.buff("dizz", aura("30009_a", {.y = 120, .z = IN_FRONT}));
    book.buff("fire", aura("10031_d", {.scale = 0.6, .z = IN_FRONT}));
    book.buff("addfury", [](const FightHandle*) { return furyFlash("30002_a"); });
    book.buff("decfury", [](const FightHandle*) { return at(0.2, furyFlash("30003_a")); });
    // Despite its name, this entry does change the bearer: it is drawn with additive blending.
    book.buff("nothing", [](const FightHandle*) { return blend("f", "ADDITIVE"); });
    book.buff("poison", poison);
    book.buff("changebackground", changeBackground);
    // Fades in without hiding the unit first, unlike entrance, so the effect shows on a unit that
    // is already transparent.
    book.buff("summon", [](const FightHandle*) { return fadeTo("t", 255, 0.4); });
    book.buff("summonfire", summonFire);
    book.buff("summonstar", summonStar);
}

}  // namespace gm::Script
