// The short animation that starts a sweep, and closes by itself.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"

namespace gm::HuntersHall {

class HunterSweepingView : public fw::View {
public:
    explicit HunterSweepingView(SweepingArgs args = {});
    void initialize() override;

protected:
    /// Asks for the sweep. Another feature's sweep overrides it.
    virtual void doSweep();

private:
    SweepingArgs _args;
};

}  // namespace gm::HuntersHall
