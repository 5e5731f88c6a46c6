/*
 * Turns signals of the marriage and gift proxies into effects on the popup layer of the current
 * state. The constructor binds each signal to a play function wrapped by onPopupLayer, which finds
 * the layer when the signal fires. The object keeps no effects itself, so one celebration does not
 * wait for another.
 */
#include "app/celebrations.h"

#include "framework/game/state.h"
#include "model/core/util.h"
#include "model/gift/gift_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "scene/weather/drop.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"

namespace gm {
namespace {

using PlayOn = void (*)(pf::Node& layer);

// The state is looked up at each signal, not at binding, because it changes during the run. With
// no current state the effect is skipped and not kept for later.
auto onPopupLayer(PlayOn play) {
    return [play] {
        if (fw::State* state = Util::getCurrentState()) play(*state->getLayer(fw::Layer::Popup));
    };
}

void playWedding(pf::Node& layer) {
    constexpr double LONGEST_SECONDS = 7;
    const auto effect = Plugin::Effect::addTo(layer, "50089", {pf::DESIGN_SIZE.width / 2, pf::DESIGN_SIZE.height / 2});
    // A weak pointer, so the callback does not keep the effect alive and does nothing if the
    // effect has already gone.
    const auto release = [playing = std::weak_ptr(effect)] {
        if (const auto ended = playing.lock()) ended->finalize();
    };
    effect->play(Plugin::Effect::LOOP_AS_STORED, release, 1, LONGEST_SECONDS);
}

void playRoses(pf::Node& layer) {
    Weather::Drop::playOn(layer, {.path = {"rose.png"},
                                  .count = 50,
                                  .speedYMin = -2,
                                  .speedYMax = -4,
                                  .speedRotMin = 0.2,
                                  .speedRotMax = 1,
                                  .durMin = 3,
                                  .durMax = 4});
}

void playDoubledReward(pf::Node& layer) {
    Util::UITextEffect::play(layer, "50018_a", {.effectId = "50070_a"});
}

}  // namespace

Celebrations::Celebrations() {
    auto& marriage = fw::getDataProxy<Marry::MarryDataProxy>();
    // CallNow::No keeps the effect from playing at binding, before any wedding has been announced.
    bind(marriage.wedded, onPopupLayer(playWedding), fw::CallNow::No);
    bind(marriage.weddingCelebrated, onPopupLayer(playRoses), fw::CallNow::No);
    bind(fw::getDataProxy<Gift::GiftDataProxy>().signinDoubled, onPopupLayer(playDoubledReward), fw::CallNow::No);
}

}  // namespace gm
