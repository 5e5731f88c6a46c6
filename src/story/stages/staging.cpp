/*
 * Builds each stage direction as a `Node` from smaller moves, with `seq` where one step must
 * follow another and `spawn` where they run together. The larger directions nest the smaller ones,
 * as `thrown` does `pushed` and `castPortal` does `hiddenPortal`. Props and roles are tied
 * together by their keys alone, so a prop has to be created under its name before a later node can
 * address it.
 */
#include "story/stages/staging.h"

#include "battle/timeline/moves.h"

namespace gm::Script {

Node act(Key target, std::string name, double rate) {
    return seq(actionOnce(target, std::move(name), {.rate = rate}), stand(target));
}

// The walks share one duration, so a longer way means a faster walk: over 1.2 seconds, 300 units
// go at 250 a second and 360 at 300.
Node walkAll(const std::vector<RoleAt>& roles, double time) {
    Nodes walks;
    for (const auto& [role, to] : roles) walks.push_back(moveTo(role, to, time));
    return spawn(std::move(walks));
}

Node faceAll(const std::vector<Key>& roles, int facing) {
    Nodes turns;
    for (const Key& role : roles) turns.push_back(face(role, facing));
    return spawn(std::move(turns));
}

// `target` feeds both moves, and the order in which arguments are evaluated is unspecified, so
// only `to` may be moved from.
Node fadeWalk(Key target, Place to, double time, double opacity) {
    return spawn(moveTo(target, std::move(to), time), fadeTo(target, opacity, time));
}

Node pushed(Key target, Place to, double time, int facing, const MoveOptions& options) {
    return spawn(moveTo(target, std::move(to), time, options), face(target, facing));
}

// Nothing here returns the role to standing; a caller that needs it adds `stand` afterwards.
Node thrown(Key target, Place to, double time, int facing, const MoveOptions& options) {
    return spawn(pushed(target, std::move(to), time, facing, options), actionOnce(target, "suffer"));
}

// `autoAction` is off so that the slowed "move" is the action seen during the walk.
Node trudge(Key target, Place to, double time) {
    return seq(spawn(moveTo(target, std::move(to), time, {.autoAction = false}), action(target, "move", {.rate = 0.3})),
               stand(target));
}

Node talkAll(const std::vector<Key>& roles, const std::string& msg, const TalkOptions& options) {
    Nodes bubbles;
    for (const Key& role : roles) bubbles.push_back(talk(role, msg, options));
    return spawn(std::move(bubbles));
}

Node exclaim(Key target, const TalkOptions& options) {
    return talk(std::move(target), "！！", options);
}

Node startle(Key target, const TalkOptions& options) {
    return spawn(exclaim(target, options), shake(target, 0.02));
}

// A default `Depth` counts as not given, and then no `zOrder` is issued.
Node anchor(Key name, Place position, int facing, Depth depth) {
    Node role = tempRole(name, std::move(position), {.face = facing});
    return depth.isGiven() ? spawn(role, zOrder(name, depth)) : role;
}

Node scaleAndFade(Key target, double scale, double opacity, double time) {
    return spawn(scaleTo(target, scale, time), fadeTo(target, opacity, time));
}

// With a `fadeTime` of 0.5 the role is gone at 0.8 seconds.
Node vanishInSmoke(Key target, double height, int depth, double fadeTime, Key carrier) {
    return spawn(effectAt(offset(target, 0, height), "50045", {.name = std::move(carrier), .z = depth}),
                 at(0.3, fadeTo(target, HIDDEN, fadeTime)));
}

// Equal speed limits give the drops one common slant, while their size ranges from 3 to 8.
Node rain(std::string name) {
    return weather({.path = {"rain.png"},
                    .count = 80,
                    .speedXMin = -8,
                    .speedXMax = -8,
                    .speedYMin = -8,
                    .speedYMax = -8,
                    .sclMin = 3,
                    .sclMax = 8,
                    .screenWidth = 2000},
                   10, std::move(name));
}

Node hiddenPortal(Place position, Key name) {
    return spawn(anchor(name, std::move(position), RIGHT), fadeTo(name, HIDDEN), model(name, "800901"), stand(name));
}

Node portalSpell(Key caster, double x, double y, int z) {
    return effectOnce(std::move(caster), "10064_a", {.rate = 1.5, .x = x, .y = y, .z = z});
}

// The fade addresses `PORTAL`, the default name in `hiddenPortal`; a portal made under another
// name would stay hidden.
Node castPortal(Key caster, Node spell, Place position) {
    return spawn(act(std::move(caster), "attack1"), at(0.2, std::move(spell)),
                 at(0.4, hiddenPortal(std::move(position)), fadeTo(PORTAL, SHOWN, 0.5)));
}

Node intoPortal(Key target, Place to, double time) {
    return spawn(moveTo(target, std::move(to), time), scaleAndFade(target, 0.6, HIDDEN, time));
}

Node sceneCut(std::string text) {
    return spawn(mask(MASK_BLACK, 4), caption(std::move(text), 3));
}

}  // namespace gm::Script
