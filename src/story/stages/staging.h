// Small stage directions that scenes repeat: gestures, walks, bubbles, props, portals and cuts.
#pragma once

#include "story/stages/builders.h"

namespace gm::Script {

// Gestures and walks.

/// Plays the action once, then stands.
Node act(Key target, std::string name, double rate = 1);
Node walkAll(const std::vector<RoleAt>& roles, double time);
Node faceAll(const std::vector<Key>& roles, int facing);
/// Walks while it fades to `opacity`.
Node fadeWalk(Key target, Place to, double time, double opacity);
/// A move during which the role keeps `facing`.
Node pushed(Key target, Place to, double time, int facing, const MoveOptions& options = {});
/// `pushed`, while it plays "suffer" once.
Node thrown(Key target, Place to, double time, int facing, const MoveOptions& options = {});
/// Walks with slow, heavy steps, and stands.
Node trudge(Key target, Place to, double time);

/// Black afterimages in front of the roles.
inline const Ghost DARK_TRAIL{
    .interval = 0.05, .duration = 0.1, .opacityStart = 200, .color3 = Color{0, 0, 0, 255}, .zorder = 9999};

// Bubbles.

Node talkAll(const std::vector<Key>& roles, const std::string& msg, const TalkOptions& options = {});
Node exclaim(Key target, const TalkOptions& options = {});
/// Exclaims and shakes.
Node startle(Key target, const TalkOptions& options = {});

// Props.

/// A temporary role without a model, to carry effects.
Node anchor(Key name, Place position, int facing = LEFT, Depth depth = {});
/// Scales and fades together.
Node scaleAndFade(Key target, double scale, double opacity, double time);
/// A puff `height` above the role, which starts to fade 0.3 seconds later. The puff's carrier takes `carrier` as its
/// name when one is given.
Node vanishInSmoke(Key target, double height, int depth, double fadeTime, Key carrier = {});
/// Lasts to the end of the scene, or until it is stopped by its name.
Node rain(std::string name = {});

// Portals.

/// The key of the portal that these make.
inline const Key PORTAL = "effect_chuansongmen";

Node hiddenPortal(Place position, Key name = PORTAL);
/// The dark swirl on a role that casts a portal.
Node portalSpell(Key caster, double x, double y, int z = 101);
/// The caster gestures, `spell` plays after 0.2 seconds, and the portal fades in after 0.4.
Node castPortal(Key caster, Node spell, Place position);
/// Walks there while it shrinks and fades out.
Node intoPortal(Key target, Place to, double time);

// Cuts.

/// Four seconds of black with a caption. The mask lies behind the roles, which must be hidden.
Node sceneCut(std::string text);

}  // namespace gm::Script
