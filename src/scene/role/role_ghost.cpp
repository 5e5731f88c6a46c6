/*
 * Leaves a still copy of a role's model, and of its effects if the conf asks for them, where the
 * role stood. `leave` builds the ghost, `addCopy` takes a pooled armature for each part and
 * freezes it on the source's current frame, and `onFinalize` hands the copies back to the pool.
 */
#include "scene/role/role_ghost.h"

#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton.h"
#include "scene/overlay.h"
#include "ui/models/effect.h"
#include "ui/pools/armature_pool.h"

namespace gm::Role {

void RoleGhost::leave(const RoleBase& role, const Plugin::GhostConf& conf, pf::Node* parent) {
    const auto ghost = std::make_shared<RoleGhost>();
    const pf::Vec2 place = role.ui()->position();
    if (const auto& model = role.plugArmature) {
        ghost->addCopy(*model, conf, place, {model->scale() * model->faceDict(), model->scale()});
    }
    if (conf.effect) {
        for (const auto& effect : role.plugEffects()) ghost->addCopy(*effect, conf, place, {conf.scale, conf.scale});
    }
    overlayContainer(parent).addChild(ghost->ui(), conf.zorder);
    // The timer's callback is the ghost's only lasting owner: it keeps the ghost alive for the
    // duration, then finalizes it, even if the role has gone.
    callLater(conf.duration.value_or(0), [ghost] { ghost->finalize(); });
}

void RoleGhost::addCopy(const Plugin::Armature& source, const Plugin::GhostConf& conf, pf::Vec2 place, pf::Vec2 scale) {
    const auto& original = source.armature();
    if (!original || original->movement().empty()) return;
    const auto copy = fw::ArmaturePool::getArmature(source.curLoadPath());
    if (!copy) return;

    copy->play(original->movement());
    copy->gotoAndPause(original->currentFrame());
    copy->setPosition(place);
    copy->setScale(scale.x, scale.y);
    copy->setRotation(source.rotation());
    if (conf.color3) copy->setColor(*conf.color3);
    copy->setOpacity(conf.opacityStart);
    // Equal opacities need no fade, and the copy keeps its start value.
    if (conf.opacityEnd != conf.opacityStart) copy->runAction(pf::fadeTo(conf.duration.value_or(0), conf.opacityEnd));
    ui()->addChild(copy);
    _copies.push_back(copy);
}

void RoleGhost::onFinalize() {
    for (const auto& copy : std::exchange(_copies, {})) fw::ArmaturePool::freeArmature(copy);
}

}  // namespace gm::Role
