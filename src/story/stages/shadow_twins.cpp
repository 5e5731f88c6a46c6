// 暗影双生, stages 29401 to 29410: grief turns Ivy into her own shadow, and her friends bring her back.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

// Builds the cut scenes of the shadow twins stages as trees of Nodes, where seq plays beats in
// order and spawn starts them together. The enter and exit builders describe whole scenes, longer
// ones are put together from the helpers above them, and addShadowTwins registers them by stage
// number. Scenes share no C++ state; beats find roles and effects by key, so a role must be placed
// or an anchor set before a beat names it. A helper therefore relies on what the scene calling it
// has already put on stage and where. The enter scenes close with endingBlink, the exit scenes do
// not.
const Character DARK_IVY{"story_npc_heiaiwei", "800200", "暗影艾薇", 6};
const Character DEMON{"story_npc_xinmo", "900500", "心魔", 5};
const Character WOLF_GUARD{"story_npc_weishi", "820000", "狼人卫士"};
const Character WOLF_SHAMAN{"story_npc_wuyi", "820200", "白狼巫医"};
const Character CULT_PRIEST{"story_npc_jisi", "821000", "黑神祭司"};
const Character BEAST_KING{"story_npc_aoge", "820800", "兽王奥格"};
const Character FLAME_WITCH{"story_npc_yanmonv", "821700", "炎魔女"};
const Character PHANTOM{"story_npc_meiying", "821800", "魅影"};

// One key serves the fragment in several scenes. The anchor under this key has to be set before an
// effect, fade or move names it, so shadowLeaves, enterWorld29410 and demonTurnsBack each set
// their own.
const Key FRAGMENT = "effect_suipian";
// Roles that must be hidden, tinted or scaled before they are seen are created here, then moved to
// their mark. Creating them at the mark would let them show for a moment in their plain state.
const Place OUT_OF_SIGHT = "2000,2000";
constexpr Color SHADOWED{70, 70, 70};
// Far larger than the other depths given in these scenes, the highest of which is 1100 for the
// outburst, the summoning smoke and the fragment.
constexpr int BLINK_DEPTH = 20000;

// Needs the FRAGMENT anchor to exist. demonTurnsBack uses this without fragmentLight because it
// has already put 50060_a on the anchor with options of its own.
Node fragmentIcon() {
    return effect(FRAGMENT, "400010_a", {.scale = 0.4, .opacity = 100, .z = 101});
}

Node fragmentLight() {
    return spawn(effect(FRAGMENT, "50060_a", {.scale = 0.8, .z = 101}), fragmentIcon());
}

// Plot ids are the stage number followed by two digits, running on from the enter scene to the
// exit scene: 2940101 plays here and 2940102 in exitWorld29401.
Node enterWorld29401() {
    // Only describes the beat; it plays where the seq below names it, once he has walked in. His
    // last fade returns to SHOWN before the dark tint, so he stays visible but shadowed.
    const Node strangerFalters = at(0.2, shake(STRANGER, 0.01), delay(0.1), action(STRANGER, "suffer", {.rate = 0.8}),
                                    delay(0.1), stand(STRANGER), delay(0.1), fadeTo(STRANGER, 100, 0.5), delay(0.1),
                                    fadeTo(STRANGER, SHOWN, 0.5), delay(0.2), tint(STRANGER, SHADOWED, 0, 100));
    // The player is hidden first and the companions are created hidden at 200,300, the door's own
    // point, so nobody is seen before coming through. The stranger is not in the door's list: he
    // fades in on his own walk, 1.5 after the others start.
    return seq(fadeTo(PLAYER, HIDDEN),
               spawn(hiddenNpc(RUZ, "200,300", LEFT), npc(IVY, "480,300", LEFT), hiddenNpc(STRANGER, "200,300")),
               spawn(globalEnterFromDoor({"200,300", 1.5}, {{PLAYER, "400,200"}, {RUZ, "600,300"}}),
                     at(1.1, faceAll({PLAYER, RUZ}, LEFT)),
                     // The stranger walks 90 further than the written (490, 200), right in front of Ivy, whose name
                     // lay on his head there.
                     at(1.5, fadeWalk(STRANGER, "580,200", 1.5, SHOWN), face(PLAYER, RIGHT))),
               strangerFalters, talkAll({PLAYER, RUZ, IVY}, "#17", {.interval = 3}), delay(2), plot(2940101),
               endingBlink({STRANGER, RUZ, IVY}, BLINK_DEPTH));
}

Node exitWorld29401() {
    // The player is placed before the camera because the camera's target is relative to him. In
    // the closing walk the three all move 800 to the right, for example 600 to 1400, so they keep
    // their spacing.
    return seq(placeAt(PLAYER, "600,220"), camera("player,0,0"),
               spawn(npc(IVY, "600,320"), npc(RUZ, "750,220"), npc(STRANGER, "450,220")), delay(0.5),
               talk(PLAYER, "趁天还没黑，继续赶路吧", {.interval = 3}), delay(1.5),
               walkAll({{PLAYER, "1400,220"}, {STRANGER, "1250,220"}, {RUZ, "1550,220"}}, 2), delay(1), plot(2940102),
               delay(1));
}

Node enterWorld29402() {
    const TalkOptions held{.interval = 2};
    // The view leaves the party for the wolves' talk, and camera player,0,0 must bring it back
    // before the party shakes and answers, or their reaction would play out of view.
    return seq(rain(), spawn(npc(RUZ, "450,200"), npc(IVY, "250,300"), npc(STRANGER, "150,200")),
               spawn(npc(WOLF_GUARD, "1000,200"), npc(WOLF_SHAMAN, "1200,200", LEFT)), delay(0.5), plot(2940201),
               delay(0.3), camera("player,800,0", 0.5), delay(0.3), plot(2940202),
               spawn(talk(WOLF_GUARD, "#18", held), talk(WOLF_SHAMAN, "#09", held),
                     at(1.5, talkAll({WOLF_GUARD, WOLF_SHAMAN}, "#06", held))),
               delay(1), camera("player,0,0", 0.5),
               spawn(shake(PLAYER, 0.01), shake(RUZ, 0.01), shake(STRANGER, 0.01),
                     at(0.5, talkAll({PLAYER, RUZ, STRANGER}, "#17"))),
               plot(2940203), delay(1), endingBlink({RUZ, STRANGER, WOLF_GUARD, IVY}, BLINK_DEPTH));
}

Node enterWorld29403() {
    // ruz starts ahead at 620, turned back toward Ivy at 450 and the stranger at 300. He faces
    // right again only after the second talk, ready for the closing blink.
    return seq(spawn(npc(RUZ, "620,200", LEFT), npc(IVY, "450,300"), npc(STRANGER, "300,200")), plot(2940301),
               spawn(talk(IVY, "#22"), talk(RUZ, "#15")), delay(1.5), plot(2940302), face(RUZ, RIGHT), delay(0.5),
               endingBlink({RUZ, IVY, STRANGER}, BLINK_DEPTH));
}

Node enterWorld29404() {
    // The priest is created hidden before globalBlackGodAppear is given his key, so he is not seen
    // standing there ahead of his entrance.
    return seq(spawn(npc(RUZ, "450,190"), npc(IVY, "300,300"), npc(STRANGER, "150,200")), delay(0.5),
               hiddenNpc(CULT_PRIEST, "800,200", LEFT), globalBlackGodAppear(CULT_PRIEST, 200, 2, 50, 1), delay(0.5),
               plot(2940401), delay(0.5), endingBlink({RUZ, IVY, STRANGER}, BLINK_DEPTH));
}

Node wound(const Key& target) {
    return effectOnce(target, "10038_c", {.scale = 1.2, .rate = 0.8, .z = 101});
}

// Expects the marks set by exitWorld29404, with Ivy at 1060,300. It leaves her at 800,300 and ruz
// at 950,300, frozen on frame 10 of his suffer action until shadowLeaves makes him stand. The
// pause comes 0.01 after the action starts so that it catches that action and not the stand before
// it.
Node ruzShieldsIvy() {
    const Key ball = "effect_ball";
    // The push goes left while the role keeps facing right, toward the priest, so it reads as
    // being thrown and not as walking away.
    const auto throwBack = [](const Key& role, Place to) {
        return spawn(pushed(role, to, 0.5, RIGHT), action(role, "suffer"));
    };
    // Times count from the start of the shot. ruz sets off at 0.5 and reaches 1150 at 0.8, between
    // Ivy and the ball; the ball stops at 1300 and bursts at 1. The burst's x of -150 puts it at
    // 1150, right on ruz, so a change to his mark or the ball's end must change this offset too.
    const Node shot = spawn(effect(ball, "10050_b", {.x = -100, .y = 80, .duration = 1, .loop = 1}),
                            moveTo(ball, "1300,300", 1), talk(RUZ, "姐姐，小心！#12", {.interval = 1.5}),
                            at(0.5, moveTo(RUZ, "1150,300", 0.3, {.ease = Ease::In, .easeArg = 1}), face(RUZ, RIGHT)),
                            at(1, effectOnce(ball, "10050_c", {.rate = 2, .x = -150, .y = 90})));
    return seq(spawn(seq(moveTo(CULT_PRIEST, "1600,300"), act(CULT_PRIEST, "attack1")),
                     at(0.8, anchor(ball, "1500,300"), shot)),
               spawn(throwBack(RUZ, "950,300"), throwBack(IVY, "800,300")), spawn(stand(RUZ), stand(IVY)),
               spawn(wound(RUZ), action(RUZ, "suffer"), at(0.01, pauseAtFrame(RUZ, 10))),
               spawn(face(PLAYER, LEFT), talkAll({IVY, STRANGER, PLAYER}, "#17", {.interval = 3}), shake(IVY, 0.01)),
               delay(0.3));
}

// Swaps Ivy for DARK_IVY behind a black outburst. The new role is created at 1100,300 facing left,
// exactly where exitWorld29404 has just brought Ivy, so the two must be changed together. After
// freeRole nothing in that scene may name IVY again. The view shakes between 170 and 230 around
// the scene's own offset of 200 and is set back to 200 at the end.
Node ivyBecomesHerShadow() {
    const Key outburst = "effect_baofa1";
    const Key shroud = "effect_baofa2";
    const auto cry = [](std::string words) { return seq(talk(IVY, words, {.interval = 2}), delay(1)); };
    return seq(
        cry("都怪我#13"), cry("都怪我\n都怪我#13"), cry("都怪我\n都怪我\n都怪我"),
        anchor(outburst, offset(IVY, 0, 0), RIGHT), action(IVY, "suffer", {.rate = 0.5}),
        effectOnce(outburst, "10002_a", {.scale = 1.5, .rate = 0.5, .y = 300}), tint(outburst, MASK_BLACK, 0, 10),
        fadeTo(outburst, 230), zOrder(outburst, 1100), camera("player,170,0", 0.025),
        shakeView("player,230,0", "player,170,0", 8, 0.05), camera("player,200,0", 0.025),
        spawn(freeRole(IVY), npc(DARK_IVY, "1100,300", LEFT)),
        effectAt(offset(DARK_IVY, 10, 50), "10034_f", {.name = shroud, .face = RIGHT, .scale = 5, .duration = 100}),
        tint(shroud, MASK_BLACK, 0, 10),
        spawn(scaleTo(shroud, 0.6, 1), tint(DARK_IVY, SHADOWED, 1, 999), at(0.8, fadeTo(shroud, HIDDEN, 0.2))),
        delay(0.5));
}

Node shadowLeaves() {
    // A flash that covers a quick fade either way. Called with HIDDEN, then with SHOWN after the
    // jump to 1600,200, it makes her vanish in one place and appear in another.
    const auto blink = [](double opacity) {
        return spawn(effectOnce(DARK_IVY, "10056_b", {.scale = 1.5, .y = 170, .z = 101}),
                     fadeTo(DARK_IVY, opacity, 0.2));
    };
    // The fragment's anchor is set and hidden before its light is attached, so it fades in while
    // rising from her to 60,160. It is hidden again at the end, and later scenes anchor it afresh.
    return seq(blink(HIDDEN), placeAt(DARK_IVY, "1600,200", LEFT), delay(0.1), blink(SHOWN),
               spawn(face(PLAYER, RIGHT), talkAll({PLAYER, STRANGER}, "#17", {.interval = 4}),
                     at(2, talk(RUZ, "#17", {.interval = 2}), stand(RUZ))),
               plot(2940404), act(DARK_IVY, "attack1"), anchor(FRAGMENT, offset(DARK_IVY, -15, 50), RIGHT),
               fadeTo(FRAGMENT, HIDDEN),
               spawn(fadeTo(FRAGMENT, SHOWN, 0.5), fragmentLight(), moveTo(FRAGMENT, offset(DARK_IVY, 60, 160), 1.5)),
               plot(2940405), spawn(disappear(DARK_IVY, 1), fadeTo(FRAGMENT, HIDDEN, 0.3)));
}

Node exitWorld29404() {
    // Ivy has been thrown back to 800,300, so the walk to 1100,300 and the turn left must come
    // before ivyBecomesHerShadow, which puts the shadow on that very spot.
    return seq(
        placeAt(PLAYER, "1060,200"), camera("player,200,0"),
        spawn(npc(RUZ, "1250,190"), npc(IVY, "1060,300"), npc(STRANGER, "910,200"), cultist(CULT_PRIEST, "1600,200")),
        delay(0.5), shake(CULT_PRIEST, 0.01), spawn(suffer(CULT_PRIEST), wound(CULT_PRIEST)), delay(0.5),
        talk(CULT_PRIEST, "那就尝尝失去的滋味！", {.interval = 2}), delay(1), ruzShieldsIvy(),
        fadeWalk(CULT_PRIEST, "2000,300", 1, HIDDEN), moveTo(IVY, "1100,300", 1), face(IVY, LEFT), delay(0.3),
        plot(2940403), delay(0.5), ivyBecomesHerShadow(), shadowLeaves(), plot(2940406), delay(1));
}

// Ivy is not placed from here until exitWorld29410; the scenes between have only ruz and the
// stranger beside the player.
Node enterWorld29405() {
    return seq(spawn(npc(RUZ, "450,190", LEFT), npc(STRANGER, "150,200")), plot(2940501), delay(0.5),
               endingBlink({RUZ, STRANGER}, BLINK_DEPTH));
}

Node enterWorld29407() {
    return seq(spawn(npc(RUZ, "490,190"), npc(STRANGER, "150,200")), plot(2940701), delay(0.5),
               endingBlink({RUZ, STRANGER}, BLINK_DEPTH));
}

Node exitWorld29407() {
    const TalkOptions held{.interval = 2};
    // Given as both the start and the end of the caption's path, so the text stands still above
    // the princess.
    const Place overhead = offset(PRINCESS, -100, 110);
    // The princess is placed before the camera because the view is aimed at her. The party walks
    // 600 right to join her, the player from 600 to 1200. The caption starts 0.5 into the black
    // mask and its 3.5 runs out at 4, within the mask's 5, so it is read against the dark.
    return seq(placeAt(PLAYER, "600,200"), spawn(npc(PRINCESS, "1600,200"), npc(BEAST_KING, "1800,200", LEFT)),
               camera(offset(PRINCESS, 0, 0)), spawn(npc(RUZ, "770,190"), npc(STRANGER, "430,200")),
               spawn(walkAll({{PLAYER, "1200,200"}, {RUZ, "1370,190"}, {STRANGER, "1030,200"}}, 1.5),
                     talk(PLAYER, "公主！", held), talk(RUZ, "可可！", held),
                     at(1, talk(PRINCESS, "#22", {.interval = 3}), delay(0.5), face(PRINCESS, LEFT), delay(0.5),
                        talk(PRINCESS, "咦，艾薇姐姐呢？", {.interval = 3}))),
               delay(0.8),
               spawn(mask(MASK_BLACK, 5, {.fadeIn = 0.8, .fadeOut = 0.8, .z = 1002}),
                     at(0.5, caption("大家把一路上发生的事告诉了公主……", 3.5,
                                     {.fadeIn = 0.5, .fadeOut = 0.5, .from = overhead, .to = overhead}))),
               delay(0.5), talk(PRINCESS, "#17", held), delay(1), plot(2940702), delay(0.5), exclaim(STRANGER, held),
               delay(1), plot(2940703), talkAll({PLAYER, RUZ}, "#08", held), delay(1), plot(2940704), delay(1));
}

// Needs DARK_IVY and the FRAGMENT anchor on stage. With her at 950,230 the servants are moved,
// still hidden, to 750,310 and 750,150. The fragment visits the flame witch, then the phantom, and
// returns to DARK_IVY.
Node shadowSummonsServants() {
    const Key circle = "effect_zhaohuan1";
    const Key smoke = "effect_zhaohuan2";
    // Captures by reference, which holds because it is called only inside this function. The
    // circle and smoke are shared by both calls, so they must be moved to the next servant between
    // them.
    const auto summonServant = [&](const Key& servant, Place fragmentGoesTo) {
        return spawn(effectOnce(circle, "10058_b", {.y = 80}),
                     at(0.3, spawn(effectOnce(smoke, "10062_c", {.y = 50}), fadeTo(servant, SHOWN, 0.5),
                                   moveTo(FRAGMENT, fragmentGoesTo, 0.8))));
    };
    const Place first = offset(FLAME_WITCH, 0, 0);
    const Place second = offset(PHANTOM, 0, 0);
    return seq(spawn(npc(FLAME_WITCH, OUT_OF_SIGHT), npc(PHANTOM, OUT_OF_SIGHT)),
               spawn(fadeAll({FLAME_WITCH, PHANTOM}, HIDDEN),
                     walkAll({{FLAME_WITCH, offset(DARK_IVY, -200, 80)}, {PHANTOM, offset(DARK_IVY, -200, -80)}}, 0)),
               act(DARK_IVY, "attack1"), moveTo(FRAGMENT, offset(FLAME_WITCH, 0, 80), 1),
               spawn(anchor(circle, first, RIGHT, 1050), anchor(smoke, first, RIGHT, 1100)),
               summonServant(FLAME_WITCH, offset(PHANTOM, 0, 80)), walkAll({{circle, second}, {smoke, second}}, 0),
               summonServant(PHANTOM, offset(DARK_IVY, 5, 80)));
}

// DARK_IVY is only faded out, never freed, since the demon's move still takes its place from her.
// The demon is blown up to 10 and hidden out of sight first, then shrinks to 1 on her spot as it
// fades in.
Node shadowBecomesTheDemon() {
    const Key windUp = "effect_bianshen1";
    const Key change = "effect_bianshen2";
    const Place here = offset(DARK_IVY, 0, 0);
    return seq(spawn(anchor(windUp, here, RIGHT), anchor(change, here, RIGHT)),
               spawn(effectOnce(windUp, "10051_a", {.x = -2, .y = 98}), action(DARK_IVY, "attack2"),
                     at(0.03, pauseAtFrame(DARK_IVY, 20))),
               delay(0.5),
               spawn(effectOnce(change, "10048_a", {.scale = 1.5, .y = 150}), scaleAndFade(FRAGMENT, 0.01, HIDDEN, 1),
                     fadeTo(DARK_IVY, HIDDEN, 0.8)),
               npc(DEMON, OUT_OF_SIGHT, LEFT), spawn(scaleTo(DEMON, 10), fadeTo(DEMON, HIDDEN), moveTo(DEMON, here)),
               spawn(fadeTo(DEMON, SHOWN, 0.5), scaleTo(DEMON, 1, 1, {.ghost = DARK_TRAIL})), act(DEMON, "attack1"));
}

Node enterWorld29410() {
    // The fragment is anchored after DARK_IVY has moved, so at 950,230 it hangs at 1010,390. The
    // offset 60,160 is the one shadowLeaves ended on.
    return seq(spawn(npc(RUZ, "490,210"), npc(STRANGER, "150,220")), npc(DARK_IVY, OUT_OF_SIGHT, LEFT),
               spawn(tint(DARK_IVY, SHADOWED, 0, 999), moveTo(DARK_IVY, "950,230")),
               anchor(FRAGMENT, offset(DARK_IVY, 60, 160), RIGHT, 1000), fragmentLight(), delay(1), plot(2941001),
               shadowSummonsServants(), shadowBecomesTheDemon(), delay(0.5), plot(2941002), delay(0.5),
               endingBlink({FLAME_WITCH, PHANTOM, RUZ, STRANGER}, BLINK_DEPTH));
}

Node demonTurnsBack() {
    const Key vanishing = "effect_xinmoxiaoshi";
    Nodes flicker;
    // Ends on SHOWN so that the black tint and the last fade start from a visible demon. Four
    // turns of 0.6 and 0.1 take 2.8 in all.
    for (const double opacity : {HIDDEN, SHOWN, HIDDEN, SHOWN})
        flicker.push_back(seq(fadeTo(DEMON, opacity, 0.6), delay(0.1)));
    // Ivy and the fragment are hidden while still out of sight, then moved onto the demon. The
    // fragment needs a move of its own after hers, as its anchor was set at her old place. It is
    // left shown at the end for globalStoryUnionSkill in exitWorld29410.
    return seq(anchor(FRAGMENT, offset(IVY, -15, 50), RIGHT, 1100), effect(FRAGMENT, "50060_a", {.scale = 0.8}),
               fadeAll({IVY, FRAGMENT}, HIDDEN), moveTo(IVY, offset(DEMON, 0, 0)),
               moveTo(FRAGMENT, offset(IVY, -5, 80)), anchor(vanishing, offset(DEMON, 0, 0), RIGHT),
               actionOnce(DEMON, "suffer"), actionOnce(IVY, "suffer"), seq(std::move(flicker)), delay(0.3),
               tint(DEMON, MASK_BLACK, 0, 0.2), delay(0.3),
               spawn(fadeTo(DEMON, HIDDEN, 0.3),
                     effectOnce(vanishing, "10064_b", {.scale = 1.5, .rate = 1.4, .x = 10, .y = 130})),
               scaleTo(IVY, 10), scaleAndFade(IVY, 1, SHOWN, 0.6), fadeTo(FRAGMENT, SHOWN, 0.6), fragmentIcon());
}

Node ivySaysFarewell() {
    const TalkOptions held{.interval = 3};
    // The party leaves along 220, each going 1100 right from the marks of exitWorld29410. Ivy
    // stands in that row at 1240,220, where the demon was, so she steps up to 1240,300 and turns
    // right to look after them.
    return seq(plot(2941003), spawn(stand(IVY), talk(IVY, "#13", {.interval = 2})), delay(2), plot(2941004),
               spawn(talk(PLAYER, "#17你不走了？", held), talk(RUZ, "#13姐姐不要我了", held)), delay(2), plot(2941006),
               spawn(talk(PLAYER, "#06", held), talk(IVY, "#18", held), talk(RUZ, "#16", held)), delay(2),
               plot(2941007), delay(1), talk(PLAYER, "出发！", held), delay(1),
               spawn(walkAll({{PLAYER, "1700,220"}, {RUZ, "1850,220"}, {STRANGER, "1550,220"}}, 2),
                     seq(moveTo(IVY, "1240,300", 1), delay(0.3), face(IVY, RIGHT))),
               delay(1));
}

Node exitWorld29410() {
    // A copy, because DEMON is constant and keeps quality 5 for enterWorld29410. The key is
    // unchanged, so demonTurnsBack still reaches this role through DEMON.
    Character demon = DEMON;
    demon.quality = 6;
    return seq(placeAt(PLAYER, "600,220"), camera("player,300,0"),
               spawn(npc(IVY, OUT_OF_SIGHT, LEFT), npc(RUZ, "750,220"), npc(STRANGER, "450,220"),
                     npc(demon, "1240,220", LEFT)),
               demonTurnsBack(), act(STRANGER, "attack1"),
               globalStoryUnionSkill(FRAGMENT, 1, "400009_a", "effect_jineng"), ivySaysFarewell());
}

}  // namespace

// The builders are local to this file, so a scene plays only if it is registered here under its
// stage number. Enter and exit are separate entries: 29401 has both, 29402 only an enter scene.
void addShadowTwins(WorldStoryEffect& stages) {
    stages.enterWorld(29401, enterWorld29401);
    stages.exitWorld(29401, exitWorld29401);
    stages.enterWorld(29402, enterWorld29402);
    stages.enterWorld(29403, enterWorld29403);
    stages.enterWorld(29404, enterWorld29404);
    stages.exitWorld(29404, exitWorld29404);
    stages.enterWorld(29405, enterWorld29405);
    stages.enterWorld(29407, enterWorld29407);
    stages.exitWorld(29407, exitWorld29407);
    stages.enterWorld(29410, enterWorld29410);
    stages.exitWorld(29410, exitWorld29410);
}

}  // namespace gm::Script
