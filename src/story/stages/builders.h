// The pieces that many stage scripts share, built from the nodes of battle/timeline/script.h.
#pragma once

#include "battle/timeline/script.h"

namespace gm::Script {

inline constexpr double SHOWN = 255;
inline constexpr double HIDDEN = 0;
inline constexpr Color MASK_BLACK{0, 0, 0, 255};

/// A temporary role with a model, standing. Unless it starts `SHOWN`, its name appears when it fades in.
Node globalCreateNpc(Key id, Place position, std::string modelId, std::string nickname, int quality, int facing,
                     double opacity = SHOWN);

struct Door {
    Place dest;
    /// Between the roles' arrival and the portal's fading.
    double delay = 0.8;
};
struct RoleAt {
    Key role;
    Place to;
};
/// Opens the portal "effect_door"; the roles that exist walk to their places and fade in over a second.
Node globalEnterFromDoor(const Door& door, const std::vector<RoleAt>& roles);

/// Conjures a role that was created hidden, and leaves the cult's aura on it.
Node globalBlackGodAppear(Key target, double conjureY, double conjureScale, double bodyY, double bodyScale);

/// The fragment `target` flies to the player, the skill's icon pops up, and the fragment sinks into him.
Node globalStoryUnionSkill(Key target, double moveTime, std::string iconEffect, Key iconName);

/// Puts the role there at once, and turns it.
Node placeAt(Key target, Place position, int facing = RIGHT);
/// Fades the roles together.
Node fadeAll(const std::vector<Key>& roles, double opacity, double time = 0);
/// The roles fade out under a short black blink, as most entering scenes end.
Node endingBlink(const std::vector<Key>& roles, int maskDepth = 10001);
/// Another map's backdrop in front of the stage's own and behind every role. A second one of a map acts on the first.
Node mapPicture(int mapId, double duration, ImageOptions options = {.z = -1});
/// The pillar of light by which a role arrives (`SHOWN`) or leaves (`HIDDEN`).
Node lightPillar(Key target, double opacity);
/// Moves the camera to `first` and `second` in turn, `moves` times in all.
Node shakeView(const Place& first, const Place& second, int moves, double interval);
/// Throws the role there in 0.3 seconds while it flinches. It keeps `facing`, and stands again.
Node knockBack(Key target, Place to, int facing);

}  // namespace gm::Script
