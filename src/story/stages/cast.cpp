/*
 * Turns a `Character` into the nodes that put it on stage. The public functions differ in starting
 * opacity and aura, and share `create`, which unpacks the character for `globalCreateNpc`.
 */
#include "story/stages/cast.h"

#include "story/stages/builders.h"

namespace gm::Script {
namespace {

Node create(const Character& who, Place position, int facing, Depth depth, double opacity) {
    Node role = globalCreateNpc(who.key, std::move(position), who.modelId, who.name, who.quality, facing, opacity);
    // The depth is set only if one was given, as setting it would override the order by height.
    return depth.isGiven() ? spawn(role, zOrder(who, depth)) : role;
}

}  // namespace

Character Character::numbered(int number) const {
    // Only the key changes: "story_npc_shuren" with 2 becomes "story_npc_shuren2".
    return {key + std::to_string(number), modelId, name, quality};
}

Node npc(const Character& who, Place position, int facing, Depth depth) {
    return create(who, std::move(position), facing, std::move(depth), SHOWN);
}

Node hiddenNpc(const Character& who, Place position, int facing, Depth depth) {
    return create(who, std::move(position), facing, std::move(depth), HIDDEN);
}

Node cultist(const Character& who, Place position, int facing, Depth depth) {
    return spawn(npc(who, std::move(position), facing, std::move(depth)), darkAura(who));
}

Node darkAura(Key target, int z) {
    return effect(std::move(target), "141012_a", {.y = 50, .z = z});
}

}  // namespace gm::Script
