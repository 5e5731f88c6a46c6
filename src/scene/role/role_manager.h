// The roles of one scene layer: the own player, other players, NPCs, monsters and story actors.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/scope.h"
#include "framework/timer/timer.h"
#include "platform/nodes/node.h"
#include "protocol/id64.h"

namespace p11 {
class MapMonster;
class MapUser;
class sc_11002;
class sc_11010;
}  // namespace p11

namespace tables {
struct MapNpc;
}

namespace gm {
class SceneManager;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Role {

class MapPlayer;
class RoleMonster;
class RoleBase;
class RoleNpc;
class RolePlayer;
class RoleStoryNpc;
class RoleUser;

/// Whatever is asked for an id without a role does nothing, or answers null.
class RoleManager {
public:
    /// The town's HUD covers the screen up to this height along its lower edge: the bar of buttons and the chat.
    static constexpr double HUD_FLOOR = 110;
    /// The lowest that the own player's feet stand on screen when the rules leave him the choice: a grid step over the
    /// HUD's edge and another for the ring under his shoes, which the chat strip otherwise covers.
    static constexpr double LOWEST_FEET = HUD_FLOOR + 16;
    /// The maps' HUDs cover the screen this far down from its upper edge: the clocks, links and buttons of the
    /// corners, deepest in the mine war's right column.
    static constexpr double HUD_CEILING = 108;
    /// The highest that the own player's name reaches on screen when the rules leave him the choice: a grid step under
    /// the HUD's edge.
    static constexpr double HIGHEST_HEAD = pf::DESIGN_SIZE.height - HUD_CEILING - 8;

    using Callback = std::function<void()>;
    using Users = std::map<Id64, std::shared_ptr<RoleUser>>;
    using Npcs = std::vector<std::shared_ptr<RoleNpc>>;
    using Monsters = std::map<int, std::shared_ptr<RoleMonster>>;
    using StoryNpcs = std::map<std::string, std::shared_ptr<RoleStoryNpc>>;

    explicit RoleManager(SceneManager& scene);
    ~RoleManager();

    /// Holds the roles. Every map gets a new one.
    const pf::NodePtr& layer() const { return _layer; }
    void changeOrEnterMap();
    /// Finalizes every role, and forgets the players who were still to appear.
    void clear();

    // The own player.

    /// Null while no map is loaded.
    const std::shared_ptr<RolePlayer>& player() const { return _player; }
    void addPlayer(double x, std::optional<int> modelId = {});
    void playerMove(double x, double y, Callback callBack = {});
    /// Walks to the record's `moveToPosX` and `moveToPosY`, under the click marker.
    void selfClickMove();
    void setClickEff(bool shown, double posX = 0, double posY = 0);

    // All players.

    const Users& userList() const { return _users; }
    std::shared_ptr<RoleUser> getUserById(Id64 userId) const;
    std::vector<std::shared_ptr<RoleUser>> getUsersByArea(double x1, double x2) const;
    void updateUserList(const p11::sc_11002& list);
    /// The player appears a moment later, the later the higher its place `i` in its list; players due together
    /// appear a few a frame, and while the map shows as many others as it shows at most, they wait for room. A player
    /// waits once: a later entry replaces the earlier one's record and keeps its turn, and while as many wait as may,
    /// a new one is passed over.
    void addUser(const p11::MapUser& vo, int i);
    /// The players still to appear.
    std::size_t waitingCount() const { return _waiting.size(); }
    void removeUser(const std::vector<Id64>& userIds);
    void updateUserModule(Id64 userId, int model);
    void updatePlayerStatus(Id64 userId, int status);
    void otherCharacterMove(Id64 userId, double x);
    /// `content` is markup: a player's own words must have been escaped.
    void addChatMsg(Id64 roleId, const std::string& content);

    // NPCs.

    /// Hidden ones too, in the table's order.
    const Npcs& npcList() const { return _npcs; }
    std::shared_ptr<RoleNpc> getNpcById(int npcId) const;
    void initNpcList(int mapId);
    /// Moves the own player aside when he stands on the gate or another townsman.
    void standClearOfTownsmen();
    void addNpc(const tables::MapNpc& info, int i);
    void addNewNpcByLevelUp(int level);
    void updateMysticalTrader();
    /// Walks to an NPC, across maps if need be. It opens its feature unless there is a `callBack`.
    void findPathToNpc(int npcId, Callback callBack = {});

    // Monsters.

    const Monsters& monsterList() const { return _monsters; }
    std::shared_ptr<RoleMonster> getMonsterById(int monsterId) const;
    std::vector<std::shared_ptr<RoleMonster>> getMonstersByArea(double x1, double x2) const;
    /// The free monster nearest to the own player.
    std::shared_ptr<RoleMonster> getUnFightMonster() const;
    void updateMonsterList(const p11::sc_11010& list);
    void removeMonster(std::vector<int> monsterIds);
    void updateMonsterStatus(int monsterId, int status);
    void removeAllMonster();
    /// Monsters that a later list does not bring back.
    std::vector<int> monsterRemoveList;

    // Story actors.

    const StoryNpcs& storyNpcList() const { return _storyNpcs; }
    /// An actor under an id that is taken stays with the caller.
    void addStoryNpc(std::shared_ptr<RoleStoryNpc> storyNpc, const std::string& id);

private:
    double randomWalkableY() const;
    double startY(const RoleBase& player) const;
    /// The own player or another.
    MapPlayer* findPlayer(Id64 userId) const;
    RoleNpc& placeNpc(const tables::MapNpc& info, int i);
    void findPathAcrossMaps(int npcId, Callback callBack);
    void addMonster(const p11::MapMonster& entry);
    /// Adds the players whose time has come, a few at most; false when none is left to come.
    bool admitArrivals(double elapsed);
    /// Adds the player unless it is there already; true when it was added.
    bool admit(const p11::MapUser& vo);
    void forgetArrival(Id64 userId);
    void dropMonster(int monsterId);

    SceneManager& _scene;
    pf::NodePtr _layer;
    std::shared_ptr<RolePlayer> _player;
    Users _users;
    /// The players to come, by the time of `_arrivalClock` at which each appears, in the order they came.
    std::multimap<double, Id64> _arrivals;
    struct Waiting {
        std::multimap<double, Id64>::iterator turn;
        std::shared_ptr<const p11::MapUser> vo;
    };
    /// One entry a player to come, with its latest record.
    std::map<Id64, Waiting> _waiting;
    double _arrivalClock = 0;
    fw::Timer _arrivalTimer;
    Npcs _npcs;
    Monsters _monsters;
    StoryNpcs _storyNpcs;
    std::shared_ptr<Plugin::Effect> _clickMarker;
    fw::Scope _mapScope;
};

}  // namespace gm::Role
