/*
 * Runs one stage scene at a time, from looking up its script to handing control back. playStory()
 * builds the script's tree, hides the stage's units, locks the screen and starts a handle;
 * onPlayEnd() undoes this, whether the scene ran out or was skipped. The handle doubles as the
 * busy mark: lock() reads it, and enablePlay() refuses while it is set. While a scene plays, a
 * repeating timer keeps names and bubbles apart.
 */
#include "story/playback.h"

#include "battle/timeline/fight_handle.h"
#include "scene/plugin/move.h"
#include "scene/role/role_base.h"
#include "scene/scene_manager.h"
#include "story/unit_list.h"
#include "story/units/player_unit.h"
#include "story/world_story_manager.h"

namespace gm::WorldStoryPlugin {

Story::Story() : _manager(WorldStoryManager::getInstance()) {}

bool Story::enablePlay() const {
    const WorldStatus& status = worldStatus();
    // Only a battle that has ended in defeat blocks scenes; with no battle, or one still running,
    // this is false.
    const bool justLost = status.battle && status.inBattle() == BattleState::STATE_END && !status.battle->myWin;
    return !justLost && !_manager.vo()->passed && !lock();
}

const WorldStoryEffect::Build* Story::getStoryDefineFunc(std::string_view storyType, std::optional<int> key) const {
    if (hasFinal() || !enablePlay()) return nullptr;
    return WorldStoryEffect::getInstance().find(_manager.vo()->id, storyType, key);
}

void Story::playStory(std::string_view storyType, Callback cb, std::optional<int> key) {
    // A script that throws is reported, and the stage goes on without it.
    ActionNode::NodePtr tree;
    if (const auto* build = getStoryDefineFunc(storyType, key)) pf::guarded("stage script", [&] { tree = (*build)(); });
    // Nothing has been hidden or locked yet, so a scene that is absent, barred or failed to build
    // leaves the stage as it was.
    if (!tree) {
        if (cb) cb(storyType);
        return;
    }

    auto& scene = SceneManager::getInstance();
    _manager.screenLock = true;
    for (const auto& [id, unit] : _manager.plugUnitList()->npcUnitList()) unit->role()->opacityTo(0, 0);
    scene.setIsFollowPlayer(false);

    _endCb = std::move(cb);
    _handle = FightData::FightHandle::create();
    _handle->storyType = storyType;
    _handle->isWorldStory = true;
    _handle->mapUnitList = _manager.plugUnitList()->allUnitList();
    _handle->parent = scene.storyRoleManager.layer();
    _handle->effectNode = std::move(tree);
    // A skipped scene reports its end a second time, when the next one may have begun.
    _handle->endCb = makeHandle([this, played = _handle.get()] {
        if (_handle.get() == played) onPlayEnd();
    });
    _skipView.emplace(makeHandle(&Story::stopStory));
    _handle->play();
    // Names hang under the feet and bubbles over the head as the roles place them, but for legibility neither is left
    // on another of a crowded cast.
    _crowdTimer = every(0, &Story::placeCrowd);
}

void Story::placeCrowd() {
    if (!_handle || !_skipView) return;
    std::vector<const Role::RoleBase*> cast;
    for (const auto* units : {&_handle->mapUnitList, &_handle->tempUnitList}) {
        for (const auto& [key, actor] : *units) {
            const Role::RoleBase* role = actor->role();
            if (role && !role->hasFinal() && role->visible()) cast.push_back(role);
        }
    }
    std::vector<StageCrowd::Cover> covers;
    // A cover that is hidden for now is passed over but stays listed, and counts again once it is
    // shown.
    for (const auto& [cover, weight] : _covers) {
        if (const auto node = cover.lock(); node && node->isShown()) covers.push_back({node->worldBox(), weight});
    }
    _crowd.place(cast, {_skipView->box()}, covers);
}

void Story::coverWith(const std::vector<pf::NodePtr>& nodes, double weight) {
    std::erase_if(_covers, [](const auto& cover) { return cover.first.expired(); });
    for (const auto& node : nodes) _covers.emplace_back(node, weight);
}

void Story::onPlayEnd() {
    SceneManager::getInstance().setIsFollowPlayer(true);
    // The story type is copied before the handle is dropped below. By the time the callback runs,
    // lock() is false again, so it may start the next scene itself.
    if (_endCb) after(0, [cb = std::exchange(_endCb, {}), storyType = _handle->storyType] { cb(storyType); });
    _handle = nullptr;
    _crowdTimer.remove();
    _covers.clear();
    _crowd.restore();
    for (const auto& [key, unit] : _manager.plugUnitList()->allUnitList()) unit->role()->opacityTo(255, 0);
    _manager.screenLock = false;
    _skipView.reset();
}

void Story::stopStory() {
    if (!_handle) return;
    _handle->interrupt();
    const UnitList& units = *_manager.plugUnitList();
    // With no next fight, or none that gives a place, the player stays where the interrupted scene
    // left him.
    if (const auto next = units.nextNpc(); next && next->vo().deadPos) {
        units.playerUnit()->role()->plugMove->jumpTo(next->vo().deadPos->x, next->vo().deadPos->y);
    }
}

void Story::finalize() {
    if (hasFinal()) return;
    endScope();
    // The member is emptied before interrupt(), so an end callback arriving now fails its
    // comparison and onPlayEnd() does not run; that is why the names and the skip button are
    // cleared up here.
    if (const auto handle = std::exchange(_handle, nullptr)) handle->interrupt();
    _crowd.restore();
    _skipView.reset();
}

}  // namespace gm::WorldStoryPlugin
