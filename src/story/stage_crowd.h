// Keeps the names and speech bubbles of a playing scene off the other figures, names and bubbles.
#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {
class Node;
}

namespace gm::Role {
class RoleBase;
}

namespace gm::WorldStoryPlugin {

/// The scripts place the figures, and a name or a bubble lies where its role kind puts it unless that would cover
/// another of the cast: then a name steps aside or lower under its owner's feet, and a bubble rises or moves along
/// over its speaker's head, as little as leaves the others in view, or else where it covers least. What lies over the
/// scene, as a dialog's box, hides a name under it, which then may also stand over its owner's head. Each goes back
/// once its own place is clear again, and every name when the scene ends.
class StageCrowd {
public:
    /// What lies over the scene, and how much a name under it is lost: a portrait weighs less than the box below it,
    /// so that a name that neither leaves in view is left where the portrait's figure may yet change.
    struct Cover {
        pf::Rect box;
        double weight = 1;
    };

    /// Places the names, then the bubbles, of `cast` in its order: the bubbles off `controls` of the screen too, and
    /// both off `covers`.
    void place(const std::vector<const Role::RoleBase*>& cast, const std::vector<pf::Rect>& controls = {},
               const std::vector<Cover>& covers = {});
    /// Puts every name that was moved back in its place.
    void restore();

private:
    struct Moved {
        std::weak_ptr<pf::Node> node;
        pf::Vec2 home;
    };

    pf::Vec2 homeOf(const std::shared_ptr<pf::Node>& node, pf::Vec2 home);

    std::vector<Moved> _moved;
};

}  // namespace gm::WorldStoryPlugin
