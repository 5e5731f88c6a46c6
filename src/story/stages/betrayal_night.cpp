// 背叛之夜, stages 20801 to 20810: the relics become one, and it is stolen twice, the second time by a friend.
#include "story/stages/altar.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

// The keys here differ from one another and from those in cast.h, as every node finds its role by
// key.
const Character ELDER{"story_npc_zhanglao", "602010", "古树长老"};
// Shares the model 604003 with XINGLAN but has its own key, so both can be on stage after the
// fight of 20801 and be shown or hidden separately.
const Character NEWBORN_XINGLAN{"story_npc_xiaoxinglan", "604003", "初生的星岚"};
// Put on stage through `numbered`, which yields story_npc_shuren1 to story_npc_shuren3, since
// three stand together.
const Character TREANT{"story_npc_shuren", "603025", "树人"};
const Character HELLHOUND{"story_npc_diyuquan", "840200", "地狱犬"};

/// The question that the player asks over and over in the past, and once more at the chapter's end.
constexpr int PLOT_WHY = 2081007;

Node enterWorld20801() {
    // `lightPillar` would start its role's fade along with the light. Here the light is separate,
    // which lets the fade wait until 0.6.
    const auto column = [](Place position) { return effectAt(position, "10056_b", {.scale = 1.5, .z = 1000}); };
    return seq(spawn(face(PLAYER, RIGHT), fadeTo(PLAYER, HIDDEN)),
               spawn(npc(TREE_GUARDIAN, "800,200", LEFT), hiddenNpc(XINGLAN, "200,200")),
               spawn(column("400,380"), column("200,380"), startle(TREE_GUARDIAN), delay(0.5),
                     at(0.6, fadeAll({PLAYER, XINGLAN}, SHOWN, 0.3))),
               delay(0.3), plot(2080101), endingBlink({XINGLAN}));
}

// The shield is anchored as a role of its own at 1.2. One effect opens it, and from 0.25 later a
// second one stays on it. The closing explosions are placed relative to this role, so it has to
// exist until they have started; it is therefore only faded, in the same `spawn` as they are.
Node elderShieldsTheTree() {
    const Key shield = "effect_baohuzhao";
    const Key blast = "effect_baozha";
    // `wait` counts from the start of the surrounding `spawn`: boom(300, 100, 0.2) goes off 0.2
    // seconds in, 300 to the right of the shield. Capturing by reference is enough, because the
    // lambda is called only while the node is being built.
    const auto boom = [&](double dx, double dy, double wait) {
        return at(wait, effectAt(offset(shield, dx, dy), "10059_c", {.face = RIGHT, .scale = 1.5}));
    };
    return seq(spawn(talk(ELDER, "黑神来了，快躲到我身后！"), act(ELDER, "attack2"),
                     at(1.2, anchor(shield, offset(ELDER, 0, -50), RIGHT, 1000),
                        spawn(scaleTo(shield, 4, 0.3), effectOnce(shield, "400021_a"),
                              at(0.25, effect(shield, "400022_a", {.scale = 4}))))),
               delay(2),
               at(0.3, anchor(blast, "400,100", RIGHT, 1001),
                  spawn(effectOnce(blast, "10004_a", {.scale = 3, .z = 101}),
                        effectOnce(blast, "10004_b", {.scale = 2, .x = 50, .y = 50}))),
               delay(1.4),
               spawn(boom(-200, 300, 0), boom(200, 200, 0.1), boom(100, 100, 0.15), boom(0, 150, 0.2),
                     boom(300, 100, 0.2), fadeTo(shield, HIDDEN, 0.5)));
}

// Two dips to 128, about half of `SHOWN`, make the elder flicker. He then shrinks to 0.3 over a
// second, and at 0.6, just after the flash at 0.5 begins, he is hidden and the newborn shown in
// one step. The swap passes for a change of shape only if NEWBORN_XINGLAN was created hidden on
// the elder's own spot, as afterFight20801 does at 1500,260.
Node elderIsReborn() {
    return seq(
        talk(ELDER, "为了留下神树的心啊……记住，唯有她能让圣物合一"), fadeTo(ELDER, 128, 0.5), fadeTo(ELDER, SHOWN, 0.1),
        fadeTo(ELDER, 128, 0.5), fadeTo(ELDER, SHOWN, 0.3),
        spawn(scaleTo(ELDER, 0.3, 1), at(0.5, effectAt(offset(ELDER, 0, 80), "50045", {.scale = 1.5, .z = 1000})),
              at(0.6, spawn(fadeTo(ELDER, HIDDEN), fadeTo(NEWBORN_XINGLAN, SHOWN)))),
        delay(1), spawn(talk(PLAYER, "#13#13"), talk(XINGLAN, "#17")), talk(NEWBORN_XINGLAN, "#22#22"), delay(0.5));
}

// The elder's two beats must run in this order, with the newborn already waiting hidden. The way
// out depends on relative places: the player stands at x 1300, steps 200 back to 1100, and the
// portal opens 250 further left, at 850, which is the x that both `intoPortal` calls name.
// Changing one of these numbers means changing the others.
Node afterFight20801() {
    return seq(placeAt(PLAYER, "900,260"),
               spawn(sacredTree("1395,320"), npc(XINGLAN, "800,260"), npc(ELDER, "1500,260", LEFT),
                     hiddenNpc(NEWBORN_XINGLAN, "1500,260", LEFT)),
               camera("player,0,0"),
               spawn(camera("1300,0", 1), walkAll({{XINGLAN, "1200,260"}, {PLAYER, "1300,260"}}, 1)), delay(0.5),
               plot(PLOT_WHY), talk(PLAYER, "#17#17#17"), plot(PLOT_WHY), plot(PLOT_WHY), elderShieldsTheTree(),
               delay(1), elderIsReborn(), face(PLAYER, LEFT), plot(PLOT_WHY), moveTo(PLAYER, "player,-200,0", 0.3),
               castPortal(PLAYER, effectAt("player,-200,50", "10064_a", {.rate = 1.5}), "player,-250,-30"),
               spawn(intoPortal(PLAYER, "850,280", 1), intoPortal(XINGLAN, "850,280", 1)), delay(0.5));
}

// The player is hidden beforehand because `globalEnterFromDoor` fades him in as he walks out. The
// treants come later, during the scene. In the joint walk the guardian goes from x 900 to 600 and
// the treants from 1000, 1100 and 1000 to 700, 800 and 700: each shifts 300 left at the same
// height, so the group keeps its shape.
Node enterWorld20802() {
    const Character upper = TREANT.numbered(1);
    const Character middle = TREANT.numbered(2);
    const Character lower = TREANT.numbered(3);
    return seq(spawn(face(PLAYER, RIGHT), fadeTo(PLAYER, HIDDEN)),
               // ruz stands 40 further back than the written (400, 300), right behind where the player comes out,
               // whose head the name under ruz's feet lay on.
               spawn(npc(TREE_GUARDIAN, "900,200", LEFT), npc(STRANGER, "500,300"), hiddenNpc(XINGLAN, "200,200"),
                     npc(RUZ, "400,340")),
               globalEnterFromDoor({"200,200"}, {{PLAYER, "400,200"}, {XINGLAN, "300,200"}}), plot(2080201),
               spawn(plot(2080202), talk(PLAYER, "#14#14#14")),
               spawn(npc(upper, "1000,300", LEFT), npc(middle, "1100,200", LEFT), npc(lower, "1000,100", LEFT)),
               zOrder(TREE_GUARDIAN, 100000), talk(TREE_GUARDIAN, "#08#08#08"), delay(0.5), exclaim(STRANGER), delay(1),
               plot(2080203), delay(1),
               walkAll({{TREE_GUARDIAN, "600,200"}, {upper, "700,300"}, {middle, "800,200"}, {lower, "700,100"}}, 1),
               plot(2080204), delay(0.5), endingBlink({RUZ, XINGLAN, STRANGER, TREE_GUARDIAN, upper, lower}));
}

// Created by `relicsFuse` and carried off by `pyromancerTakesTheRelic`, which must therefore run
// after it.
const Key FUSED_RELIC = "effect_shengqi";

// The column is one role that plays two effects in turn, the second starting after the 0.5 delay.
// The relic appears at 1 and keeps its effect, since a later beat still moves it. The depths put
// the relic at 1000, the column before it at 10001, and the flash of 1.5 before both at 10002.
Node relicsFuse() {
    const Key column = "effect_guangzhu";
    return spawn(
        seq(effectAt(offset(XINGLAN, 190, 80), "400017_a", {.name = column, .face = RIGHT, .scale = 3, .z = 10001}),
            delay(0.5), effectOnce(column, "400016_a", {.scale = 1.9, .x = -10, .y = 200})),
        act(XINGLAN, "attack2"),
        at(1, anchor(FUSED_RELIC, offset(XINGLAN, 190, 320), RIGHT, 1000), effect(FUSED_RELIC, "400023_a")),
        at(1.5, effectAt(offset(XINGLAN, 190, 360), "50045", {.face = RIGHT, .scale = 1.6, .z = 10002})));
}

// He is hidden at once, moved at 0.2 while nobody can see the jump, and shown again after the
// second puff has begun at 0.4. The relic then flies to wherever he stands, shrinking to 0.3 and
// fading within the same 0.3 seconds, so it is gone on arrival.
Node pyromancerTakesTheRelic() {
    // An empty duration sets no limit on the puff. The first one is cut at 0.3, so that it is over
    // before the second starts at 0.4 on the same role.
    const auto smoke = [](std::optional<double> duration) {
        return effectOnce(PYROMANCER, "141011_a", {.rate = 2, .y = 50, .duration = duration});
    };
    return seq(spawn(sound("effect_skill_disappear"), smoke(0.3), fadeTo(PYROMANCER, HIDDEN),
                     at(0.2, placeAt(PYROMANCER, "1380,324", LEFT)),
                     at(0.4, smoke({}), delay(0.1), fadeTo(PYROMANCER, SHOWN, 0.2))),
               spawn(exclaim(PLAYER), startle(XINGLAN), at(0.2, spawn(face(TREE_GUARDIAN, RIGHT), exclaim(STRANGER)))),
               spawn(act(PYROMANCER, "attack1"), at(0.6, spawn(moveTo(FUSED_RELIC, offset(PYROMANCER, 0, 0), 0.3),
                                                               scaleAndFade(FUSED_RELIC, 0.3, HIDDEN, 0.3)))),
               talk(PYROMANCER, "#23#23#23"));
}

// The dragons are created hidden at 1.2 into his gesture and only then faded in together, and the
// middle one speaks once that is done. The puff plays on an anchor of its own at his place while
// he fades out in 0.2.
Node pyromancerCallsDragons() {
    const Character upper = SEA_DRAGON.numbered(1);
    const Character middle = SEA_DRAGON.numbered(2);
    const Character lower = SEA_DRAGON.numbered(3);
    const Key puff = "effect_likai";
    return seq(spawn(act(PYROMANCER, "attack2"),
                     at(1.2,
                        spawn(hiddenNpc(upper, "1300,300", LEFT), hiddenNpc(middle, "1300,200", LEFT),
                              hiddenNpc(lower, "1300,100", LEFT)),
                        fadeAll({upper, middle, lower}, SHOWN, 0.5))),
               talk(middle, "主人先走，这里交给我们！"),
               spawn(seq(anchor(puff, offset(PYROMANCER, 0, 0)),
                         effectOnce(puff, "50045", {.scale = 1.5, .y = 100, .z = 101})),
                     fadeTo(PYROMANCER, HIDDEN, 0.2), delay(0.5)));
}

// The beats hand roles on to each other: the relics are offered, then fused, then the fused one is
// stolen, and the thief leaves last. Xinglan is set to depth 900 before this, which keeps her
// behind the fused relic at 1000.
Node afterFight20804() {
    return seq(
        placeAt(PLAYER, "800,200"),
        spawn(sacredTree("1200,320"), npc(XINGLAN, "600,300"), npc(PYROMANCER, "1000,300", LEFT),
              npc(STRANGER, "700,200"), npc(TREE_GUARDIAN, "1000,200", LEFT), npc(RUZ, "player,-200,-50", RIGHT, 1000)),
        camera("player,0,0", 0.2), plot(2080401), moveTo(XINGLAN, "900,300", 0.5),
        spawn(camera("1100,0", 1), walkAll({{PYROMANCER, "1200,300"}, {XINGLAN, "1100,300"}}, 1)), zOrder(XINGLAN, 900),
        moveTo(XINGLAN, "1100,230", 0.1), moveTo(XINGLAN, "1200,230", 0.1), delay(0.2),
        offerRelics(XINGLAN, "1400,260"), relicsFuse(), talk(XINGLAN, "#10#10#10"), plot(2080402),
        pyromancerTakesTheRelic(), plot(2080403), pyromancerCallsDragons(), delay(2));
}

/// The fused relic, still a spark.
Node relicSpark(const Key& name, Place position, Depth depth = {}) {
    // The effect starts at a tenth of its size. Callers follow up with `growTo` under the same
    // name, which brings the role to scale 1.
    return seq(anchor(name, position, LEFT, depth), effect(name, "400023_a", {.scale = 0.1, .x = 100, .y = 50}));
}

// Both parts take 0.3 seconds, so the relic reaches full size just as it arrives.
Node growTo(const Key& name, Place to) {
    return spawn(moveTo(name, to, 0.3), scaleTo(name, 1, 0.3));
}

// The glow is drawn out to 700,200, then lifted to 800,400 at 1 into his gesture. The light is
// looped, so it lasts until it is faded out together with the glow, during the second in which he
// grows to 1.8. His own effect starts when the growth ends.
Node pyromancerGrows() {
    const Key glow = "effect_huoyanyuansu";
    const Key light = "effect_guanghuihuisa";
    return seq(relicSpark(glow, "800,200"), growTo(glow, "700,200"), delay(1.2),
               spawn(act(PYROMANCER, "attack2"), at(1, arcUp(glow, "800,400", 0.2))),
               effectAt("900,300", "50009", {.name = light, .face = RIGHT, .scale = 0.6, .loop = AS_STORED}),
               spawn(scaleTo(PYROMANCER, 1.8, 1), fadeAll({glow, light}, HIDDEN, 1),
                     at(1, effect(PYROMANCER, "30011_a", {.scale = 2, .y = 100, .z = 101}))));
}

// The companions are created beyond the left edge, at x -200, and walk in within a second together
// with the player. The pyromancer is left out of the closing blink, so it does not fade him.
Node enterWorld20807() {
    return seq(spawn(npc(XINGLAN, "-200,300"), npc(STRANGER, "-200,200"), npc(RUZ, "-200,200"),
                     npc(PYROMANCER, "900,200", LEFT)),
               talk(PYROMANCER, "神树之心，与我合为一体吧！"), delay(1), pyromancerGrows(), plot(2080701),
               walkAll({{PLAYER, "400,200"}, {RUZ, "150,200"}, {XINGLAN, "250,300"}, {STRANGER, "300,150"}}, 1),
               spawn(startle(PLAYER), startle(RUZ), startle(XINGLAN), startle(STRANGER)), plot(2080702), delay(0.5),
               endingBlink({XINGLAN, RUZ, STRANGER}));
}

// Created by `relicBreaksFree` and hidden by `strangerSnatchesTheRelic`, so the key has to outlive
// a single beat.
const Key LOOSE_RELIC = "effect_huoyan";

// The relic leaves the pyromancer as a spark at 1400,200 and grows on its way to 1030,330, where
// the gathering effect is then played in front of it, at 10001 against 10000. The burst throws
// everybody apart within 0.3 seconds; in the same time the pyromancer falls back from 1.8 to his
// normal size. At 0.3 the gathering effect is hidden and the relic left alone in the air, ready
// for the stranger's leap.
Node relicBreaksFree() {
    const Key focus = "effect_ningju";
    // One set of options for all the bubbles of the shock, so that they share the same interval.
    const TalkOptions briefly{.interval = 0.5};
    return seq(
        spawn(act(PYROMANCER, "attack1"),
              seq(relicSpark(LOOSE_RELIC, "1400,200", 10000), delay(0.2), growTo(LOOSE_RELIC, "1030,330"))),
        effectAt("1030,330", "30002_a", {.name = focus, .scale = 1.8, .rate = 2, .x = 100, .y = 50, .z = 10001}),
        delay(0.3),
        spawn(effectOnce(focus, "10071_c", {.scale = 2, .x = 100, .y = 50}), thrown(PYROMANCER, "1700,200", 0.3, LEFT),
              scaleTo(PYROMANCER, 1, 0.3), thrown(PLAYER, "700,200", 0.3, RIGHT),
              thrown(XINGLAN, "600,300", 0.3, RIGHT),
              seq(moveTo(RUZ, "500,200", 0.3), face(RUZ, RIGHT), actionOnce(RUZ, "suffer")),
              seq(actionOnce(STRANGER, "attack1", {.rate = 3}), delay(0.3), stand(STRANGER)),
              at(0.3, spawn(fadeTo(focus, HIDDEN), scaleTo(LOOSE_RELIC, 1)))),
        spawn(startle(PLAYER, briefly), startle(RUZ, briefly), startle(XINGLAN, briefly), startle(STRANGER, briefly),
              talk(PYROMANCER, "不！\n我的力量！", briefly), shake(PYROMANCER, 0.02)),
        delay(0.2));
}

// He vanishes and leaps to 1030,330, the very place where `relicBreaksFree` leaves the relic; move
// one and the other must follow. The leap takes 0.3 seconds, and the relic is hidden at 0.3, so it
// seems to be caught. With the landing of 0.5 he touches down at 1650,200 after about 0.8 seconds.
Node strangerSnatchesTheRelic() {
    // The exclamation follows the run, so each role reacts only when it has reached its place.
    const auto chase = [](const Key& role, Place to) {
        return seq(moveTo(role, to, 0.3), exclaim(role, {.interval = 2}));
    };
    const Node leap = spawn(arcUp(STRANGER, "1030,330", 0.3, {.ghost = DARK_TRAIL}), actionOnce(STRANGER, "attack1"));
    // He becomes visible during the first 0.4 seconds of the fall, and the landing effect at 0.4
    // comes just before he is down at 0.5.
    const Node landing =
        spawn(arcDown(STRANGER, "1650,200", 0.5, {.ghost = DARK_TRAIL}), action(STRANGER, "move"),
              fadeTo(STRANGER, SHOWN, 0.4),
              at(0.4, effectAt("1650,200", "10020_c", {.face = RIGHT, .scale = 1.5, .z = 1}), zOrder(STRANGER, 10000)));
    // The pyromancer was thrown to x 1700 and comes back to 1400, which leaves the stranger at
    // 1650 on his right; hence the extra turn.
    return spawn(seq(fadeTo(STRANGER, HIDDEN), leap, landing), chase(PLAYER, "1000,200"), chase(RUZ, "800,200"),
                 chase(XINGLAN, "900,300"), seq(chase(PYROMANCER, "1400,200"), face(PYROMANCER, RIGHT)),
                 at(0.3, fadeTo(LOOSE_RELIC, HIDDEN)));
}

// Gesture, spell, fire balls and victims all run on one clock: the spell starts at 0.3 and both
// the fire balls and the throws at 0.7. The spell is anchored at 1650,200, where
// `strangerSnatchesTheRelic` lets him land, and the fire ball e0 starts at 1000,200, where the
// player stopped his chase.
Node darkBlast() {
    // All three balls are on stage at once, so each needs its own name. The role is freed a second
    // after its effect was placed.
    const auto fireBall = [](const Key& name, Place start) {
        return at(0.7, sound("effect_skill_dark"), effectAt(start, "10064_b", {.name = name, .scale = 1.2, .z = 1000}),
                  delay(1), freeRole(name));
    };
    // `stand` comes after the move, so the flinch lasts while the role is flung back: the
    // pyromancer covers the 900 from x 1400 to 500 in 0.3 seconds.
    const auto sufferAndReturn = [](const Key& role, Place to) {
        return at(0.7, spawn(moveTo(role, to, 0.3), actionOnce(role, "suffer")), stand(role));
    };
    const Key spell = "effect_anying";
    Nodes audio{at(0.4, sound("effect_yell_demon_male"))};
    // Five overlapping cries, spread from just before the impact at 0.7 to 1.1, by the same clock
    // as the blast.
    for (const double time : {0.6, 0.7, 0.75, 0.9, 1.1}) audio.push_back(at(time, sound("effect_suffer_dark")));
    return spawn(
        act(STRANGER, "attack1"),
        at(0.3, anchor(spell, "1650,200"), effectOnce(spell, "10064_a", {.scale = 1.5, .x = -200, .y = 100, .z = 101})),
        fireBall("e0", "1000,200"), fireBall("e1", "1300,300"), fireBall("e2", "1100,400"),
        sufferAndReturn(PYROMANCER, "500,200"), sufferAndReturn(XINGLAN, "500,300"), sufferAndReturn(RUZ, "400,300"),
        sufferAndReturn(PLAYER, "500,200"), spawn(std::move(audio)));
}

// At 0.4 he fades out over 0.2, and his model and pose are set while he cannot be seen. He then
// fades in with the aura, and the blast begins a second after that, so about 1.6 seconds from the
// start at the earliest. `globalBlackGodAppear` runs beside all this and fades him in as well,
// from 0.8.
Node strangerTurnsDark() {
    return spawn(actionOnce(STRANGER, "attack2"), globalBlackGodAppear(STRANGER, 200, 1.5, 50, 1.2),
                 at(0.4, fadeTo(STRANGER, HIDDEN, 0.2), model(STRANGER, STRANGER.modelId), stand(STRANGER),
                    spawn(fadeTo(STRANGER, SHOWN, 0.2), darkAura(STRANGER), at(1, darkBlast()))));
}

// The scale of 1.8 from the entering scene is set again, because the pyromancer is created anew
// here. It has to be in place before `relicBreaksFree`, which shrinks him back to 1. That beat
// must also precede the snatching, which needs its relic.
Node afterFight20807() {
    return seq(placeAt(PLAYER, "900,200"),
               spawn(npc(XINGLAN, "800,300"), npc(STRANGER, "800,100", RIGHT, 9999), npc(PYROMANCER, "1500,200", LEFT),
                     scaleTo(PYROMANCER, 1.8), npc(RUZ, "player,-200,0")),
               camera("player,300,0", 0.5), delay(1), plot(2080703), relicBreaksFree(), strangerSnatchesTheRelic(),
               delay(0.5), spawn(talk(STRANGER, "#23#23", {.interval = 2}), face(STRANGER, LEFT)), plot(2080704),
               strangerTurnsDark(), delay(0.5), plot(2080705), delay(1));
}

// The player is hidden while he is put at x -200, so the jump is not seen, and then walks in with
// the others. The hounds are created hidden on the portal's place after it has been cast, fade in
// as they run out, and only then is the portal closed.
Node enterWorld20808() {
    const Place portal = "850,200";
    // Collects whoever the closing blink is to fade; the loop adds the hounds. The stranger is not
    // among them, as he has walked away to x 1300 before.
    std::vector<Key> leaving{XINGLAN, RUZ, PYROMANCER};
    Nodes hounds;
    Nodes charges;
    for (int index = 0; index < 6; ++index) {
        const Character hound = HELLHOUND.numbered(index + 1);
        const bool inFront = index < 3;
        // Indexes 0 to 2 form the front rank at x 600, and 3 to 5 the rear at 700. The remainder
        // picks the row, 300, 200 or 100: index 4 gives 4 % 3 = 1, hence "700,200", and its hound
        // has the number 5.
        const Place to = (inFront ? "600," : "700,") + std::to_string(300 - 100 * (index % 3));
        hounds.push_back(hiddenNpc(hound, portal, LEFT));
        // The rear rank has the shorter way and half the time, so it is in place first.
        charges.push_back(fadeWalk(hound, to, inFront ? 1 : 0.5, SHOWN));
        leaving.push_back(hound);
    }
    return seq(
        fadeTo(PLAYER, HIDDEN), moveTo(PLAYER, "-200,200"), fadeTo(PLAYER, SHOWN),
        spawn(npc(XINGLAN, "-300,300"), npc(PYROMANCER, "-100,300"), npc(RUZ, "-400,200"),
              cultist(STRANGER, "1000,200")),
        walkAll({{PLAYER, "300,200"}, {RUZ, "100,200"}, {XINGLAN, "200,300"}, {PYROMANCER, "400,300"}}, 1),
        plot(2080801),
        spawn(castPortal(STRANGER, portalSpell(STRANGER, -130, 100), portal), talk(STRANGER, "出来吧，\n深渊的猎犬！")),
        spawn(std::move(hounds)), spawn(std::move(charges)), fadeTo(PORTAL, HIDDEN, 0.5), delay(1), plot(2080802),
        delay(0.5), moveTo(STRANGER, "1300,200", 1), delay(1), endingBlink(leaving));
}

// Xinglan has been waiting hidden since the scene began, so she can be placed at 500,200 and faded
// in within 0.2 while the stranger's slowed blow is broken off by `stand`. The second blow drives
// her from x 500 to 700, and she then drags herself back to 650.
Node xinglanGuardsTheTree() {
    return seq(
        spawn(actionOnce(STRANGER, "attack1", {.rate = 0.5}), at(0.5, stand(STRANGER)),
              at(0.3, placeAt(XINGLAN, "500,200", LEFT), fadeTo(XINGLAN, SHOWN, 0.2)), at(0.4, exclaim(STRANGER))),
        delay(0.5), plot(2081002),
        spawn(act(STRANGER, "attack1"),
              at(0.6, effectAt(offset(STRANGER, 50, 50), "10107_a", {.face = RIGHT, .z = 10000})),
              at(0.9, spawn(pushed(XINGLAN, "700,200", 0.1, LEFT), action(XINGLAN, "suffer")),
                 effectOnce(XINGLAN, "10107_b", {.y = 50, .z = 101}))),
        delay(0.5), trudge(XINGLAN, "650,200", 0.5));
}

// The blow is released at 0.6, and at 1.4 he is put at 500,200, between the stranger at x 300 and
// Xinglan at 650. He slides 100 back over 1.5 seconds; his model is paused 0.05 into the slide, so
// he holds a flinching pose for the rest of it.
Node pyromancerTakesTheBlow() {
    // The automatic action is off, as in `knockBack`, because the role plays its own "suffer"
    // while it is moved.
    const MoveOptions skidding{.ease = Ease::Out, .easeArg = 5, .autoAction = false};
    return spawn(act(STRANGER, "attack1"),
                 at(0.6, effectAt(offset(STRANGER, -300, 50), "10108_a",
                                  {.face = RIGHT, .scale = 1.5, .rotation = 15, .z = 10000})),
                 at(1.4, spawn(moveTo(PYROMANCER, "500,200"), talk(PYROMANCER, "丫头，\n快闪开！")),
                    spawn(pushed(PYROMANCER, "600,200", 1.5, LEFT, skidding), action(PYROMANCER, "suffer"),
                          at(0.05, pauseModel(PYROMANCER)))));
}

// The close-up depends on the player's sex, which is asked when the node is built, not when it
// plays.
Node angry() {
    const std::string closeUp = iAmBoy() ? "10000_a" : "10000_b";
    return spawn(effectOnce(PLAYER, "10004_e", {.scale = 2, .y = 96, .z = 101}),
                 at(0.2, sound("effect_skill_photo"),
                    effectAt("340,280", closeUp, {.name = "e0", .face = RIGHT, .rate = 1.8, .z = 10001}), delay(0.3),
                    sound("effect_skill_eyes_redlight")));
}

// Xinglan must be created hidden, since `xinglanGuardsTheTree` reveals her. The fixed depths draw
// the pyromancer, at 3, in front of her, at 2. The scene ends without a blink: the player darts
// onto the stranger in 0.1 seconds and the fight starts from there.
Node enterWorld20810() {
    return seq(spawn(hiddenNpc(XINGLAN, "-200,300", RIGHT, 2), npc(PYROMANCER, "-200,200", RIGHT, 3),
                     npc(RUZ, "-200,250"), sacredTree("660,320"), cultist(STRANGER, "300,200", RIGHT)),
               plot(2081001), xinglanGuardsTheTree(), plot(2081003),
               walkAll({{RUZ, "150,250"}, {PLAYER, "200,200"}, {PYROMANCER, "100,200"}}, 0.5), plot(2081004),
               pyromancerTakesTheBlow(), plot(2081005), angry(), delay(1), moveTo(PLAYER, offset(STRANGER, 0, 0), 0.1),
               startFight(1));
}

// Two effects at the player start at 1, and two at the stranger follow at 1.4 and 1.5. Their
// depths, 11000 to 11003, lie above the 10001 that `finishingStrike` gives the player, so the
// strike covers both.
Node actionEffectMale() {
    return spawn(at(1, effectAt("player,0,0", "15006_a", {.name = "e17", .z = 11003})),
                 at(1, effectAt("player,0,245", "15006_b", {.name = "e18", .z = 11002})),
                 at(1.4, effectAt(offset(STRANGER, 0, 130), "15006_c", {.name = "e19", .z = 11001})),
                 at(1.5, effectAt(offset(STRANGER, 0, 0), "15006_d", {.name = "e20", .z = 11000})),
                 at(0.7, sound("effect_attack_roundsword")), at(1.5, sound("effect_suffer_fire_burning")));
}

// Uses the same keys and depths as the male strike, but starts at once and reaches the stranger at
// 1.2 and 1.3.
Node actionEffectFemale() {
    return spawn(effectAt("player,0,110", "15106_a", {.name = "e17", .z = 11003}),
                 at(0.55, effectAt("player,0,275", "15106_b", {.name = "e18", .z = 11002})),
                 at(1.2, effectAt(offset(STRANGER, 0, 130), "15106_c", {.name = "e19", .z = 11001})),
                 at(1.3, effectAt(offset(STRANGER, 0, 0), "15106_d", {.name = "e20", .z = 11000})));
}

/// The player's strike follows his or her sex.
Node actionEffect() {
    // Only one of the two is built, so their common keys e17 to e20 do not meet.
    return iAmBoy() ? actionEffectMale() : actionEffectFemale();
}

Node finishingStrike() {
    return seq(zOrder(PLAYER, 10001), spawn(act(PLAYER, "attack6"), actionEffect(),
                                            at(1.5, action(STRANGER, "suffer"), delay(0.4), stand(STRANGER))));
}

// `cageThePlayer` creates this role, and `breakTheCage` needs it still on stage.
const Key CAGE = "effect_laolong";

// The cage comes in two stages on one role. The first effect starts at 1.5 and lasts 0.7, so until
// 2.2; the lasting one takes over at 2, before the first has ended, which leaves no gap. Each
// starts at opacity 0 and is then shown. The x of 900 is the player's place after the fight.
Node cageThePlayer() {
    return spawn(
        act(STRANGER, "attack2"), at(0.3, effectAt("900,400", "141013_a", {.face = RIGHT, .scale = 2, .z = 10002})),
        at(1.5, effectAt("900,260", "10034_e", {.name = CAGE, .rate = 0.5, .opacity = 0, .duration = 0.7, .z = 10004}),
           fadeTo(CAGE, SHOWN)),
        at(2, zOrder(CAGE, 10003), effect(CAGE, "10034_f", {.rate = 0.2, .opacity = 0}), fadeTo(CAGE, SHOWN)));
}

/// The same blow for both sexes, cut short by "stand".
Node playerAttack() {
    return spawn(actionOnce(PLAYER, "attack4"), at(1.4, stand(PLAYER)));
}

// The cage starts to fade at 0.8 and takes 1.5 seconds, so it is still partly visible when the
// burst plays on it at 1.
Node breakTheCage() {
    return spawn(playerAttack(), at(0.8, fadeTo(CAGE, HIDDEN, 1.5)),
                 at(1, effectOnce(CAGE, "400017_a", {.scale = 3.5, .y = -100})));
}

// The stranger walks from x 1500 to the portal at 1300 and fades on the way, and the portal closes
// only behind him. The cage holds until then, so the player breaks free when there is no one left
// to strike.
Node afterFight20810() {
    return seq(placeAt(PLAYER, "900,200"), spawn(npc(RUZ, "player,-100,100"), cultist(STRANGER, "1500,200")),
               camera("player,300,0", 0.5), delay(0.5), finishingStrike(), delay(0.5), plot(2081006), delay(0.5),
               talk(STRANGER, "#09"), delay(0.5), plot(PLOT_WHY), cageThePlayer(), delay(0.5),
               castPortal(STRANGER, portalSpell(STRANGER, -130, 100), "1300,200"),
               fadeWalk(STRANGER, "1300,200", 0.2, HIDDEN), delay(0.2), fadeTo(PORTAL, HIDDEN, 0.2), breakTheCage(),
               plot(2081008), delay(0.5));
}

}  // namespace

// The scenes above have internal linkage, so this function is their only way out: a new one has to
// be registered here under its stage. Functions are handed over rather than finished nodes, so
// nothing is built before they are called.
void addBetrayalNight(WorldStoryEffect& stages) {
    stages.enterWorld(20801, enterWorld20801);
    stages.afterFight(20801, 1, afterFight20801);
    stages.enterWorld(20802, enterWorld20802);
    stages.afterFight(20804, 1, afterFight20804);
    stages.enterWorld(20807, enterWorld20807);
    stages.afterFight(20807, 1, afterFight20807);
    stages.enterWorld(20808, enterWorld20808);
    stages.enterWorld(20810, enterWorld20810);
    stages.afterFight(20810, 1, afterFight20810);
}

}  // namespace gm::Script
