// The popup of one campaign stage. It applies the daily limits, and hands the challenge to the chapter screen.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"

namespace gm::HuntersHall {

class HuntersHallFightView : public fw::View {
public:
    /// Throws for an unknown stage.
    explicit HuntersHallFightView(StageArgs args);
    void initialize() override;

    /// 1 is the challenge button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

private:
    void updateInfo();
    void challenge();
    void autoBattle();
    /// Runs `goOn` unless today's challenges are used up; once the full rewards are, it asks first while `remind` is
    /// on.
    void withinLimits(bool& remind, std::function<void()> goOn);

    Dungeons::DungeonsDataProxy& _proxy;
    const Dungeons::LevelVO* _level;
};

}  // namespace gm::HuntersHall
