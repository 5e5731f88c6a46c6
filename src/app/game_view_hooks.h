// What the game does around every view: the freezing layer, the view triggers, the backdrop's exceptions and the
// loading scene's look.
#pragma once

#include "framework/views/view_hooks.h"

namespace gm {

class GameViewHooks : public fw::ViewHooks {
public:
    void willInitialize(fw::View& view) override;
    void didOpen(fw::View& view) override;
    void didClose(fw::View& view) override;
    bool closesOnBackdrop(const fw::View& view) override;
    void didCloseOnBackdrop(fw::View& view) override;
    void removeGuideView() override;
    void styleLoadingLabel(pf::Text& label) override;
    int characterLevel() override;
    const fw::Signal<>* systemOpenNotice(const fw::View& view) override;
    std::vector<fw::OpenTipRow> openTipRows(const fw::View& view) override;
    std::shared_ptr<fw::OpenTip> makeOpenTip(int systemId, fw::View& view,
                                             const fw::View::TipTargets& targets) override;
};

}  // namespace gm
