/*
 * Maps preset names to blend modes and plays effects as bare skeletons, without the `Effect`
 * component.
 */
#include "ui/models/effect_helpers.h"

#include "model/core/model_paths.h"

namespace gm::Util {

// Names must match exactly, case included: "additive" falls through to the last line.
pf::BlendMode blendModeNamed(std::string_view name) {
    if (name == "ADDITIVE") return BlendMode::ADDITIVE;
    if (name == "ALPHA_PREMULTIPLIED") return BlendMode::ALPHA_PREMULTIPLIED;
    if (name == "DISABLE") return BlendMode::DISABLE;
    return BlendMode::ALPHA_NON_PREMULTIPLIED;
}

std::shared_ptr<pf::Skeleton> getEffectArmatureWithName(std::string_view effectName) {
    return pf::make<pf::Skeleton>(getEffectFilePath(effectName));
}

std::shared_ptr<pf::Skeleton> playEffect(std::string_view effectName, std::string_view movement, pf::Node& parent,
                                         pf::Vec2 position, PlayEffectOptions options) {
    auto effect = getEffectArmatureWithName(effectName);
    effect->setPosition(position);
    parent.addChild(effect, options.zOrder);
    // Set before `play`, so that no event of the movement is missed. Events other than `Complete`
    // are ignored.
    effect->setMovementHandler([done = std::move(options.onComplete)](pf::MovementEvent event, const std::string&) {
        if (event == pf::MovementEvent::Complete && done) done();
    });
    effect->play(movement, options.loop);
    return effect;
}

}  // namespace gm::Util
