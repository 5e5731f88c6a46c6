// The town's head-up display. It holds the parts in hud/, decides when they show, and answers the guide.
#pragma once

#include "framework/view.h"
#include "platform/widgets/widget.h"

namespace pf {
class PicturesMadeAhead;
}

namespace gm::Team {
class MyTeamPlugin;
}

namespace gm::Main {

class FeatureButtons;
class HudPart;

class MainView : public fw::View {
public:
    MainView();
    ~MainView() override;

    void initialize() override;
    void setVisible(bool isShow) override;

    /// 1 heroes, 2 main task, 3 line-up, 4 forge, 5 bag, 6 hero board, 7 gifts, 8 activities, 9 handbook, 10 growth
    /// target, 11 branch tasks, 12 compounding, 13 friends, 14 guild, 15 team.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    TipTargets getSystemOpenGuideTargets() override;
    pf::NodePtr getOpenTargetByChildIndex(int index) override { return getSystemOpenViewTarget(index); }
    /// The button for a `viewIconIndex` of the unlock table, or null.
    pf::WidgetPtr getSystemOpenViewTarget(int index);

protected:
    void finalize() override;

private:
    template <class Part>
    Part& addPart(const pf::WidgetPtr& root);
    void showTownName();
    void updateShown();
    /// Makes ready the pictures that most screens opened from the town show first, over the frames that follow.
    void makePicturesAhead();

    std::vector<std::unique_ptr<HudPart>> _parts;
    FeatureButtons* _buttons = nullptr;
    std::unique_ptr<Team::MyTeamPlugin> _teamStrip;
    /// Held while the town lasts.
    std::unique_ptr<pf::PicturesMadeAhead> _picturesAhead;
    /// Counted, since a chat window that replaces another asks to hide before the old one asks to show.
    int _hideRequests = 0;
};

}  // namespace gm::Main
