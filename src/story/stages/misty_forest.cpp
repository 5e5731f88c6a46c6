// 迷雾森林, stages 29301 to 29310: a huntress, a frozen mage and a gunner, and the village that the mist swallowed.
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

// Builds the forest chapter's cutscenes as node trees and registers them for entering a stage, for
// before a fight or for after one. Scenes start by placing the player, since many places and
// camera moves are offsets from him, then bring in the party, play their beats, and often close
// with a blackout or a walk out of view. Beats in one scene work on the same effects through
// shared keys such as TRAP, ORB and FRAGMENT, so the beat that creates an effect must run first.
// Many delays are matched by hand to the length of a step beside them, and changing one means
// changing its partner.
const Character JIAOTU1{"jiaotu1", "840000", "狼人教徒"};
const Character JIAOTU2{"jiaotu2", "840000", "狼人教徒"};
const Character JIAOTU3{"jiaotu3", "821000", "黑神祭司"};
const Character JIAOTU4{"jiaotu4", "820000", "教徒头目"};
const Character VILLAGER{"story_npc_1", "800400", "村民"};

// One key for the trap, so one trap at a time: trap() creates it and trapPulses scales whatever
// holds this key.
const Key TRAP = "effect_trap";
const Key ORB = "effect_ball";
// Exceeds the highest depth set in this file, 11001 in maleAttack.
constexpr int BLINK_DEPTH = 20000;
// Switches off the action that a move would set by itself, for roles that are thrown or knocked
// along and should not walk.
const MoveOptions SLIDING{.autoAction = false};

// Keeps the cultist's key and borrows the look and name of JIAOTU3. priest(JIAOTU4) is thus still
// moved or faded through JIAOTU4, and nothing after its creation needs to know of the change.
Character priest(const Character& cultist) {
    return {cultist.key, JIAOTU3.modelId, JIAOTU3.name};
}

// Unlike opening(), this leaves the camera where it is.
Node openingInPlace() {
    return spawn(placeAt(PLAYER, "400,200"), zOrder(PLAYER, 0));
}

// The player is placed before the camera, whose target is an offset from him: at 400,200 the view
// aims at x 570. Without an argument his depth becomes 0; passing {} leaves it as it was, as
// afterFight29305 does.
Node opening(Place position = "400,200", Depth depth = 0) {
    return seq(placeAt(PLAYER, position), camera("player,170,0"), when(depth.isGiven(), zOrder(PLAYER, depth)));
}

Node party(Place ruz, Place stranger, Place xiaoli, int xiaoliFacing = RIGHT) {
    return spawn(npc(RUZ, ruz), npc(STRANGER, stranger, RIGHT, 0), npc(XIAOLI, xiaoli, xiaoliFacing));
}

// ruz stands 95 further back and 30 further left than the written (-100, 50), where the name below his feet lay on
// 晓莉's head, or on the player's after the grey's blast, and the player's bubble on him.
Node partyBehind() {
    // The player must already stand in his place. With him at 400,200 ruz gets 270,345, the
    // stranger 200,200 and 晓莉 300,150.
    return party("player,-130,145", "player,-200,0", "player,-100,-50");
}

/// Everybody walks out of view, and the player is put back for the stage's own walk.
Node walkOffClose(Place playerTo, const std::vector<RoleAt>& companions, double playerTime = 2) {
    // The spawn lasts as long as its longest walk, so a player who needs 1 second still waits for
    // the companions' 2. The half second after it lets everybody be gone before he is put back.
    return seq(spawn(moveTo(PLAYER, playerTo, playerTime), walkAll(companions, 2)), delay(0.5),
               placeAt(PLAYER, "400,200"));
}

Node trap(Place position, Depth depth = {}) {
    return effectAt(position, "15005_a", {.name = TRAP, .face = RIGHT, .scale = 0.5, .loop = AS_STORED, .z = depth});
}

// The scales are played in turn at half a second each, so a list of ten lasts 5 seconds. A list
// ending in 0 closes the trap.
Node trapPulses(std::initializer_list<double> scales) {
    Nodes pulses;
    for (const double scale : scales) pulses.push_back(scaleTo(TRAP, scale, 0.5));
    return seq(std::move(pulses));
}

/// It shows once its anchor fades in.
Node hiddenOrb(const Key& name, double scale) {
    return effectAt("player,0,50", "50059_a",
                    {.name = name, .face = RIGHT, .scale = scale, .opacity = 0, .loop = AS_STORED, .z = 10000});
}

// The target can be a role or an anchor. enterWorld29308 puts the ice on the speaker directly;
// afterFight29308 gives it an anchor, so that it can fade while the speaker stays.
Node frostPrison(const Key& target) {
    return effect(target, "10034_f", {.rate = 0.6, .y = 50, .z = 101});
}

Node enterWorld29301() {
    return seq(opening(), spawn(npc(RUZ, "player,-100,50"), npc(STRANGER, "player,-200,-50")), plot(2930101),
               endingBlink({RUZ, STRANGER}, BLINK_DEPTH));
}

Node trapSwallowsRuz() {
    // Even jolts go 5 to the right and odd ones 5 to the left, five of each, so the shaking leans
    // to neither side.
    std::vector<pf::Vec2> sideways;
    for (int jolt = 0; jolt < 10; ++jolt) sideways.emplace_back(jolt % 2 == 0 ? 5 : -5, 0);
    // With the player at 400,200 ruz walks to 700,250 and is then dragged to 800,250, the centre
    // of the trap, while it grows from 0.5 to 1. The ten pulses take 5 seconds, the same as his
    // shrinking to 0.3 and the wait before he is hidden, so he is gone when the trap reaches 0. A
    // longer or shorter list of pulses needs both of those times changed too.
    return seq(moveTo(RUZ, "player,300,50", 1), spawn(exclaim(RUZ), shake(RUZ, 0.1, sideways)),
               spawn(moveTo(RUZ, "player,400,50", 1), action(RUZ, "suffer"), at(0.03, pauseAtFrame(RUZ, 10)),
                     scaleTo(TRAP, 1, 1)),
               face(RUZ, LEFT), spawn(talk(RUZ, "它在吸我！快拉我一把——", {.interval = 5}), actionOnce(RUZ, "move")),
               spawn(trapPulses({1.2, 0.8, 1, 0.6, 0.8, 0.4, 0.6, 0.2, 0.4, 0}), action(RUZ, "move"),
                     scaleTo(RUZ, 0.3, 5), at(5, fadeTo(RUZ, HIDDEN))));
}

Node xiaoliBurstsIn() {
    // The slide sets no action, so stand() gives the role its pose back afterwards. The two dodges
    // go opposite ways, the player up by 100 and the stranger down by 100, which clears the line
    // between them.
    const auto dodge = [](const Key& role, double dx, double dy) {
        return seq(thrown(role, offset(role, dx, dy), 0.3, RIGHT, SLIDING), stand(role), exclaim(role));
    };
    // She is created before the spawn because her place is an offset from the player, who is about
    // to dodge; created later she would stand 100 further along and higher.
    return seq(
        hiddenNpc(XIAOLI, "player,400,0", LEFT),
        spawn(effectAt(offset(XIAOLI, -1050, 0), "10087_b", {.face = RIGHT, .scale = 1.5, .rate = 0.6, .z = 2500}),
              dodge(PLAYER, 100, 100), dodge(STRANGER, 50, -100),
              at(0.4, spawn(fadeTo(XIAOLI, SHOWN, 0.3), act(XIAOLI, "attack2")))),
        delay(0.5), stand(XIAOLI));
}

// The arrow appears at 1 and carries a second effect on its key; the victims fly at 1.1. From
// where the dodges left them, x 500 and x 250, they end at -100 and -250, beyond the left edge.
Node xiaoliShoots() {
    const Key arrow = "effect_jian";
    return spawn(act(XIAOLI, "attack2"), at(0.7, effectAt(offset(XIAOLI, 0, 0), "10014_a", {.z = 10001})),
                 at(1, effectAt(offset(XIAOLI, -240, 50), "10014_b", {.name = arrow, .scale = 3, .z = 10000}),
                    effectOnce(arrow, "10014_c", {.scale = 2, .x = -250})),
                 at(1.1, spawn(thrown(PLAYER, "player,-600,0", 0.5, RIGHT, SLIDING),
                               thrown(STRANGER, offset(STRANGER, -500, 0), 0.5, RIGHT, SLIDING))));
}

// The depths rise from the trap at 900 through ruz at 1000 and the player at 2000 to the stranger
// at 3000, so the trap is ordered behind the one it swallows. The blackout leaves ruz out, as he
// is hidden by then.
Node beforeFight29302() {
    return seq(opening("400,200", 2000),
               spawn(npc(RUZ, "player,-100,50", RIGHT, 1000), npc(STRANGER, "player,-200,-50", RIGHT, 3000),
                     trap("player,400,50", 900)),
               plot(2930201), trapSwallowsRuz(), plot(2930203), delay(0.3), xiaoliBurstsIn(), plot(2930204),
               xiaoliShoots(), delay(1), endingBlink({STRANGER}, BLINK_DEPTH));
}

Node cultCornersXiaoli() {
    // Creation and hiding happen side by side, so that the cultist is unseen until the half second
    // fade brings him in.
    const auto emerge = [](const Character& who, Place position, int depth) {
        return seq(spawn(cultist(who, position, LEFT, depth), fadeTo(who, HIDDEN)), fadeTo(who, SHOWN, 0.5));
    };
    // Depths are counted from 晓莉's 10000: the cultists above her on the field get less (9995,
    // 9997) and those below her more (10003, 10005). She backs off from the two on the right, 50
    // to the left, just as the two wolves close that side.
    return seq(
        // The priest stands 75 higher than written, and the first wolf 20 higher and 40 further back, where their
        // names lay on the heads below them and 晓莉's cry on the wolf.
        spawn(npc(XIAOLI, "750,200", RIGHT, 10000),
              at(0.1, spawn(emerge(JIAOTU3, "900,375", 9997), emerge(JIAOTU4, "930,180", 10003))),
              at(0.6, startle(XIAOLI))),
        spawn(seq(face(XIAOLI, LEFT), moveTo(XIAOLI, offset(XIAOLI, -50, 0), 0.3)),
              at(0.1, spawn(cultist(JIAOTU1, "560,320", RIGHT, 9995), cultist(JIAOTU2, "550,150", RIGHT, 10005)))));
}

Node cultStrikesXiaoli() {
    const MoveOptions flung{.ease = Ease::Out, .easeArg = 5, .autoAction = false};
    // The leader steps from 930 to 850 to be within reach of her at 700. She flinches at 0.5 and
    // is flung at 1.2; the wolves turn left at 1, towards where she lands. The effect's depth is
    // written relative to the leader's key, not as a fixed number.
    return seq(moveTo(JIAOTU4, "850,200", 0.2), face(XIAOLI, RIGHT),
               spawn(act(JIAOTU4, "attack2"),
                     at(0.7, effectAt(offset(JIAOTU4, 0, 0), "10026_a", {.scale = 1.2, .z = JIAOTU4.key + ",1"})),
                     at(0.5, actionOnce(XIAOLI, "suffer")),
                     // 50 higher than written: there her name lay on the player who comes up beside her.
                     at(1.2, pushed(XIAOLI, "300,350", 0.3, RIGHT, flung), delay(0.2), stand(XIAOLI)),
                     at(1, faceAll({JIAOTU1, JIAOTU2}, LEFT))));
}

Node beforeFight29303() {
    // The player and the stranger wait hidden beyond the left edge while the camera, at 670, shows
    // the ambush. They are faded in before they walk, still out of view, so they seem to come in
    // from outside. The wolves walk to the right and would keep facing that way, hence the faceAll
    // after their walk.
    return seq(spawn(placeAt(PLAYER, "-100,200"), fadeTo(PLAYER, HIDDEN), zOrder(PLAYER, 0), camera("670,0")),
               hiddenNpc(STRANGER, "player,-200,0", RIGHT, 0), cultCornersXiaoli(), plot(2930301), cultStrikesXiaoli(),
               plot(2930302), fadeAll({PLAYER, STRANGER}, SHOWN), camera("300,0", 0.5),
               walkAll({{PLAYER, "350,200"}, {STRANGER, "200,200"}}, 1),
               walkAll({{JIAOTU1, "700,320"}, {JIAOTU2, "650,150"}}, 0.5), faceAll({JIAOTU1, JIAOTU2}, LEFT),
               plot(2930303), face(XIAOLI, RIGHT), plot(2930304), delay(0.5));
}

Node afterFight29303() {
    const auto disappear = [](const Key& target) { return vanishInSmoke(target, 80, 10010, 0.5); };
    // JIAOTU4 returns here in the priest's shape under his own key, so the vanishing step still
    // finds him. Later ruz is created hidden on the trap's spot, 800,200. The five pulses last 2.5
    // seconds and his fade 3, so he is still becoming clear when the trap has closed. He then
    // walks for 1 second where the others take 2, having 400 to go against their 900 or 1000.
    return seq(opening(),
               spawn(npc(STRANGER, "player,-200,0", RIGHT, 0), npc(XIAOLI, "300,150", RIGHT, 10000),
                     // The back two stand higher and apart, where the written places laid their names on the heads
                     // before them: (680, 360) and (820, 360) for (700, 300) and (780, 250).
                     cultist(JIAOTU1, "680,360", LEFT, 9995), cultist(JIAOTU2, "750,150", LEFT, 10005),
                     cultist(JIAOTU3, "820,360", LEFT, 9997), cultist(priest(JIAOTU4), "850,180", LEFT, 10003)),
               plot(2930305), spawn(disappear(JIAOTU1), disappear(JIAOTU2), disappear(JIAOTU3), disappear(JIAOTU4)),
               delay(1.8), face(PLAYER, LEFT), plot(2930306), face(PLAYER, RIGHT), trap("player,400,0"),
               hiddenNpc(RUZ, "player,400,0", LEFT), spawn(trapPulses({1, 0.8, 1, 0.5, 0}), fadeTo(RUZ, SHOWN, 3)),
               plot(2930307),
               spawn(walkAll({{PLAYER, "1300,200"}, {STRANGER, "1200,200"}, {XIAOLI, "1200,150"}}, 2),
                     moveTo(RUZ, "1200,200", 1)),
               delay(1));
}

Node enterWorld29304() {
    // Both cultists are created in the priest's shape, and the walk addresses them through the
    // plain constants, whose keys are the same. They run in from x 1200 and 1300 to 800 and 940.
    return seq(opening(), partyBehind(), plot(2930401),
               spawn(cultist(priest(JIAOTU1), "player,800,0", RIGHT, 9995),
                     cultist(priest(JIAOTU2), "player,900,0", RIGHT, 10005)),
               // The second runs 40 further than written, where the first one's name lay on his feet.
               walkAll({{JIAOTU1, "player,400,0"}, {JIAOTU2, "player,540,0"}}, 1.5), plot(2930402), delay(0.5),
               endingBlink({RUZ, STRANGER, XIAOLI, JIAOTU2}, BLINK_DEPTH));
}

// Created by fountainFalls and drained by orbDrainsTheFountain, which must therefore come second.
const Key FOUNTAIN = "effect_fountain";
const Key ENERGY = "effect_energyball";

Node fountainFalls() {
    const MoveOptions bouncing{.ease = Ease::BounceOut};
    // The energy ball is anchored 100 above the fountain, at 800,900, and lands 100 above it, at
    // 800,300. Both falls share the same time and easing, which keeps the ball at that height
    // above the fountain through the bounces; a change to one must be made to the other.
    return seq(effectOnce(XIAOLI, "10056_b", {.scale = 2, .y = 200, .z = 101}), anchor(FOUNTAIN, "800,800", RIGHT),
               effect(FOUNTAIN, "400006_a"), anchor(ENERGY, offset(FOUNTAIN, 0, 100), RIGHT), effect(ENERGY, "10051_b"),
               delay(0.5),
               spawn(moveTo(FOUNTAIN, "800,200", 0.5, bouncing), moveTo(ENERGY, "800,300", 0.5, bouncing),
                     seq(shakeView("player,200,0", "player,250,0", 9, 0.05), camera("player,0,0", 0.03))),
               stand(XIAOLI), spawn(exclaim(PLAYER), exclaim(STRANGER), exclaim(RUZ)));
}

Node orbDrainsTheFountain() {
    // The orb starts dark and rises to 795,300, where the energy ball floats. Taking 1 second from
    // 0.2 on, it brightens while the ball shrinks; the ball is hidden at 1.2, after its shrinking
    // has ended at 1. The orb then returns to the player, wherever he stands by now, and fades out
    // there.
    return seq(hiddenOrb(ORB, 0.5), tint(ORB, {100, 100, 100}, 0, 10),
               spawn(arcUp(ORB, offset(FOUNTAIN, -5, 100), 1), scaleAndFade(ORB, 1, SHOWN, 0.8)), delay(1),
               spawn(scaleTo(ENERGY, 0.3, 1),
                     at(0.2, tint(ORB, {255, 255, 255}, 1), fadeTo(ENERGY, HIDDEN),
                        spawn(effectOnce(ORB, "10030_b", {.scale = 2, .rate = 0.5, .y = -100, .z = 101}),
                              fadeTo(FOUNTAIN, HIDDEN, 0.3)))),
               delay(0.5), spawn(arcDown(ORB, "player,0,50", 1), scaleAndFade(ORB, 0.3, HIDDEN, 1.2)));
}

Node afterFight29304() {
    const Key door = "effect_door";
    // The roles walk to a fixed point, while the door is placed relative to the player. The two
    // agree because he stands at 600,200, which puts the door at 900,150; if he stops elsewhere,
    // these points must move too.
    const auto follow = [](const Key& role, double wait) { return at(wait, fadeWalk(role, "900,150", 1.2, HIDDEN)); };
    // The stranger leaves last, at 0.4, and takes 1.2 seconds, so he is through at 1.6, exactly
    // when the door begins to fade.
    return seq(opening(), partyBehind(), plot(2930403), delay(0.5), fountainFalls(), plot(2930404),
               moveTo(PLAYER, "600,200", 1), orbDrainsTheFountain(), plot(2930405), delay(0.5),
               spawn(act(PLAYER, "attack1"), talk(PLAYER, "以泉水之力，\n开启林心之门！"),
                     at(0.2, portalSpell(PLAYER, 200, 50, 10001)),
                     seq(hiddenPortal("player,300,-50", door), fadeTo(door, SHOWN, 1))),
               plot(2930406),
               spawn(fadeWalk(PLAYER, "900,150", 0.5, HIDDEN), follow(XIAOLI, 0.2), follow(RUZ, 0.3),
                     follow(STRANGER, 0.4), at(1.6, fadeTo(door, HIDDEN, 0.5))));
}

Node enterWorld29305() {
    const Place door = "200,200";
    const TalkOptions held{.interval = 2};
    // The mask covers 3 seconds and the caption runs from 0.2 to 2.2, inside it. The party is put
    // at the door only after the mask is over, hidden, so that the entrance can lead them out. In
    // the closing walk everybody covers 900 in the same 2 seconds, which keeps the group's shape.
    return seq(moveTo(PLAYER, "-100,200"),
               spawn(fadeTo(PLAYER, HIDDEN), mask(MASK_BLACK, 3, {.fadeIn = 0.2, .fadeOut = 0.3, .z = 10000}),
                     at(0.2, caption("门的另一边，是迷雾最浓的林心……", 2))),
               spawn(placeAt(PLAYER, door), zOrder(PLAYER, 0), hiddenNpc(RUZ, door),
                     hiddenNpc(STRANGER, door, RIGHT, 0), hiddenNpc(XIAOLI, door, RIGHT, 10000)),
               // ruz steps out to (340, 380), not the written (400, 250): there 晓莉's and the player's bubbles lay
               // on him and his name on her head.
               globalEnterFromDoor({door},
                                   {{PLAYER, "500,200"}, {XIAOLI, "400,150"}, {RUZ, "340,380"}, {STRANGER, "300,200"}}),
               spawn(talk(PLAYER, "好大的雾", held), talk(RUZ, "头好晕", held), talk(XIAOLI, "到家了", held)), delay(1),
               plot(2930501),
               // ruz keeps his height and pace beside the player, whose bubble is still up.
               walkOffClose("1400,200", {{XIAOLI, "1300,150"}, {RUZ, "1240,380"}, {STRANGER, "1200,200"}}));
}

Node xiaoliTakesTheShot() {
    const Ghost trail{.interval = 0.02, .duration = 0.3, .opacityStart = 128, .color3 = MASK_BLACK, .zorder = 9999};
    // 晓莉 starts at 0.6 and needs 0.3 seconds to get 50 in front of the player. At 1 both are
    // thrown back by 100, so she stays between him and the grey. From 400 and 450 they come to 300
    // and 350.
    return spawn(act(GREY, "attack1"), at(0.3, effectAt(offset(GREY, 0, 0), "10003_a", {.z = 9999})),
                 at(0.35, effectAt(offset(GREY, 0, 0), "10003_b", {.scale = 0.8, .z = 9998})),
                 at(0.3, effectAt("player,0,50", "10003_c", {.z = 10000}), delay(0.3),
                    moveTo(XIAOLI, "player,50,0", 0.3, {.ghost = trail, .ease = Ease::In, .easeArg = 1}), delay(0.1),
                    spawn(thrown(PLAYER, "player,-100,0", 0.5, RIGHT),
                          pushed(XIAOLI, offset(XIAOLI, -100, 0), 0.5, RIGHT), action(XIAOLI, "suffer"))));
}

Node greyBlastsTheParty() {
    // Moving left would leave the role facing left, so it is turned right, towards the grey, once
    // it has landed. The offset is taken from the role itself, so the four keep their distances
    // while they fly 500.
    const auto blownAway = [](const Key& role) {
        return at(2, moveTo(role, offset(role, -500, 0), 0.3), spawn(action(role, "suffer"), face(role, RIGHT)));
    };
    const Place muzzle = offset(GREY, 100, -50);
    return spawn(at(0.8, act(GREY, "attack2")), at(0.5, effectAt(muzzle, "10004_a", {.scale = 2, .z = 10010})),
                 at(0.5, effectAt(muzzle, "10004_b", {.scale = 2, .z = 10011})), blownAway(PLAYER), blownAway(RUZ),
                 blownAway(STRANGER), blownAway(XIAOLI));
}

Node afterFight29305() {
    // The empty depth keeps the one that the player already has. The grey is created hidden at
    // 1000,200 because the appearance effect is what reveals him.
    return seq(opening("400,200", {}), partyBehind(), hiddenNpc(GREY, "player,600,0", LEFT),
               globalBlackGodAppear(GREY, 150, 1.5, 50, 1), plot(2930502), xiaoliTakesTheShot(), plot(2930503),
               talk(GREY, "晓……莉……？", {.interval = 2}), delay(1), plot(2930504), greyBlastsTheParty(),
               talk(GREY, "别再……跟过来", {.interval = 2}), delay(1));
}

Node enterWorld29306() {
    // The stranger stands 80 left of the written (300, 150), where ruz's name lay on his head.
    return seq(openingInPlace(), party("300,250", "220,150", "500,200", LEFT), plot(2930601),
               walkOffClose("1300,200", {{RUZ, "1200,250"}, {STRANGER, "1200,150"}, {XIAOLI, "1400,200"}}));
}

Node enterWorld29307() {
    const Key bottle = "effect_bottle";
    // ruz stands 70 further back and 30 further left, and the stranger 50 further left, than written, so that no
    // name lies on a head and the player's bubble leaves ruz in view.
    return seq(openingInPlace(), party("270,320", "200,200", "300,150"), anchor(bottle, "850,200", RIGHT, 10001),
               effect(bottle, "400003_a", {.y = 50}), plot(2930701), moveTo(PLAYER, "750,200", 1),
               spawn(arcUp(bottle, "player,0,0", 0.5), scaleAndFade(bottle, 0.3, HIDDEN, 0.5)), fadeTo(bottle, HIDDEN),
               plot(2930702),
               walkOffClose("1400,200", {{RUZ, "1300,250"}, {STRANGER, "1250,200"}, {XIAOLI, "1300,150"}}, 1));
}

Node enterWorld29308() {
    // The frost speaker is out at 1500, so the camera travels to 1200 for the call and returns
    // quickly, in 0.2 seconds, as the player starts.
    return seq(
        openingInPlace(),
        // Placed as in 29307, for its names.
        spawn(party("270,320", "200,200", "300,150"), npc(FROST_SPEAKER, "1500,200", LEFT), frostPrison(FROST_SPEAKER)),
        plot(2930801), camera("1200,200", 0.5), talk(FROST_SPEAKER, "外面……有人吗……"), delay(1),
        camera("player,0,0", 0.2), startle(PLAYER), plot(2930802), endingBlink({RUZ, STRANGER, XIAOLI}, BLINK_DEPTH));
}

// The prison stands at "player,200,0", and the orbs circle that point. The first goes up and over
// to the far side by 1.5 and returns towards 120,80 from 1.6. The second appears at 120,80 at 2
// and carries on to 200,200, where the burst comes at 3. Two moves never overlap on one orb, as
// the waits leave room for the step before. The prison's fade lasts longest, 4.5 seconds, so the
// second orb goes home only after the ice is gone.
Node orbsLiftThePrison(const Key& prison) {
    const Key second = "effect_ball_2";
    return seq(
        spawn(hiddenOrb(ORB, 0.3), hiddenOrb(second, 1)),
        spawn(fadeTo(prison, HIDDEN, 4.5), arcUp(ORB, "player,100,-20", 0.5), scaleAndFade(ORB, 1, SHOWN, 0.5),
              at(0.5, arcDown(ORB, "player,300,30", 1)),
              at(1.6, arcDown(ORB, "player,120,80", 1), zOrder(ORB, 0), fadeTo(ORB, HIDDEN, 0.3)),
              at(2, moveTo(second, "player,120,80"), fadeTo(second, SHOWN), arcDown(second, "player,200,130", 0.5)),
              at(2.5, moveTo(second, "player,200,200", 0.5)), at(3, effectAt("player,200,200", "50070_a"))),
        spawn(arcUp(second, "player,0,50", 1), scaleAndFade(second, 0.3, HIDDEN, 1)));
}

Node afterFight29308() {
    const Key prison = "effect_laolong";
    // The id gives each puff of smoke its own depth, 10001 to 10005.
    const auto disappear = [](const Key& target, int id) {
        return at(0.7, vanishInSmoke(target, 50, 10000 + id, 0.5));
    };
    // The plot ids in this scene begin with 29309 although it is registered for 29308, so an id
    // cannot be worked out from the stage number. The ice is put back on an anchor at the
    // speaker's feet before the talk, as the fight lies in between.
    return seq(opening("1300,200"),
               // Placed as in 29307, for its names.
               spawn(party("1070,320", "1000,200", "1100,150"), npc(FROST_SPEAKER, "1500,200", LEFT)),
               anchor(prison, offset(FROST_SPEAKER, 0, 0)), frostPrison(prison), plot(2930901),
               orbsLiftThePrison(prison), plot(2930902),
               spawn(act(FROST_SPEAKER, "attack2"), disappear(PLAYER, 1), disappear(RUZ, 2), disappear(STRANGER, 3),
                     disappear(XIAOLI, 4), disappear(FROST_SPEAKER, 5)),
               delay(0.5));
}

Node enterWorld29310() {
    // The run takes 1 second and the fade covers its second half, so the role becomes visible on
    // the way and is clear on arrival.
    const auto runIn = [](const Key& role, Place to) {
        return spawn(moveTo(role, to, 1), at(0.5, fadeTo(role, SHOWN, 0.5)));
    };
    return seq(spawn(fadeTo(PLAYER, HIDDEN), moveTo(PLAYER, "-200,200")),
               spawn(hiddenNpc(XIAOLI, "-300,300", LEFT), hiddenNpc(RUZ, "-300,200"),
                     hiddenNpc(FROST_SPEAKER, "-300,100", RIGHT, 10000), hiddenNpc(STRANGER, "-200,300"),
                     npc(GREY, "800,200", LEFT), darkAura(GREY, 100)),
               // The back two stand 65 higher and the frost speaker 130 aside and 40 higher than written: in the
               // written rows, 100 apart, each name lay on the head below it.
               spawn(runIn(XIAOLI, "200,365"), runIn(RUZ, "200,200"), runIn(FROST_SPEAKER, "70,140"),
                     runIn(STRANGER, "300,365"), runIn(PLAYER, "300,200")),
               plot(2931001), endingBlink({XIAOLI, RUZ, FROST_SPEAKER, STRANGER, GREY}, BLINK_DEPTH));
}

// Keys shared by the beats of the last scene: the fragment is created in afterFight29310 and shown
// by fragmentIsUncovered, and the door opens in fragmentOpensTheDoor and closes in
// everybodyGoesHome.
const Key FRAGMENT = "effect_3";
const Key VILLAGE_DOOR = "effect_4";
// villagersWalkOut and everybodyGoesHome both count to this, so those who came out are those who
// leave. More than nine would break the walking times worked out in villagersWalkOut.
constexpr int VILLAGERS = 8;

Node greyFlinches() {
    return actionOnce(GREY, "suffer", {.rate = 1.5});
}

// The slide sets no action or pose, so the turn to the left and the "suffer" come after it; with
// the grey at 1300 he ends at 1900.
Node greyIsKnockedAway() {
    return seq(moveTo(GREY, offset(GREY, 600, 0), 0.3, SLIDING), face(GREY, LEFT), action(GREY, "suffer"));
}

// Shows the fragment that afterFight29310 placed hidden at the grey's spot. The caller picks the
// times to fit its attack, so that the fragment appears once the grey has been driven off it.
Node fragmentIsUncovered(double shakeTime, double showTime) {
    return spawn(
        at(shakeTime, shakeView("player,150,0", "player,250,0", 10, 0.05), camera("player,200,0", 0.03)),
        at(showTime, fadeTo(FRAGMENT, SHOWN), effect(FRAGMENT, "400009_a", {.scale = 0.4, .opacity = 100, .z = 101})));
}

// The three parts of the blow are placed from one anchor near the player, which must exist, from
// 0.1 on, before the later parts use it. The wave leaves at 1.4 and crosses 1515 in half a second,
// passing over the grey's place on its way.
Node maleAttack() {
    const Key origin = "effect_attack1";
    const Key wave = "effect_attack3";
    return spawn(
        act(PLAYER, "attack5"),
        at(0.1, spawn(sound("effect_skill_disappear"), sound("effect_yell_player_boy"),
                      seq(anchor(origin, "player,-10,30", RIGHT, "f,-1"), effectOnce(origin, "15005_a", {.z = 0})))),
        at(0.6, sound("effect_attack_sword"),
           effectAt(offset(origin, 280, 50), "15005_b", {.name = "effect_attack2", .face = RIGHT, .z = 11001})),
        at(1.4, sound("effect_skill_disappear"),
           effectAt(offset(origin, 85, 30), "15005_c", {.name = wave, .face = RIGHT, .z = 11001}),
           moveTo(wave, offset(origin, 1600, 30), 0.5)),
        at(0.8, greyFlinches(), delay(0.8), greyIsKnockedAway()), fragmentIsUncovered(1.8, 2));
}

// Quicker than maleAttack, with two flinches before the grey is thrown, and the fragment therefore
// uncovered at 1.6 and not at 2.
Node femaleAttack() {
    return spawn(
        act(PLAYER, "attack3"),
        at(0.1, effectAt("player,0,0", "15103_a", {.name = "effect_attack", .face = RIGHT, .scale = 1.5, .z = 10010})),
        at(0.2, greyFlinches(), delay(0.2), greyFlinches(), delay(0.3), greyIsKnockedAway()),
        fragmentIsUncovered(1.4, 1.6));
}

// The four arcs of 0.3 seconds lead the fragment once round a loop. Meanwhile the flash, stretched
// along its height alone, shows from 0.4, holds from 0.9 and fades from 1.1 to 1.4. The door fades
// in from 0.7 to 1.4, so it is fully there at the moment the flash is gone.
Node fragmentOpensTheDoor() {
    const Key flash = "effect_5";
    return spawn(
        seq(arcDown(FRAGMENT, "1658,317", 0.3), arcUp(FRAGMENT, "1595,259", 0.3), arcDown(FRAGMENT, "1542,317", 0.3),
            arcUp(FRAGMENT, "1595,375", 0.3), globalStoryUnionSkill(FRAGMENT, 0.5, "400009_a", "jineng")),
        seq(anchor(flash, "1585,325", LEFT, 10000), effect(flash, "30013", {.rotation = -90, .opacity = 0}),
            scaleTo(flash, 1.8, 0, {.axis = Axis::Y}), delay(0.4), fadeTo(flash, SHOWN, 0.5), delay(0.2),
            fadeTo(flash, HIDDEN, 0.3)),
        seq(hiddenPortal("1590,230", VILLAGE_DOOR), delay(0.7), fadeTo(VILLAGE_DOOR, SHOWN, 0.7)));
}

/// In groups of three by their walk; the first to come walk farthest. They stand in two rows of four, left of the
/// door, where the written columns of three, 100 apart, laid each name on the head below it and the door; the one
/// who speaks stands in the back row, so that his bubble rises clear.
Node villagersWalkOut() {
    Nodes villagers;
    Nodes walks;
    for (int index = 0; index < VILLAGERS; ++index) {
        const Character villager = VILLAGER.numbered(index + 1);
        // Index 0 to 2 give group 0, 3 to 5 group 1, and 6 and 7 group 2, with walks of 1.5, 1 and
        // 0.5 seconds. A tenth villager would fall into group 3 and get a time of 0.
        const int group = index / 3;
        // Pairs share a column and the odd index takes the back row. Index 1, the villager
        // numbered 2 who speaks later, goes to 1150,340; index 6 goes to 1450,175.
        const Place to = std::to_string(1150 + 100 * (index / 2)) + "," + (index % 2 == 1 ? "340" : "175");
        villagers.push_back(hiddenNpc(villager, "1600,230", LEFT));
        walks.push_back(at(0.3 * (index + 1), fadeWalk(villager, to, 1.5 - 0.5 * group, SHOWN)));
    }
    // The whole crowd is created, hidden in the doorway, before the first walk starts. The last
    // villager sets out at 2.4 and arrives at 2.9.
    return seq(spawn(std::move(villagers)), spawn(std::move(walks)));
}

Node everybodyGoesHome() {
    const auto disappear = [](const Key& target, int depth) {
        return spawn(fadeTo(target, HIDDEN, 0.5),
                     effectAt(offset(target, 0, 180), "10056_b", {.scale = 1.5, .z = depth}));
    };
    Nodes parts{disappear(PLAYER, 10100), disappear(XIAOLI, 10102),        disappear(STRANGER, 10101),
                disappear(RUZ, 10104),    disappear(FROST_SPEAKER, 10103), disappear(GREY, 10105)};
    // The villagers' lights get depths 10111 to 10118, above the 10100 to 10105 of the main roles,
    // so no two share one.
    for (int number = 1; number <= VILLAGERS; ++number)
        parts.push_back(disappear(VILLAGER.numbered(number), 10110 + number));
    // The door starts to fade at 0.3 and is gone at 0.8, after the people, who are hidden by 0.5.
    parts.push_back(at(0.3, fadeTo(VILLAGE_DOOR, HIDDEN, 0.5)));
    return spawn(std::move(parts));
}

Node greyReportsToThePrincess() {
    // A second grey under his own key, since the first has just been faded out under GREY.
    const Character grey = GREY.numbered(2);
    // Grey is made facing right, not with no facing: his walk, which starts at once, turns him right either way.
    return seq(spawn(mask({0, 0, 0, 200}, 3, {.fadeOut = 0.5}),
                     caption("迷雾散去。几天之后，王城郊外……", 3, {.from = "1175,350", .to = "1175,350"})),
               npc(PRINCESS, "1200,200", LEFT), npc(grey, "700,200"), moveTo(grey, "1000,200", 1), plot(2931005),
               talk(PRINCESS, "#08#08#08#08", {.interval = 3}), delay(3));
}

Node afterFight29310() {
    // The player is hidden while the camera travels, so his jump to 980,200 is not seen. The
    // fragment is created and hidden at the grey's spot and waits for the attack to show it. Which
    // attack plays is decided while the tree is built, not when that step is reached. The
    // fragment's flight to 1595,400 has to come before fragmentOpensTheDoor, whose loop lies
    // around there.
    return seq(fadeTo(PLAYER, HIDDEN), camera("1180,0", 0.5),
               spawn(placeAt(PLAYER, "980,200"), fadeTo(PLAYER, SHOWN), zOrder(PLAYER, 10000)),
               // The back two stand 65 higher, the stranger 30 nearer too, than written: there their names lay on the
               // heads before them and the player's cry on the stranger.
               spawn(npc(XIAOLI, "770,365", RIGHT, 9985), npc(STRANGER, "880,365", RIGHT, 9980),
                     npc(RUZ, "840,200", RIGHT, 9995), npc(FROST_SPEAKER, "700,200", RIGHT, 9990),
                     npc(GREY, "1300,200", LEFT, 10001), darkAura(GREY, 100)),
               spawn(anchor(FRAGMENT, "1300,250", RIGHT, 10000), effect(FRAGMENT, "50061_a", {.scale = 0.8}),
                     fadeTo(FRAGMENT, HIDDEN)),
               at(0.5, iAmBoy() ? maleAttack() : femaleAttack()), startle(PLAYER), talk(STRANGER, "圣物！"), delay(0.3),
               moveTo(FRAGMENT, "1050,270", 0.5), plot(2931002), shake(FRAGMENT, 0.02),
               moveTo(FRAGMENT, "1595,400", 0.5), fragmentOpensTheDoor(), plot(2931003), villagersWalkOut(),
               talk(VILLAGER.numbered(2), "得救了！", {.interval = 1.5}), plot(2931004), everybodyGoesHome(),
               greyReportsToThePrincess());
}

}  // namespace

// The number before the builder is 2 for the aftermaths of 29303 and 29305 and 1 for the other
// fights, so a line copied for a new stage needs it checked. 29302 opens with a scene before its
// fight, not on entry, and 29309 gets none here.
void addMistyForest(WorldStoryEffect& stages) {
    stages.enterWorld(29301, enterWorld29301);
    stages.beforeFight(29302, 1, beforeFight29302);
    stages.beforeFight(29303, 1, beforeFight29303);
    stages.afterFight(29303, 2, afterFight29303);
    stages.enterWorld(29304, enterWorld29304);
    stages.afterFight(29304, 1, afterFight29304);
    stages.enterWorld(29305, enterWorld29305);
    stages.afterFight(29305, 2, afterFight29305);
    stages.enterWorld(29306, enterWorld29306);
    stages.enterWorld(29307, enterWorld29307);
    stages.enterWorld(29308, enterWorld29308);
    stages.afterFight(29308, 1, afterFight29308);
    stages.enterWorld(29310, enterWorld29310);
    stages.afterFight(29310, 1, afterFight29310);
}

}  // namespace gm::Script
