// Makes a battle's units and warms the pool with their models and effects, one a frame, behind the loading screen.
#pragma once

#include <functional>
#include <memory>

#include "battle/rules/fwd.h"
#include "battle/timeline/node_ptr.h"
#include "framework/scope.h"

namespace pf {
class PicturesMadeAhead;
}

namespace gm::Plugin {
class Armature;
}

namespace gm::FightPlugin {

class Preload : public fw::Scope {
public:
    /// Starts at once. Its progress goes to the scene record.
    Preload(Battlefield& field, std::function<void()> endCb);

    /// Stops it: `endCb` is not called afterwards.
    void finalize();

private:
    /// Calls `each` with 0, 1, ... `count` - 1, then `next`, one call a frame.
    void runStep(std::size_t count, std::function<void(std::size_t)> each, void (Preload::*next)());
    void addPercent(double amount);
    void releaseLoaded();

    void collectResources();
    void loadModels();
    void loadEffects();
    void bringUpTheMap();
    void finish();

    Battlefield& _field;
    std::function<void()> _endCb;
    ActionNode::Resources _pathList;
    std::vector<std::shared_ptr<Plugin::Armature>> _loaded;
    fw::Timer _waitForTheMap;
    std::shared_ptr<pf::PicturesMadeAhead> _hudAhead;
};

}  // namespace gm::FightPlugin
