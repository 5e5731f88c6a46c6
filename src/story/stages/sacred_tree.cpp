// 神树之心, stages 20701 to 20710: the last relic is won, Xinglan is found, and the altar refuses the offering.
#include "story/stages/altar.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

const Character CULT_WOLF{"story_npc_langren", "840000", "狼人教徒"};
const Character CULT_PRIEST{"story_npc_jisi", "821000", "黑神祭司"};
const Character CULT_SHAMAN{"story_npc_wuyi", "820200", "黑神巫医"};
const Character CULT_ASSASSIN{"story_npc_cike", "820100", "黑神刺客"};
const Character POSEIDON{"story_npc_bosaidong", "604001", "波塞冬"};
const Character PROPHET{"story_npc_haiyangxz", "801000", "海洋先知"};
const Character CORAL_MAGE{"story_npc_shanhufs", "801100", "珊瑚法师"};
const Character SHAJIA{"story_npc_shajia", "820600", "莎加"};
const Character JOSS{"story_npc_qiaosi", "820500", "乔斯"};
const Character BRUN{"story_npc_bulun", "820300", "布仑"};

// The roles that travel together and are moved in loops; XINGLAN, who joins later, is not among
// them.
const std::vector<Key> PARTY{PLAYER, RUZ, STRANGER};
const Key RELIC = "effect_shengwu";

Node partyByLight(double opacity) {
    // The opacity decides the direction: SHOWN brings the party in, as on arrival in
    // enterWorld20701, and HIDDEN takes it away at the end of thunderRelicIsLearnt.
    return spawn(lightPillar(RUZ, opacity), lightPillar(PLAYER, opacity), lightPillar(STRANGER, opacity));
}

Node companionsBehind() {
    // Counted from the player, so callers place him first. RUZ stands lower on the screen than the
    // stranger and gets the far higher depth, which keeps him in front.
    return spawn(npc(RUZ, "player,-150,-50", RIGHT, 10000), npc(STRANGER, "player,-100,100", RIGHT, 0));
}

Node enterWorld20701() {
    // The map the party is leaving. It is laid over the new stage for the whole farewell, then
    // shown once more for 1 second with a fade, which uncovers the forest.
    constexpr int LAST_MAP = 815044;
    // PORTAL exists only after castPortal has run. The doorway lies 50 above it, and all three
    // walk to this one point.
    const Place doorway = offset(PORTAL, 0, 50);
    // Gives a role its full size again after the walk into the portal, along with its new place.
    const auto standAt = [](const Key& role, Place to) { return spawn(placeAt(role, to), scaleTo(role, 1)); };
    const Node spell = effectOnce(STRANGER, "10064_a", {.rate = 1.5, .x = 130, .y = 100, .rotation = 180, .z = 101});
    // The three enter with times of 0.8, 1.2 and 1.6, so they vanish one after another, and the
    // portal closes only after the last. On the far side the player is placed before the others,
    // whose places are counted from his.
    return seq(
        mapPicture(LAST_MAP, 600), spawn(npc(RUZ, "player,100,60"), npc(STRANGER, "player,200,0", LEFT)), plot(2070101),
        plot(2070102), face(STRANGER, RIGHT),
        spawn(castPortal(STRANGER, spell, offset(STRANGER, 200, 0)), talk(STRANGER, "通往古林的门，开！")),
        plot(2070103), talk(RUZ, "又是传送门……我晕门啊", {.interval = 1}), delay(1),
        spawn(intoPortal(STRANGER, doorway, 0.8), intoPortal(RUZ, doorway, 1.2), intoPortal(PLAYER, doorway, 1.6)),
        fadeTo(PORTAL, HIDDEN, 0.3),
        spawn(sceneCut("大陆的另一端，神树古林……"), mapPicture(LAST_MAP, 1, {.fadeOut = 1, .z = -1})),
        standAt(PLAYER, "200,200"), spawn(standAt(RUZ, "player,150,100"), standAt(STRANGER, "player,80,50")),
        partyByLight(SHOWN), delay(1), endingBlink({RUZ, STRANGER}));
}

Node exitWorld20701() {
    return seq(placeAt(PLAYER, "600,200"), npc(RUZ, "player,100,60", LEFT), npc(STRANGER, "player,200,0", LEFT),
               plot(2070104), delay(0.5));
}

Node enterWorld20703() {
    // The player is hidden while the camera watches the two cultists talk. The companions are
    // placed from where he first stands; only he then runs on to 325,200.
    return seq(fadeTo(PLAYER, HIDDEN), spawn(cultist(CULT_WOLF, "600,200", RIGHT), cultist(CULT_PRIEST, "800,200")),
               camera("750,0", 1), plot(2070301), face(CULT_WOLF, LEFT),
               spawn(fadeTo(PLAYER, SHOWN), npc(RUZ, "player,100,100"), npc(STRANGER, "player,-50,0")),
               spawn(camera("550,0", 1), moveTo(PLAYER, "325,200", 0.5)), plot(2070302), delay(0.5),
               endingBlink({RUZ, STRANGER, CULT_WOLF, CULT_PRIEST}));
}

Node exitWorld20703() {
    const Key blast = "effect_baozha";
    // These steps run together with the throws added in the loop: the view jolts to 1450, shakes,
    // and settles at 1400.
    Nodes shock{seq(camera("1450,0", 0.05), shakeView("1350,0", "1450,0", 7, 0.1), camera("1400,0", 0.05))};
    // The run takes 2 seconds and the fade starts at 1.8, so the party disappears at the very end
    // of it.
    Nodes leaving{at(1.8, fadeAll(PARTY, HIDDEN, 0.3))};
    for (const Key& role : PARTY) {
        // Thrown to the left but kept facing RIGHT, toward the blast. With autoAction off no
        // walking pose is set, and the stand steps after the shock bring each role back to rest.
        shock.push_back(thrown(role, offset(role, -200, 0), 0.3, RIGHT, {.autoAction = false}));
        leaving.push_back(moveTo(role, offset(role, 750, 0), 2));
    }
    // The blast's anchor is set at the player's 1400, so the first burst lies at 2300 and the
    // second at 1800: the explosion comes nearer before it throws the party.
    return seq(placeAt(PLAYER, "1400,200"),
               spawn(npc(RUZ, "player,-100,60"), npc(STRANGER, "player,-150,-50", RIGHT, 1000)),
               camera("player,0,0", 0.5), plot(2070303), anchor(blast, "player,0,0"),
               effectOnce(blast, "10004_a", {.scale = 3, .x = 900, .y = -100, .z = 101}), delay(1.2),
               effectOnce(blast, "10034_b", {.scale = 3, .x = 400, .y = -150, .z = 100}), spawn(std::move(shock)),
               spawn(stand(PLAYER), stand(RUZ), stand(STRANGER)), plot(2070304), spawn(std::move(leaving)), delay(0.5));
}

Node enterWorld20704() {
    const Key blast = "effect_baozha";
    // Both effects hang on one anchor, so a single move carries the whole relic in from outside
    // the left edge.
    const Node relic = seq(anchor(RELIC, "-550,350"), effect(RELIC, "50060_a", {.scale = 0.8, .y = 70}),
                           effect(RELIC, "400011_a", {.scale = 0.4, .y = 70, .opacity = 100, .z = 101}), delay(1),
                           moveTo(RELIC, "550,350"));
    // The first burst is given a name so that the second can be attached to the same spot a second
    // later.
    const Node explosion = seq(effectAt("850,250", "10004_a", {.name = blast, .scale = 2}), delay(1),
                               effectOnce(blast, "10004_c", {.x = -300, .y = 150, .z = 101}));
    // The party appears only after the cultists have run in and spoken. All three then step 125 to
    // the right in the same time, which keeps their spacing. CULT_SHAMAN is not in the closing
    // list and so is not faded by it.
    return seq(
        fadeTo(PLAYER, HIDDEN), delay(0.5),
        spawn(relic, explosion, cultist(CULT_WOLF, "900,300"), cultist(CULT_SHAMAN, "1000,200")), delay(2),
        walkAll({{CULT_SHAMAN, "800,200"}, {CULT_WOLF, "700,300"}}, 0.5), plot(2070401),
        spawn(fadeTo(PLAYER, SHOWN), npc(RUZ, "player,100,100", LEFT), npc(STRANGER, "player,50,50")),
        walkAll({{RUZ, offset(RUZ, 125, 0)}, {STRANGER, offset(STRANGER, 125, 0)}, {PLAYER, "player,125,0"}}, 0.5),
        talk(RUZ, "#08", {.interval = 2}), plot(2070402), delay(0.5), endingBlink({RUZ, STRANGER, CULT_WOLF, RELIC}));
}

Node thunderRelicIsLearnt() {
    // The relic is created again for this scene, under the same key as in enterWorld20704. The
    // pillars of light take the party away at the end, leaving the stage free for the rulers.
    return seq(placeAt(PLAYER, "300,200"), camera("player,0,0", 0.5),
               spawn(npc(RUZ, "player,-70,60"), npc(STRANGER, "player,-100,-50", RIGHT, 999),
                     anchor(RELIC, "500,450", RIGHT, 9999), effect(RELIC, "50060_a"),
                     effect(RELIC, "400011_a", {.scale = 0.5, .opacity = 100})),
               globalStoryUnionSkill(RELIC, 0.5, "400011_a", "effect_jineng"), delay(0.5), partyByLight(HIDDEN));
}

Node rulersQuarrel() {
    // The two are created hidden and each walks 250 toward the other while fading in, ending at
    // 450 and 750. They are only hidden at the close, so armiesFaceOff can move them without
    // creating them again.
    return seq(spawn(sceneCut("与此同时，海国与精灵的边境……"), hiddenNpc(POSEIDON, "200,200"),
                     hiddenNpc(SHAJIA, "1000,200", LEFT)),
               delay(0.5), spawn(fadeWalk(POSEIDON, "450,200", 1, SHOWN), fadeWalk(SHAJIA, "750,200", 1, SHOWN)),
               delay(0.5),
               spawn(talk(POSEIDON, "是你们搅浑了大海！#08", {.interval = 2}),
                     talk(SHAJIA, "是你们淹了森林！#08", {.interval = 2})),
               delay(2), fadeAll({POSEIDON, SHAJIA}, HIDDEN, 0.3));
}

Node armiesFaceOff() {
    const Place portal = "1000,300";
    Nodes places{placeAt(POSEIDON, "250,300"), placeAt(SHAJIA, "400,300", LEFT)};
    // The party is set down at the portal at 0.6 of its size and still unseen; stepOut in
    // partyMakesPeace brings each one to full size and into sight.
    for (const Key& role : PARTY) places.push_back(spawn(placeAt(role, portal, LEFT), scaleTo(role, 0.6)));
    // Everyone is placed while hidden and then shown in one fade. The party is missing from that
    // list on purpose, as it has yet to come through the portal.
    return seq(
        spawn(sceneCut("半日之后，两军对峙……"), hiddenNpc(PROPHET, "150,200", RIGHT, 101),
              hiddenNpc(CORAL_MAGE, "200,350"), hiddenNpc(JOSS, "500,200", LEFT), hiddenNpc(BRUN, "450,350", LEFT),
              hiddenPortal(portal), zOrder({RUZ, SHAJIA, POSEIDON, JOSS}, 100)),
        spawn(std::move(places)), fadeAll({POSEIDON, SHAJIA, PROPHET, CORAL_MAGE, JOSS, BRUN, PORTAL}, SHOWN, 0.3));
}

Node partyMakesPeace() {
    // The walk, the growth and the fade share one time, so a role is at full size and fully
    // visible exactly when it arrives.
    const auto stepOut = [](const Key& role, Place to, double time) {
        return spawn(moveTo(role, to, time), scaleAndFade(role, 1, SHOWN, time));
    };
    // ruz steps out 70 further back than the written (750, 350), right above the stranger, where the name under his
    // feet lay on the stranger's head and the player's shoulder.
    return seq(spawn(stepOut(RUZ, "750,420", 1), at(0.5, stepOut(STRANGER, "800,250", 0.8)),
                     at(0.5, stepOut(PLAYER, "700,300", 1.2))),
               spawn(fadeTo(PORTAL, HIDDEN, 0.3), faceAll({SHAJIA, BRUN, JOSS}, RIGHT)), plot(2070405),
               talkAll({POSEIDON, SHAJIA}, "#06"), delay(2), moveTo(PLAYER, "650,300", 0.2), plot(2070406),
               spawn(talkAll({POSEIDON, CORAL_MAGE, JOSS, BRUN, SHAJIA}, "#06"), talk(PROPHET, "……")), delay(2),
               spawn(moveTo(STRANGER, "750,250", 0.2), face(PLAYER, RIGHT)), plot(2070407),
               faceAll({PLAYER, RUZ}, LEFT), plot(2070408), faceAll(PARTY, RIGHT), talk(RUZ, "这回用走的吧#06"),
               delay(1));
}

Node exitWorld20704() {
    // The four parts build on one another's roles: the first creates the companions, the second
    // the rulers, and the third places them all for the peace. In the walk off, the companions
    // fade from 0.8 to 1.1 of 1.2 and the player from 1.2 to 1.5 of 1.6, so none stops in full
    // view.
    return seq(thunderRelicIsLearnt(), rulersQuarrel(), armiesFaceOff(), partyMakesPeace(),
               spawn(walkAll({{STRANGER, "1050,250"}, {RUZ, "1050,350"}}, 1.2), moveTo(PLAYER, "1050,300", 1.6),
                     at(0.8, fadeAll({STRANGER, RUZ}, HIDDEN, 0.3)), at(1.2, fadeTo(PLAYER, HIDDEN, 0.3))),
               moveTo(PROPHET, "200,200", 0.2), plot(2070409), delay(1));
}

Node dragonMeetsXinglan() {
    // Speech and movement run on separate tracks. XINGLAN jumps from her hidden place to 400 at
    // 0.5 and only then fades in, arriving at 600 at 3.5, about when the dragon notices her.
    return spawn(
        seq(talk(SEA_DRAGON, "那丫头一定就在附近……"), delay(3), spawn(talk(SEA_DRAGON, "咦"), shake(SEA_DRAGON, 0.02)),
            delay(0.5), talk(SEA_DRAGON, "站住！"), delay(0.5), talk(XINGLAN, "大蜥蜴，你在叫我吗？"), delay(1),
            talk(SEA_DRAGON, "#08我是龙！")),
        moveTo(SEA_DRAGON, "800,200", 3),
        at(0.5, moveTo(XINGLAN, "400,200"), spawn(fadeTo(XINGLAN, SHOWN, 0.2), moveTo(XINGLAN, "600,200", 3))));
}

Node dragonStrikes() {
    // The effect is placed at 1, while she still stands at 600; 0.1 later she is flung to 380. She
    // is turned RIGHT so that she flies backward, facing the dragon.
    return spawn(act(SEA_DRAGON, "attack1"),
                 at(1, effectAt(offset(XINGLAN, 0, 0), "10093_b", {.face = RIGHT, .scale = 1.2})),
                 at(1.1, moveTo(XINGLAN, "380,200", 0.1, {.ease = Ease::InOut, .easeArg = 5}),
                    spawn(action(XINGLAN, "suffer"), face(XINGLAN, RIGHT), tint(XINGLAN, {76, 76, 76}, 0, 10))));
}

Node enterWorld20705() {
    // XINGLAN has to exist before dragonMeetsXinglan moves her, and she waits unseen at -400. The
    // player and his companions appear only after the blow, and the dragon is then driven off to
    // 1500.
    return seq(spawn(fadeTo(PLAYER, HIDDEN), placeAt(PLAYER, "300,200")), npc(SEA_DRAGON, "1000,200", LEFT),
               plot(2070501), hiddenNpc(XINGLAN, "-400,200"), dragonMeetsXinglan(), delay(1), dragonStrikes(),
               talk(XINGLAN, "#13好痛……"),
               spawn(fadeTo(PLAYER, SHOWN), npc(RUZ, "player,-150,-50"), npc(STRANGER, "player,-100,100")), delay(0.5),
               plot(2070502),
               spawn(moveTo(SEA_DRAGON, "1500,200", 0.3),
                     at(0.2, effectAt("900,200", "10038_d", {.face = RIGHT, .scale = 2}))),
               delay(0.5), plot(2070503), delay(0.5), endingBlink({RUZ, STRANGER, XINGLAN}));
}

Node enterWorld20706() {
    // The three legs last 6 seconds in all. The dialogue starts at 1, as she sets off on the
    // second leg, so she wanders while the others speak.
    const Node wandering =
        seq(moveTo(XINGLAN, "700,400", 1), moveTo(XINGLAN, "1000,100", 3), moveTo(XINGLAN, "1200,300", 2));
    return seq(placeAt(PLAYER, "300,200"), spawn(companionsBehind(), npc(XINGLAN, "player,300,0", LEFT)), delay(1),
               plot(2070601), talk(XINGLAN, "跟着萤火虫走，\n一定不会错#04"), spawn(wandering, at(1, plot(2070602))),
               endingBlink({RUZ, STRANGER, XINGLAN}));
}

/// A cultist who waits unseen in the aura until a later beat fades him in.
Node lurkingCultist(const Character& who, Place position, int facing) {
    // The fade comes last in the list because it needs the role that the first step creates.
    return spawn(npc(who, std::move(position), facing), darkAura(who, 1), fadeTo(who, HIDDEN));
}

Node createNPC1() {
    return lurkingCultist(CULT_ASSASSIN, "1600,200", LEFT);
}

Node createNPC2() {
    return lurkingCultist(CULT_WOLF, "1200,200", RIGHT);
}

Node enterWorld20707() {
    // The two cultists are created before the dialogue, on either side of PYROMANCER at 1400: the
    // wolf at 1200 facing RIGHT and the assassin at 1600 facing LEFT. The camera moves over first,
    // and then they fade in 0.2 apart. Neither is in the closing list.
    return seq(placeAt(PLAYER, "300,200"),
               spawn(companionsBehind(), npc(XINGLAN, "player,300,0", LEFT, 0), npc(PYROMANCER, "1400,200", LEFT)),
               delay(0.5), spawn(createNPC1(), createNPC2()), plot(2070701),
               spawn(plot(2070702), talk(XINGLAN, "#20#20#20")), camera("$,800,0", 1),
               spawn(fadeTo(CULT_ASSASSIN, SHOWN, 0.2),
                     at(0.2, spawn(talk(CULT_ASSASSIN, "老头，把祭坛的地图交出来！"), fadeTo(CULT_WOLF, SHOWN, 0.2)))),
               delay(0.2), talk(PYROMANCER, "#13救命啊——"), delay(2), camera("$,-1600,0"), plot(2070703), delay(0.5),
               talk(XINGLAN, "#04#04#04"), delay(0.5), plot(2070704), delay(0.5),
               endingBlink({RUZ, STRANGER, XINGLAN}));
}

Node afterFight20707() {
    // The player is placed first, since the companions, XINGLAN and PYROMANCER are all counted
    // from him.
    return seq(
        placeAt(PLAYER, "800,200"),
        spawn(companionsBehind(), npc(XINGLAN, "player,50,100", RIGHT, 0), npc(PYROMANCER, "player,400,0", LEFT, 0)),
        camera("player,170,0", 0.5), plot(2070705), talk(XINGLAN, "#05#05#05", {.interval = 2}), plot(2070706),
        delay(0.5), endingBlink({RUZ, STRANGER, XINGLAN, PYROMANCER}));
}

Node enterWorld20710() {
    // The short cries start 0.5 into a dialogue and run beside it. The guardian starts at 1300,
    // far from the group, and walks to 900 only after the second dialogue.
    return seq(face(PLAYER, RIGHT),
               spawn(npc(RUZ, "player,-50,50"), npc(XINGLAN, "200,300"), npc(PYROMANCER, "100,200"),
                     npc(STRANGER, "200,150"), npc(TREE_GUARDIAN, "1300,200", LEFT)),
               spawn(plot(2071001), at(0.5, talk(XINGLAN, "#01#01#01"))), plot(2071002),
               trudge(TREE_GUARDIAN, "900,200", 2), plot(2071003),
               spawn(plot(2071004), at(0.5, talk(TREE_GUARDIAN, "#08#08#08", {.interval = 1}))), delay(0.5),
               endingBlink({RUZ, XINGLAN, PYROMANCER, STRANGER, TREE_GUARDIAN}));
}

Node altarExplodes() {
    const Key fire = "effect_shibai";
    // Each wait is counted from the start of the spawn below, so the first burst, at 0.4,
    // coincides with the player being thrown.
    const auto boom = [](Place position, double wait) {
        return at(wait, effectAt(position, "10061_c", {.face = RIGHT, .z = 1000}));
    };
    // The fire is placed from the player, so he must still be at the altar: from 1200,235 it lies
    // at 1380,317, just above the offering at 1375,275. The throw then returns him to 900,200,
    // where the scene began.
    return seq(effectAt("player,180,82", "400012_a", {.name = fire, .face = RIGHT, .scale = 1.8}), delay(0.5),
               effectOnce(fire, "400013_a", {.scale = 2.3}),
               spawn(at(0.4, spawn(arcUp(PLAYER, "900,200", 0.2), actionOnce(PLAYER, "suffer"), face(PLAYER, RIGHT)),
                        stand(PLAYER)),
                     boom("1300,400", 0.4), boom("1500,500", 0.6), boom("1800,400", 0.65)));
}

Node afterFight20710() {
    // The offering must come before the explosion, which throws the player back within reach of
    // the stranger's portal. The portal is cast at 1100,250 and entered at 1100,300, the same 50
    // above it as the doorway in enterWorld20701. Only the player and XINGLAN go through.
    return seq(
        placeAt(PLAYER, "900,200"),
        // ruz stands 80 further back than the written (-200, 80) from the player, right behind 星岚, and the pyromancer
        // 20 further right than (800, 100): there ruz's name lay on 星岚, and hers found no gap between the guardian
        // and the pyromancer.
        spawn(sacredTree("1195,320"), npc(RUZ, "player,-200,160"), npc(TREE_GUARDIAN, "player,-300,-50", RIGHT, 1000),
              npc(XINGLAN, "700,200"), npc(PYROMANCER, "820,100"), npc(STRANGER, "800,300")),
        camera("player,170,0", 0.5), plot(2071005), spawn(camera("1100,0", 1), moveTo(PLAYER, "1200,235", 1)),
        offerRelics(PLAYER, "1375,275"), altarExplodes(), plot(2071006),
        spawn(plot(2071007), talk(STRANGER, "#05#05#05")), plot(2071008),
        spawn(castPortal(STRANGER, portalSpell(STRANGER, 200, 50), "1100,250"),
              talk(STRANGER, "时光之门，\n通往千年之前！")),
        spawn(intoPortal(PLAYER, "1100,300", 1), intoPortal(XINGLAN, "1100,300", 1)));
}

}  // namespace

// Stages 20702, 20708 and 20709 get no scene here. In 20707 and 20710 the closing scene follows
// the fight numbered 1 instead of the exit from the world.
void addSacredTree(WorldStoryEffect& stages) {
    stages.enterWorld(20701, enterWorld20701);
    stages.exitWorld(20701, exitWorld20701);
    stages.enterWorld(20703, enterWorld20703);
    stages.exitWorld(20703, exitWorld20703);
    stages.enterWorld(20704, enterWorld20704);
    stages.exitWorld(20704, exitWorld20704);
    stages.enterWorld(20705, enterWorld20705);
    stages.enterWorld(20706, enterWorld20706);
    stages.enterWorld(20707, enterWorld20707);
    stages.afterFight(20707, 1, afterFight20707);
    stages.enterWorld(20710, enterWorld20710);
    stages.afterFight(20710, 1, afterFight20710);
}

}  // namespace gm::Script
