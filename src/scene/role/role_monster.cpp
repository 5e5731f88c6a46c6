#include "scene/role/role_monster.h"

#include <fmt/format.h>

#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "scene/role/approach.h"
#include "scene/scene_manager.h"
#include "tables/t_monster_template_table.h"
#include "ui/models/effect.h"

namespace gm::Role {

namespace {

constexpr int FIRST_MINE_TEMPLATE = 1000;
constexpr int TYPE_FIGHTER = 1;
constexpr int STATUS_FIGHTING = 1;
constexpr double MINE_HEIGHT = 130;
/// The rule's 40 points to either side of a monster, and about half a player's width.
constexpr double WIDER_THAN_A_FIGHTER = 100;

/// Starts whatever reaching a monster means in the player's activity.
void fight(const MonsterVO& monster, int type) {
    using enum Character::STATE_TYPE;
    switch (fw::getDataProxy<Character::CharacterDataProxy>().actState()) {
        case WORLD_BOSS:
            if (const auto bossId = featureLinks().worldBossId()) {
                sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_START_BATTLE, *bossId);
            }
            break;
        case UNION_BOSS:
            type == TYPE_FIGHTER ? mapLinks().unionBossFight.notify(monster.id) : mapLinks().unionBossEnter.notify();
            break;
        case MINE_WARFARE: sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT, monster.id); break;
        case UNION_BATTLE:
            sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END,
                           MapPoint{static_cast<double>(monster.posX), static_cast<double>(monster.posY)});
            break;
        default: break;
    }
}

}  // namespace

RoleMonster::RoleMonster(const MonsterVO& record, const tables::MonsterTemplate& conf) : _vo(record), _conf(conf) {
    const auto& scene = SceneManager::getInstance();
    const auto glow = addSelectionGlow(*ui());
    glow->setOnTouch([glow = glow.get()](const pf::Touch& touch) { lightWhilePressed(*glow, touch); });
    glow->setOnTap(makeHandle(&RoleMonster::moveToMonster));
    glow->setTouchEnabled(scene.mapId() != SceneManager::UNION_BATTLE_MAPID || !mapLinks().judgeMeKingUnion());

    addFigure();
    ui()->setName(fmt::format("monster_{}", record.id));
    ui()->setPosition(record.posX, record.posY);
    ui()->setZOrder(scene.bgrManager.depthAt(y()));
    if (record.status == STATUS_FIGHTING) addEffect();
}

void RoleMonster::onFinalize() {
    dropMark(plugEffect);
    dropMark(armatureEffect);
}

void RoleMonster::addFigure() {
    if (_conf.cfg_monster_id >= FIRST_MINE_TEMPLATE) {
        pf::Engine::current().pictures().loadSheet("ui/monster.plist");
        const auto picture = pf::make<pf::Image>(fmt::format("monster_{}.png", _conf.cfg_monster_id));
        picture->setPosition(0, 60);
        ui()->addChild(picture, 1);
        armatureEffect = addMark(_conf.cfg_model, {0, 60}, 2);
        return;
    }
    addModel(_conf.cfg_model, 2);
    if (_conf.cfg_orientation == 1) plugArmature->setFaceDict(-1);
    plugArmature->playAction(Plugin::Armature::ACT_STAND);
    addNick(_conf.cfg_name, _conf.cfg_quality, NAME_BELOW, 0);
}

void RoleMonster::updateStatus(int status) {
    _vo.status = status;
    if (status == 0) {
        dropMark(plugEffect);
    } else if (!plugEffect) {
        addEffect();
    }
}

void RoleMonster::addEffect() {
    dropMark(plugEffect);
    plugEffect = addMark("50078", {0, plugArmature ? plugArmature->height() : MINE_HEIGHT});
}

// The rule stops the player within 40 points of the monster's x, at the side of a monster of his size; on the world
// boss's dragon that is inside its figure, his name across its head. Beside a figure that the rule's reach and his own
// width do not clear, he stops clear of it, as beside a townsman, for legibility.
void RoleMonster::moveToMonster() {
    const double halfWidth = restingHalfWidth(*this);
    approach(
        {_vo.posX, _vo.posY}, [monster = _vo, type = _conf.cfg_type] { fight(monster, type); },
        halfWidth > WIDER_THAN_A_FIGHTER ? halfWidth : 0);
}

}  // namespace gm::Role
