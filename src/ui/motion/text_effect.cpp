/*
 * Turns a style string into a row of delayed tweens on one pooled image, all set up in a single
 * call. The last tween's completion finalizes the caption, which gives the image back to the pool
 * and then calls `endCb`.
 */
#include "ui/motion/text_effect.h"

#include <utility>

#include "framework/tween.h"
#include "framework/util/strings.h"
#include "platform/widgets/image.h"
#include "ui/models/effect.h"
#include "ui/pools/image_pools.h"

namespace gm::Util {
namespace {

constexpr double RISE = 60;
constexpr int CAPTION_ORDER = 999;
constexpr int BACKGROUND_ORDER = -1000;

/// Gives the image the step's start values, and answers where the step takes it.
fw::Tween::Properties prepareStep(pf::Node& image, const std::string& token) {
    if (token == "hide") return {.opacity = 0};
    // The goal is worked out from the height at setup, so the image needs its position before the
    // steps are prepared.
    if (token != "s2b" && token != "b2s") return {.y = image.y() + RISE, .opacity = 0};
    image.setOpacity(0);
    image.setScale(token == "s2b" ? 0 : 2);
    return {.opacity = 255, .scale = 1};
}

}  // namespace

std::shared_ptr<UITextEffect> UITextEffect::play(pf::Node& parent, const std::string& file, TextEffectOptions options) {
    const auto image = fw::ImagePool::getImage("paneltext/" + file + ".png");
    image->setPosition(options.position.value_or(pf::DESIGN_SIZE.center()));

    auto caption = std::make_shared<UITextEffect>();
    caption->_image = image;
    caption->_endCb = std::move(options.endCb);

    auto tokens = fw::split(options.style, ",");
    // An empty style still needs one step, or nothing would ever finalize the caption. The empty
    // token rises and fades.
    if (tokens.empty()) tokens.emplace_back();
    for (std::size_t step = 0; step < tokens.size(); ++step) {
        auto target = prepareStep(*image, tokens[step]);
        target.delay = static_cast<double>(step);
        // The lambda shares ownership, which keeps the caption alive when the caller drops the
        // result.
        if (step + 1 == tokens.size()) target.onComplete = [caption] { caption->finalize(); };
        fw::Tween::to(image, options.time, target);
    }
    if (!options.effectId.empty()) {
        caption->_eft = Plugin::Effect::addTo(*image, options.effectId, image->size().center(), BACKGROUND_ORDER);
        caption->_eft->play(Plugin::Effect::PLAY_ONCE);
    }
    parent.addChild(image, CAPTION_ORDER);
    return caption;
}

void UITextEffect::finalize() {
    // Emptying `_image` first turns repeated calls into no-ops, even one made from `endCb`. If the
    // image is already gone, `endCb` is not called.
    const auto image = std::exchange(_image, {}).lock();
    if (!image) return;
    const auto endCb = std::exchange(_endCb, {});
    if (_eft) std::exchange(_eft, nullptr)->finalize();
    fw::ImagePool::freeImage(image);
    if (endCb) endCb();
}

}  // namespace gm::Util
