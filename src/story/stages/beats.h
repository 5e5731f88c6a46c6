// Whole beats that the first half of the campaign repeats: openings, exits, spoken lines and the showing of relics.
#pragma once

#include "story/stages/cast.h"

namespace gm::Script {

/// The same character under another key, and under another name if one is given.
Character recast(const Character& who, Key key, std::string name = {});

/// Puts the player there, and centres the view `lead` ahead of him.
Node openAt(Place position, double lead = 170, int facing = RIGHT);
/// A scene without the player, at the left edge of the map.
Node openElsewhere();
/// Black for four seconds, in front of the roles, with a caption. The view must be at the left edge.
Node narrate(std::string text);

/// A bubble, and the time to read it.
Node say(Key target, std::string msg, double wait = 1.5, const TalkOptions& options = {});
/// Each walks `distance` to the right, or to the left if it is negative, and fades out on the way.
Node walkOff(const std::vector<Key>& roles, double distance, double time);
/// The thing flies into `taker` in an arc, shrinking and fading.
Node flyInto(Key thing, const Key& taker);
/// Holds one frame of the action.
Node frozenPose(Key target, std::string name, int frame);
/// Gone in a white puff.
Node disappear(Key target);
/// The same, from the carrier "effect_baiwu" + `id`, when several vanish together.
Node disappear(Key target, int id);

/// The shard and the faint sign of the n-th relic, from 1: fire, wind, water.
Node relicShine(const Key& carrier, int number);
Key relicKey(int number);
/// The first `count` relics rise from the player and float out before him.
Node showRelics(int count);
/// They fly back into him.
Node stowRelics(int count);

}  // namespace gm::Script
