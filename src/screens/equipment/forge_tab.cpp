/*
 * Ends a tab together with its success effect, and gives single-piece tabs one refresh path:
 * remember hero and piece, blank the tab, then fill it if there is a piece.
 */
#include "screens/equipment/forge_tab.h"

#include "model/core/audio_manager.h"
#include "screens/equipment/piece_cell.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/popup_layers.h"

namespace gm::Equipment {

void ForgeTab::finalize() {
    // The lock gives null once the effect no longer exists, and then there is nothing to remove.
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

void PieceTab::refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int>) {
    _hero = hero;
    _equip = equip;
    // Blanking comes before the null check, so that an empty cell does not leave the previous
    // piece on show.
    clear();
    if (!equip) return;
    showPiece(*_cell, *_name, *equip);
    show(*equip);
}

void PieceTab::openDetail() const {
    if (_equip) openPieceDetail(*_equip, _hero ? std::optional(_hero->heroId()) : std::nullopt);
}

}  // namespace gm::Equipment
