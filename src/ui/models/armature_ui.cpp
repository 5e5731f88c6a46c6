/*
 * Finds a model's name from a hero id or from career, sex and star level, then keeps the model
 * standing and attacking in turn. The loaders all end in `loadFromArmatureName`, which starts the
 * cycle at once or after a delay. `_itvlTimer` leads to `playAttack`, and the end of that attack
 * sets the timer again.
 */
#include "ui/models/armature_ui.h"

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/model_paths.h"
#include "model/core/util.h"
#include "platform/render/renderer.h"
#include "tables/t_partner_template_table.h"

namespace gm::Common {
namespace {

using Plugin::Armature;

std::string protagonistModel(int career, int sex, int starLevel) {
    const auto model = Util::getCharacterModel(career, sex, Util::ModelType::BATTLE, starLevel);
    return model ? model->id : std::string();
}

std::string modelOf(Id64 id) {
    const CharacterVO& player = Util::getCharacterVO();
    // A star level of 0 gives an empty name, so that player shows no model.
    if (id.isZero()) return player.starLevel == 0 ? "" : protagonistModel(player.career, player.sex, player.starLevel);
    for (const HeroPtr& hero : player.heroes()) {
        if (hero->id == id) return hero->abilitytpl ? hero->abilitytpl->model : std::string();
    }
    return {};
}

}  // namespace

std::shared_ptr<ArmatureUI> ArmatureUI::addTo(pf::Node& layer, ArmatureUIOptions options) {
    return layer.add<ArmatureUI>(std::move(options));
}

void ArmatureUI::initialize() {
    setZOrder(_options.zOrder);
    _plugArmature = Armature::create();
    _plugArmature->setPosition(_options.position);
    _plugArmature->scaleTo(_options.scale);
    addChild(_plugArmature->ui());
}

void ArmatureUI::drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) {
    renderer.drawApart([&] { pf::Node::drawTree(renderer, state, childState); });
}

void ArmatureUI::loadFromArmatureName(std::string modelId, double delay) {
    _plugArmature->setName(std::move(modelId));
    if (delay == 0) return startCycle();
    _scope.after(delay, [this] { startCycle(); });
}

void ArmatureUI::loadFromId(Id64 id) {
    loadFromArmatureName(modelOf(id));
}

void ArmatureUI::loadCharacter(int career, int sex, int starLevel) {
    loadFromArmatureName(protagonistModel(career, sex, starLevel));
}

void ArmatureUI::startCycle() {
    _plugArmature->playAction(Armature::ACT_STAND);
    armAttack();
}

void ArmatureUI::armAttack() {
    setPlayAttackItvl(fw::random(PLAY_ATTACK_MIN_TIME, PLAY_ATTACK_MAX_TIME));
}

void ArmatureUI::setPlayAttackItvl(double second) {
    // The one timer field holds the next attack, so a new interval replaces the one that was
    // waiting.
    _itvlTimer = second == 0 ? fw::Timer() : _scope.after(second, [this] { playAttack(); });
}

void ArmatureUI::playAttack() {
    // Without a skeleton, or under the lock, the attack is skipped but the timer is set again, so
    // the cycle goes on by itself later.
    if (!getArmature() || actionLock) return armAttack();
    // The next wait starts when the attack ends, so the length of the animation adds to the
    // interval.
    _plugArmature->playAction(actionName, Armature::PLAY_ONCE, _scope.makeHandle([this] { onAttackEnded(); }));
    if (_options.onAttack) _options.onAttack();
}

void ArmatureUI::onAttackEnded() {
    armAttack();
    // Tested again here, because the lock may have been set during the attack.
    if (!actionLock) _plugArmature->playAction(Armature::ACT_STAND);
}

void ArmatureUI::finalize() {
    _plugArmature->finalize();
    _scope.endScope();
    // Comes last, as the parent may hold the last reference to this node.
    removeFromParent();
}

}  // namespace gm::Common
