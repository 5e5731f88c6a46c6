/*
 * Builds the figures of battles and story scenes out of RoleBase's parts: each constructor adds
 * the model first, so that the movement can take it, and the bubble after both. The battle unit
 * and the temporary figure then attach themselves to the overlay, while the story actor leaves
 * that to its creator and applies its record's visibility to model, effects and name.
 */
#include "scene/role/battle_roles.h"

#include <limits>

#include "scene/overlay.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/plugin/move.h"
#include "scene/plugin/nick_name.h"
#include "scene/plugin/popup.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm::Role {

namespace {

constexpr double BUBBLE_SECONDS = 3;
constexpr double BAR_Y = -60;
constexpr double BOSS_SCALE = 1.2;

void startLooping(Plugin::Effect& effect, const std::string& effectId, bool visible) {
    // A hidden effect plays on at opacity 0, so it is already running when opacityTo shows it.
    if (!visible) effect.setOpacity(0);
    effect.setEffectId(effectId);
    effect.play(Plugin::Effect::LOOP_FOREVER);
}

}  // namespace

RoleFightDemo::RoleFightDemo(const std::string& modelId, pf::Vec2 birthPos, bool showFury, pf::Node* parent) {
    plugPopUp = std::make_shared<Plugin::Popup>(ui());
    addModel(modelId);
    addNick("", 2);
    addMovement();
    plugMove->moveByTime(birthPos.x, birthPos.y);
    plugAttrBar = std::make_shared<Plugin::AttrBar>(showFury);
    plugAttrBar->ui()->setY(BAR_Y);
    ui()->addChild(plugAttrBar->ui(), std::numeric_limits<int>::max());
    addChat(BUBBLE_SECONDS);
    overlayContainer(parent).addChild(ui());
}

RoleTemp::RoleTemp(pf::Node* parent) {
    addModel("");
    addMovement();
    addChat(BUBBLE_SECONDS);
    overlayContainer(parent).addChild(ui());
}

void RoleTemp::setNick(const std::string& nick, int quality) {
    if (hasFinal()) return;
    // The constructor adds no name, so the first call creates it and later ones change it.
    if (!plugNick) return addNick(nick, quality);
    plugNick->setName(nick);
    plugNick->setColor(Common::UIStyle::qualityColor(quality));
}

RoleStoryNpc::RoleStoryNpc(const StoryActor& record) {
    addModel(record.armatureId);
    if (!record.defaultVisible) plugArmature->setOpacity(0);
    plugArmature->setFaceDict(-1);
    plugArmature->playAction(Plugin::Armature::ACT_STAND);

    if (record.effect) {
        const auto effect = createPlugEffect(record.effect->zorder);
        effect->setPosition(record.effect->position);
        startLooping(*effect, record.effect->eid, record.defaultVisible);
    }
    if (record.isBoss) {
        // Comes before the ring is made: createPlugEffect gives the ring the remembered 1.2, while
        // the record's effect above was made at the earlier scale and is caught up here.
        scaleTo(BOSS_SCALE);
        startLooping(*createPlugEffect(1), "814022_a", record.defaultVisible);
    }

    addNick(record.name, record.quality);
    plugNick->setVisible(record.defaultVisible);
    addMovement();
    plugMove->jumpTo(record.birthPos.x, record.birthPos.y);
    addChat(BUBBLE_SECONDS);
}

void RoleStoryNpc::opacityTo(double opacity, std::optional<double> time, Callback cb) {
    RoleBase::opacityTo(opacity, time, std::move(cb));
    // An omitted time also changes the opacity at once but does not equal 0 here, so the bubble
    // stays.
    if (time == 0.0) after(0, [this] { plugChat->clear(); });
}

}  // namespace gm::Role
