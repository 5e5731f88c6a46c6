/*
 * Builds a background, a bar picture and a text label, then rewrites the label's percentage as
 * progress comes in. A picture that isn't found is left out, and the label still shows.
 * `initialize` has to run before setProgress, because it makes the label.
 */
#include "framework/game/loading_scene.h"

#include "framework/game/resource_manager.h"
#include "framework/views/view_hooks.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/pictures.h"

namespace fw {

namespace {

constexpr auto BACKGROUND = "res/ui/loading_bg_3.jpg";
constexpr auto SHEET = "src/updateui/loading.plist";
constexpr auto BAR = "res/ui/clipmask.png";
constexpr pf::Size BAR_SIZE{580, 29};
constexpr double BAR_Y = 80;

}  // namespace

void DefaultLoadingScene::initialize() {
    pf::Engine& engine = pf::Engine::current();
    const pf::Vec2 centre = size().center();
    if (const auto background = engine.pictures().find(BACKGROUND)) add<pf::Sprite>(background)->setPosition(centre);
    if (engine.files().exists(SHEET)) engine.pictures().loadSheet(SHEET);
    if (const auto picture = engine.pictures().find(BAR)) {
        const auto bar = add<pf::Sprite>(picture);
        // The bar keeps this size throughout; progress changes only the text.
        bar->setSize(BAR_SIZE);
        bar->setPosition(centre.x, BAR_Y);
    }
    _label = add<pf::Text>();
    ViewHooks::getInstance().styleLoadingLabel(*_label);
    _label->setPosition(centre);
    // Starts at 0 of 1, which gives 0%; a total of 0 would read as 100%.
    setProgress(0, 1, {});
}

void DefaultLoadingScene::setProgress(int loaded, int total, const std::string&) {
    _label->setText("Loading: " + std::to_string(percentOf(loaded, total)) + "%");
}

}  // namespace fw
