// The panel of a stage target with its rewards, or of the preview of a feature.
#pragma once

#include "screens/target/target_panel.h"

namespace gm {

class TargetDetailView : public TargetPanel {
public:
    explicit TargetDetailView(TargetDetailArgs args);

    /// 1 the claim button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

private:
    void build() override;
    void showStage(pf::Node& panel);
    void showSystem(pf::Node& panel);
};

}  // namespace gm
