// Moves that recur in many scripts, built from the nodes of script.h.
#pragma once

#include <functional>

#include "battle/timeline/script.h"

namespace gm::Script {

struct MeleeOptions {
    Place to = "t,170,0";
    std::optional<Place> to44{};
    std::string action = "attack1";
    double rate = 1;
    double time = 0.1;
    double timeBack = 0.1;
    std::optional<Ghost> ghost{};  ///< On the way there.
    Depth z{};                     ///< Held from the arrival until it is home.
};

/// The attacker runs in, plays its action once, runs home and stands.
Node meleeRun(const MeleeOptions& options = {});

struct AnchorOptions {
    Key name{};  ///< Needed only to address the anchor later.
    std::optional<Place> to44{};
    Key side = "f";
    int face = LEFT;  ///< In a world story only.
    double scale = 1;
    std::optional<double> scale44{};
    double rate = 1;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double opacity = 255;
    std::optional<double> duration{};
    int loop = ONCE;
    Depth z{};        ///< Of the anchor, among the roles.
    int effectZ = 1;  ///< Of the effect, within the anchor.
};

/// Makes a temporary role at the place, plays the effect on it and sets its draw order.
Node effectAt(Place to, std::string eid, const AnchorOptions& options = {});

/// "suffer" once, waited for, then "stand".
Node suffer(Key target);

/// "t1" to "t9".
Key targetKey(int position);
/// Plays a branch for each of the first `count` attacked units that exists, all at once.
Node eachTarget(int count, const std::function<Node(const Key& target)>& branch);

/// Jerks the camera `jolts` times, down and up by `height`, with a wait after each. It does not bring it back.
Node cameraShake(int jolts, double height, double interval);

/// A place with computed offsets: `offset("t", 20 * i, 0)`.
Place offset(const Key& from, double dx, double dy);

}  // namespace gm::Script
