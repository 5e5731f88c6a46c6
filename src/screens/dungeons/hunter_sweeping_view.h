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
    /// A view of another name that plays the same animation.
    HunterSweepingView(std::string name, SweepingArgs args);

    /// Asks for the sweep. Another feature's sweep overrides it.
    virtual void doSweep();

private:
    SweepingArgs _args;
};

}  // namespace gm::HuntersHall
