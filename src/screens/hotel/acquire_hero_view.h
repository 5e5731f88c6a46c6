// Announces one newly gained hero with its showcase; only its OK button closes it, and goes on with a draw's reveal.
#pragma once

#include <functional>

#include "framework/view.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/widget.h"

namespace gm::Plugin {
class Effect;
}

namespace gm {

class AcquireHeroView : public fw::View {
public:
    /// After this main task the draw leads straight back to the town.
    static constexpr int CLOSE_SUMMON_MAIN_TASK_ID = 9;

    explicit AcquireHeroView(AcquireHeroArgs args);
    void initialize() override;

    pf::WidgetPtr getCloseBtn() override { return findChild("view/ok_btn"); }
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

private:
    void finalize() override;
    void initEffect();
    void onOk();

    AcquireHeroArgs _args;
    std::function<void()> _releaseShow;
    std::shared_ptr<Plugin::Effect> _effect;
};

}  // namespace gm
