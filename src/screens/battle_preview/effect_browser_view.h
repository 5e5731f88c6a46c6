// A grid of looping effects, each under its id, that can be dragged sideways.
#pragma once

#include "model/battle_preview/battle_preview_routes.h"
#include "screens/battle_preview/preview_view.h"

namespace gm::BattlePreview {

class EffectBrowserView : public PreviewView {
public:
    explicit EffectBrowserView(EffectBrowserArgs args)
        : PreviewView(EFFECT_BROWSER_VIEW.name), _effectIds(std::move(args.effectIds)) {}

    void initialize() override;

private:
    void showEffects();

    std::vector<std::string> _effectIds;
    pf::NodePtr _grid;
};

}  // namespace gm::BattlePreview
