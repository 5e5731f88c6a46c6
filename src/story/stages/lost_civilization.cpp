// The fourth chapter, stages 20401 to 20410: a desert kingdom and the false fire god that it prays to.
#include "story/stages/beats.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

// Builds the chapter's cutscenes as trees of nodes and registers their builders by stage, some for
// entering a stage and some for after its fight. In a tree, seq plays its parts in turn, spawn
// plays them side by side, and at holds its parts back by some seconds. Steps find roles and
// effects through string keys, so a role or named effect must be on stage before a later step
// moves, fades or frees it. Beats such as statueShatters or kingSetAlight therefore depend on the
// roles that the enclosing scene placed before them.
const Character STATUE{"story_npc_huoshenxiang", "900200", "火神像"};
// Same model as the statue under a different key, so that both can stand on one spot while
// statueShatters exchanges them.
const Character FIRE_GOD{"story_npc_huoshen", "900200", "火神"};
const Character GIRL_1{"story_npc_xiaoli1", "800200", "小丽"};
const Character GIRL_2{"story_npc_xiaoli2", "800200", "晓丽"};
const Character GIRL_3{"story_npc_xiaoli3", "800200", "小莉"};
// This key differs from the three girls' keys only by the missing digit, so a slip in typing it
// would address another role.
const Character SMITH{"story_npc_xiaoli", "800300", "小李"};
const Character VILLAGER{"story_npc_wuzhicunmin1", "800200", "无知的村民"};
const Character FIRE_DEMON{"story_npc_wuzhicunmin3", "820200", "火魔"};
const Character KING{"story_npc_guowang", "820300", "国王"};
// A role of its own and not a new model for KING, because turnInto fades between two roles that
// are on stage together.
const Character DEMON_KING{"story_npc_xieeguowang", "800500", "魔化国王"};

// 20000 exceeds the highest depth set in this file, which is 10000.
Node blackOut(const std::vector<Key>& roles) {
    return endingBlink(roles, 20000);
}

// ruz stands a little ahead of the player and the stranger up the field behind them, clear of the box and, with the
// player between the thirds of the screen, of the dialog's portraits; their names clear the heads before them.
Node companions() {
    // Both places are offsets from the player, who must have been placed first. With him at
    // 400,200 the stranger stands at 340,430 and ruz at 520,180, the spot that ruz also walks to
    // in enter20401.
    return spawn(npc(STRANGER, "player,-60,230"), npc(RUZ, "player,120,-20"));
}

// The role stays frozen in this pose until resumeModel releases it, as statueShatters does for the
// fire god.
Node raisedHand(const Key& role) {
    return frozenPose(role, "attack2", 10);
}

Node statue(Place position) {
    return seq(npc(STATUE, std::move(position), LEFT, 10), raisedHand(STATUE));
}

/// `to` was created hidden, and takes the other's place.
Node turnInto(const Key& from, const Key& to) {
    // The old role is faded but not freed, so its key stays taken and a step that shows it again
    // would bring it back.
    return spawn(fadeTo(from, HIDDEN, 0.5), fadeTo(to, SHOWN, 0.5));
}

Node girlsPray() {
    return spawn(act(GIRL_1, "attack2", 0.8), act(GIRL_2, "attack2", 0.8), act(GIRL_3, "attack2", 0.8));
}

/// The view goes to the statue for these beats, and comes back.
Node lookAtGirls(Node beats) {
    // The way back goes to the fixed point 0,0, not to wherever the view was before, so this suits
    // a scene whose view rests there. The two camera moves add two seconds to the beats.
    return seq(camera("1600,0", 1), std::move(beats), camera("0,0", 1));
}

// The party starts on one point, 100,200, with the companions hidden, because the entrance leads
// them out from there. The statue and the girls must be in place before lookAtGirls moves the view
// to them.
Node enter20401() {
    return seq(
        openElsewhere(), placeAt(PLAYER, "100,200"), hiddenNpc(STRANGER, "100,200"), hiddenNpc(RUZ, "100,200"),
        // The party steps out far enough apart that no name lies on another, and the girls stand apart enough that
        // each one's prayer and name leave the others in view.
        globalEnterFromDoor({"100,200"}, {{PLAYER, "400,200"}, {STRANGER, "225,270"}, {RUZ, "520,180"}}), plot(2040101),
        statue("1850,200"), spawn(npc(GIRL_1, "1450,200"), npc(GIRL_2, "1670,330"), npc(GIRL_3, "1620,100")),
        lookAtGirls(seq(girlsPray(), girlsPray(), say(GIRL_1, "火神保佑，风调雨顺"), say(GIRL_3, "保佑我越来越漂亮"))),
        plot(2040102),
        lookAtGirls(seq(faceAll({GIRL_1, GIRL_2, GIRL_3}, LEFT), startle(GIRL_2), delay(0.6),
                        say(GIRL_1, "谁在说火神的坏话？#08"))),
        // They come up to the party in two rows, clear of the right portrait.
        plot(2040103), walkAll({{GIRL_1, "690,200"}, {GIRL_2, "600,420"}, {GIRL_3, "760,440"}}, 1.8),
        say(GIRL_1, "我是小丽！", 0.7), say(GIRL_2, "我是晓丽！", 0.7), say(GIRL_3, "我是小莉！"), plot(2040104),
        blackOut({STRANGER, RUZ, GIRL_1, GIRL_2, GIRL_3}));
}

// ruz is hit at 0.5, shortly after the shot appears at 0.35. With the player at 350,200 he is
// thrown from 620,190 back to 520,180, still facing right towards the shooter.
Node xiaoliShoots() {
    return spawn(act(XIAOLI, "attack1"), effectOnce(XIAOLI, "10013_a", {.z = 101}),
                 at(0.35, effectAt(offset(XIAOLI, -40, 65), "10013_b", {.z = 1000})),
                 at(0.5, knockBack(RUZ, "player,170,-20", RIGHT)));
}

// The gem is an anchor that carries several effects, so moving, scaling or fading its key affects
// them together. With XIAOLI at 760,200 it starts at 650,200, rises to 650,330, shrinks to 0.4 and
// sinks into her at 760,260, and then the dark aura begins.
Node enter20402() {
    const Key gem = "effect_baoshi";
    return seq(openAt("350,200"), companions(), npc(XIAOLI, "760,200", LEFT), delay(0.5), plot(2040201),
               moveTo(RUZ, "620,190", 0.8), xiaoliShoots(), say(RUZ, "是我啊！#13"), say(XIAOLI, "别过来……快走……"),
               anchor(gem, offset(XIAOLI, -110, 0), LEFT, 1000), effect(gem, "400001_a", {.z = 101}),
               effect(gem, "141012_a", {.scale = 0.6}), moveTo(gem, offset(XIAOLI, -110, 130), 1), shake(XIAOLI, 0.04),
               plot(2040202), effect(gem, "50041", {.z = 102}), scaleTo(gem, 0.4, 0.5),
               fadeWalk(gem, offset(XIAOLI, 0, 60), 0.6, HIDDEN), darkAura(XIAOLI), say(XIAOLI, "火神……万岁"),
               spawn(startle(PLAYER), startle(RUZ), startle(STRANGER)), delay(1), plot(2040203),
               blackOut({STRANGER, RUZ}));
}

Node enter20403() {
    return seq(openAt("400,200"), companions(), npc(SMITH, "750,200", LEFT), delay(0.5), plot(2040301), delay(0.5));
}

// The fire god is created hidden on the statue's spot, facing the same way and frozen in the same
// pose, so the outline does not jump during the exchange. resumeModel has to come after turnInto:
// released earlier, he would move while the statue is still fading.
Node statueShatters() {
    const Place foot = offset(STATUE, 0, 0);
    return seq(act(VILLAGER, "attack2", 0.8), effectAt(foot, "10012_b", {.scale = 3, .z = 1000}),
               tint(STATUE, {70, 70, 70}, 0.8), effectOnce(STATUE, "10004_e", {.scale = 2, .y = 110, .z = 101}),
               shake(STATUE, 0.04), effectAt(foot, "10005_a", {.scale = 2, .x = 140, .z = 1000}),
               hiddenNpc(FIRE_GOD, foot, LEFT), raisedHand(FIRE_GOD), turnInto(STATUE, FIRE_GOD), resumeModel(FIRE_GOD),
               act(FIRE_GOD, "attack1", 0.8));
}

// The steps inside the last at run in turn, so the demon is created no sooner than 1.4 seconds in
// (0.8 plus the delay of 0.6), on the villager's spot and before the fade that needs him.
Node villagerBurns() {
    return spawn(act(FIRE_GOD, "attack2"), at(0.3, effectAt(offset(VILLAGER, 0, 0), "10072_a", {.z = 1000})),
                 at(0.8, effect(VILLAGER, "10031_d", {.loop = 1, .z = 101}), suffer(VILLAGER), delay(0.6),
                    effectAt(offset(VILLAGER, 0, 60), "10044_b", {.scale = 1.5, .z = 1000}),
                    hiddenNpc(FIRE_DEMON, offset(VILLAGER, 0, 0)), turnInto(VILLAGER, FIRE_DEMON)));
}

// The order is fixed by the roles: statueShatters brings FIRE_GOD on stage, and both villagerBurns
// and the closing disappear address him.
Node enter20404() {
    return seq(openElsewhere(), statue("780,200"), npc(VILLAGER, "420,200"), delay(0.5), plot(2040401),
               statueShatters(), plot(2040402), villagerBurns(), plot(2040403), disappear(FIRE_GOD), delay(0.8));
}

// Does not use companions(): the stranger stands ahead at 1080,260, turned towards the player, and
// ruz behind at 780,180.
Node after20404() {
    return seq(openAt("900,200", 300), npc(STRANGER, "player,180,60", LEFT), npc(RUZ, "player,-120,-20"), plot(2040404),
               walkOff({PLAYER, STRANGER, RUZ}, 400, 1.5));
}

Node enter20405() {
    return seq(openAt("400,200"), companions(), npc(FIRE_GOD, "850,200", LEFT), delay(0.5), plot(2040501),
               blackOut({STRANGER, RUZ}));
}

// The fire god stands on the same mark as in enter20405, so the talk seems to go on where the
// fight broke in. He shrinks to 0.6 before the burst, and his model, name and size change together
// under it. His key stays the same, so later steps still reach him; the new model is also SMITH's.
Node after20405() {
    return seq(openAt("400,200", 300), companions(), npc(FIRE_GOD, "850,200", LEFT), plot(2040502),
               scaleTo(FIRE_GOD, 0.6, 0.8), effectAt(offset(FIRE_GOD, 0, 60), "50045", {.scale = 1.5, .z = 10000}),
               spawn(model(FIRE_GOD, "800300"), nickName(FIRE_GOD, "竞技场主"), scaleTo(FIRE_GOD, 1), stand(FIRE_GOD)),
               delay(0.8), plot(2040503));
}

// Shared because kingSetAlight lights this fire and ruzFreesKing puts it out.
const Key KINGS_FIRE = "effect_guowang_huo";

// The flames loop on an anchor of their own, so they can be faded by key without fading the king.
// Their opacity of 180 lets him show through. He stays frozen in "suffer" until ruzFreesKing.
Node kingSetAlight() {
    return spawn(act(FIRE_GOD, "attack1"), effectOnce(FIRE_GOD, "10063_a", {.y = 150, .z = 101}),
                 at(0.6, frozenPose(KING, "suffer", 8), anchor(KINGS_FIRE, offset(KING, 0, 0), LEFT, 1000),
                    effect(KINGS_FIRE, "10031_d", {.opacity = 180, .loop = 1})));
}

/// The circle meant for the player takes ruz instead, who comes out of it at the fire god's side.
Node ruzTakesTheSpell() {
    // These two effects are drawn well ahead of their origin.
    const Key circle = "effect_fazhen";
    // Building the two nodes here plays nothing yet; they start where the sequence below places
    // them. The circle loops and has a name because a later step must fade it, while the storm is
    // never addressed again.
    const Node opens = effectAt("300,200", "10022_c", {.name = circle, .face = RIGHT, .x = -440, .y = -81, .loop = 1});
    const Node storm = effectAt("300,200", "10022_b", {.face = RIGHT, .x = -440, .y = -90, .z = 1000});
    // ruz leaps onto the player's spot, 300,200, and the player is pushed 180 to the left. The
    // storm shrinks ruz to 0.3 and hides him; while unseen he is moved to 620,460 and set back to
    // full size. Without that reset before the fade he would come back at 0.3.
    return seq(spawn(act(FIRE_GOD, "attack2"), opens), moveTo(RUZ, "300,200", 0.25),
               knockBack(PLAYER, "120,200", RIGHT), spawn(storm, scaleAndFade(RUZ, 0.3, HIDDEN, 0.8)),
               fadeTo(circle, HIDDEN, 0.3), effectAt("320,260", "10107_a", {.face = RIGHT, .z = 1000}), delay(0.6),
               placeAt(RUZ, "620,460", LEFT), scaleTo(RUZ, 1), effectAt(offset(RUZ, 0, 50), "50045", {.z = 10000}),
               spawn(fadeTo(RUZ, SHOWN, 0.3), moveTo(PLAYER, "200,200", 0.5), say(PLAYER, "ruz！#17")));
}

// The king is frozen in his pose, so resumeModel must come before the knock back that moves him.
Node ruzFreesKing() {
    return spawn(act(RUZ, "attack1"),
                 at(0.4, resumeModel(KING), spawn(knockBack(KING, "380,200", RIGHT), fadeTo(KINGS_FIRE, HIDDEN, 0.5))));
}

// The place is given relative to KING and not as numbers, since ruzFreesKing has thrown him from
// 520,200 to 380,200 by now.
Node kingCorrupted() {
    return spawn(act(FIRE_GOD, "attack1"),
                 at(0.4, effectAt(offset(KING, 0, 0), "10012_b", {.scale = 1.5, .z = 1000}), delay(0.4),
                    hiddenNpc(DEMON_KING, offset(KING, 0, 0), LEFT), turnInto(KING, DEMON_KING)));
}

// The player waits at x -150 while the king and the fire god have the stage to themselves. The
// spell beats build on one another: the king must burn before he is freed, and ruz must be back
// from the circle to free him. The blackout gets the demon king and the stranger, as ruz and the
// fire god have already vanished.
Node enter20407() {
    // The fire god stands near enough to be seen whole beside the right portrait.
    return seq(placeAt(PLAYER, "-150,200"), camera("0,0"), npc(FIRE_GOD, "730,200", LEFT, 10), npc(KING, "520,200"),
               delay(0.5), plot(2040701), kingSetAlight(), plot(2040702), npc(RUZ, "-80,190"),
               npc(STRANGER, "-280,290"), walkAll({{PLAYER, "300,200"}, {RUZ, "400,190"}, {STRANGER, "110,310"}}, 1.5),
               startle(RUZ), delay(0.6), plot(2040703), ruzTakesTheSpell(), ruzFreesKing(), plot(2040704),
               kingCorrupted(), say(FIRE_GOD, "想要这小子，就到祭坛来！", 2),
               spawn(disappear(FIRE_GOD, 1), disappear(RUZ, 2)), delay(0.4), blackOut({DEMON_KING, STRANGER}));
}

// These copies carry other keys than the constants they come from, so the steps below must use the
// local names. demon and king share the spot 1250,200 so that one can fade into the other there.
Node after20407() {
    const Character demon = recast(DEMON_KING, "story_npc_1");
    const Character stranger = recast(STRANGER, "story_npc_2");
    const Character king = recast(KING, "story_npc_3");
    return seq(openAt("900,200", 300), npc(demon, "1250,200", LEFT), npc(stranger, "player,-140,70"),
               hiddenNpc(king, "1250,200", LEFT), delay(0.6), effectAt("1250,200", "10005_c", {.scale = 2, .z = 10000}),
               delay(0.3), effectAt("1250,250", "50045", {.z = 10000}), turnInto(demon, king), plot(2040705),
               walkOff({PLAYER, stranger, king}, 400, 1.5));
}

// ruz is absent, having vanished with the fire god in 20407; companions() brings him back in
// after20410. The blackout must get the recast stranger, whose key differs from STRANGER's.
Node enter20410() {
    const Character stranger = recast(STRANGER, "story_npc_shmren");
    return seq(openAt("400,200"), mapPicture(815046, 3.5, {.fadeOut = 0.5, .z = -1}), npc(stranger, "player,-60,230"),
               npc(FIRE_GOD, "880,200", LEFT), delay(0.5), say(FIRE_GOD, "在黑暗里发抖吧，凡人！", 2),
               spawn(act(FIRE_GOD, "attack2"),
                     at(0.5, sound("effect_fire_burning"), effectAt("640,280", "30012_a", {.z = 1000}))),
               delay(0.5), plot(2041001), blackOut({stranger}));
}

// Must match the ids that altarCatchesFire hands to buring, 1 to 7. A fire with a higher id would
// loop on after firesGoOut.
constexpr int FIRES = 7;

// The link between buring and firesGoOut: fireKey(3) gives "effect_huoyan3" in both.
Key fireKey(int id) {
    return "effect_huoyan" + std::to_string(id);
}

Node buring(int id, double wait, Place position, double scale, int depth) {
    return at(wait,
              effectAt(std::move(position), "10031_d", {.name = fireKey(id), .scale = scale, .loop = 1, .z = depth}));
}

Node pillar(int id, double wait, Place position, double scale, int depth) {
    return at(wait, effectAt(std::move(position), "10012_b",
                             {.name = "effect_huozhu" + std::to_string(id), .scale = scale, .z = depth}));
}

// The ball is turned before it moves, and freed a second after the burst on its key. All five
// balls in attack() fly 400 to the left.
Node fireBall(int id, double wait, Place start, Place dest, double moveTime) {
    const Key ball = "effect_huoqiu" + std::to_string(id);
    return at(wait, effectAt(std::move(start), "10063_b", {.name = ball, .scale = 1.5, .z = 1000}), rotateToDest(ball),
              moveTo(ball, std::move(dest), moveTime), effectOnce(ball, "10063_c", {.scale = 1.5}), delay(1),
              freeRole(ball));
}

// The first ball starts at 0.7 and flies for 0.2, so it lands at 0.9, just when the party begins
// to suffer.
Node attack() {
    return spawn(sound("effect_yell_demon_male"), sound("effect_attack_fireball"), act(FIRE_GOD, "attack1"),
                 at(0.2, effectOnce(FIRE_GOD, "10063_a", {.scale = 1.5, .y = 150, .z = 101})),
                 fireBall(1, 0.7, "1300,700", "900,240", 0.2), fireBall(2, 0.8, "1180,700", "780,170", 0.2),
                 fireBall(3, 0.95, "1160,700", "760,310", 0.2), fireBall(4, 1.1, "1400,700", "1000,180", 0.2),
                 fireBall(5, 1.2, "1260,700", "860,280", 0.2),
                 at(0.9, spawn(act(PLAYER, "suffer", 0.5), act(RUZ, "suffer", 0.5), act(STRANGER, "suffer", 0.5))));
}

Node playAttack() {
    return spawn(act(PLAYER, "attack4"), at(0.4, effectAt("1150,310", "100215_b", {.face = RIGHT, .z = 1000}),
                                            knockBack(FIRE_GOD, "1350,200", LEFT)));
}

// The first flame appears at 0.9, as the first ball lands, and the rest follow every 0.2 seconds.
// Flames high on the field (y 340 to 400) get depth 5 and those low on it (y 20 to 50) get 900, so
// they lie on either side of the roles.
Node altarCatchesFire() {
    return spawn(attack(), at(0.7, shakeView("1250,0", "1200,0", 24, 0.05)), buring(1, 0.9, "680,380", 1, 5),
                 buring(2, 1.1, "1000,400", 0.8, 5), buring(3, 1.3, "1380,390", 1.2, 5),
                 buring(4, 1.5, "1660,340", 1, 5), buring(5, 1.7, "680,30", 1, 900),
                 buring(6, 1.9, "1120,20", 0.8, 900), buring(7, 2.1, "1620,50", 1.3, 900));
}

Node firesGoOut() {
    Nodes fades;
    for (int id = 1; id <= FIRES; ++id) fades.push_back(fadeTo(fireKey(id), HIDDEN, 0.3));
    return spawn(std::move(fades));
}

Node escapeByPortal() {
    // One place for everybody who goes through. The stranger goes last: a pillar throws him from
    // 980,270 to 800,240 and the portal dims to 110 before he gets in, so the portal must not
    // close until his step is done.
    const Place gate = "1200,300";
    return seq(spawn(castPortal(STRANGER, portalSpell(STRANGER, 60, 80), gate), at(0.5, zOrder(PORTAL, 10000))),
               spawn(plot(2041005), pillar(1, 0, "1450,250", 1.5, 500), pillar(2, 0.6, "700,120", 1.3, 900),
                     pillar(3, 1.2, "1350,90", 1.5, 900)),
               spawn(intoPortal(PLAYER, gate, 1), intoPortal(RUZ, gate, 1.2)), moveTo(STRANGER, "980,270", 0.7),
               spawn(pillar(4, 0, "1080,250", 3, 900), at(0.2, knockBack(STRANGER, "800,240", RIGHT))),
               spawn(plot(2041006), fadeTo(PORTAL, 110, 1.5)), intoPortal(STRANGER, gate, 1),
               scaleAndFade(PORTAL, 0.2, HIDDEN, 0.4));
}

// The mask and the text both last 6 seconds and so end together. Equal start and end points keep
// the text still, and the mask's alpha of 200 leaves the scene faintly visible.
Node epitaph() {
    const Place centre = "1200,320";
    return spawn(mask({0, 0, 0, 200}, 6, {.fadeOut = 0.5}),
                 caption("烈火烧了七天七夜。\n风沙掩埋了王城，也掩埋了它的名字。\n后来的人，只叫它消失的文明。", 6,
                         {.from = centre, .to = centre}));
}

// The player's blow pushes the fire god from 1200 to 1350 before he answers. firesGoOut can run
// only after altarCatchesFire has made the flames it fades.
Node after20410() {
    return seq(openAt("900,200", 300), npc(FIRE_GOD, "1200,200", LEFT), companions(), delay(0.4), playAttack(),
               plot(2041002), altarCatchesFire(), plot(2041003), disappear(FIRE_GOD), plot(2041004), escapeByPortal(),
               effectAt("1200,280", "10071_c", {.scale = 5, .z = 10000}), delay(1), firesGoOut(), epitaph());
}

}  // namespace

// The builders are handed over uncalled, so these lines build no scene themselves. Stages 20406,
// 20408 and 20409 get no scene here.
void addLostCivilization(WorldStoryEffect& stages) {
    stages.enterWorld(20401, enter20401);
    stages.enterWorld(20402, enter20402);
    stages.enterWorld(20403, enter20403);
    stages.enterWorld(20404, enter20404);
    stages.afterFight(20404, 1, after20404);
    stages.enterWorld(20405, enter20405);
    stages.afterFight(20405, 1, after20405);
    stages.enterWorld(20407, enter20407);
    stages.afterFight(20407, 1, after20407);
    stages.enterWorld(20410, enter20410);
    stages.afterFight(20410, 1, after20410);
}

}  // namespace gm::Script
