// The figures of battles and story scenes.
#pragma once

#include <string>

#include "scene/role/role_base.h"

namespace gm::Role {

/// A battle unit: model, name, movement, bars, pop-ups and bubble. It adds itself to `overlayContainer(parent)`.
class RoleFightDemo : public RoleBase {
public:
    RoleFightDemo(const std::string& modelId, pf::Vec2 birthPos, bool showFury = true, pf::Node* parent = nullptr);
};

/// A figure that a timeline makes and gives a model later. It adds itself to `overlayContainer(parent)`.
class RoleTemp : public RoleBase {
public:
    explicit RoleTemp(pf::Node* parent = nullptr);

    void setNick(const std::string& nick, int quality = 1);
};

struct StoryEffect {
    std::string eid{};
    int zorder = 0;
    pf::Vec2 position{};
};

/// What the scene needs of a story unit's record.
struct StoryActor {
    std::string name{};
    int quality = 1;
    bool defaultVisible = true;
    std::string armatureId{};
    pf::Vec2 birthPos{};
    std::optional<StoryEffect> effect{};
    bool isBoss = false;
};

/// An actor of a story scene, facing left. `RoleManager::addStoryNpc` puts it on the scene.
class RoleStoryNpc : public RoleBase {
public:
    explicit RoleStoryNpc(const StoryActor& record);

    /// A time of exactly 0 also clears the bubble, on the next timer pass.
    void opacityTo(double opacity, std::optional<double> time = {}, Callback cb = {}) override;
};

}  // namespace gm::Role
