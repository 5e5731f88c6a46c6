/*
 * Keeps track of one wait layer through a weak pointer in a singleton. `show` puts a layer on the
 * current state's float layer unless the remembered one still lives, and `hide` removes it. Since
 * the pointer does not own the layer, one destroyed by other means simply counts as absent.
 */
#include "ui/motion/wait_layer.h"

#include <utility>

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "framework/scope.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/models/effect.h"

namespace gm::Util::UILoadling {
namespace {

class WaitLayer : public pf::Panel {
public:
    explicit WaitLayer(bool showNow) : Panel(pf::DESIGN_SIZE), _showNow(showNow) {}

protected:
    void initialize() override {
        setTouchEnabled(true);
        if (_showNow) return addComponents();
        _scope.after(0.5, [this] { addComponents(); });
    }

private:
    void addComponents() {
        setBackgroundColor(pf::colors::Black.withAlpha(77));
        Plugin::Effect::addTo(*this, "50063", size().center(), 1)->play();
        // White, as the factory's default, and outlined to read over whatever the dimmed screen shows.
        const auto text = pf::make<pf::Label>("加载中...", pf::TextStyle{.fontSize = 20, .outlineWidth = 1});
        text->setPosition(size().center() - pf::Vec2(0, 80));
        addChild(text, 2);
    }

    bool _showNow;
    fw::Scope _scope;
};

struct Shown : fw::Singleton<Shown> {
    std::weak_ptr<WaitLayer> layer;
};

}  // namespace

void show(bool showNow) {
    auto& shown = Shown::getInstance().layer;
    if (!shown.expired()) return;
    const auto layer = pf::make<WaitLayer>(showNow);
    fw::currentState().addToLayer(fw::Layer::Float, layer);
    // Stored only after the layer is added, so if adding throws, the next call can try again.
    shown = layer;
}

void hide() {
    // The pointer is emptied before the removal, so a second `hide` does nothing and a following
    // `show` makes a new layer.
    if (const auto layer = std::exchange(Shown::getInstance().layer, {}).lock()) layer->removeFromParent();
}

}  // namespace gm::Util::UILoadling
