/*
 * Builds composite nodes for the stage scenes by nesting simpler ones. A call plays nothing by
 * itself; it returns a node that the caller places in its own sequence. Roles are found by key, so
 * a node that moves or fades one relies on an earlier node having created it.
 */
#include "story/stages/builders.h"

#include <fmt/format.h>

#include "battle/timeline/moves.h"

namespace gm::Script {

Node globalCreateNpc(Key id, Place position, std::string modelId, std::string nickname, int quality, int facing,
                     double opacity) {
    // The exact comparison works because callers pass the constant itself; any other value, even
    // 254, takes the path below.
    if (opacity == SHOWN) {
        return spawn(tempRole(id, position, {.face = facing, .nickname = nickname, .quality = quality}),
                     model(id, modelId), stand(id));
    }
    // The opacity comes before the real name, which keeps the name hidden with the role.
    return spawn(tempRole(id, position, {.face = facing, .nickname = " "}), fadeTo(id, opacity),
                 nickName(id, nickname, quality), model(id, modelId), stand(id));
}

// The roles are not put at the door here; the caller has to place them there, hidden, beforehand.
// Counted from the start of the walk, the default delay lets the portal fade from 1 + 0.8 = 1.8 to
// 2.1 seconds.
Node globalEnterFromDoor(const Door& door, const std::vector<RoleAt>& roles) {
    const Key portal = "effect_door";
    Nodes walks;
    for (const auto& [role, to] : roles) {
        walks.push_back(ifTarget(role, spawn(moveTo(role, to, 1), fadeTo(role, SHOWN, 1))));
    }
    return seq(seq(tempRole(portal, door.dest, {.face = RIGHT}), model(portal, "800901"), stand(portal)),
               spawn(std::move(walks)), at(door.delay, fadeTo(portal, HIDDEN, 0.3)));
}

// The conjuring role's key is derived from the target's, so two targets do not share one.
Node globalBlackGodAppear(Key target, double conjureY, double conjureScale, double bodyY, double bodyScale) {
    const Key conjuring = target + "_conjur";
    return seq(
        seq(tempRole(conjuring, offset(target, 0, 0), {.face = RIGHT}),
            effectOnce(conjuring, "141013_a", {.scale = conjureScale, .y = conjureY})),
        delay(0.8),
        spawn(fadeTo(target, SHOWN, 0.5), effect(target, "141012_a", {.scale = bodyScale, .y = bodyY, .z = 100})));
}

Node globalStoryUnionSkill(Key target, double moveTime, std::string iconEffect, Key iconName) {
    // Starts when the fragment arrives, then swells, holds and shrinks for 0.5 seconds each.
    const Node icon =
        at(moveTime, tempRole(iconName, "player,-600,150", {.face = RIGHT}),
           effect(iconName, iconEffect, {.scale = 0.5, .opacity = 100}), zOrder(iconName, 10000),
           moveTo(iconName, "player,0,150"), spawn(fadeTo(iconName, SHOWN, 0.5), scaleTo(iconName, 1.5, 0.5)),
           delay(0.5), spawn(fadeTo(iconName, HIDDEN, 0.5), scaleTo(iconName, 0.5, 0.5)));
    const Node sinking =
        spawn(zOrder(target, 10001), moveTo(target, "player,0,50", 0.5, {.ease = Ease::ExponentialOut}),
              scaleTo(target, 0.5, 0.3), fadeTo(target, HIDDEN, 0.3));
    return seq(spawn(arcUp(target, "player,0,150", moveTime), icon),
               spawn(sinking, at(0.3, effectOnce("player", "50070_a", {.scale = 0.5, .y = 50, .z = 101}))));
}

Node placeAt(Key target, Place position, int facing) {
    return seq(moveTo(target, position), face(target, facing));
}

Node fadeAll(const std::vector<Key>& roles, double opacity, double time) {
    Nodes fades;
    for (const Key& role : roles) fades.push_back(fadeTo(role, opacity, time));
    return spawn(std::move(fades));
}

// The mask is fully black at 0.2, so the end of the roles' fade at 0.3 is covered.
Node endingBlink(const std::vector<Key>& roles, int maskDepth) {
    return spawn(fadeAll(roles, HIDDEN, 0.3), mask(MASK_BLACK, 0.8, {.fadeIn = 0.2, .fadeOut = 0.3, .z = maskDepth}));
}

// The id is used twice: 12 gives res/ui_map/12/12_1.jpg.
Node mapPicture(int mapId, double duration, ImageOptions options) {
    return image(fmt::format("res/ui_map/{0}/{0}_1.jpg", mapId), duration, options);
}

Node lightPillar(Key target, double opacity) {
    return spawn(effectOnce(target, "10056_b", {.scale = 1.5, .y = 200, .z = 1000}), fadeTo(target, opacity, 0.3));
}

// An even count ends on `second`, an odd one on `first`: 3 moves go first, second, first.
Node shakeView(const Place& first, const Place& second, int moves, double interval) {
    Nodes jolts;
    for (int move = 0; move < moves; ++move) jolts.push_back(camera(move % 2 == 0 ? first : second, interval));
    return seq(std::move(jolts));
}

Node knockBack(Key target, Place to, int facing) {
    return spawn(moveTo(target, to, 0.3, {.autoAction = false}), face(target, facing), suffer(target));
}

}  // namespace gm::Script
