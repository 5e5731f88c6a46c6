// The prologue, stage 20001: a dream of the last battle against the cult's leader, and the waking.
#include "model/core/context.h"
#include "story/stages/stage_script.h"

namespace gm::Script {
namespace {

const Key BOSS = "BOSS_ONE";
// Counted from the player, so the player must be placed first: with him at 400,200, as in
// enterWorld, the leader stands at 980,200.
const Place BOSS_PLACE = "player,580,0";
constexpr double WHOLE_SCENE = 9999;
// A ghost every 0.01 that lasts 0.2 leaves about twenty of them behind a flying ball at once.
const Ghost TRAIL{
    .interval = 0.01, .duration = 0.2, .opacityStart = 200, .opacityEnd = 50, .scale = 0.6, .effect = true};

/// A hero of the dream, and the fragment that it comes from.
struct Hero {
    // The strike scenes write some of these keys out as plain strings, such as "vovovi,0,50", so a
    // renamed key must be changed there too.
    Key key;
    std::string modelId;
    std::string name;
    int portraitId;
    std::string fragment;
    std::string glow;
    pf::Vec2 fromPlayer;

    // The key of the role that carries the glow, "effect_lei1" for the first hero. It lives on
    // while the hero stands: showhero hides it, fallApart shows it again and ballmove sends it to
    // the player.
    Key anchor() const { return "effect_" + fragment; }
    // The height lifts the point without moving it sideways: place(60) for the hero at {0, 225} is
    // 285 above the player.
    Place place(double height = 0) const { return offset("player", fromPlayer.x, fromPlayer.y + height); }
};
/// The first is the caster of their union skill.
using Group = std::vector<Hero>;

// The view stays at the map's left edge, where the left portraits cover the ground behind the player and the right
// ones the leader: the heroes stand between them, in two rows whose names clear the lower row's heads and the box. The
// casters of the union skills, who grow and may leap, stand in the front one, where the back one leaves the screen's
// top no room, and none stands under a name while he calls.
const Group LIGHTNING{{"vovovi", "800000", "ruz", 601001, "lei1", "50060_a", {110, 0}},
                      {"aiwei", "800200", "艾薇姐姐", 601003, "lei2", "50060_a", {0, 225}}};
const Group WATER{{"meidusha", "603022", "美杜莎", 603022, "shui1", "50057_a", {215, 0}},
                  {"bosaidong", "604001", "波塞冬", 604001, "shui2", "50057_a", {105, 225}}};
const Group WIND{{"shajia", "820600", "莎加", 603010, "feng1", "50061_a", {330, 0}},
                 {"bulun", "820300", "布仑", 603005, "feng2", "50061_a", {198, 225}},
                 {"yiluna", "820700", "伊噜娜", 603007, "feng3", "50061_a", {290, 225}}};

// Builds one step for each hero in the group's order and runs them side by side. The step is a
// plain function pointer, so a lambda passed here must capture nothing.
Node each(const Group& group, Node (*step)(const Hero&)) {
    Nodes steps;
    for (const Hero& hero : group) steps.push_back(step(hero));
    return spawn(std::move(steps));
}

Node createMonster(int number, double dx, double dy, int depth) {
    const Key cultist = "Monster" + std::to_string(number);
    // The cloud bursts 200 above the feet and one layer in front of the cultist, who is created
    // hidden and fades in behind it. For cultist 2, at 345,220 with depth 450, it lies at 345,420
    // with depth 451.
    return spawn(effectAt(offset("player", dx, dy + 200), "10056_b",
                          {.name = "effect_" + std::to_string(number), .scale = 1.5, .z = depth + 1}),
                 globalCreateNpc(cultist, offset("player", dx, dy), "820000", "黑神教徒", 6, LEFT, HIDDEN),
                 zOrder(cultist, depth), fadeTo(cultist, SHOWN, 1), at(0.3, effect(cultist, "141012_a", {.y = 50})));
}

// A name hangs below its owner's feet: the cultists stand in a wedge, far enough apart that none lies on another. The
// one who stays until the water strikes stands at its top, where no hero comes before.
Node cultAppears() {
    // The depth falls as the height grows, 670 at 0, 560 at 100 and 450 at 220, so whoever stands
    // lower is drawn in front.
    return seq(spawn(createMonster(1, 265, 100, 560), createMonster(2, 345, 220, 450), createMonster(3, 400, 0, 670)),
               globalCreateNpc(BOSS, BOSS_PLACE, "900200", "黑神教主", 6, LEFT, HIDDEN),
               globalBlackGodAppear(BOSS, 200, 3, 100, 2), delay(0.5));
}

Node playereffect() {
    // The effects for boy and girl differ only in this stem; the suffixes _a to _d are shared.
    const std::string ultimate = iAmBoy() ? "15006" : "15106";
    // The blasts travel from 160 over 380 to 480, where the enemies react at 0.9. Monster2 suffers
    // but is not faded, because waterStrike still needs him as a target.
    return spawn(sound(iAmBoy() ? "effect_yell_player_boy" : "effect_yell_player_girl"),
                 seq(actionOnce("player", "attack6"), stand("player")),
                 effectOnce("player", ultimate + "_a", {.y = 60, .z = 101}),
                 at(0.4, sound("effect_attack_roundsword"), effectAt("player,160,70", ultimate + "_b", {.z = 900})),
                 at(0.7, effectAt("player,380,0", ultimate + "_c", {.scale = 1.3, .z = 900})),
                 at(0.9, sound("effect_suffer_fire_burning"), effectAt("player,480,70", ultimate + "_d", {.z = 900}),
                    spawn(suffer("Monster1"), suffer("Monster2"), suffer("Monster3"), suffer(BOSS)),
                    fadeAll({"Monster1", "Monster3"}, HIDDEN, 0.5)));
}

Node createball(const Hero& hero) {
    // The carrier must exist before the glow can hang on it. Each ball starts 600 to the left of
    // its hero's spot at the player's level, so the first one flies from -490 to 110 and ends 60
    // above the ground.
    return seq(tempRole(hero.anchor(), offset("player", hero.fromPlayer.x - 600, 0), {.face = RIGHT}),
               effect(hero.anchor(), hero.glow, {.loop = 1}), zOrder(hero.anchor(), 900),
               arcUp(hero.anchor(), hero.place(60), 0.8, {.ghost = TRAIL}));
}

Node showhero(const Hero& hero) {
    // The hero is created hidden and fades in over the same 0.5 seconds in which the ball fades
    // out. The ball is only hidden, since fallApart brings it back.
    return seq(globalCreateNpc(hero.key, hero.place(), hero.modelId, hero.name, 1, RIGHT, HIDDEN), resetZ(hero.key),
               effectOnce(hero.anchor(), "50045"),
               spawn(fadeTo(hero.anchor(), HIDDEN, 0.5), fadeTo(hero.key, SHOWN, 0.5)));
}

Node arrive(const Group& group) {
    // Two separate rounds, so that every ball of the group has landed before the first hero
    // appears.
    return seq(each(group, createball), each(group, showhero));
}

Node portrait(const Hero& hero, std::size_t slot) {
    struct Slide {
        double fromX, atX, toX, y, scale;
    };
    // One row for each position in the group, so a group may have three heroes at most. The
    // caster, in slot 0, crosses from right to left and is drawn larger; the partners cross from
    // left to right.
    constexpr Slide SLOTS[] = {{1345, 400, -655, 120, 0.8}, {-300, 720, 1600, 165, 0.6}, {-475, 170, 1535, 165, 0.6}};
    const Slide& slide = SLOTS[slot];
    return image(Context::getDrawTextureById(hero.portraitId), 1.8,
                 {.fadeIn = 0.3,
                  .fadeOut = 0.2,
                  .from = {slide.fromX, slide.y},
                  .at = {slide.atX, slide.y},
                  .to = {slide.toX, slide.y},
                  .scale = {slide.scale, slide.scale},
                  .z = slot == 0 ? 2030 : 2020});
}

Node unionBanner(int skillId, const Group& group) {
    // The layers are stacked by depth: the dark mask at 1000 lies over effects at 900, then come
    // the backdrop at 2010, the portraits at 2020 and 2030, and the skill's name at 2060. All of
    // them last 1.8, so the banner leaves as a whole.
    Nodes parts{mask({0, 0, 0, 180}, 1.8, {.fadeOut = 0.2, .z = 1000}),
                image("res/ui/combine_skill_bg.png", 1.8,
                      {.fadeIn = 0.2,
                       .fadeOut = 0.2,
                       .from = {570, 320},
                       .at = {30, 60},
                       .to = {30, 60},
                       .scaleFrom = pf::Vec2(0, 0),
                       .z = 2010}),
                image("u" + std::to_string(skillId) + ".png", 1.8,
                      {.sheet = "res/ui/unionskill.plist",
                       .fadeIn = 0.2,
                       .fadeOut = 0.2,
                       .from = {360, 110},
                       .at = {360, 118},
                       .to = {360, 118},
                       .scaleFrom = pf::Vec2(1, 0),
                       .z = 2060})};
    for (std::size_t slot = 0; slot < group.size(); ++slot) parts.push_back(portrait(group[slot], slot));
    return spawn(std::move(parts));
}

// The group must not be empty, as its first hero is the caster. unionPreEft calls this with 120
// and 1.3 to dim the partners and enlarge the caster; unionAftEft calls it with SHOWN and 1 to
// undo both.
Node spotlight(const Group& group, double partnerOpacity, double casterScale) {
    Nodes changes{scaleTo(group.front().key, casterScale, 0.2)};
    for (std::size_t i = 1; i < group.size(); ++i) changes.push_back(fadeTo(group[i].key, partnerOpacity, 0.2));
    return spawn(std::move(changes));
}

Node unionPreEft(int skillId, const Group& group) {
    return seq(each(group, [](const Hero& hero) { return talk(hero.key, "合体！", {.interval = 2}); }), delay(0.5),
               unionBanner(skillId, group), delay(0.3), spotlight(group, 120, 1.3));
}

Node unionAftEft(const Group& group) {
    return at(0.1, spotlight(group, SHOWN, 1));
}

Node unionSkill(int skillId, const Group& group, Node strike) {
    const Key& caster = group.front().key;
    // The strike runs beside the caster's attack, with its times counted from the attack's start.
    // The partners return only when both are over.
    return seq(unionPreEft(skillId, group), spawn(seq(actionOnce(caster, "attack2"), stand(caster)), strike),
               unionAftEft(group));
}

Node hit(const Key& target, const std::string& effectId) {
    return spawn(effectOnce(target, effectId, {.y = 30, .z = 101}), suffer(target));
}

Node missile(const Key& anchor, const Key& from, const Key& to, const std::string& effectId) {
    // The bolt loops, so freeRole has to end it once it arrives. It stops 200 short of the target:
    // from meidusha to the leader it flies from 245 to 380, counted from the player.
    return seq(effectAt(offset(from, 30, 40), effectId, {.name = anchor, .scale = 0.4, .loop = 1, .z = 900}),
               moveTo(anchor, offset(to, -200, 40), 0.3), freeRole(anchor));
}

Node lightningStrike() {
    return spawn(effectOnce("vovovi", "10002_a", {.z = 101}),
                 effect("vovovi", "10002_d", {.duration = 1.5, .loop = 1, .z = 101}), sound("effect_yell_human_male"),
                 at(0.4, effectAt("vovovi,0,50", "10002_b", {.scale = 0.7, .z = 900})), at(0.7, hit(BOSS, "10002_c")),
                 at(1.1, hit(BOSS, "10002_c")));
}

Node waterStrike() {
    // Both bolts are in the air at once and so need names of their own. Each hit follows its bolt
    // within the same branch, and the last cultist fades out after his.
    return spawn(effectOnce("meidusha", "10090_a", {.z = 101}),
                 at(0.5, missile("effect_song1", "meidusha", BOSS, "10090_b"), hit(BOSS, "10090_c")),
                 at(0.5, missile("effect_song2", "meidusha", "Monster2", "10090_b"), hit("Monster2", "10090_c"),
                    fadeTo("Monster2", HIDDEN, 0.5)));
}

Node windStrike() {
    return spawn(effectOnce("shajia", "10040_a", {.z = 101}),
                 at(0.6, effectAt("shajia,40,0", "10040_b", {.z = 900}), delay(0.2), hit(BOSS, "10040_c")));
}

Node fallApart(const Hero& hero) {
    // The reverse of showhero: the hero vanishes and his ball shows again where it had landed. It
    // works only for heroes who came through arrive.
    return seq(suffer(hero.key), fadeTo(hero.key, HIDDEN), fadeTo(hero.anchor(), SHOWN),
               effectOnce(hero.anchor(), "50045"));
}

Node blackHole(double time, Place place) {
    return at(time, sound("effect_skill_dark"), effectAt(std::move(place), "10064_b", {.scale = 1.3, .z = 800}));
}

Node bosseffect() {
    Nodes cries;
    for (int cry = 0; cry < 5; ++cry) cries.push_back(at(1.2 + 0.1 * cry, sound("effect_suffer_dark")));
    // The groups fall 0.2 apart, at 1.2, 1.4 and 1.6, while the five cries run from 1.2 to 1.6.
    // The last branch adds a delay, so the scene does not move on while the balls are appearing.
    return spawn(seq(actionOnce(BOSS, "attack2"), stand(BOSS)), effectOnce(BOSS, "10064_a", {.y = 120, .z = 101}),
                 sound("effect_yell_demon_male"), blackHole(0.6, "player,160,70"), blackHole(0.8, "player,50,250"),
                 blackHole(1, "player,250,250"), spawn(std::move(cries)), at(1.2, each(LIGHTNING, fallApart)),
                 at(1.4, each(WATER, fallApart)), at(1.6, each(WIND, fallApart), delay(0.5)));
}

Node ballmove(const Hero& hero) {
    return spawn(arcUp(hero.anchor(), "player,0,80", 0.5, {.ghost = TRAIL}), fadeTo(hero.anchor(), HIDDEN, 0.5));
}

/// The hero grows as the group lands in him, within the group's step.
Node gather(const Group& group, double holdTime, double playerScale) {
    constexpr double GROWTH = 0.2;
    // The growth ends exactly with the hold: for 0.5 it runs from 0.3 to 0.5. The hold must
    // therefore be no shorter than GROWTH, nor than the 0.5 of the balls' flight.
    return spawn(each(group, ballmove), delay(holdTime), at(holdTime - GROWTH, scaleTo("player", playerScale, GROWTH)));
}

Node shakewin() {
    return shakeView("player,300,0", "player,200,0", 10, 0.05);
}

Node flyexpression() {
    // The effect's 2.1 seconds are the sum of the steps beneath it: a delay of 0.5 and holds of
    // 0.5, 0.5 and 0.6. Change one of them and the duration must follow. The pose is held until
    // stand ends it.
    return seq(action("player", iAmBoy() ? "attack3" : "attack5"),
               effect("player", iAmBoy() ? "15003_a" : "15105_a", {.duration = 2.1, .loop = 1, .z = 101}), delay(0.5),
               gather(LIGHTNING, 0.5, 1.3), gather(WATER, 0.5, 1.6), gather(WIND, 0.6, 2), shakewin(), stand("player"),
               suffer(BOSS));
}

Node finalBlow() {
    // With autoAction off, the charge does not replace the leader's attack pose with a walk. The
    // burst comes at 0.3, as he reaches the player, and hides his disappearance.
    return seq(
        spawn(seq(actionOnce("player", "attack4"), stand("player")), at(0.4, knockBack(BOSS, "player,680,0", LEFT))),
        scaleTo(BOSS, 1.5, 0.4),
        spawn(actionOnce(BOSS, "attack1"), moveTo(BOSS, "player,220,0", 0.3, {.autoAction = false}),
              at(0.3, effectAt("player,200,130", "100215_b", {.scale = 2, .z = 2000}), fadeTo(BOSS, HIDDEN, 0.2))),
        delay(0.6));
}

Node waking() {
    // Everything left over from the dream is reset under the black mask: the player's size, which
    // flyexpression raised to 2, the rain and the map. The rain is stopped by the name it was
    // started with.
    return spawn(mask(MASK_BLACK, 4, {.z = 10001}), caption("一声巨响，你从梦中惊醒……", 3), camera("player,0,0"),
                 scaleTo("player", 1), stopWeather("rain"), mapPicture(815040, WHOLE_SCENE, {.z = 0}));
}

Node ruzComesTo() {
    // This is the role from the dream, hidden since fallApart, so he is moved while unseen and
    // then faded in. He must not be created again here.
    return seq(placeAt("vovovi", "player,140,0", LEFT), resetZ("vovovi"),
               spawn(effectOnce("vovovi", "10011_d", {.y = 60, .z = 101}), tint("vovovi", {90, 90, 90}, 0, 4),
                     effect("vovovi", "30009_a", {.y = 130, .duration = 4, .z = 101}), fadeTo("vovovi", SHOWN, 1)),
               talk("player", "哇！什么东西掉下来了？"), shake("player", 0.02), delay(1.5));
}

Node werewolf(const Key& key, const std::string& name, double x, double y) {
    // Each werewolf starts 600 to the right of his goal and takes 2 seconds, so the pack keeps its
    // shape on the way.
    return seq(globalCreateNpc(key, offset("player", x + 600, y), "840000", name, 1, LEFT), resetZ(key),
               moveTo(key, offset("player", x, y), 2));
}

Node werewolvesCome() {
    // The camera needs 2.2 seconds to look right and come back, slightly longer than the pack's
    // walk, so they have stopped by the time it rests.
    return seq(spawn(seq(camera("player,700,0", 1), delay(0.4), camera("player,200,0", 0.8)),
                     werewolf("shouren1", "狼人战士", 380, 165), werewolf("shouren2", "狼人首领", 300, 0),
                     werewolf("shouren3", "狼人战士", 410, 0)),
               face("vovovi", RIGHT));
}

Node enterWorld() {
    // The order carries state: the player's place comes first because the others are counted from
    // it, each arrive comes before its group's skill, and bosseffect must turn all three groups
    // back into balls before flyexpression can gather them.
    return seq(spawn(mapPicture(815042, WHOLE_SCENE), placeAt("player", "400,200")), camera("player,0,0"),
               cultAppears(), plot(2000100), playereffect(), plot(2000101), arrive(LIGHTNING), plot(2000102),
               unionSkill(200103, LIGHTNING, lightningStrike()), rain("rain"), plot(2000103), arrive(WATER),
               unionSkill(202003, WATER, waterStrike()), plot(2000104), arrive(WIND),
               unionSkill(200703, WIND, windStrike()), plot(2000105), bosseffect(), plot(2000106), flyexpression(),
               plot(2000107), finalBlow(), waking(), plot(2000113), ruzComesTo(), plot(2000108), werewolvesCome(),
               plot(2000109), startFight(1), delay(1));
}

Key potion(int number) {
    return "exp_bind" + std::to_string(number);
}

Node exp(int number, Place position) {
    // The number ties a potion to the werewolf "story_npc_" of the same number, who must already
    // stand at this position. The flash comes first, and the body vanishes 0.2 into it.
    return seq(tempRole(potion(number), position, {.nickname = "经验药水", .quality = 3}),
               effectOnce(potion(number), "50045", {.y = 40}), delay(0.2),
               fadeTo("story_npc_" + std::to_string(number), HIDDEN), effect(potion(number), "400002_a", {.y = 40}),
               delay(0.3), effectOnce(potion(number), "50070_a", {.y = 40}));
}

Node expfly(int number, double wait) {
    const Key key = potion(number);
    // The flight, the fade and the shrinking share the same 0.5 seconds. With waits of 0, 0.2 and
    // 0.4 the last potion arrives at 0.9.
    return at(wait, spawn(arcUp(key, "vovovi,0,50", 0.5), fadeTo(key, HIDDEN, 0.5), scaleTo(key, 0.3, 0.5)));
}

// The werewolves stand near enough that their leader's portrait, at the right, leaves them in view.
Node afterFight1() {
    // Each place serves both a werewolf and his potion, so that the potion appears exactly where
    // the body was.
    const Place leader = "player,380,0", upper = "player,480,140", lower = "player,500,0";
    return seq(placeAt("player", "600,200"), camera("player,300,0"),
               spawn(globalCreateNpc("vovovi", "player,110,30", "800000", "ruz", 1, RIGHT),
                     globalCreateNpc("story_npc_1", leader, "840000", "狼人首领", 1, LEFT),
                     globalCreateNpc("story_npc_2", upper, "840000", "狼人战士", 1, LEFT),
                     globalCreateNpc("story_npc_3", lower, "840000", "狼人战士", 1, LEFT)),
               plot(2000110), spawn(exp(1, leader), exp(2, upper), exp(3, lower)), delay(0.5), plot(2000111),
               moveTo("vovovi", "player,300,0", 0.8), plot(2000112),
               spawn(expfly(1, 0), expfly(2, 0.2), expfly(3, 0.4)));
}

}  // namespace

void addPrologue(WorldStoryEffect& stages) {
    stages.enterWorld(20001, enterWorld);
    // The 1 is the number that enterWorld hands to startFight.
    stages.afterFight(20001, 1, afterFight1);
}

}  // namespace gm::Script
