/*
 * The touch layer goes up bare at once; actions on the layer itself add the veil and spinner after
 * a delay and later call the time-out, so removing it cancels what is still due. One weak handle
 * tracks the layer that is up.
 */
#include "ui/dialogs/freezing_view.h"

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "platform/actions/actions.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/widget.h"

namespace gm::Common {
namespace {

/// Held weakly, since the overlay goes with its state.
struct Overlay : fw::Singleton<Overlay> {
    std::weak_ptr<pf::Node> layer;
};

void dim(pf::Node& overlay) {
    const auto veil = overlay.add<pf::ColorLayer>(pf::colors::Black.withAlpha(127));
    const auto spinner = overlay.add<BusyIndicator>();
    spinner->setPosition(veil->size().center());
    spinner->startAnimating();
}

}  // namespace

BusyIndicator::BusyIndicator() : Sprite("common_busy_indicator.png") {}

void BusyIndicator::startAnimating() {
    // A second loop would turn it twice as fast.
    if (isAnimating()) return;
    // Thirty degrees every 0.1 s make a full turn in 1.2 s.
    const auto turn = pf::call([this] { setRotation(rotation() + 30); });
    runAction(pf::repeatForever(pf::sequence(pf::delay(0.1), turn)));
}

void BusyIndicator::stopAnimating() {
    stopAllActions();
}

void FreezingView::show(Busy busy) {
    const auto overlay = pf::make<pf::TouchLayer>();
    overlay->runAction(pf::sequence(pf::delay(busy.delay), pf::callWithNode(dim), pf::delay(busy.waitDuration),
                                    busy.onTimeout ? pf::call(std::move(busy.onTimeout)) : pf::Action()));
    // This comes before the handle is overwritten, or the old overlay could no longer be reached.
    close();
    Overlay::getInstance().layer = overlay;
    fw::currentState().addToLayer(fw::Layer::System, overlay);
}

void FreezingView::close() {
    // The handle is emptied first, so a second close does nothing.
    if (const auto overlay = std::exchange(Overlay::getInstance().layer, {}).lock()) overlay->removeFromParent();
}

// Through the prompts, like every busy layer, so that the `closeBusy` of a list that starts its rows takes it down.
void FreezingView::openViewShowFreezing() {
    prompts().showBusy({.onTimeout = [] { prompts().closeBusy(); }, .delay = 0.5, .waitDuration = 3.5});
}

bool FreezingView::isShown() {
    const auto overlay = Overlay::getInstance().layer.lock();
    // An overlay alive outside the current scene does not count.
    return overlay && overlay->isInside(*fw::currentState().getScene());
}

}  // namespace gm::Common
