#include "screens/equipment/forge_tab.h"

#include "model/core/audio_manager.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/popup_layers.h"

namespace gm::Equipment {

void ForgeTab::finalize() {
    if (const auto running = _success.lock()) running->ui()->removeFromParent();
    endScope();
    if (_ui) _ui->removeFromParent();
}

void ForgeTab::playSuccess(const Success& success) {
    if (const auto running = _success.lock()) running->ui()->removeFromParent();
    const auto effect = Plugin::Effect::addTo(*_ui, success.effect, success.at, 5);
    effect->playOnce();
    _success = effect;
    Util::UITextEffect::play(*popupParent(fw::Layer::Popup), success.words, {.effectId = "50070_a"});
    Common::AudioManager::getInstance().playEffectWithName(success.sound);
}

}  // namespace gm::Equipment
