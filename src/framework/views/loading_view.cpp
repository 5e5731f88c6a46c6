#include "framework/views/loading_view.h"

#include "framework/game/resource_manager.h"
#include "platform/nodes/text.h"

namespace fw {

void DefaultLoadingView::initialize() {
    // In the game's one font: the client ships no other.
    _label = createLayer(Layer::Front)->add<pf::Text>("View Loading...", 24);
    _label->setPosition(pf::DESIGN_SIZE.center());
}

void DefaultLoadingView::setProgress(int loaded, int total, const std::string&) {
    _label->setText("View Loading: " + std::to_string(percentOf(loaded, total)) + "%");
}

}  // namespace fw
