// A figure's shadow, which a layer of many figures draws on the ground under all of them.
#pragma once

#include "platform/nodes/sprite.h"

namespace gm::Plugin {

/// Shows the painted shadow where it is drawn in its tree, as any picture; `drawOnGround` draws it instead as a soft
/// oval of its size with no picture to sample, which a crowd's shadows take in one piece of a call of their own.
class GroundShadow : public pf::Sprite {
public:
    static constexpr std::string_view PICTURE = "ui_battle/battle_shadow.png";

    GroundShadow() : Sprite(PICTURE) {}

    /// `state` as the shadow's own visit would find it.
    void drawOnGround(pf::Renderer& renderer, const pf::DrawState& state) const;

protected:
    pf::NodePtr cloneSelf() const override { return std::make_shared<GroundShadow>(*this); }
};

}  // namespace gm::Plugin
