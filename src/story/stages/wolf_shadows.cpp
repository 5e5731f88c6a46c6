// The first chapter, stages 20101 to 20107: the werewolves, the stranger's rescue and the beast king's dragon.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

const Character VOVOVI = recast(RUZ, "vovovi");
const Character AIWEI = recast(IVY, "aiwei", "艾薇姐姐");
const Character SHENMIREN = recast(STRANGER, "shenmiren");
const Character SHMREN = recast(STRANGER, "shmren");
const Character KODO_KING{"keduowang", "600600", "科多王"};
const Character WOLF_A{"langren1", "820000", "狼人战士甲"};
const Character WOLF_B{"langren2", "820000", "狼人战士乙"};
const Character BEAST_KING{"shouwang", "820800", "兽王"};
const Character RETAINER{"whitewolf", "820200", "兽王随从"};
const Character DRAGON{"long", "900000", "神龙", 6};

Node blinkOut(const std::vector<Key>& roles) {
    return endingBlink(roles, 20000);
}

// The party stands behind the player, further up the field and a little ahead of him: the portraits of the talk
// cover the ground at his back and the screen's right third, and the box the ground below him. Their names clear his
// head.
Node twoCompanions() {
    return spawn(npc(VOVOVI, "player,20,180"), npc(AIWEI, "player,140,170"));
}

Node threeCompanions(const Character& stranger) {
    return spawn(twoCompanions(), npc(stranger, "player,255,180"));
}

Node enter20101() {
    return seq(openAt("300,200"), npc(VOVOVI, "player,220,0", LEFT), delay(0.5), plot(2010101), blinkOut({VOVOVI}));
}

Node after20101() {
    return seq(openAt("800,200"), npc(VOVOVI, "player,180,0"), plot(2010102), delay(0.5));
}

Node enter20102() {
    return seq(openAt("400,200"), twoCompanions(), delay(0.5), plot(2010201), endingBlink({VOVOVI, AIWEI}));
}

Node after20102() {
    const Key stone = "jinhuashi";
    // The two stand nearer the stone than the player's side, which Ivy's portrait covers while she tells of it.
    return seq(openAt("1300,200"), spawn(npc(VOVOVI, "player,120,10"), npc(AIWEI, "player,20,170")),
               tempRole(stone, "player,350,0", {.nickname = "进化石"}), effect(stone, "400008_a", {.y = 40}),
               delay(0.5), plot(2010202), moveTo(VOVOVI, "player,230,10", 1.2), flyInto(stone, VOVOVI),
               face(VOVOVI, LEFT), plot(2010203));
}

Node enter20103() {
    // Ivy stands behind the player, and the king near enough, that neither is lost under a portrait of the talk.
    return seq(openAt("400,200"), spawn(npc(VOVOVI, "player,150,20"), npc(AIWEI, "player,60,170")),
               npc(KODO_KING, "player,290,0", LEFT), delay(0.5), plot(2010301), blinkOut({VOVOVI, AIWEI}));
}

Key trapKey(int number) {
    return "effect_trap" + std::to_string(number);
}

Key prisonKey(int number) {
    return "effect_prison" + std::to_string(number);
}

Node trap(const Key& role, int number, const Place& place) {
    const Key snare = trapKey(number);
    return spawn(moveTo(role, place, 2, {.ease = Ease::Out, .easeArg = 5}),
                 seq(anchor(snare, place, RIGHT, 1), effect(snare, "30005_a"), fadeTo(snare, HIDDEN), delay(1),
                     fadeTo(snare, SHOWN, 1)));
}

Node prison(int number, const Key& role) {
    const Key cage = prisonKey(number);
    return seq(anchor(cage, offset(trapKey(number), 0, 0), RIGHT, role + ",1"),
               effectOnce(cage, "10034_e", {.rate = 0.5}), delay(0.8), effect(cage, "10034_f"));
}

Node thunder() {
    const Node shakewin = seq(shakeView("900,0", "700,0", 6, 0.05), camera("800,0", 0.05));
    return spawn(
        effectAt(offset(SHENMIREN, 0, 0), "10005_c", {.scale = 2, .z = 10000}),
        at(0.2, spawn(fadeTo(SHENMIREN, SHOWN, 0.3), shakewin, arcUp(KODO_KING, "1700,600", 0.7), face(KODO_KING, LEFT),
                      actionOnce(KODO_KING, "suffer"), walkOff({WOLF_A, WOLF_B}, 300, 0.7))));
}

Node breakCages() {
    return spawn(
        act(SHENMIREN, "attack2"), effectOnce(SHENMIREN, "50070_a", {.y = 70, .z = 101}),
        at(0.5, fadeAll({trapKey(1), trapKey(2), trapKey(3), prisonKey(1), prisonKey(2), prisonKey(3)}, HIDDEN, 0.8)));
}

// The view leads far enough that the king and his werewolves stand left of his portrait, and falling back they stay
// there: the king's lure brings the party to his feet.
Node after20103() {
    return seq(
        openAt("600,200", 250),
        spawn(npc(KODO_KING, "850,200", LEFT), npc(WOLF_A, "960,470", LEFT), npc(WOLF_B, "850,440", LEFT),
              hiddenNpc(SHENMIREN, "1010,200"), npc(VOVOVI, "690,200"), npc(AIWEI, "700,440")),
        plot(2010302), walkAll({{KODO_KING, "900,200"}, {WOLF_A, "1010,470"}, {WOLF_B, "900,440"}}, 1),
        faceAll({KODO_KING, WOLF_A, WOLF_B}, LEFT), plot(2010303),
        spawn(trap(PLAYER, 1, "800,200"), trap(VOVOVI, 2, "680,200"), trap(AIWEI, 3, "660,440"), camera("850,0", 2)),
        // The king's gloat is over before the lightning throws him off the top of the screen.
        say(VOVOVI, "脚……拔不出来了！#17"), say(KODO_KING, "哈哈，上钩啦！", 1.5, {.interval = 1.5}),
        spawn(prison(1, PLAYER), prison(2, VOVOVI), prison(3, AIWEI)), plot(2010304), thunder(), say(PLAYER, "#17#17"),
        face(SHENMIREN, LEFT), plot(2010305), breakCages(), delay(0.5));
}

Node enter20106() {
    const Key bottle = "yaoping";
    // The stranger stands near enough to the player that his portrait, at the left while he tells of the relics,
    // leaves his name in view.
    return seq(openAt("600,200", 50, LEFT),
               spawn(npc(VOVOVI, "player,-150,10"), npc(SHMREN, "player,-110,160"), npc(AIWEI, "player,140,30", LEFT)),
               delay(0.5), plot(2010601), face(AIWEI, RIGHT), anchor(bottle, "player,430,30"),
               effect(bottle, "400003_a", {.y = 40}), delay(0.6), face(PLAYER, RIGHT), plot(2010602),
               moveTo(AIWEI, "player,330,30", 0.8), flyInto(bottle, AIWEI), face(AIWEI, LEFT), plot(2010603),
               blinkOut({VOVOVI, SHMREN, AIWEI}));
}

Node enter20107() {
    return seq(openAt("400,200"), threeCompanions(SHMREN), delay(0.5), plot(2000701),
               blinkOut({VOVOVI, SHMREN, AIWEI}));
}

Node before20107() {
    const Character king = recast(BEAST_KING, "shouw");
    // The view leads 170 ahead, and the party and the retainers stand in a row behind the player and the king, left
    // of the king's portrait.
    return seq(openAt("600,200"), spawn(npc(AIWEI, "580,460"), npc(VOVOVI, "680,460"), npc(SHMREN, "775,460")),
               spawn(npc(king, "880,200", LEFT), scaleTo(king, 1.2), npc(RETAINER.numbered(1), "890,460", LEFT),
                     npc(RETAINER.numbered(2), "995,460", LEFT)),
               delay(0.5), plot(2000702));
}

Node boom(int number, Place place, double scale, double wait) {
    return at(wait, effectAt(std::move(place), "10031_c",
                             {.name = "effect_boom" + std::to_string(number), .scale = scale, .z = 2000}));
}

Node finishingStrike() {
    const Node shakewin = at(1.2, shakeView("player,300,0", "player,200,0", 10, 0.02));
    const Node toss = seq(arcUp(BEAST_KING, "980,380", 0.3), arcDown(BEAST_KING, "1010,200", 0.3));
    return spawn(actionOnce(PLAYER, "attack4", {.rate = 0.4}), mask({0, 0, 0, 200}, 2, {.fadeIn = 0.3, .fadeOut = 0.3}),
                 at(1.26, pauseModel(PLAYER)), at(1.8, resumeModel(PLAYER), stand(PLAYER)),
                 at(1.1, effectAt("900,280", "202401_a", {.face = RIGHT, .z = 2000})), boom(1, "900,240", 1, 1.2),
                 boom(2, "1000,330", 1.2, 1.3), boom(3, "930,400", 1, 1.4), boom(4, "1010,250", 1.6, 1.5), shakewin,
                 at(1.3, spawn(toss, suffer(BEAST_KING), at(0.05, face(BEAST_KING, LEFT))), face(BEAST_KING, LEFT)));
}

Node scorch(const Key& role) {
    return spawn(suffer(role), tint(role, {76, 76, 76}, 0, 20));
}

// Grown to twice its size the dragon is as tall as the screen: it hovers low, short of the right edge, to show whole.
Node dragonAwakes() {
    return seq(
        effectAt(offset(BEAST_KING, 0, 80), "10071_c", {.scale = 2, .z = 2000}), hiddenNpc(DRAGON, "1100,-30", LEFT),
        scaleTo(DRAGON, 0.5), spawn(fadeTo(BEAST_KING, HIDDEN, 0.3), fadeTo(DRAGON, SHOWN, 0.3)),
        spawn(scaleTo(DRAGON, 2, 2), plot(2000704)),
        spawn(act(DRAGON, "attack1"), at(0.3, effectAt("player,-220,-80", "10072_a", {.scale = 2.8, .z = 20000})),
              at(0.8, spawn(scorch(VOVOVI), scorch(AIWEI), scorch(SHENMIREN)))));
}

Node afterBeastKing() {
    const Key fragment = "suipian";
    // After the strike the view leads 200: the party stands up the field behind the player, left of the king.
    return seq(openAt("600,200", 200), spawn(npc(VOVOVI, "600,420"), npc(AIWEI, "800,420"), npc(SHENMIREN, "710,340")),
               spawn(npc(BEAST_KING, "950,200", LEFT), scaleTo(BEAST_KING, 1.2), anchor(fragment, "840,130", RIGHT),
                     relicShine(fragment, 1)),
               delay(0.5), finishingStrike(), say(VOVOVI, "他身上掉出了一块碎片！"),
               say(AIWEI, "快看，它朝你飞过去了！"), globalStoryUnionSkill(fragment, 0.8, "400005_a", "jineng"),
               plot(2000703), say(BEAST_KING, "还给我……吼！#08"), dragonAwakes(), say(VOVOVI, "咳咳……烤熟了#13"),
               plot(2000705), startFight(2), delay(1));
}

Node afterDragon() {
    const Character dragon = recast(DRAGON, "shenlong");
    return seq(
        openAt("600,200", 200), threeCompanions(SHENMIREN), npc(dragon, "1000,200", LEFT), scaleTo(dragon, 2),
        delay(0.8), scaleTo(dragon, 0.5, 0.8), effectAt(offset(dragon, 0, 70), "50045", {.scale = 2, .z = 10000}),
        spawn(model(dragon, BEAST_KING.modelId), nickName(dragon, BEAST_KING.name), scaleTo(dragon, 1), stand(dragon)),
        delay(0.6), plot(2000706), walkOff({dragon}, 400, 2), plot(2000707));
}

}  // namespace

void addWolfShadows(WorldStoryEffect& stages) {
    stages.enterWorld(20101, enter20101);
    stages.afterFight(20101, 1, after20101);
    stages.enterWorld(20102, enter20102);
    stages.afterFight(20102, 2, after20102);
    stages.enterWorld(20103, enter20103);
    stages.afterFight(20103, 1, after20103);
    stages.enterWorld(20106, enter20106);
    stages.enterWorld(20107, enter20107);
    stages.beforeFight(20107, 1, before20107);
    stages.afterFight(20107, 1, afterBeastKing);
    stages.afterFight(20107, 2, afterDragon);
}

}  // namespace gm::Script
