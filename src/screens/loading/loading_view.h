// Covers the screen, with a progress bar and changing hints, while a map or a battle loads.
#pragma once

#include <vector>

#include "framework/view.h"
#include "model/core/loading_route.h"

namespace pf {
class LoadingBar;
}

namespace tables {
struct LoadingTip;
}

namespace gm {

class LoadingView : public fw::View {
public:
    explicit LoadingView(LoadingArgs args = {});

    void initialize() override;
    /// Closes the screen once all is loaded.
    void setProgress(int loaded, int total);

private:
    static constexpr int FIRST_PERCENT = 10;

    void showBackground();
    void showDestination();
    void startHints();
    void showHint();
    void followProgress();
    void stepBar();
    void showPercent(int percent);

    LoadingArgs _args;
    std::vector<const tables::LoadingTip*> _hints;
    std::shared_ptr<pf::LoadingBar> _bar;
    pf::NodePtr _spot;
    int _target = FIRST_PERCENT;
    int _step = FIRST_PERCENT;
    bool _barRuns = false;
};

}  // namespace gm
