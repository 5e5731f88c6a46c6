// The nodes that bring figures into a play, and those that hand over to a fight or a dialogue.
#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "battle/timeline/stage.h"
#include "battle/timeline/stand_in_units.h"
#include "battle/timeline/targets.h"
#include "model/core/world_status.h"
#include "model/guide/guide_routes.h"
#include "scene/role/battle_roles.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using FightPlugin::TargetParser::getTarget;

// Adds named temporary units to a play, removes them again, and hands over to a dialogue, a fight
// or a summon. A unit made here goes into the handle's `tempUnitList`, where other nodes find it
// by its name, so it has to be made before they run. The dialogue node is the one that waits: it
// ends when its callback arrives.
class NodeTempRole : public NodeBase {
public:
    NodeTempRole(Key name, Place dest, const TempRoleOptions& options)
        : NodeBase("NodeTempRole"), _roleName(std::move(name)), _dest(std::move(dest)), _options(options) {
        check(!_roleName.empty(), "name");
    }

private:
    void run() override {
        // A name that already leads to a unit keeps that unit, and the place and options given
        // here are ignored.
        if (!getTarget(handle(), _roleName)) create();
        finalize();
    }

    void create() {
        const pf::Vec2 place = FightPlugin::TargetPos::getPos(handle(), {}, byStyle(_dest, _options.to44));
        const FightUnit::ActorPtr unit = makeUnit();
        // The cast is unchecked: whatever `makeUnit` returns must carry a `RoleTemp`.
        auto& role = static_cast<Role::RoleTemp&>(*unit->role());
        if (_options.nickname) role.setNick(*_options.nickname, _options.quality);
        role.ui()->setPosition(place);
        // A name that no key can reach is never seen as taken, and its last bearer would stay on the scene.
        undo();
        // `emplace` does not replace an entry, so the old bearer of the name has to be out of the
        // map by now.
        handle().tempUnitList.emplace(_roleName, unit);
    }

    FightUnit::ActorPtr makeUnit() const {
        const pf::NodePtr parent = handle().parent.lock();
        if (handle().isWorldStory) {
            return std::make_shared<WorldStoryUnit::WorldStoryUnitTemp>(_options.face, parent.get());
        }
        const auto ally = getTarget(handle(), _options.side);
        // Only the side is taken from the named unit; when the key finds none, the left side is
        // used.
        return std::make_shared<FightUnit::FightUnitTemp>(ally ? ally->side() : Fight::Config::SIDE_LEFT, parent.get());
    }

    void undo() override {
        // Taken out of the map first, while the extracted entry keeps the unit alive until it is
        // finalized. An unknown name does nothing.
        if (const auto entry = handle().tempUnitList.extract(_roleName)) entry.mapped()->finalize();
    }

    Key _roleName;
    Place _dest;
    TempRoleOptions _options;
};

class NodePlot : public NodeBase {
public:
    explicit NodePlot(int plotId) : NodeBase("NodePlot"), _plotId(plotId) {}

private:
    void run() override {
        const auto onClosed = makeHandle([this] {
            _dialogOpen = false;
            finalize();
        });
        // Set before opening, because a callback that came during `open` would clear it; set
        // afterwards, it would stay true for a closed dialogue.
        _dialogOpen = true;
        // A dialogue that did not open sends no callback, so the node calls it itself and the
        // sequence can go on.
        if (!BATTLE_NODE_PLOT_DIALOG.open({.plotId = _plotId, .callback = onClosed})) onClosed();
    }

    void undo() override {
        if (_dialogOpen) BATTLE_NODE_PLOT_DIALOG.close();
    }

    int _plotId;
    bool _dialogOpen = false;
};

}  // namespace

Node tempRole(Key name, Place to, const TempRoleOptions& options) {
    return std::make_shared<NodeTempRole>(std::move(name), std::move(to), options);
}

Node freeRole(Key name) {
    return instant("NodeTempRole", [name](FightHandle& handle) {
        if (const auto unit = getTarget(handle, name)) unit->finalize();
        // With the entry gone, a later `tempRole` can use the name again.
        handle.tempUnitList.erase(name);
    });
}

Node summon(int buffId) {
    return instant("NodeBuff", [buffId](FightHandle&) {
        if (stageLinks().summon) stageLinks().summon(buffId);
    });
}

Node startFight(int npcId) {
    return instant("NodeStartFight", [npcId](FightHandle& handle) {
        // Outside a story the node does nothing. Inside one, an id of 12 looks for "npc_12", and a
        // missing unit is passed over.
        if (!worldStatus().inStory.get()) return;
        if (const auto npc = getTarget(handle, "npc_" + std::to_string(npcId))) npc->callFight();
    });
}

Node plot(int plotId) {
    return std::make_shared<NodePlot>(plotId);
}

}  // namespace gm::Script
