// The third chapter, stages 20301 to 20310: the cursed princess, and the beast king who serves her.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

// Named as the roster's hero of this model: the roster numbers its heroes its own way, so no fixed row is looked up.
const Character ARCHER = recast(XIAOLI, "npc_fengxingzhe");
const Character VOVOVI = recast(RUZ, "npc_vovovi");
const Character SHENMIREN = recast(STRANGER, "npc_shenmiren");
const Character AIWEI = recast(IVY, "npc_aiweijj", "艾薇姐姐");
const Character KEKE = recast(PRINCESS, "npc_kekegz");
const Character GELEI = recast(GREY, "npc_gelei");
const Character ACOLYTE{"npc_heishenjt", "840000", "黑神教徒"};
const Character PRIEST{"npc_heishenjjs", "821000", "黑神教祭司"};
const Character SOLDIER{"npc_diguosb_", "800300", "敌国士兵"};
const Character AOGE{"npc_aoge", "820800", "奥格"};
// Shares AOGE's key, so both constants steer the same role on the stage; only the name differs. A
// scene brings in one of the two, never both.
const Character BEAST_KING = recast(AOGE, AOGE.key, "兽王");
const Character RED_WOLF{"npc_honglang", "820100", "红狼"};
const Character WEREWOLF{"npc_shourensb", "840000", "狼人战士"};

constexpr double WHOLE_SCENE = 9999;

// The places are counted from the player, who must already stand where the scene needs him.
// ruzFacing turns only VOVOVI, who stands ahead of the others: exit20301 passes LEFT so that he
// looks back at the player.
Node threeCompanions(int ruzFacing = RIGHT) {
    return spawn(npc(VOVOVI, "player,100,50", ruzFacing), npc(SHENMIREN, "player,-120,80"),
                 npc(AIWEI, "player,-120,-80", RIGHT, 1000));
}

Node companionGroup() {
    return spawn(npc(ARCHER, "player,180,0"), threeCompanions());
}

/// The companions fade out, and these with them.
Node blackOut(std::vector<Key> others) {
    // Taken by value, so that the four can be added to the caller's list. An enemy the caller
    // leaves out is not faded: enter20301 passes ACOLYTE but not PRIEST, and enter20304's empty
    // list fades the companions alone. A scene without the archer calls endingBlink itself, as
    // enter20310 does.
    others.insert(others.end(), {ARCHER, VOVOVI, SHENMIREN, AIWEI});
    return endingBlink(others, 20000);
}

/// The king's aura lies a little toward the side he faces.
Node kingAura(Key carrier, int facing = LEFT) {
    // The product relies on LEFT and RIGHT having opposite signs. It is worked out when the node
    // is built, so the facing given here must be the one the king stands in.
    return effect(std::move(carrier), "141012_a", {.x = 10.0 * facing, .y = 50, .z = 101});
}

Node cursedKing(const Character& king, Place position, int facing = LEFT) {
    return spawn(npc(king, std::move(position), facing), kingAura(king, facing));
}

/// A carrier on the role, so that its aura can fade without it.
Node auraAnchor(Key name, const Key& role) {
    return anchor(std::move(name), offset(role, 0, 0), RIGHT, role + ",1");
}

Node calledUp(const Character& who, Place position) {
    // The role is created hidden first, because the appearance that follows needs a role to play
    // on.
    return seq(hiddenNpc(who, std::move(position), LEFT), globalBlackGodAppear(who, 70, 1.5, 50, 1));
}

// No place for the player is set here, so the cast comes with absolute places. It is a single
// node: callers wrap several roles in a spawn.
Node lairOpening(Node cast) {
    return seq(openElsewhere(),
               spawn(mapPicture(815005, WHOLE_SCENE, {.z = -2}), narrate("兽王巢穴"), std::move(cast)));
}

Node enter20301() {
    return seq(openAt("300,200"), companionGroup(), cultist(ACOLYTE, "640,200"), cultist(PRIEST, "740,330"), delay(0.5),
               plot(2030101), say(ACOLYTE, "祭司大人，就是他们！"), say(VOVOVI, "又是你？还没挨够打吗#08"),
               plot(2030102), blackOut({ACOLYTE}));
}

Node exit20301() {
    // The view goes to 900 before KEKE rises at 1150, and returns only once she has walked off.
    // The two relics shown are stowed with the same count.
    return seq(camera("0,0"), placeAt(PLAYER, "500,200"), threeCompanions(LEFT), plot(2030103),
               say(VOVOVI, "你的口袋在发光！#17"), showRelics(2), camera("900,0", 1), calledUp(KEKE, "1150,200"),
               say(KEKE, "找到了……"), plot(2030104), walkOff({KEKE}, 300, 1.5), stowRelics(2), camera("0,0", 1),
               plot(2030105));
}

Node flashback() {
    const Character first = SOLDIER.numbered(1);
    const Character second = SOLDIER.numbered(2);
    // In 3 seconds KEKE covers 620 and each soldier 700, so the pursuers gain 80 on her. The fade
    // starts at 2.3 and lasts 0.7, ending just as the walk does. The roles are hidden afterwards,
    // not removed.
    return seq(spawn(mapPicture(815043, WHOLE_SCENE), narrate("两千年前"), cultist(KEKE, "380,200", RIGHT),
                     npc(first, "120,270"), npc(second, "90,130")),
               spawn(walkAll({{KEKE, "1000,200"}, {first, "820,270"}, {second, "790,130"}}, 3),
                     at(2.3, fadeAll({KEKE, first, second}, HIDDEN, 0.7))),
               mapPicture(815043, 1, {.fadeOut = 1, .z = -1}), delay(1));
}

Node enter20302() {
    // The player waits out of the way at -400 during the flashback and is put back at 400 at the
    // end. KEKE is the role the flashback left hidden, so she is placed and faded in again instead
    // of being created a second time.
    return seq(moveTo(PLAYER, "-400,200"), camera("0,0"), flashback(),
               spawn(narrate("两千年后"), placeAt(KEKE, "600,200"), fadeTo(KEKE, SHOWN)),
               shakeView("640,0", "568,0", 10, 0.05), plot(2030201), walkOff({KEKE}, 400, 2),
               placeAt(PLAYER, "400,200"));
}

Node exit20303() {
    return seq(lairOpening(spawn(cultist(KEKE, "580,220", RIGHT), cursedKing(AOGE, "760,220"))), plot(2030301),
               cultist(RED_WOLF, "-100,200", RIGHT), talk(RED_WOLF, "报——！"), moveTo(RED_WOLF, "350,200", 1.2),
               face(KEKE, LEFT), plot(2030302), say(RED_WOLF, "包在我身上！", 2));
}

Node enter20304() {
    return seq(openAt("300,200"), companionGroup(), cultist(RED_WOLF, "800,200"), delay(0.5), plot(2030401),
               spawn(act(RED_WOLF, "attack1"), effectOnce(RED_WOLF, "10028_a", {.x = -130, .y = 180, .z = 101})),
               delay(0.4), plot(2030402), blackOut({}));
}

Node exit20304() {
    // VOVOVI starts at 400,250, since the player stands at 300,200, and sets off 0.3 after the
    // wolf. His run ends at 1.3, a little after the wolf's 1.2, and only then does he turn back to
    // the others.
    return seq(camera("0,0"), placeAt(PLAYER, "300,200"), companionGroup(), cultist(RED_WOLF, "760,200"), plot(2030403),
               say(PLAYER, "站住！"), spawn(walkOff({RED_WOLF}, 400, 1.2), at(0.3, moveTo(VOVOVI, "650,250", 1))),
               delay(0.3), face(VOVOVI, LEFT), plot(2030404));
}

Node enter20305() {
    const Character leader = recast(RED_WOLF, "npc_shourensb1");
    return seq(openAt("300,200"), companionGroup(),
               spawn(cultist(leader, "730,200"), cultist(WEREWOLF.numbered(2), "620,390"),
                     cultist(WEREWOLF.numbered(3), "640,200")),
               delay(0.5), plot(2030501), blackOut({leader, WEREWOLF.numbered(3)}));
}

Node exit20305() {
    // The archer has a track of his own beside the others' walk: he goes 250, speaks, and goes
    // another 250, the same 500 in all.
    return seq(camera("1500,0"), placeAt(PLAYER, "1300,200"), companionGroup(), plot(2030502),
               spawn(walkOff({PLAYER, VOVOVI, SHENMIREN, AIWEI}, 500, 2),
                     seq(moveTo(ARCHER, offset(ARCHER, 250, 0), 1.5), plot(2030503), walkOff({ARCHER}, 250, 1))));
}

Node exit20306() {
    return seq(
        lairOpening(spawn(cultist(KEKE, "600,220"), cultist(RED_WOLF, "470,270", RIGHT), cursedKing(AOGE, "730,200"))),
        plot(2030601), cultist(GELEI, "-100,200", RIGHT), moveTo(GELEI, "340,200", 2), say(GELEI, "主人……"),
        plot(2030602), talkAll({RED_WOLF, GELEI}, "吼——！"), delay(2));
}

Node enter20307() {
    return seq(openAt("300,200"), companionGroup(),
               spawn(cultist(GELEI, "600,200"), cursedKing(BEAST_KING, "740,200"), cultist(RED_WOLF, "660,400")),
               delay(0.5), plot(2030701), blackOut({GELEI, RED_WOLF}));
}

Node exit20307() {
    const Key aura = "effect_geleihy";
    // The strike lands 0.6 into the attack, and GELEI's aura goes out at that moment. It fades by
    // its own key, so GELEI stays in sight.
    const Node blow =
        spawn(act(BEAST_KING, "attack2"),
              effectAt(offset(BEAST_KING, 0, 0), "10042_a", {.name = "effect_aoge_attack", .scale = 1.5, .z = 2000}),
              at(0.6, spawn(suffer(GELEI), effectOnce(GELEI, "50045", {.y = 50, .z = 101}), fadeTo(aura, HIDDEN))));
    // Each of these needs the one before it: the anchor takes its place from GELEI, and the aura
    // hangs on the anchor.
    return seq(openAt("500,200", 350), companionGroup(),
               spawn(npc(GELEI, "880,200", LEFT), auraAnchor(aura, GELEI), darkAura(aura),
                     cursedKing(BEAST_KING, "980,320"), cultist(RED_WOLF, "860,450")),
               plot(2030702), moveTo(BEAST_KING, "1010,200", 0.8), face(BEAST_KING, LEFT), blow, plot(2030703),
               spawn(disappear(BEAST_KING, 1), disappear(RED_WOLF, 2)), delay(0.5), plot(2030704));
}

Node exit20308() {
    // The player and the three companions all move 300 to the right, so their formation holds.
    // ARCHER covers 440 and GELEI 540 in the same 1.5 seconds, which closes the gap from behind;
    // hence only the four in front turn LEFT.
    return seq(camera("1400,0"), placeAt(PLAYER, "1375,200"), threeCompanions(), npc(ARCHER, "780,260"),
               npc(GELEI, "760,140", LEFT),
               walkAll({{PLAYER, "1675,200"},
                        {VOVOVI, "1775,250"},
                        {SHENMIREN, "1555,280"},
                        {AIWEI, "1555,120"},
                        {ARCHER, "1220,300"},
                        {GELEI, "1300,200"}},
                       1.5),
               say(GELEI, "等一等！", 1), faceAll({PLAYER, VOVOVI, SHENMIREN, AIWEI}, LEFT), plot(2030801));
}

Node exit20309() {
    return seq(lairOpening(spawn(cultist(KEKE, "700,220"), cursedKing(BEAST_KING, "450,220", RIGHT))), plot(2030901),
               say(KEKE, "战！", 0.8), say(BEAST_KING, "战！", 2));
}

Node enter20310() {
    return seq(openAt("400,200"),
               spawn(npc(VOVOVI, "player,-250,0"), npc(SHENMIREN, "player,-120,80"), npc(AIWEI, "player,-120,-80")),
               spawn(calledUp(BEAST_KING, "600,200"), calledUp(KEKE, "720,300")), plot(2031001),
               endingBlink({VOVOVI, SHENMIREN, AIWEI, BEAST_KING}, 20000));
}

Node liftCurse(const Key& role, const Key& aura) {
    // The aura is gone after 2 seconds, but the delay holds the node for the full 3 of the effect,
    // so the next dialogue waits for it.
    return spawn(effect(role, "30015", {.duration = 3, .z = 101}), fadeTo(aura, HIDDEN, 2), delay(3));
}

Node relicsOpenPortal(const Key& portal, const Place& place) {
    // The relics must be shown before relicKey can be moved. Both meet at the portal's place, the
    // flash covers the meeting point, and the portal is created hidden so that it can fade in
    // under it.
    return seq(showRelics(2), walkAll({{relicKey(1), place}, {relicKey(2), place}}, 0.6),
               effectAt(offset(relicKey(1), 0, 70), "50045", {.scale = 1.5, .z = 10000}), hiddenPortal(place, portal),
               fadeTo(portal, SHOWN, 0.8), stowRelics(2));
}

Node exit20310() {
    const Key kingsAura = "effect_aogehy";
    const Key princessAura = "effect_kekegzhy";
    const Place gate = "520,330";
    // Each aura hangs on an anchor and not on its role, so the king's anchor is walked to 740,260
    // together with him. All three travellers enter at the same gate; AIWEI stays behind for the
    // last line.
    return seq(camera("0,0"), placeAt(PLAYER, "300,200"), threeCompanions(),
               spawn(npc(BEAST_KING, "800,260", LEFT), auraAnchor(kingsAura, BEAST_KING), kingAura(kingsAura),
                     npc(KEKE, "620,200", LEFT), auraAnchor(princessAura, KEKE), darkAura(princessAura)),
               plot(2031002), walkAll({{BEAST_KING, "740,260"}, {kingsAura, "740,260"}}, 1),
               spawn(liftCurse(BEAST_KING, kingsAura), liftCurse(KEKE, princessAura)), plot(2031003),
               relicsOpenPortal("npc_chuansongmen", gate), plot(2031004), say(PLAYER, "出发！", 1, {.interval = 1}),
               spawn(intoPortal(PLAYER, gate, 1.2), intoPortal(VOVOVI, gate, 1)), intoPortal(SHENMIREN, gate, 1.4),
               say(AIWEI, "一定要平安回来啊……", 2));
}

}  // namespace

// Not every stage has both scenes: 20302 has only an opening, while 20303, 20306, 20308 and 20309
// have only a closing one.
void addPrincessAndBeast(WorldStoryEffect& stages) {
    stages.enterWorld(20301, enter20301);
    stages.exitWorld(20301, exit20301);
    stages.enterWorld(20302, enter20302);
    stages.exitWorld(20303, exit20303);
    stages.enterWorld(20304, enter20304);
    stages.exitWorld(20304, exit20304);
    stages.enterWorld(20305, enter20305);
    stages.exitWorld(20305, exit20305);
    stages.exitWorld(20306, exit20306);
    stages.enterWorld(20307, enter20307);
    stages.exitWorld(20307, exit20307);
    stages.exitWorld(20308, exit20308);
    stages.exitWorld(20309, exit20309);
    stages.enterWorld(20310, enter20310);
    stages.exitWorld(20310, exit20310);
}

}  // namespace gm::Script
