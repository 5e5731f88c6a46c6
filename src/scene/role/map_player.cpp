/*
 * Keeps a player's figure on the map in step with its record: the model follows the model id, and
 * the bits of the status word become marks, scale, opacity and actions. updateStatus splits the
 * word and calls one method per bit, and those that show an effect go through setMark. The own
 * player moves on command with a camera following him. The others wander among the townsmen by
 * their timers and, as foes on the two battle maps, answer a tap by having the own player walk up.
 */
#include "scene/role/map_player.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "platform/skeleton/skeleton.h"
#include "scene/plugin/camera.h"
#include "scene/plugin/move.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/approach.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "ui/dialogs/floating_text.h"
#include "ui/models/effect.h"
#include "ui/models/model_parts.h"
#include "ui/ui_style.h"

namespace gm::Role {

using Plugin::Armature;

namespace {

constexpr char RING_EFFECT[] = "814022_a";
constexpr double NAME_GAP = 5;
constexpr double MARK_GAP = 20;
constexpr double CHALLENGE_REACH = 100;
/// The player's own figure from his feet up, which his name tops.
constexpr pf::Size FIGURE{100, 140};

bool isOnMap(int mapId) {
    return worldStatus().mapId() == mapId;
}

void reportArrival(pf::Vec2 place) {
    sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, MapPoint{place.x, place.y});
}

}  // namespace

// The record is kept by reference and must outlive the figure; RoleUser holds a share of its
// record for this. The model is added first because the name takes its height from it and the
// movement is built with it.
MapPlayer::MapPlayer(CharacterVO& record, int modelDepth, int nameQuality, int nameDepth) : _vo(record) {
    addModel(modelId(), modelDepth);
    plugArmature->playAction(Armature::ACT_STAND);
    addNick(record.name, nameQuality, plugArmature->height() + NAME_GAP, nameDepth);
    addMovement();
    addChat();
    ui()->setPosition(record.currentPosX, record.currentPosY);
}

void MapPlayer::onFinalize() {
    // addMark keeps these out of the base's effect list, so finalize would miss them. The loop
    // takes addresses so that dropMark clears the members themselves.
    for (auto* mark : {&battleEffect, &inspireEffect, &leaderEffect, &protectEffect, &collectEffect}) dropMark(*mark);
}

// A model that the files lack, as a server may name any, gives way to the career's own.
std::string MapPlayer::modelId() const {
    if (_vo.modelId <= 0) return _vo.getCharacterArmatureName().value_or("");
    std::string model = std::to_string(_vo.modelId);
    if (Plugin::hasModel(model)) return model;
    pf::log("gm.Role.MapPlayer", "a player's model that the files lack gives way to the career's, model ", _vo.modelId);
    return _vo.getCharacterArmatureName().value_or("");
}

int MapPlayer::faceDict() const {
    return plugArmature->faceDict();
}

double MapPlayer::headHeight() const {
    return plugArmature->height() * plugArmature->scale();
}

pf::Vec2 MapPlayer::markPosition() const {
    return {0, headHeight() + MARK_GAP};
}

void MapPlayer::updateArmature(std::optional<int> modelId) {
    if (modelId) _vo.modelId = *modelId;
    plugArmature->setName(this->modelId());
    plugArmature->playAction(moving() ? Armature::ACT_MOVE : Armature::ACT_STAND);
    plugNick->setY(plugArmature->height() + NAME_GAP);
}

void MapPlayer::updateStatus(int status) {
    if (hasFinal()) return;
    _vo.status = status;
    const auto has = [status](ROLE_STATUS bit) {
        return Context::checkStatus(static_cast<std::uint32_t>(status), bit);
    };
    // On other maps these four bits are ignored and their marks left as they are. leaderStatus
    // runs before the marks over the head are placed, because they take their height from the
    // scale that it sets.
    if (isOnMap(SceneManager::MINE_WARFARE_MAPID)) {
        inspireStatus(has(ROLE_STATUS::INSPIRE));
        hiddenStatus(has(ROLE_STATUS::HIDDEN));
        leaderStatus(has(ROLE_STATUS::KING));
        collectStatus(has(ROLE_STATUS::COLLECT));
        onMineStatusApplied();
    }
    battleStatus(has(ROLE_STATUS::FIGHT));
    protectStatus(has(ROLE_STATUS::PROTECT));
}

void MapPlayer::setMark(EffectPtr& mark, bool shown, const std::string& effectId, pf::Vec2 position) {
    // The old mark goes even when the bit stays set, so two never overlap and a repeated status
    // starts the effect afresh.
    dropMark(mark);
    if (shown) mark = addMark(effectId, position);
}

void MapPlayer::battleStatus(bool value) {
    setMark(battleEffect, value, "50078", markPosition());
}

void MapPlayer::protectStatus(bool value) {
    setMark(protectEffect, value, "50084", markPosition());
}

void MapPlayer::inspireStatus(bool value) {
    setMark(inspireEffect, value, "30004_a");
}

void MapPlayer::hiddenStatus(bool value) {
    plugArmature->setOpacity(value ? 127 : 255);
}

void MapPlayer::leaderStatus(bool value) {
    setMark(leaderEffect, value, RING_EFFECT);
    // The scale comes first, as headHeight multiplies by it. A model 150 high reaches 120 at 0.8,
    // with the name at 125 and the marks at 140; as leader it reaches 150, with 155 and 170.
    plugArmature->scaleTo(value ? 1 : 0.8);
    for (const auto& mark : {battleEffect, protectEffect, collectEffect}) {
        if (mark) mark->setPosition(markPosition());
    }
    plugNick->setY(headHeight() + NAME_GAP);
}

void MapPlayer::collectStatus(bool value) {
    setMark(collectEffect, value, "50079", markPosition());
    if (value) {
        plugMove->stop();
        plugArmature->playAction(Armature::ACT_MINE);
    } else if (!moving()) {
        // A walking figure keeps its walking action. An idle one is put back to standing, also on
        // each mine map update whose collect bit is clear.
        plugArmature->playAction(Armature::ACT_STAND);
    }
}

// The own player

RolePlayer::RolePlayer(CharacterVO& record)
    : MapPlayer(record, MODEL_DEPTH, 2, NAME_DEPTH), plugCamera(std::make_shared<Plugin::Camera>()) {
    // The ring joins the base's effect list, so finalize frees it without a member here.
    const auto ring = createPlugEffect(1);
    ring->setEffectId(RING_EFFECT);
    ring->scaleTo(0.55);
    ring->play(Armature::LOOP_FOREVER);
    if (ring->armature()) ring->armature()->setColor({218, 112, 214});

    auto& scene = SceneManager::getInstance();
    if (scene.state() == SceneStatus::STORY) plugNick->setY(NAME_BELOW);
    ui()->setZOrder(scene.curBgr().depthAt(y()));
    plugMove->setOpenBinding(true);
    installCamera();
    // The player looks for himself among the town's figures: a gain's float takes a lane beside him and his name.
    const auto figure = ui()->add<pf::Node>();
    figure->setSize(FIGURE);
    figure->setAnchor({0.5, 0});
    figure->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    if (plugNick) plugNick->ui()->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
}

RolePlayer::~RolePlayer() = default;

void RolePlayer::onFinalize() {
    MapPlayer::onFinalize();
    plugCamera->finalize();
}

void RolePlayer::move(double x, double y, Callback callBack) {
    plugMove->moveBySpeed(x, y, std::move(callBack), SceneManager::MOVE_SPEED);
}

void RolePlayer::stop() {
    plugMove->stop();
    plugArmature->playAction(Armature::ACT_STAND);
}

void RolePlayer::installCamera() {
    // A target already set is kept, so a repeated call changes nothing; after unloadCamera the
    // camera follows again.
    if (!hasFinal() && !plugCamera->followTarget()) plugCamera->setFollowTarget(plugMove);
}

void RolePlayer::unloadCamera() {
    plugCamera->setFollowTarget(nullptr);
}

void RolePlayer::setShowMoveTip(bool show) {
    // Made on first use, so hiding a caption that was never shown creates nothing.
    if (show && !_moveTip) {
        _moveTip = ui()->add<pf::Image>("180_34_txt_zidongxuguanzhong.png");
        _moveTip->setPosition(0, 155);
        // The stage's gains rise as the player walks on to the next fight: they leave his "自动寻怪中" to be read.
        _moveTip->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    }
    if (_moveTip) _moveTip->setVisible(show);
}

void RolePlayer::collectStatus(bool value) {
    MapPlayer::collectStatus(value);
    if (value) SceneManager::getInstance().roleManager.setClickEff(false);
}

void RolePlayer::onMineStatusApplied() {
    sendStateEvent(MAIN_STATE_EVENT.PLAYER_STATUS_CHANGE_EVENT);
}

// Other players

RoleUser::RoleUser(std::shared_ptr<CharacterVO> record) : MapPlayer(*record, 1, 1, 0), _record(std::move(record)) {
    // A town may show hundreds of other players, whose names then cost a quad each rather than one a glyph.
    plugNick->setDrawnWhole(true);
    bool isFoe = false;
    if (isOnMap(SceneManager::MINE_WARFARE_MAPID)) {
        // The two sides of the mine war are told apart by their model.
        isFoe = Util::getCharacterVO().modelId != vo().modelId;
        plugNick->setVisible(false);
    } else if (isOnMap(SceneManager::UNION_BATTLE_MAPID) && !mapLinks().judgeFriendSide(vo().guildId)) {
        isFoe = true;
        plugNick->setColor(Common::UIStyle::qualityColor(6));
    }
    if (isFoe) {
        _glow = addSelectionGlow(*ui());
        _glow->setOnTouch(makeHandle([this](const pf::Touch& touch) { lightWhilePressed(*_glow, touch); }));
        _glow->setOnTap(makeHandle(&RoleUser::moveToPlayer));
    }
    ui()->setZOrder(SceneManager::getInstance().bgrManager.depthAt(y()));
    // Comes last, since it works on the model and, on the mine map, moves the name made above.
    updateStatus(vo().status);
}

void RoleUser::move(double x, double y) {
    // The next move time is set when the walk ends, not when it starts, so a long walk does not
    // use up the pause after it.
    plugMove->moveBySpeed(x, y, makeHandle([this] { vo().setNextMoveTime(); }), SceneManager::MOVE_SPEED);
}

void RoleUser::synMove() {
    vo().setNextSynTime();
    move(vo().currentPosX, vo().currentPosY);
}

void RoleUser::moveToRandomNpc() {
    const auto& scene = SceneManager::getInstance();
    const auto& npcs = scene.roleManager.npcList();
    // An empty list would leave the draw below without a valid index. Four townsmen give a draw
    // from 1 to 4, so an index from 0 to 3.
    if (npcs.empty() || isOnMap(SceneManager::MINE_WARFARE_MAPID)) return;
    const auto& npc = npcs[static_cast<std::size_t>(fw::random(1, static_cast<int>(npcs.size())) - 1)];
    // For a townsman's place of (600, 300) the target lies at x 500 to 700 and y 100 to 280; the
    // next line caps y at the walkable height.
    const pf::Vec2 target = pointNear(npc->place(), 100, 100);
    move(target.x, std::min(target.y, scene.bgrManager.canMoveHeight()));
}

void RoleUser::wander(std::int64_t now) {
    // The return to the recorded place wins when both times are due, and at most one walk starts
    // per call.
    if (now >= vo().nextSynTime) {
        synMove();
    } else if (now >= vo().nextMoveTime) {
        moveToRandomNpc();
    }
}

void RoleUser::moveToPlayer() {
    // Taken at the tap, so the walk does not follow a foe who moves on. Within 100 this place is
    // reported without walking; otherwise, on arrival, the place where the own player then stands.
    const pf::Vec2 place = ui()->position();
    const auto distance = walkingDistanceTo(place);
    if (!distance) return;
    if (*distance < CHALLENGE_REACH) return reportArrival(place);
    // The callback captures nothing and fetches the player anew, so it does not depend on this foe
    // still being there.
    walkPlayerTo(pointNear(place, 20, 20), [] {
        if (const auto& player = SceneManager::getInstance().roleManager.player())
            reportArrival(player->ui()->position());
    });
}

}  // namespace gm::Role
