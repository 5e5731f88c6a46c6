// The seventh chapter, stages 20601 to 20610: the quarrelling forest tribes, and the relics that unite them.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

const Character PROPHET{"npc_haiyangxz", "801000", "海洋先知"};
const Character VOVOVI = recast(RUZ, "npc_vovovi");
const Character SHENMIREN = recast(STRANGER, "npc_shenmiren");
const Character YILUNA{"npc_yiluna", "820700", "伊噜娜"};
const Character BULUN{"npc_bulun", "820300", "布仑"};
const Character BABULU{"npc_babulu", "603026", "巴布噜"};
const Character GULUKU{"npc_guluku", "604002", "咕噜库"};
const Character AISI{"npc_aisi", "840600", "艾斯"};
const Character XIAOYIN{"npc_xiaoyin", "820400", "肖因"};
const Character SHAJIA{"npc_shajia", "820600", "莎加"};
const Character QIAOSI{"npc_qiaosi", "820500", "乔斯"};

// ruz stands a little ahead of the player and the stranger up the field behind them, clear of the box and, with the
// player between the thirds of the screen, of the dialog's portraits; their names clear the heads before them.
Node companions() {
    return spawn(npc(VOVOVI, "player,120,-20"), npc(SHENMIREN, "player,-60,230"));
}

Node partyLeaves() {
    return walkOff({PLAYER, VOVOVI, SHENMIREN}, 500, 2);
}

/// Fades in on the way from `from` to `to`.
Node comeIntoView(const Character& who, Place from, Place to) {
    return seq(hiddenNpc(who, std::move(from)), fadeWalk(who, std::move(to), 1.2, SHOWN));
}

Node knockedBack(const Key& role, Place to, int facing = RIGHT) {
    return seq(thrown(role, std::move(to), 0.3, facing, {.ease = Ease::Out, .easeArg = 5, .autoAction = false}),
               stand(role));
}

Node prophetTakesLeave() {
    return seq(placeAt(PLAYER, "100,200"), camera("0,0"), npc(PROPHET, "280,200"), companions(),
               walkAll({{PLAYER, "450,200"}, {PROPHET, "700,200"}, {VOVOVI, "570,180"}, {SHENMIREN, "390,430"}}, 1.5),
               face(PROPHET, LEFT), plot(2060101),
               effectAt(offset(PROPHET, 0, 0), "10022_a", {.name = "effect_disappear", .z = 1000}),
               fadeTo(PROPHET, HIDDEN, 0.6), say(VOVOVI, "喂，你还没说往哪边走！"));
}

Node enter20601() {
    return seq(prophetTakesLeave(), npc(YILUNA, "1750,260", LEFT), npc(BULUN, "1650,170", LEFT), camera("1400,0", 1),
               walkAll({{YILUNA, "1450,260"}, {BULUN, "1330,170"}}, 1.2), plot(2060102),
               spawn(camera("0,0", 2), walkAll({{YILUNA, "920,260"}, {BULUN, "790,170"}}, 2)), act(BULUN, "attack2"),
               effectOnce(BULUN, "10032_a", {.z = 101}), say(BULUN, "外乡人，到此为止！"),
               endingBlink({VOVOVI, SHENMIREN, BULUN, YILUNA}));
}

Node exit20601() {
    // 伊噜娜 stands up the field behind 布仑, left of the portraits of their talk.
    return seq(openAt("350,200"), companions(), npc(BULUN, "700,180", LEFT), npc(YILUNA, "640,400", LEFT),
               plot(2060103), walkOff({BULUN, YILUNA}, 400, 1.8), plot(2060104), say(SHENMIREN, "跟上去就知道了"),
               say(PLAYER, "#19"));
}

Node after20602() {
    return seq(spawn(camera("player,600,0", 2), moveTo(PLAYER, "1200,200", 2)), face(PLAYER, RIGHT), companions(),
               npc(BULUN, "1620,200", LEFT), moveTo(BULUN, "1450,200", 0.8), plot(2060201),
               endingBlink({VOVOVI, BULUN, SHENMIREN}));
}

Node exit20602() {
    return seq(openAt("1300,200"), companions(), npc(BULUN, "1550,200", LEFT), delay(0.5), walkOff({BULUN}, 350, 1.5),
               plot(2060202), partyLeaves(), fadeWalk(BULUN, "1550,200", 1.2, SHOWN), plot(2060203),
               walkOff({BULUN}, 350, 1.5));
}

Node enter20603() {
    return seq(openElsewhere(), npc(YILUNA, "560,200"), delay(0.8), plot(2060301), walkOff({YILUNA}, 450, 2));
}

Node exit20603() {
    return seq(openAt("1300,200"), companions(), plot(2060302), talk(VOVOVI, "追上她就有饭吃啦！"),
               moveTo(VOVOVI, "1480,120", 0.8), partyLeaves(), comeIntoView(BULUN, "950,200", "1300,200"),
               plot(2060303), walkOff({BULUN}, 450, 1.8));
}

// The three traps of the swamp, in the order in which they throw their victim on.
const Place TRAPS[] = {"760,200", "600,130", "540,290"};

Key trapKey(int number) {
    return "effect_trap_yiluna_" + std::to_string(number);
}

Node setTrap(int number) {
    return seq(anchor(trapKey(number), TRAPS[number - 1], LEFT, 1),
               effect(trapKey(number), "10035_b", {.scale = 0.8, .loop = 1}));
}

Node spring(int number, const Key& victim, Place landing) {
    const Key blast = "effect_baozha" + std::to_string(number);
    return spawn(anchor(blast, TRAPS[number - 1], LEFT, 1000), effectOnce(blast, number == 3 ? "10036_b" : "10036_c"),
                 fadeTo(trapKey(number), HIDDEN, 0.3), knockedBack(victim, std::move(landing)));
}

Node springTwoTraps(const Key& victim, Place landing) {
    return seq(moveTo(victim, TRAPS[0], 1.8),
               spawn(spring(1, victim, TRAPS[1]), at(0.3, spring(2, victim, std::move(landing)))));
}

Node yilunaTrapped() {
    return seq(openElsewhere(), placeAt(PLAYER, "400,200"), spawn(setTrap(1), setTrap(2), setTrap(3)),
               npc(YILUNA, "250,200"), springTwoTraps(YILUNA, "780,200"), plot(2060401));
}

Node trappersCome() {
    return seq(npc(BABULU, "1480,190", LEFT), npc(GULUKU, "1610,250", LEFT), camera("1100,0", 1),
               walkAll({{BABULU, "1180,190"}, {GULUKU, "1310,250"}, {YILUNA, "1000,190"}}, 1.2), plot(2060402),
               walkOff({YILUNA, GULUKU}, 500, 2), plot(2060403), walkOff({BABULU}, 300, 1),
               spawn(setTrap(1), setTrap(2)));
}

Node ruzTrapped() {
    return seq(fadeTo(PLAYER, SHOWN), companions(), camera("0,0", 1), plot(2060404), springTwoTraps(VOVOVI, TRAPS[2]),
               spring(3, VOVOVI, "-200,250"), delay(0.6), effect(VOVOVI, "30009_a", {.y = 130, .loop = 1, .z = 101}),
               trudge(VOVOVI, "520,180", 2));
}

/// `effects` is the family of the cast, the shot and the hit.
Node babuluAttacks(std::string actionName, const std::string& effects, double hitTime) {
    Nodes hits;
    for (const Key& victim : {PLAYER, SHENMIREN.key, VOVOVI.key}) {
        const Key carrier = "effect_babulu_shouji" + std::to_string(hits.size() + 1);
        hits.push_back(
            spawn(effectAt(offset(victim, 0, 0), effects + "_c", {.name = carrier, .z = 1000}), suffer(victim)));
    }
    return spawn(
        act(BABULU, std::move(actionName)), effectOnce(BABULU, effects + "_a", {.z = 101}),
        at(hitTime - 0.2, effectAt(offset(BABULU, 0, 0), effects + "_b", {.name = "effect_babulu_shifa", .z = 10000})),
        at(hitTime, spawn(std::move(hits))));
}

Node enter20604() {
    return seq(yilunaTrapped(), trappersCome(), ruzTrapped(), fadeWalk(BABULU, "850,200", 1.5, SHOWN),
               babuluAttacks("attack1", "10083", 0.6), delay(0.5), endingBlink({VOVOVI, SHENMIREN, BABULU}));
}

Node exit20604() {
    // 布仑 comes up the field behind the party, and 巴布噜 steps aside to let him by.
    return seq(openAt("400,200"), companions(), npc(BABULU, "740,200", LEFT), delay(0.5),
               babuluAttacks("attack2", "10084", 1.4), comeIntoView(BULUN, "250,400", "560,400"), plot(2060405),
               pushed(BABULU, "700,330", 0.7, LEFT), plot(2060406), walkOff({BABULU, BULUN}, 400, 1.8), plot(2060407),
               say(PLAYER, "#19"));
}

Node enter20605() {
    return seq(openAt("350,200"), companions(), delay(0.5), plot(2060501), moveTo(SHENMIREN, "player,-110,20", 1),
               face(SHENMIREN, RIGHT), plot(2060502), partyLeaves(), placeAt(PLAYER, "200,200"));
}

Node enter20607() {
    // The leaders sit in two rows right of the left third, whose portraits read their talk.
    const Node council =
        spawn(npc(BULUN, "480,420"), npc(BABULU, "400,200"), npc(AISI, "1020,420", LEFT), npc(XIAOYIN, "780,420", LEFT),
              npc(YILUNA, "640,200", LEFT), npc(GULUKU, "900,200", LEFT));
    return seq(openElsewhere(), spawn(narrate("当夜，六位首领百年来第一次坐到了一起"), council), plot(2060701),
               walkOff({BABULU}, -300, 1.5), plot(2060702), talkAll({BULUN, AISI, XIAOYIN}, "同意", {.interval = 1}),
               talkAll({YILUNA, GULUKU}, "好", {.interval = 1}), delay(1.2), faceAll({AISI, GULUKU}, RIGHT), delay(0.5),
               endingBlink({BULUN, BABULU, AISI, XIAOYIN, YILUNA, GULUKU}));
}

Node shenmirenAttack() {
    return spawn(act(SHENMIREN, "attack2"),
                 at(0.6, effectAt(offset(SHENMIREN, -300, 50), "10108_a",
                                  {.name = "effect_dragon", .face = RIGHT, .scale = 1.5, .z = 10000})));
}

// Thrown back, the leaders stand in two rows between the party, in the left third of the view, and the right third,
// whose portraits read the talk.
Node leadersPushedBack() {
    return spawn(effectOnce(PLAYER, "10002_a", {.scale = 2.5, .y = 450, .z = 101}),
                 knockedBack(XIAOYIN, "player,432,-100", LEFT), knockedBack(AISI, "player,352,130", LEFT),
                 knockedBack(BULUN, "player,302,-100", LEFT), knockedBack(YILUNA, "player,572,-100", LEFT),
                 knockedBack(GULUKU, "player,512,130", LEFT));
}

Node exit20607() {
    return seq(openAt("700,300", 100), npc(VOVOVI, "player,-130,-60"), npc(SHENMIREN, "player,110,-100"),
               spawn(npc(XIAOYIN, "player,182,-100", LEFT), npc(AISI, "player,102,130", LEFT),
                     npc(BULUN, "player,102,-100", LEFT), npc(YILUNA, "player,272,-100", LEFT),
                     npc(GULUKU, "player,212,130", LEFT)),
               delay(0.6), spawn(shenmirenAttack(), at(1.5, leadersPushedBack())), camera("player,400,0", 0.8),
               plot(2060703), showRelics(3), plot(2060704), stowRelics(3), plot(2060705));
}

/// Three of the leaders stand in the back row behind the player, or come down to the front one ahead of him, right of
/// his party: the party stands in the left third of the view, and the right third is left to the portraits of the talk.
std::vector<RoleAt> champions(bool close) {
    const int row = close ? -100 : 170;
    const int from = close ? 145 : -105;
    return {{SHAJIA, offset(PLAYER, from, row)},
            {BULUN, offset(PLAYER, from + 140, row)},
            {QIAOSI, offset(PLAYER, from + 280, row)}};
}

constexpr bool CLOSE = true;
constexpr bool AT_A_DISTANCE = false;

Node allies(bool close) {
    const std::vector<RoleAt> places = champions(close);
    return spawn(npc(VOVOVI, "player,-140,-120"), npc(SHENMIREN, "player,-240,-80"),
                 npc(XIAOYIN, "player,315,170", LEFT), npc(AISI, "player,455,170", LEFT),
                 npc(SHAJIA, places[0].to, LEFT), npc(BULUN, places[1].to, LEFT), npc(QIAOSI, places[2].to, LEFT));
}

Node enter20610() {
    const TalkOptions brief{.interval = 2};
    // They answer one another once the three have come down, where the cries find room below the top of the screen.
    return seq(camera("player,250,0"), allies(AT_A_DISTANCE), delay(0.5), plot(2061001), showRelics(3), plot(2061002),
               spawn(walkAll(champions(CLOSE), 1), at(1, talkAll({SHAJIA, QIAOSI, BULUN}, "请赐教", brief)),
                     at(1, talkAll({PLAYER, VOVOVI, SHENMIREN}, "！！", brief)), stowRelics(3), delay(2)),
               endingBlink({VOVOVI, SHENMIREN, AISI, XIAOYIN, SHAJIA, QIAOSI, BULUN}));
}

Node exit20610() {
    // The cries last the two seconds that the entering scene gives them, over before 莎加 speaks, and hers before the
    // three go back up behind the party.
    return seq(openAt("300,300", 250), allies(CLOSE), plot(2061003),
               talkAll({PLAYER, VOVOVI, SHENMIREN}, "！！", {.interval = 2}), delay(2),
               say(SHAJIA, "别怕，这回是给你们让路", 3), walkAll(champions(AT_A_DISTANCE), 1),
               faceAll({SHAJIA, QIAOSI, BULUN}, LEFT), plot(2061004));
}

}  // namespace

void addWarOfTheTribes(WorldStoryEffect& stages) {
    stages.enterWorld(20601, enter20601);
    stages.exitWorld(20601, exit20601);
    stages.afterFight(20602, 1, after20602);
    stages.exitWorld(20602, exit20602);
    stages.enterWorld(20603, enter20603);
    stages.exitWorld(20603, exit20603);
    stages.enterWorld(20604, enter20604);
    stages.exitWorld(20604, exit20604);
    stages.enterWorld(20605, enter20605);
    stages.enterWorld(20607, enter20607);
    stages.exitWorld(20607, exit20607);
    stages.enterWorld(20610, enter20610);
    stages.exitWorld(20610, exit20610);
}

}  // namespace gm::Script
