// The protagonist's escape and six skills, each for a boy ("_a") and a girl ("_b").
#include "battle/scripts/attack_moves.h"
#include "battle/scripts/preview_casts.h"

namespace gm::Script {
namespace {

/// Runs off with up to seven companions.
Entry escape(const char* words) {
    // The closure keeps the bare pointer, so the words have to outlive the book. Both callers pass
    // string literals.
    return [words](const FightHandle*) {
        const auto runOff = [](const Key& unit) { return seq(zOrder(unit, 1000), moveTo(unit, "$,700,0", 1.8)); };
        return seq(talk("f", words), delay(1), spawn(runOff("f"), eachTarget(7, runOff)));
    };
}

// Looks and timing of the opening before a great skill. Callers use designated initialisers, which
// C++ requires to follow the order of declaration, so fields can't be reordered freely.
struct Intro {
    const char* portrait;
    std::uint8_t maskAlpha;
    double maskTime;
    double portraitRate = 1.8;
    bool photoSound = true;
    // Counted from the portrait, which appears at 0.2: a value of 0.3 puts the second sound at
    // 0.5.
    double eyesDelay;
    // Counted from the start of the intro; the skill itself begins then.
    double wait;
};

/// On the player's side the field darkens and the portrait shows, and the skill waits for that.
Node withIntro(const FightHandle* handle, const Intro& intro, Node skill) {
    // On the other side the skill starts at once. Times inside a skill must therefore count from
    // its own beginning and not include the wait.
    if (!fighterIsMySide(handle)) return skill;
    // Everything shares one spawn, so the mask goes on under the running skill. It lies at 9000:
    // what is raised above that stays bright, and the portrait at 10001 is drawn over it.
    return spawn(
        mask({0, 0, 0, intro.maskAlpha}, intro.maskTime, {.fadeOut = 0.2, .z = 9000}),
        inFront("f", "10004_e", {.scale = 2, .y = 96, .duration = 0.5}),
        at(0.2, when(intro.photoSound, sound("effect_skill_photo")),
           effectAt("340,280", intro.portrait, {.name = "e0", .side = "", .rate = intro.portraitRate, .z = 10001}),
           delay(intro.eyesDelay), sound("effect_skill_eyes_redlight")),
        at(intro.wait, std::move(skill)));
}

// The mask's time includes the wait of 1.8. With 4.3 the field stays dark for the first 2.5 of the
// skill.
Intro boyIntro(std::uint8_t maskAlpha, double maskTime) {
    return {.portrait = "10000_a", .maskAlpha = maskAlpha, .maskTime = maskTime, .eyesDelay = 0.3, .wait = 1.8};
}

// A little quicker than the boy's: the second sound comes at 0.2 + 0.2 = 0.4 and the skill at 1.6.
Intro girlIntro(std::uint8_t maskAlpha, double maskTime) {
    return {.portrait = "10000_b", .maskAlpha = maskAlpha, .maskTime = maskTime, .eyesDelay = 0.2, .wait = 1.6};
}

// A new image every 0.02 that lasts 0.3 makes a trail of about 15 images.
Ghost afterimages(Color tint = {0, 0, 0}) {
    return {.interval = 0.02, .duration = 0.3, .opacityStart = 100, .color3 = tint, .zorder = 9999};
}

// The closing camera step brings the view back to zero offset, so that no jolt leaves the field
// displaced.
Node screenShake(int jolts = 6) {
    return seq(cameraShake(jolts, 20, 0.03), camera("$,0,0"));
}

Node redFlash(double duration) {
    return mask({255, 0, 0, 200}, duration, {.fadeOut = 0.25});
}

// Makes the keys from the count alone, starting at position 1, without asking the handle whether
// such targets exist.
Targets attacked(int count) {
    Targets units;
    for (int position = 1; position <= count; ++position) units.targetList.push_back(targetKey(position));
    return units;
}

// The last step of a skill that raised units. The count has to reach the highest position raised,
// or that unit keeps its raised depth.
Node restoreDrawOrders(int targets) {
    return seq(resetZ("f"), resetZ(attacked(targets)));
}

/// Raises the attacked units one after another, each over the one before.
Node raiseInTurn(int count, int firstDepth, double interval) {
    // With a first depth of 10001 and a count of 4, the targets get 10001 to 10004. The delay sits
    // inside ifTarget, so an absent target costs no time; with an interval of 0.05, four present
    // ones take 0.2.
    Nodes steps;
    for (int position = 1; position <= count; ++position) {
        const Key target = targetKey(position);
        steps.push_back(ifTarget(target, zOrder(target, firstDepth + position - 1), delay(interval)));
    }
    return seq(std::move(steps));
}

/// The girl vanishes in one puff of fog and comes out of another, before her target.
Node fogStep(double jumpTime, const Key& puffSide) {
    const auto puff = [&] { return effectAt("f,0,50", "141011_a", {.side = puffSide, .rate = 2, .z = 10002}); };
    // She has faded out by 0.1 + 0.3 = 0.4 and starts to fade in at 0.6 + 0.1 = 0.7. A jump time
    // between the two keeps the move unseen; the callers use 0.45 and 0.5. The whole step ends at
    // 0.9.
    return spawn(at(0.1, puff(), fadeTo("f", 0, 0.3)), at(jumpTime, moveTo("f", "t,170,0")),
                 at(0.6, puff(), delay(0.1), fadeTo("f", 255, 0.2)));
}

// The single blow.

Node dashAndBlow(const Ghost& ghost) {
    // Holds only the attacker's part. The callers time sound, effect and hurt from the start of
    // the dash, so their times include its 0.2: a hit at 0.55 falls 0.35 into the action.
    return seq(moveTo("f", "t,170,0", 0.2, {.ghost = ghost}), actionOnce("f", "attack1", {.rate = 1.5}),
               moveHome("f", 0.1, {.ghost = ghost}));
}

Node skill100001_a(const FightHandle*) {
    return spawn(
        dashAndBlow(afterimages()),
        at(0.5, sound("effect_attack_sword"), effectAt("f,50,110", "15001_a", {.scale = 1.3, .rate = 1.5, .z = "t,1"})),
        at(0.55, sound("effect_suffer_sword"), effectAt("t,20,70", "20001_a", {.duration = 0.5, .z = RAISED}),
           hurt("t"), flinch("t", 0.3)));
}

// The slash and the hurt come together, 0.17 after the dash arrives. The afterimages are tinted
// purple instead of black.
Node skill100001_b(const FightHandle*) {
    return spawn(dashAndBlow(afterimages({204, 0, 255})),
                 at(0.37, sound("effect_attack_sword"),
                    effectAt("f,10,100", "15101_a", {.scale = 1.2, .rate = 1.5, .z = "t,1"})),
                 at(0.37, sound("effect_suffer_sword"), hurt("t"), stagger("t", 0.3)));
}

// The double strike.

Node doubleStrike(const FightHandle* handle, Node firstBlow, Node secondBlow, double firstHit, double secondHit) {
    // Both blows may fall on one unit. Then the first only shows half of the hurt and the second
    // lands the other half; with two units each takes its own in full.
    const bool sameUnit = targetEqual(handle, {"t1", "t2"});
    // The run takes 0.1 and the blows count from its end, but firstHit and secondHit count from
    // the start of everything. The second blow thus begins at 0.1 + 0.5 = 0.6, and the boy's
    // second hit follows at 0.9. The shift to the second target takes no time and leaves the
    // attack action playing; without a second target it is skipped.
    const Node attacker =
        seq(moveFacing("f", "t1,170,0", 0.1, {.ghost = afterimages(), .autoAction = false}),
            spawn(sound("effect_attack_sword"), actionOnce("f", "attack2"), at(0.08, std::move(firstBlow)),
                  at(0.5, ifTarget("t2", moveFacing("f", "t2,170,0", 0, {.autoAction = false}))),
                  at(0.5, std::move(secondBlow))),
            moveHome("f", 0.1, {.ghost = afterimages()}));
    return seq(zOrder("f", RAISED),
               spawn(attacker,
                     at(firstHit, sound("effect_suffer_sword"), sameUnit ? showHurt("t1", 0.5) : hurt("t1"),
                        stagger("t1", 0.35)),
                     at(secondHit, sound("effect_suffer_sword"), hurt("t2", sameUnit ? 0.5 : 1), stagger("t2", 0.35))),
               resetZ("f"));
}

Node skill100002_a(const FightHandle* handle) {
    return doubleStrike(handle, effectAt("t1,50,0", "15002_a", {.scale = 1.2, .y = 100, .z = RAISED}),
                        effectAt("t2,150,0", "15002_b", {.scale = 1.2, .y = 100, .z = RAISED, .effectZ = IN_FRONT}),
                        0.4, 0.9);
}

Node skill100002_b(const FightHandle* handle) {
    return doubleStrike(handle, effectAt("t1,0,0", "15102_a", {.scale = 1.2, .x = -110, .y = 100, .z = RAISED}),
                        effectAt("t2,150,0", "15102_b",
                                 {.scale = 1.2, .rate = 1.5, .x = 20, .y = 100, .z = RAISED, .effectZ = IN_FRONT}),
                        0.3, 0.73);
}

// The flurry.

Node skill100003_a(const FightHandle* handle) {
    // Five blows of 0.1 and a last one of 0.5 make up the whole hurt. The staggers repeat three of
    // the blow times, 0.3, 0.75 and 1.66, so a blow that is moved needs its stagger moved too.
    const Node flurry = spawn(seq(moveTo("f", "t,170,0", 0.2, {.ghost = afterimages()}),
                                  actionOnce("f", "attack3", {.rate = 1.4}), delay(0.25), moveHome("f")),
                              at(0.25, effectAt("t,170,0", "15003_a", {.rate = 1.2, .z = "t,1", .effectZ = 1000})),
                              blows("t", {{0.3, 0.1}, {0.75, 0.1}, {1.1, 0.1}, {1.22, 0.1}, {1.32, 0.1}, {1.66, 0.5}}),
                              at(0.3, stagger("t", 0.2)), at(0.75, stagger("t", 0.2)), at(1.66, stagger("t", 0.2)),
                              at(1.5, totalHurt(), screenShake()));
    // The units are raised inside the intro's skill, so they keep their usual depths until the
    // wait is over.
    return withIntro(handle, boyIntro(180, 4.3), seq(zOrder({"f", "t"}, RAISED), flurry, restoreDrawOrders(1)));
}

Node skill100003_b(const FightHandle* handle) {
    // There is no run here, because fogStep() has already put her before the target. The four
    // blows carry a quarter of the hurt each, and each has a stagger at the same time.
    const Node flurry = spawn(
        seq(actionOnce("f", "attack5"), moveHome("f")),
        seq(fadeTo("t", 100), zOrder("t", RAISED), fadeTo("t", 255, 0.5)), effectAt("f,-10,0", "15105_a", {.z = 10002}),
        soundAt({0.2}, "effect_yell_player_girl"), soundAt({0.2, 0.5, 0.8, 1.1}, "effect_attack_sword"),
        soundAt({0.3, 0.6, 0.9}, "effect_suffer_sword"), soundAt({1.2}, "effect_suffer_fire_burning"),
        blows("t", {{0.2, 0.25}, {0.5, 0.25}, {1.2, 0.25}, {1.5, 0.25}}), at(0.2, stagger("t", 0.1)),
        at(0.5, stagger("t", 0.1)), at(1.2, stagger("t", 0.1)), at(1.5, stagger("t", 0.8)),
        at(1.6, totalHurt(), screenShake(8)));
    // The mask has to last through the wait of 1.6, the fog step of 0.9 and the last blow at 1.5,
    // which is 4.0 altogether. The value 5 leaves some room after it.
    Intro intro = girlIntro(180, 5);
    intro.photoSound = false;
    return withIntro(handle, intro, seq(zOrder("f", RAISED), fogStep(0.5, "f"), flurry, restoreDrawOrders(1)));
}

// The row strike.

/// The middle of the struck row.
Key rowAnchor(const FightHandle* handle) {
    // With a single target there is no second one to stand before. Otherwise the second target
    // counts as the middle, which relies on the targets being numbered along the row.
    return targetCount(handle, 3) > 1 ? "t2" : "t1";
}

/// The unit is thrown back while `hits` land, and then slides home.
Node knockBack(const Key& target, Node hits) {
    // The arc takes 0.1, and the suffer action is started again as the unit lands. The slide home
    // waits for all of `hits` plus 0.2: with a last hit at 0.32 it begins no earlier than 0.52.
    return seq(spawn(arcUp(target, offset(target, -180, 0), 0.1), action(target, "suffer"), face(target, TOWARD_ENEMY),
                     at(0.1, action(target, "suffer")), std::move(hits)),
               delay(0.2), moveHome(target, 0.3, {.ease = Ease::Out, .easeArg = 5}));
}

// Each spark has a blow at the same time, from 0 to 0.32, so the two lists have to be changed
// together. The shares 0.1, 0.1, 0.2, 0.2, 0.2 and 0.2 add up to 1.
Node burningHits(const Key& target) {
    const auto spark = [&](double time, double x, double y, double scale, double rate) {
        return at(time, inFront(target, "20003_a", {.scale = scale, .rate = rate, .x = x, .y = y}));
    };
    const char* const burning = "effect_suffer_fire_burning";
    return spawn(sounds({burning, burning, burning}), screenShake(), spark(0, -32, 62, 1, 1),
                 spark(0.05, 50, 122, 0.3, 1), spark(0.1, 0, 64, 0.3, 2), spark(0.3, -32, 20, 0.3, 1.5),
                 spark(0.31, 50, 80, 0.3, 2), spark(0.32, 50, -10, 0.3, 2),
                 blows(target, {{0, 0.1}, {0.05, 0.1}, {0.1, 0.2}, {0.3, 0.2}, {0.31, 0.2}, {0.32, 0.2}}));
}

Node skill100004_a(const FightHandle* handle) {
    // He moves while fully transparent, between the two puffs. Moving before the fade out or after
    // the fade in would show him sliding across the field.
    const Node vanish =
        seq(sound("effect_skill_disappear"), behind("f", "141011_a", {.rate = 2, .y = 50, .duration = 0.3}),
            fadeTo("f", 0), delay(0.2), moveFacing("f", offset(rowAnchor(handle), 330, 0)), delay(0.2),
            behind("f", "141011_a", {.rate = 2, .y = 50}), delay(0.1), fadeTo("f", 255, 0.2));
    // He grows to double size at 0.9 and shrinks back at 2.1. The shrinking step must stay, since
    // restoreDrawOrders() gives back depths only. The targets are raised at 0.5, well before they
    // are thrown at 1.5.
    const Node blow = spawn(
        actionOnce("f", "attack4", {.rate = 1.2}), sound("effect_attack_fireball"),
        effectFor(2, "f,0,0", "15004_a", {.name = "e1", .rate = 1.2, .z = 11000}), at(0.5, raiseInTurn(4, RAISED, 0)),
        at(0.9, sounds({"effect_yell_player_boy", "effect_attack_fireball"}), scaleTo("f", 2, 0.083)),
        at(1.4, sound("effect_attack_sword_big"), redFlash(0.5)),
        at(1.5, eachTarget(4, [](const Key& t) { return knockBack(t, burningHits(t)); })), at(1.6, totalHurt()),
        at(1.9, moveHome("f")), at(2.1, scaleTo("f", 1, 0.1)));
    // The attacker is raised before the intro, so he is already in front while the portrait shows.
    return seq(zOrder("f", RAISED), withIntro(handle, boyIntro(200, 4.2), seq(vanish, blow)), restoreDrawOrders(4));
}

Node skill100004_b(const FightHandle* handle) {
    // One blow carries the whole hurt here. Each unit gets its depth back as soon as it has slid
    // home, without waiting for the others.
    const auto thrown = [](const Key& t) {
        const Node hit = seq(sound("effect_suffer_fire_burning"), inFront(t, "20003_a", {.x = -32, .y = 60}), hurt(t));
        return seq(knockBack(t, hit), resetZ(t));
    };
    const Ghost shrinking{.interval = 0.03, .duration = 0.3, .opacityStart = 150, .color3 = Color{0, 0, 0}};
    // Her run and action form one branch, and everything else is timed from the start of that
    // branch, run included. She grows from 1.2 to 1.5 and has to be scaled back at 2.6, after the
    // move home has begun.
    const Node blow = spawn(
        seq(moveFacing("f", offset(rowAnchor(handle), 430, 0)), perform("attack4")),
        at(0.1, sound("effect_skill_disappear"), effectAt("f,0,0", "15104_a", {.z = RAISED})),
        at(0.8, zOrder(attacked(3), 9000)), at(0.9, sound("effect_suffer_lightening")), at(1.2, scaleTo("f", 1.8, 0.3)),
        at(1.3, sound("effect_yell_player_girl")), at(1.75, effectAt("f,150,0", "15104_b", {.z = RAISED})),
        at(1.9, sound("effect_attack_sword_big"), screenShake()), at(2, redFlash(0.25)), at(2, eachTarget(4, thrown)),
        at(2.4, moveHome("f")), at(2.6, scaleTo("f", 1, 0.2, {.ghost = shrinking})));
    return seq(zOrder("f", RAISED), withIntro(handle, girlIntro(200, 3.7), blow), restoreDrawOrders(4));
}

// The column strike.

Node skill100005_a(const FightHandle* handle) {
    // The first half of the hurt shows on all units at 0.2. The second half lands 0.1 later for
    // each further position: 0.8 at position 1 and 1.1 at position 4.
    const auto cut = [](const Key& t) {
        return spawn(at(0.2, sound("effect_suffer_sword"), showHurt(t, 0.5), flinch(t, 0.2)),
                     at(0.7 + 0.1 * positionOf(t), sound("effect_suffer_sword"), inFront(t, "15005_d", {.y = 70}),
                        hurt(t, 0.5), flinch(t, 0.4)));
    };
    // He jumps out before the first target in no time. The effect named "e21" is then sent through
    // the column from 0.7 to 1.2, and that is the span in which the second cuts of cut() fall.
    // Change its speed and the delays there together.
    const Node blink =
        spawn(seq(moveTo("f", "t1,400,0", 0, {.autoAction = false}), sound("effect_attack_sword"),
                  effectAt("f,280,50", "15005_b", {.z = 11001})),
              at(0.7, sound("effect_skill_disappear"), effectAt("f,85,30", "15005_c", {.name = "e21", .z = 11001}),
                 moveTo("e21", "t1,-600,30", 0.5)),
              eachTarget(4, cut), at(1, totalHurt(), moveHome("f")));
    // The targets are raised one by one from 0.4 to 0.6 at the latest, so their depths are settled
    // before blink starts at 1. The depth "f,-1" puts the glow just behind him.
    const Node charge = spawn(zOrder("f", RAISED), actionOnce("f", "attack5"),
                              at(0.1, sounds({"effect_skill_disappear", "effect_yell_player_boy"}),
                                 effectAt("f,-10,30", "15005_a", {.duration = 1, .z = "f,-1", .effectZ = 0})),
                              at(0.4, raiseInTurn(4, 10001, 0.05)), at(1, blink));
    return seq(withIntro(handle, boyIntro(180, 4.3), charge), restoreDrawOrders(4));
}

Node skill100005_b(const FightHandle* handle) {
    // Four blows of a quarter each, so that the shares add up to 1.
    const auto cut = [](const Key& t) {
        return flinchingBlows(t, {{0.35, 0.25}, {0.67, 0.25}, {1.08, 0.25}, {1.42, 0.25}}, 0.2, 0.4);
    };
    // With the intro, the cuts start after 1.6 of waiting, 0.3 of delay and 0.9 of fog, at 2.8,
    // and the first blow falls at 3.15. The sound times below, from 3.2 on, are matched to that
    // sum by hand, so a change to any of the three means shifting them.
    const Node skill = seq(zOrder("f", 10001), delay(0.3), zOrder(attacked(4), RAISED),
                           spawn(soundAt({0.1}, "effect_skill_disappear"), fogStep(0.45, "")),
                           spawn(seq(actionOnce("f", "attack3"), delay(0.3), moveHome("f")),
                                 at(0.1, effectAt("t1,0,20", "15103_a", {.z = 10003})),
                                 firstTargets(targetCount(handle, 4), cut), at(1.4, totalHurt())));
    // The sounds keep their times when there is no intro to wait for.
    return seq(spawn(withIntro(handle, girlIntro(180, 5.4), skill), soundAt({3.2}, "effect_yell_player_girl"),
                     soundAt({3.2, 3.7, 4.0, 4.4}, "effect_attack_sword"),
                     soundAt({3.3, 3.8, 4.1, 4.5}, "effect_suffer_arrow")),
               restoreDrawOrders(4));
}

// The whirl strike.

Node whirl() {
    // Shared by both whirl strikes. The hit falls 1.5 after whirl() starts and carries the whole
    // hurt, and the total follows 0.3 after the targets' reactions. The callers time their effects
    // to lead up to 1.5.
    return spawn(
        seq(actionOnce("f", "attack6"), moveHome("f")),
        at(1.5, eachTarget(5, [](const Key& t) { return seq(hurt(t), flinch(t, 0.4)); }), delay(0.3), totalHurt()));
}

Node skill100006_a(const FightHandle* handle) {
    // Has its own intro because the wait is longer, 2.5 instead of 1.8. The mask of 5 then covers
    // the first 2.5 of the skill, which takes in the hit at 1.5.
    constexpr Intro INTRO{
        .portrait = "10000_a", .maskAlpha = 180, .maskTime = 5, .portraitRate = 1.5, .eyesDelay = 0.3, .wait = 2.5};
    // The targets take the depths 10001 to 10005 and the effects 11000 to 11003, so every effect
    // lies over every target.
    const Node skill =
        spawn(zOrder("f", RAISED), sound("effect_yell_player_boy"), whirl(), at(0.4, raiseInTurn(5, 10001, 0.05)),
              at(0.7, sound("effect_attack_roundsword")),
              at(1, effectAt("f,0,0", "15006_a", {.z = 11003}), effectAt("f,0,245", "15006_b", {.z = 11002})),
              at(1.4, effectAt("t1,0,130", "15006_c", {.z = 11001})),
              at(1.5, effectAt("t1,0,0", "15006_d", {.z = 11000}), sound("effect_suffer_fire_burning")));
    return seq(withIntro(handle, INTRO, skill), restoreDrawOrders(5));
}

Node skill100006_b(const FightHandle* handle) {
    // The slower portrait goes with a later second sound, at 0.2 + 1 = 1.2, still well before the
    // skill starts at 2.5.
    constexpr Intro INTRO{
        .portrait = "10000_b", .maskAlpha = 180, .maskTime = 5, .portraitRate = 1, .eyesDelay = 1, .wait = 2.5};
    const Node skill = spawn(zOrder(attacked(5), RAISED), whirl(), effectAt("f,0,110", "15106_a", {.z = 11003}),
                             at(0.55, effectAt("f,0,275", "15106_b", {.z = 11002})),
                             at(1.2, effectAt("t1,0,130", "15106_c", {.z = 11001})),
                             at(1.3, effectAt("t1,0,0", "15106_d", {.z = 11000})));
    // The short delay comes before the whole skill, so the times inside it are not affected.
    return seq(withIntro(handle, INTRO, seq(zOrder("f", 10001), delay(0.3), skill)), restoreDrawOrders(5));
}

// Previews.

constexpr const char* BOY = "811600";
constexpr const char* GIRL = "811700";

// `flank` fills both places beside `second` in row 2; row 1 holds only `first`.
Lineup against(const char* first, const char* second, const char* flank = "841100") {
    return {{{"820100", 3, 3}, {"820500", 3, 2}},
            {{first, 1, 2},
             {second, 2, 2},
             {flank, 2, 3},
             {flank, 2, 1},
             {"841100", 3, 1},
             {"841100", 3, 2},
             {"841100", 3, 3}}};
}

// The column picks the model, and the columns count from 1, hence col - 1. The monsters fill all
// 16 places; the heroes copy them but leave row 2, column 2 empty, which makes 15.
Lineup fullField() {
    constexpr const char* MODELS[] = {"820500", "820100", "841100", "604003"};
    Lineup lineup;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            lineup.monsters.push_back({MODELS[col - 1], row, col});
            if (row != 2 || col != 2) lineup.heroes.push_back(lineup.monsters.back());
        }
    }
    return lineup;
}

}  // namespace

// The endings "_a" and "_b" have to match those that skillEntryName() adds for the sex. A script
// under another ending is not found, and the lookup goes on to the plain name and then the plain
// attack.
void addProtagonistSkills(ScriptBook& book) {
    const PreviewCast fleeing{{BOY, 2, 2},
                              {{"820100", 3, 3}, {"820500", 3, 2}},
                              {{"800200", 1, 2}},
                              {"rolePlayer", "roleHero_1", "roleHero_2"}};
    const Lineup girls = against("840600", "840900");
    Lineup boys = Lineup::golems();
    // Changes only this local line-up. front() needs at least one monster in it.
    boys.monsters.front().modelId = "840900";

    book.skill("0_a", escape("老婆叫，我先撤！"), fleeing);
    book.skill("0_b", escape("妹妹先走，哥哥断后！"), fleeing);
    book.skill("100001_a", skill100001_a, against("800200", "900600").cast(BOY, {1, 2}));
    book.skill("100001_b", skill100001_b, against("840600", "900600", "840400").cast(GIRL, {1, 2}));
    book.skill("100002_a", skill100002_a, against("840600", "900600").cast(BOY, {1, 2}));
    book.skill("100002_b", skill100002_b, against("840600", "900600").cast(GIRL, {1, 2}));
    book.skill("100003_a", skill100003_a, fullField().cast(BOY, {1, 2}));
    book.skill("100003_b", skill100003_b, girls.cast(GIRL, {3, 2}));
    book.skill("100004_a", skill100004_a, boys.cast(BOY, {1, 2, 5}));
    book.skill("100004_b", skill100004_b, girls.cast(GIRL, {1, 2, 7}));
    book.skill("100005_a", skill100005_a, boys.cast(BOY, {4, 5, 6}));
    book.skill("100005_b", skill100005_b, girls.cast(GIRL, {4, 2, 3}));
    book.skill("100006_a", skill100006_a, boys.cast(BOY, {2, 1, 3, 4, 5}));
    book.skill("100006_b", skill100006_b, girls.cast(GIRL, {4, 2, 3, 1, 5}));
}

}  // namespace gm::Script
