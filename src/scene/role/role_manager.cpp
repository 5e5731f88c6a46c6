/*
 * Keeps the roles of one map on a layer and turns server lists, table rows and story calls into
 * figures there. Adding a role puts its node in the layer and its pointer in the container of its
 * kind; removing one goes through `retire`. Other players take a longer way: `addUser` queues them
 * in `_arrivals` and `_waiting`, and a timer lets them in through `admitArrivals` and `admit`. The
 * two queues must change together, since each waiting entry holds an iterator to its turn.
 */
#include "scene/role/role_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "protocol/p11.pb.h"
#include "scene/plugin/chat.h"
#include "scene/role/approach.h"
#include "scene/role/battle_roles.h"
#include "scene/role/map_player.h"
#include "scene/role/role_layer.h"
#include "scene/role/role_monster.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "tables/t_map_npc_table.h"
#include "tables/t_monster_template_table.h"
#include "ui/models/effect.h"

namespace gm::Role {

using tables::MapNpc;

namespace {

// Delay for each place in a list, on the arrival clock: the third entry comes due 0.09 after the
// moment it was queued.
constexpr double USER_STAGGER = 0.03;
/// Players due together, as after a long frame or from a crowd of lists, appear a few a frame.
constexpr int MOST_ARRIVALS_A_FRAME = 4;
/// Other players that the map shows at once, above any real town's crowd: a frame touches each of them, so a hostile
/// crowd of thousands would make every frame long. Those beyond wait for room, in the order they came.
constexpr std::size_t MOST_USERS_SHOWN = 300;
/// Players still to appear, several real towns' crowds: beyond it a hostile stream of new ids would grow without end.
constexpr std::size_t MOST_USERS_WAITING = 2000;

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

/// A role may be removed by what its own tap or arrival sets off, so it lives to the end of the frame.
void retire(const std::shared_ptr<RoleBase>& role) {
    // Null is allowed, so callers may pass a player who was never made.
    if (!role) return;
    role->finalize();
    fw::Runtime::current().releaseLater(role);
}

template <class Roles>
void retireAll(Roles& roles) {
    // The member is emptied before the first role is finalized, so whatever `finalize` sets off
    // finds no half-cleared container.
    for (const auto& [id, role] : std::exchange(roles, {})) retire(role);
}

template <class Roles>
void retireOne(Roles& roles, const typename Roles::key_type& id) {
    // The entry leaves the map before the role is finalized; an unknown id extracts nothing and is
    // ignored.
    if (const auto entry = roles.extract(id)) retire(entry.mapped());
}

template <class Roles>
typename Roles::mapped_type lookUp(const Roles& roles, const typename Roles::key_type& id) {
    const auto found = roles.find(id);
    return found == roles.end() ? nullptr : found->second;
}

// Both ends of the range count. The result shares ownership, so the caller may remove roles while
// walking through it.
template <class Roles>
auto within(const Roles& roles, double x1, double x2) {
    std::vector<typename Roles::mapped_type> found;
    for (const auto& [id, role] : roles) {
        if (role->x() >= x1 && role->x() <= x2) found.push_back(role);
    }
    return found;
}

}  // namespace

// A layer exists from the start, so `layer()` can be used before the first map.
RoleManager::RoleManager(SceneManager& scene) : _scene(scene), _layer(pf::make<RoleLayer>()) {}

RoleManager::~RoleManager() = default;

// Call this before the new map's roles are added: each add uses the layer of that moment, and no
// node is carried over from the old one.
void RoleManager::changeOrEnterMap() {
    _layer = pf::make<RoleLayer>();
}

void RoleManager::clear() {
    // The arrival timer and the end-of-walk handle from `selfClickMove` belong to this scope, so
    // it is reset before the queues and roles they work on are emptied.
    _mapScope.resetScope();
    _waiting.clear();
    _arrivals.clear();
    _arrivalClock = 0;
    setClickEff(false);
    retire(std::exchange(_player, nullptr));
    retireAll(_users);
    for (const auto& npc : std::exchange(_npcs, {})) retire(npc);
    removeAllMonster();
    // Monster ids kept from the old map would bar monsters with the same ids from the next map's
    // lists.
    monsterRemoveList.clear();
    retireAll(_storyNpcs);
}

double RoleManager::randomWalkableY() const {
    return fw::random(fw::toInt(_scene.curBgr().offsetY()), fw::toInt(_scene.bgrManager.canMoveHeight()));
}

// The own player

// The rule draws his start over the whole band; for legibility he starts where the map's HUD leaves him in view: his
// feet above the town's bar of buttons, his name under the buttons of the upper corners, where the mine war brings him.
double RoleManager::startY(const RoleBase& player) const {
    const double lowest = _scene.curBgr().offsetY(), highest = _scene.bgrManager.canMoveHeight();
    const double aboveHud = _layer->toLocal(pf::Vec2(0, LOWEST_FEET)).y;
    // The whole walkable band lies under the HUD's edge, so no start in it is clear and any will
    // do.
    if (aboveHud >= highest) return randomWalkableY();
    // Rounded up, so that the whole number does not fall below either bound.
    const int low = fw::toInt(std::ceil(std::max(lowest, aboveHud)));
    const double underHud = _layer->toLocal(pf::Vec2(0, HIGHEST_HEAD - heightOnScreen(player))).y;
    // A tall figure or a narrow band can put the upper limit under the lower one. With `low` 130
    // and `underHud` 120 the range becomes 130 to 130, and the feet's limit wins over the name's.
    return fw::random(low, std::max(low, fw::toInt(std::min(highest, underHud))));
}

void RoleManager::addPlayer(double x, std::optional<int> modelId) {
    CharacterVO& record = Util::getCharacterVO();
    record.currentPosX = x;
    if (modelId) record.modelId = *modelId;
    retire(_player);
    _player = std::make_shared<RolePlayer>(record);
    _layer->addChild(_player->ui());
    // The y is chosen only now because `startY` measures the finished figure; the depth then
    // follows from that y.
    record.currentPosY = startY(*_player);
    _player->ui()->setY(record.currentPosY);
    _player->ui()->setZOrder(_scene.curBgr().depthAt(record.currentPosY));
}

void RoleManager::playerMove(double x, double y, Callback callBack) {
    setClickEff(false);
    if (_player) _player->move(x, y, std::move(callBack));
}

void RoleManager::selfClickMove() {
    const CharacterVO& record = Util::getCharacterVO();
    if (!_player || !record.moveToPosX || !record.moveToPosY) return;
    setClickEff(true, *record.moveToPosX, *record.moveToPosY);
    // Bound to the map's scope, so a walk that outlasts the map does not touch the marker of the
    // next one.
    _player->move(*record.moveToPosX, *record.moveToPosY, _mapScope.makeHandle([this] { setClickEff(false); }));
}

// One marker serves all clicks: it is made at the first showing, moved by later ones, and
// finalized when hidden.
void RoleManager::setClickEff(bool shown, double posX, double posY) {
    if (!shown) {
        if (const auto marker = std::exchange(_clickMarker, nullptr)) marker->finalize();
        return;
    }
    if (!_clickMarker) {
        _clickMarker = Plugin::Effect::addTo(*_layer, "50062_a");
        _clickMarker->ui()->setName("click_marker");
        _clickMarker->play();
    }
    _clickMarker->setPosition(posX, posY);
    // Ten below the depth of its y, so that a figure standing on the spot is drawn over it.
    _clickMarker->ui()->setZOrder(_scene.bgrManager.depthAt(posY) - 10);
}

// All players

std::shared_ptr<RoleUser> RoleManager::getUserById(Id64 userId) const {
    return lookUp(_users, userId);
}

std::vector<std::shared_ptr<RoleUser>> RoleManager::getUsersByArea(double x1, double x2) const {
    return within(_users, x1, x2);
}

// The pointer is borrowed from `_player` or `_users`: use it at once and do not store it. Players
// still waiting are not found.
MapPlayer* RoleManager::findPlayer(Id64 userId) const {
    if (Util::getCharacterVO().isMe(userId)) return _player.get();
    return getUserById(userId).get();
}

// Players already shown get the new x and status, and unknown ones are queued. Someone missing
// from the list is not taken away; that is left to `removeUser`.
void RoleManager::updateUserList(const p11::sc_11002& list) {
    int i = 0;
    for (const p11::MapUser& entry : list.user_list()) {
        // Counts known players too, so a newcomer's delay follows from its place in the whole
        // list.
        ++i;
        const Id64 id = Id64::from(entry.user_id());
        const bool isMe = Util::getCharacterVO().isMe(id);
        if (auto* role = findPlayer(id)) {
            role->ui()->setX(entry.pos_x());
            role->updateStatus(entry.status());
            // The view follows the own player, whose place has just been set without a walk.
            if (isMe) _scene.bgrManager.setCenter(entry.pos_x());
        } else if (!isMe) {
            // The own entry can arrive before the own role exists; it must not become another
            // player.
            addUser(entry, i);
        }
    }
}

void RoleManager::addUser(const p11::MapUser& vo, int i) {
    const Id64 id = Id64::from(vo.user_id());
    auto record = std::make_shared<const p11::MapUser>(vo);
    if (const auto found = _waiting.find(id); found != _waiting.end()) {
        found->second.vo = std::move(record);
        return;
    }
    // Tested after the search above, so a new record for someone already waiting is accepted even
    // when the queue is full.
    if (_waiting.size() >= MOST_USERS_WAITING) {
        return pf::log("gm.Role.RoleManager", "a player beyond the most that wait to appear is passed over, id ",
                       id.low);
    }
    // With the clock at 1.2, place 5 comes due at 1.35. Players with equal times keep the order of
    // insertion, and a multimap's iterators survive other inserts and erasures, so `turn` stays
    // valid until its own entry is erased.
    const auto turn = _arrivals.emplace(_arrivalClock + USER_STAGGER * i, id);
    _waiting.emplace(id, Waiting{turn, std::move(record)});
    // A running timer will reach the new entry by itself; a second one would advance the clock
    // twice a frame.
    if (_arrivalTimer.isRunning()) return;
    _arrivalTimer = _mapScope.every(0, [this](const fw::Tick& tick) {
        if (!admitArrivals(tick.elapsed)) tick.stop();
    });
}

// Ten players due at once with room for all appear as four, four and two over three calls, and the
// third answers false, which stops the timer.
bool RoleManager::admitArrivals(double elapsed) {
    _arrivalClock += elapsed;
    for (int admitted = 0; admitted < MOST_ARRIVALS_A_FRAME && !_arrivals.empty();) {
        const auto next = _arrivals.begin();
        // The earliest turn is first, so if it is not due, none is. A full map also answers true:
        // the timer must keep running to notice when room is made.
        if (next->first > _arrivalClock || _users.size() >= MOST_USERS_SHOWN) return true;
        // The record is taken out of both queues before `admit`, and the id is read before its
        // turn is erased.
        const auto waiting = _waiting.extract(next->second);
        _arrivals.erase(next);
        // Someone already on the map does not use up one of the frame's places.
        if (admit(*waiting.mapped().vo)) ++admitted;
    }
    if (!_arrivals.empty()) return true;
    // Nobody's turn depends on the clock any more, so it starts again from zero for the next list.
    _arrivalClock = 0;
    return false;
}

bool RoleManager::admit(const p11::MapUser& vo) {
    const Id64 id = Id64::from(vo.user_id());
    // `addUser` looks only among the waiting, so this is the check that prevents a second figure
    // for one id.
    if (_users.contains(id)) return false;
    auto record = std::make_shared<CharacterVO>();
    record->setOtherPlayerData(vo);
    const auto user = std::make_shared<RoleUser>(std::move(record));
    _layer->addChild(user->ui());
    _users.emplace(id, user);
    user->setVisible(character().getOtherCharacterVisible());
    return true;
}

void RoleManager::forgetArrival(Id64 userId) {
    const auto found = _waiting.find(userId);
    if (found == _waiting.end()) return;
    // Erasing by iterator removes just this player's turn, even if others share its time. It comes
    // first because the waiting entry holds the iterator.
    _arrivals.erase(found->second.turn);
    _waiting.erase(found);
}

void RoleManager::removeUser(const std::vector<Id64>& userIds) {
    for (const Id64 id : userIds) {
        // The id may be waiting, shown or both, so both places are searched; otherwise a player
        // who left early would still appear.
        forgetArrival(id);
        retireOne(_users, id);
    }
}

void RoleManager::updateUserModule(Id64 userId, int model) {
    if (auto* role = findPlayer(userId)) role->updateArmature(model);
}

void RoleManager::updatePlayerStatus(Id64 userId, int status) {
    if (auto* role = findPlayer(userId)) role->updateStatus(status);
}

void RoleManager::otherCharacterMove(Id64 userId, double x) {
    const auto user = getUserById(userId);
    if (!user) return;
    user->vo().currentPosX = x;
    // The caller knows only an x, so each move draws a new y for the figure.
    user->vo().currentPosY = randomWalkableY();
    user->synMove();
}

void RoleManager::addChatMsg(Id64 roleId, const std::string& content) {
    if (const auto user = getUserById(roleId)) user->synMove();
    if (auto* role = findPlayer(roleId)) role->plugChat->setMsg(content);
}

// NPCs

std::shared_ptr<RoleNpc> RoleManager::getNpcById(int npcId) const {
    const auto found = std::ranges::find(_npcs, npcId, [](const auto& npc) { return npc->vo().cfg_npc_id; });
    return found == _npcs.end() ? nullptr : *found;
}

void RoleManager::initNpcList(int mapId) {
    int i = 0;
    for (const MapNpc* row : tables::where(&MapNpc::cfg_map_id, mapId)) addNpc(*row, ++i);
}

// The reference is to the role, not to its slot in the vector, so it stays good when later
// additions make the vector grow.
RoleNpc& RoleManager::placeNpc(const MapNpc& info, int i) {
    const auto& npc = _npcs.emplace_back(std::make_shared<RoleNpc>(info, i));
    _layer->addChild(npc->ui());
    return *npc;
}

void RoleManager::addNpc(const MapNpc& info, int i) {
    // The trader comes and goes with the world status whatever the level; `updateMysticalTrader`
    // repeats this test later. The others are placed even when the level is too low, but hidden.
    const bool isTrader = info.cfg_npc_id == NPC_ID::MYSTICAL_TRADER;
    placeNpc(info, i).setCanShow(isTrader ? worldStatus().mysticalTraderPresent()
                                          : Util::getCharacterLevel() >= info.cfg_show_level);
}

void RoleManager::addNewNpcByLevelUp(int level) {
    int i = 0;
    // Takes the rows whose show level equals `level`, not those below it. `initNpcList` has
    // normally placed them hidden, so most often they only need showing.
    for (const MapNpc* row : tables::where(&MapNpc::cfg_map_id, _scene.mapId(), &MapNpc::cfg_show_level, level)) {
        ++i;
        const auto npc = getNpcById(row->cfg_npc_id);
        (npc ? *npc : placeNpc(*row, i)).setCanShow(true);
    }
}

// The rule puts him where the server says: at the gate's x when he comes from another town, behind its swirl or with
// his name on it, or on a townsman where he last stood. He stands beside them instead, for legibility.
void RoleManager::standClearOfTownsmen() {
    if (_player) _player->ui()->setX(clearOfTownsmen(_player->x()));
}

void RoleManager::updateMysticalTrader() {
    if (const auto trader = getNpcById(NPC_ID::MYSTICAL_TRADER))
        trader->setCanShow(worldStatus().mysticalTraderPresent());
}

void RoleManager::findPathToNpc(int npcId, Callback callBack) {
    const auto npc = getNpcById(npcId);
    if (!npc) return findPathAcrossMaps(npcId, std::move(callBack));
    // Drops the continuation of an earlier trip across maps, which would otherwise send the player
    // on to its old target.
    _scene.transferCallBack = nullptr;
    if (!callBack) return npc->moveToNpc();
    // The rule aims 40 below and left of him, on his figure and at the gate under the HUD's bar: as after a tap, the
    // player stops no lower than the HUD leaves open, and beside him.
    walkPlayerTo(stopBeside(npc->place(), npc->place() - pf::Vec2(40, 40), npc->clearance()),
                 [this, callBack = std::move(callBack)] {
                     _scene.showTownsmenWhole(true);
                     callBack();
                 });
}

// Used when the NPC is not on this map. The player walks to the gate and changes map there, and
// the scene keeps a callback that calls `findPathToNpc` again, which then finds the NPC among the
// new map's own.
void RoleManager::findPathAcrossMaps(int npcId, Callback callBack) {
    const auto transfer = getNpcById(NPC_ID::TRANSFER);
    const MapNpc* row = tables::find(&MapNpc::cfg_npc_id, npcId);
    // Without a gate here or a table row for the target there is no route, and `callBack` is not
    // run.
    if (!transfer || !row) return prompts().toast(fmt::format("NPC 不存在,id:{}", npcId));

    const int mapId = row->cfg_map_id;
    if (const auto entry = character().checkMapCanIn(mapId); !entry.allowed) {
        return prompts().toast(fmt::format("通关战役{}开启{}！", entry.chapterName, character().getMapNameById(mapId)));
    }
    walkPlayerTo(transfer->place(), [mapId] { character().transferMap(mapId); });
    _scene.transferCallBack = [this, npcId, callBack = std::move(callBack)] { findPathToNpc(npcId, callBack); };
}

// Monsters

std::shared_ptr<RoleMonster> RoleManager::getMonsterById(int monsterId) const {
    return lookUp(_monsters, monsterId);
}

std::vector<std::shared_ptr<RoleMonster>> RoleManager::getMonstersByArea(double x1, double x2) const {
    return within(_monsters, x1, x2);
}

std::shared_ptr<RoleMonster> RoleManager::getUnFightMonster() const {
    if (!_player) return nullptr;
    // Only the x counts; a difference in height does not.
    const auto distance = [this](const RoleMonster& monster) { return std::abs(monster.vo().posX - _player->x()); };
    std::shared_ptr<RoleMonster> nearest;
    for (const auto& [id, monster] : _monsters) {
        // Status 0 marks a free monster. The strict comparison leaves a tie to the lower id: with
        // the player at 500, monster 3 at 450 and monster 7 at 550, monster 3 is chosen.
        if (monster->vo().status == 0 && (!nearest || distance(*monster) < distance(*nearest))) nearest = monster;
    }
    return nearest;
}

// Only adds: a monster already on the map is not updated from its entry. The event and the notice
// go out even if nothing was added, so listeners can rely on them after each list.
void RoleManager::updateMonsterList(const p11::sc_11010& list) {
    for (const p11::MapMonster& entry : list.monster_list()) {
        if (!_monsters.contains(entry.monster_id()) && !fw::contains(monsterRemoveList, entry.monster_id())) {
            addMonster(entry);
        }
    }
    sendStateEvent(MAIN_STATE_EVENT.COMMAND_ADD_MONSTER_COMPLETE);
    mapLinks().monsterListPlaced.notify();
}

void RoleManager::addMonster(const p11::MapMonster& entry) {
    MonsterVO record;
    record.setData(entry);
    const auto* conf = tables::find(&tables::MonsterTemplate::cfg_monster_id, record.templateId);
    // A monster without a template cannot be built; it is logged, and the rest of the list goes
    // on.
    if (!conf) return pf::log("gm.Role.RoleManager", fmt::format("no monster template {}", record.templateId));
    const auto monster = std::make_shared<RoleMonster>(record, *conf);
    _layer->addChild(monster->ui());
    _monsters.emplace(record.id, monster);
    // `dropMonster` clears this link again, so monsters should be removed through it and not
    // straight from the map.
    if (record.templateId == RoleMonster::PASS_NPC_ID) mapLinks().passStageNpc = record.id;
}

void RoleManager::dropMonster(int monsterId) {
    retireOne(_monsters, monsterId);
    if (mapLinks().passStageNpc() == monsterId) mapLinks().passStageNpc = std::nullopt;
}

void RoleManager::removeMonster(std::vector<int> monsterIds) {
    // Replaces the former ids instead of adding to them, so only the latest removal is held back
    // from later lists.
    monsterRemoveList = monsterIds;
    for (const int id : monsterIds) dropMonster(id);
    sendStateEvent(MAIN_STATE_EVENT.COMMAND_REMOVE_MONSTER_COMPLETE);
}

void RoleManager::updateMonsterStatus(int monsterId, int status) {
    if (const auto monster = getMonsterById(monsterId)) monster->updateStatus(status);
}

// Each drop erases the first entry, so the loop ends and no iterator is held across an erasure.
// Unlike `removeMonster`, it sends no event and leaves `monsterRemoveList` alone.
void RoleManager::removeAllMonster() {
    while (!_monsters.empty()) dropMonster(_monsters.begin()->first);
}

// Story actors

void RoleManager::addStoryNpc(std::shared_ptr<RoleStoryNpc> storyNpc, const std::string& id) {
    // Returns before the node joins the layer, so the actor already under this id stays and the
    // new one is not shown. The depth below is taken once, from the actor's y at this moment.
    if (_storyNpcs.contains(id)) return;
    _layer->addChild(storyNpc->ui(), _scene.curBgr().depthAt(storyNpc->y()));
    _storyNpcs.emplace(id, std::move(storyNpc));
}

}  // namespace gm::Role
