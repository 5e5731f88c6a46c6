// The side-scrolling world under the main state's screens: a map, a battle and a story layer, one shown at a time.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/runtime.h"
#include "framework/scope.h"
#include "model/core/world_status.h"
#include "scene/bgr/bgr_manager.h"
#include "scene/role/role_manager.h"

namespace gm {

/// Its first use hangs it under the background layer of the current state, which then calls `update` every frame.
/// State, map id, map lock and the mystical trader are kept in `WorldStatus`, where anyone can bind to them.
class SceneManager : public fw::Singleton<SceneManager>, public fw::Scope {
public:
    using STATUS = SceneStatus;
    enum class PlayerView { IN_VIEW, WALKING_IN, OUT_OF_VIEW };

    static constexpr int TRANSFER_NPC_ID = NPC_ID::TRANSFER;
    static constexpr int MYSTICAL_TRADER = NPC_ID::MYSTICAL_TRADER;
    static constexpr double MOVE_SPEED = 245;
    static constexpr int MINE_WARFARE_MAPID = MAP_ID::MINE_WARFARE;
    static constexpr int WORLDBOSS_MAPID = MAP_ID::WORLDBOSS;
    static constexpr int UNION_BATTLE_MAPID = 885035;
    static constexpr int RESOURCE_GRAB_MAPID = 885036;

    SceneManager();
    ~SceneManager() override;

    // The three layers.

    Bgr::BgrManager bgrManager{*this};
    Role::RoleManager roleManager{*this};
    Bgr::BgrManager battleBgrManager{*this};
    Role::RoleManager battleRoleManager{*this};
    Bgr::BgrManager storyBgrManager{*this};
    Role::RoleManager storyRoleManager{*this};

    STATUS state() const { return _status.sceneStatus; }
    /// A change stops both players, shows that layer alone and plays its music.
    void setState(STATUS state);

    /// The map's in MAP; the story's in STORY and also in BATTLE.
    Bgr::BgrManager& curBgr() { return state() == STATUS::MAP ? bgrManager : storyBgrManager; }
    Role::RoleManager& curRoleManager() { return state() == STATUS::MAP ? roleManager : storyRoleManager; }
    /// May be null. In BATTLE it is the story's player if there is one, else the map's.
    Role::RolePlayer* curPlayer();
    double curPositionX() { return curBgr().getPositionX(); }
    double curCenterX() { return curBgr().getCenterX(); }

    // Entering and leaving.

    /// Enters a map; the one already shown only places and dresses the player again.
    void addBackground(int mapId, double playerX, std::optional<int> modelId = {});
    void addBattleBackground(int mapId);
    void addStoryBackground(int mapId, double x = 200);
    void clear();
    void clearBattleScene();
    void clearStroyScene();

    int mapId() const { return _status.mapId; }
    bool checkIsMainTown() const { return _status.checkIsMainTown(); }

    /// 100 once a map's pictures are there.
    fw::Property<int> preloadPercent{90};
    /// Announces even an unchanged value.
    void setPreloadPercent(int percent);

    /// Runs after each new map is entered, to carry on a walk to an NPC of that map.
    std::function<void()> transferCallBack;

    // The camera.

    bool isFollowPlayer() const { return _followsPlayer; }
    void setIsFollowPlayer(bool follow);
    /// In a town, where the own player stands still: moves the view, at once or gliding, the least that shows every
    /// townsman whole.
    void showTownsmenWhole(bool glide = false);
    /// Both act in STORY and BATTLE only. Without `y` the height is that of the screen's centre.
    void scrollTo(double x, std::optional<double> y = {}, double scale = 1);
    void scrollToByTime(double x, std::optional<double> y, double scale, double time);
    /// Drags the map or the story by that distance.
    void setViewport(double x);

    /// Kept by the scene view: the view has been dragged away from the player; a drag is in progress.
    bool isTouchMove = false;
    bool onTouchMove = false;
    /// Kept by the story while its playback is locked; the out-of-view arrow then stays as it is.
    bool storyLock = false;

    // Walking.

    bool mapCanMove() const { return _status.mapCanMove; }
    void setMapCanMove(bool canMove) { _status.mapCanMove = canMove; }
    /// The ground was tapped: walks to the record's `moveToPosX` and `moveToPosY`, and on the map reports `x`.
    void selfClickMove(double x);
    /// Sends VIEW_MOVE_SYNC once the taps have paused.
    void sendMoveTargetPos(double x);
    void mapUnableMoveClickEvent();
    void stopPlayer();
    void clearClickEff();

    /// Walks to the nearest free monster; false when there is none.
    bool aotuFightMonster();
    void stopAotuFight();
    const Role::RoleManager::Monsters& getMonsterList() const { return roleManager.monsterList(); }

    /// Applies the player's choice of seeing other players.
    void hideOrShowUser();
    /// Hides every role of the map until the next one is entered.
    void hideUser();

    // Each frame.

    void update(double dt);
    PlayerView checkPlayerInView();
    /// Shows the arrow that points to a player who is out of view, or removes it.
    void showOutViewEff(PlayerView viewType);
    void clearMapViewEff();
    void mapViewEffVisible(bool visible);

private:
    void enterNewMap(int mapId, double playerX, std::optional<int> modelId);
    Bgr::BgrManager* scriptedBgr();
    void updatePlayer(Role::RolePlayer& player);
    void updateMapRoles();
    void updateStoryRoles();
    void keepArrowClear();
    /// The plates, icons and figures of the townsfolk in view, on the screen.
    std::vector<pf::Rect> townsfolkBoxes() const;

    WorldStatus& _status = worldStatus();
    pf::NodePtr _host;
    pf::NodePtr _arrow;
    fw::Timer _moveReport;
    double _moveSyncInterval;
    bool _followsPlayer = false;
};

}  // namespace gm
