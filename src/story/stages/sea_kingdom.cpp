// The sixth chapter, stages 20501 to 20510: the sea folk, and Poseidon, who keeps the relic of water.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

const Character CORAL{"story_npc_xiaoshanhu", "800700", "小珊瑚"};
const Character FISHMAN{"story_npc_xiaoyuren", "800900", "小鱼人"};
const Character TURTLE{"story_npc_haishengui", "800800", "海神龟"};
const Character MAGE{"story_npc_shanhufashi", "801100", "珊瑚法师"};
const Character PROPHET{"story_npc_haiyangxianzhi", "801000", "海洋先知"};
const Character MEDUSA{"story_npc_meidusha", "603022", "美杜莎"};
const Character POSEIDON{"story_npc_bosaidong", "604001", "波塞冬"};
const Character GUARD{"story_npc_xiabing", "800800", "海皇卫士"};

// The party stands between the thirds of the screen that the dialog's portraits cover: ruz a little ahead of the
// player, the stranger up the field behind them, his name clear of their heads.
Node companions(int ruzFacing = RIGHT) {
    return spawn(npc(RUZ, "player,130,-40", ruzFacing), npc(STRANGER, "player,-50,230"));
}

Node arrival() {
    return seq(openAt("380,220"), companions());
}

/// A hidden role comes into view in a column of water.
Node surface(const Key& role, Key carrier, Depth depth = {}) {
    return spawn(effectAt(offset(role, 0, 0), "10022_a", {.name = std::move(carrier), .z = std::move(depth)}),
                 at(0.3, fadeTo(role, SHOWN, 0.5)));
}

Node enter20501() {
    // The fishman stands up the field behind the coral girl, clear of the right portrait, where ruz walks up to her.
    return seq(arrival(), npc(CORAL, "740,200"), npc(FISHMAN, "660,380", LEFT), say(PLAYER, "是大海！#01"),
               plot(2050101), face(CORAL, LEFT), plot(2050102), moveTo(RUZ, offset(CORAL, -110, 0), 0.7),
               spawn(suffer(CORAL), talk(CORAL, "呀！别吃我#13"), shake(FISHMAN, 0.03)), delay(1), plot(2050103),
               endingBlink({RUZ, STRANGER, CORAL}));
}

Node exit20501() {
    const Character coral = recast(CORAL, "story_npc_2");
    const Character fishman = recast(FISHMAN, "story_npc_3");
    return seq(openAt("320,220"), companions(), npc(coral, "player,300,-40", LEFT), npc(fishman, "player,420,20", LEFT),
               plot(2050104), walkAll({{coral, "1300,180"}, {fishman, "1400,240"}}, 1.5));
}

Node turtleStrikes() {
    return spawn(act(TURTLE, "attack1"), at(0.3, effectOnce(TURTLE, "10032_a", {.scale = 2, .z = 0}),
                                            spawn(suffer(PLAYER), suffer(RUZ), suffer(STRANGER))));
}

Node enter20502() {
    return seq(arrival(), spawn(npc(TURTLE, "720,200", LEFT), talk(TURTLE, "呼……呼……#14", {.interval = 5})), delay(1),
               plot(2050201), talk(TURTLE, "谁在敲我的壳！#08"), shake(TURTLE, 0.04), scaleTo(TURTLE, 2, 0.8),
               turtleStrikes(), plot(2050202), say(PLAYER, "起床气真大#06"),
               spawn(endingBlink({RUZ, STRANGER}), scaleTo(TURTLE, 1, 0.3)));
}

Node mageCasts() {
    const Key cast = "effect_shifa";
    return spawn(act(MAGE, "attack1"), effectAt(offset(MAGE, 0, 0), "10023_a", {.name = cast, .z = 1000}),
                 at(0.4, effectOnce(cast, "10023_c"), anchor("effect_shanhu", offset(RUZ, 0, 0), LEFT, 1000),
                    effectOnce("effect_shanhu", "10023_b", {.z = 101}), delay(0.3), sound("effect_suffer_arrow"),
                    knockBack(RUZ, offset(RUZ, -100, 0), RIGHT)));
}

Node enter20503() {
    return seq(arrival(), npc(MAGE, "740,200", LEFT), delay(0.5), plot(2050301), moveTo(RUZ, "620,190", 1),
               plot(2050302), mageCasts(), plot(2050303), say(PLAYER, "#17"), endingBlink({RUZ, STRANGER}));
}

Node enter20504() {
    return seq(openAt("320,220"), companions(LEFT), hiddenNpc(PROPHET, "720,200", LEFT), delay(0.5), plot(2050401),
               surface(PROPHET, "effect_appear"), spawn(talk(RUZ, "哇！背后有人！"), shake(RUZ, 0.02)),
               face(RUZ, RIGHT), delay(1), plot(2050402), endingBlink({RUZ, STRANGER}));
}

Node exit20504() {
    return seq(openAt("500,200", 100), npc(PROPHET, "850,200", LEFT), companions(), plot(2050403),
               pushed(PROPHET, "870,310", 0.7, LEFT), walkOff({PLAYER, RUZ, STRANGER}, 800, 2), plot(2050404),
               hiddenNpc(POSEIDON, offset(PROPHET, -200, 0)), surface(POSEIDON, "effect_show", 10000), plot(2050405));
}

Node enter20506() {
    // The mage stands before the two young ones, who look on from up the field.
    return seq(arrival(), npc(CORAL, "590,380", LEFT), npc(FISHMAN, "720,400", LEFT), npc(MAGE, "700,200", LEFT),
               delay(0.5), plot(2050601), endingBlink({RUZ, STRANGER, CORAL, MAGE}));
}

const Key SONG = "effect_music";

Node medusaSings() {
    const EffectOptions slow{.rate = 0.5, .z = 101};
    return seq(
        camera("1000,0", 1), fadeTo(MEDUSA, SHOWN, 0.8),
        spawn(act(MEDUSA, "attack2", 0.8), effectOnce(MEDUSA, "10090_a", slow),
              at(1, camera("$,-800,0", 1.5), effectOnce(PLAYER, "10090_a", slow), effectOnce(STRANGER, "10090_a", slow),
                 effectAt(offset(RUZ, 0, 0), "10090_a", {.name = SONG, .rate = 0.5, .loop = 1, .z = 1000}), delay(1))));
}

Node ruzEntranced() {
    const Place lure = offset(MEDUSA, -150, -20);
    const Node rescue =
        at(2, say(PLAYER, "ruz，别听！", 2), talk(PLAYER, "快醒醒！#08"), moveTo(PLAYER, offset(MEDUSA, -110, 0), 1.5),
           face(PLAYER, LEFT), delay(0.5), pushed(RUZ, offset(RUZ, 0, 0), 0, RIGHT), stand(RUZ),
           fadeTo(SONG, HIDDEN, 0.5), shake(RUZ, 0.04), say(RUZ, "咦？我在哪儿#22"), face(PLAYER, RIGHT));
    return spawn(effect(RUZ, "30009_a", {.y = 130, .duration = 8, .loop = 1, .z = 101}), talk(RUZ, "真好听啊#10"),
                 trudge(RUZ, lure, 9), moveTo(SONG, lure, 9), rescue);
}

Node enter20507() {
    // She sings from near enough that the whole party stays in view while she and they talk.
    return seq(arrival(), hiddenNpc(MEDUSA, "760,220", LEFT), delay(0.5), medusaSings(), plot(2050701), ruzEntranced(),
               plot(2050702), endingBlink({RUZ, STRANGER}));
}

Node exit20507() {
    return seq(openAt("1320,220", 100), companions(), npc(MEDUSA, "player,-1000,0"), say(RUZ, "她又追来了，快跑！", 1),
               walkAll({{PLAYER, "2320,200"}, {RUZ, "2450,160"}, {STRANGER, "2200,240"}, {MEDUSA, "1320,220"}}, 2.5),
               plot(2050703), hiddenNpc(PROPHET, offset(MEDUSA, 200, 0), LEFT), surface(PROPHET, "effect_appear"),
               plot(2050704), say(MEDUSA, "#19", 2));
}

Node show(const Key& target, int id) {
    return spawn(anchor("effect_guangzhu" + std::to_string(id), offset(target, 0, 180), LEFT, 1000),
                 effectOnce("effect_guangzhu" + std::to_string(id), "10056_b", {.scale = 1.5, .z = 101}),
                 at(0.5, fadeTo(target, SHOWN, 0.3)));
}

Node summonGuard(int id) {
    const Character guard = GUARD.numbered(id);
    return seq(hiddenNpc(guard, offset(POSEIDON, -220, 240 - 120 * id), LEFT), show(guard, id));
}

Node enter20509() {
    return seq(arrival(), hiddenNpc(POSEIDON, "950,200", LEFT, 10000), fadeTo(POSEIDON, SHOWN, 1), plot(2050901),
               spawn(act(POSEIDON, "attack2"), summonGuard(1), summonGuard(2), summonGuard(3)), delay(1),
               endingBlink({RUZ, STRANGER, POSEIDON, GUARD.numbered(1), GUARD.numbered(3)}));
}

Place pointAt(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

/// Walks in from the right.
Node createNPC(const Character& who, int x, int y) {
    return seq(npc(who, pointAt(x + 400, y), LEFT), moveTo(who, pointAt(x, y), 1.5));
}

// Poseidon and the turtle stand in front, the others up the field behind them with their names clear of the heads;
// 300 further on, where the view follows the player at the court's departure, they stand right of the party and left
// of the speaker's portrait.
Node seaCourt(const std::function<Node(const Character&, int x, int y)>& enter) {
    return spawn(enter(MAGE, 330, 450), enter(PROPHET, 470, 450), enter(TURTLE, 560, 200), enter(MEDUSA, 610, 450),
                 enter(POSEIDON, 420, 220));
}

Node enter20510() {
    // The party waits at the left, which no portrait of the court's talk covers.
    return seq(openAt("190,220"), spawn(npc(RUZ, "player,-100,-30"), npc(STRANGER, "player,-40,200")),
               seaCourt(createNPC), plot(2051001), endingBlink({RUZ, STRANGER, MAGE, PROPHET, TURTLE, MEDUSA}));
}

Node exit20510() {
    return seq(openAt("400,220", 300), companions(),
               seaCourt([](const Character& who, int x, int y) { return npc(who, pointAt(x + 300, y), LEFT); }),
               zOrder(POSEIDON, "player,1"), plot(2051002), moveTo(PROPHET, offset(RUZ, 120, 0), 1.5),
               act(PROPHET, "attack2"),
               spawn(disappear(STRANGER, 1), disappear(RUZ, 2), disappear(PLAYER, 3), disappear(PROPHET, 4)),
               delay(0.5), plot(2051003));
}

}  // namespace

void addSeaKingdom(WorldStoryEffect& stages) {
    stages.enterWorld(20501, enter20501);
    stages.exitWorld(20501, exit20501);
    stages.enterWorld(20502, enter20502);
    stages.enterWorld(20503, enter20503);
    stages.enterWorld(20504, enter20504);
    stages.exitWorld(20504, exit20504);
    stages.enterWorld(20506, enter20506);
    stages.enterWorld(20507, enter20507);
    stages.exitWorld(20507, exit20507);
    stages.enterWorld(20509, enter20509);
    stages.enterWorld(20510, enter20510);
    stages.exitWorld(20510, exit20510);
}

}  // namespace gm::Script
