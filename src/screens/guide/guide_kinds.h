// The step guide under other names: the navigation guide that a touch elsewhere ends, the log-in guide, and the
// battle's skill-bar guide, which holds the battle until its steps are done.
#pragma once

#include "screens/guide/guide_view.h"

namespace gm {

/// Opened by task go buttons and guide links; tells no task.
class GuideNavigationView : public GuideView {
public:
    explicit GuideNavigationView(GuideArgs args);

protected:
    void showChildView() override;
    void cleanViewInfo() override;

private:
    std::shared_ptr<pf::Node> _outside;
};

class GuideOnLineView : public GuideView {
public:
    explicit GuideOnLineView(GuideArgs args);
};

class GuideFightSkillBarView : public GuideView {
public:
    explicit GuideFightSkillBarView(GuideArgs args);

protected:
    void finalize() override;
};

}  // namespace gm
