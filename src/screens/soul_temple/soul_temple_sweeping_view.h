// The short sweeping animation after the tower's sweep was answered; when it has closed, its closing action shows
// the rewards.
#pragma once

#include "model/soul_temple/soul_temple_routes.h"
#include "screens/dungeons/hunter_sweeping_view.h"

namespace gm {

class SoulTempleSweepingView : public HuntersHall::HunterSweepingView {
public:
    explicit SoulTempleSweepingView(SoulTempleSweepingArgs args)
        : HunterSweepingView(std::string(SOUL_TEMPLE_SWEEPING_VIEW.name), {}), _onClose(std::move(args.onClose)) {}

protected:
    /// The sweep has been answered already.
    void doSweep() override {}
    void finalize() override;

private:
    std::function<void()> _onClose;
};

}  // namespace gm
