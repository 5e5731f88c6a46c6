// Effects as bare skeletons, and blend presets. Their file paths are in model/core/model_paths.h.
#pragma once

#include <functional>
#include <string_view>

#include "platform/skeleton/skeleton.h"

namespace gm::Util {

namespace BlendMode {
inline constexpr auto ADDITIVE = pf::BlendMode::Additive;
inline constexpr auto ALPHA_PREMULTIPLIED = pf::BlendMode::AlphaPremultiplied;
inline constexpr auto ALPHA_NON_PREMULTIPLIED = pf::BlendMode::AlphaNonPremultiplied;
inline constexpr auto DISABLE = pf::BlendMode::Disable;
}  // namespace BlendMode

/// The preset that a table or script names; an unknown name is `ALPHA_NON_PREMULTIPLIED`.
pf::BlendMode blendModeNamed(std::string_view name);
inline void setBlendMode(pf::Node& node, pf::BlendMode mode) {
    node.setBlendMode(mode);
}

/// A new skeleton of that effect, without a parent.
std::shared_ptr<pf::Skeleton> getEffectArmatureWithName(std::string_view effectName);

struct PlayEffectOptions {
    int zOrder = 100;
    int loop = pf::Skeleton::PLAY_ONCE;
    std::function<void()> onComplete{};
};

/// Adds the effect to the parent and plays one of its movements. It stays there afterwards.
std::shared_ptr<pf::Skeleton> playEffect(std::string_view effectName, std::string_view movement, pf::Node& parent,
                                         pf::Vec2 position, PlayEffectOptions options = {});

}  // namespace gm::Util
