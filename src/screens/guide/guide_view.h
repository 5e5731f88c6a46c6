// The beginner guide: step by step from its table, it dims the screen but for the control to touch, points at it,
// lets the guide girl speak, and goes on when that control is touched. It runs one guide or several in a row.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/guide/guide_routes.h"
#include "screens/guide/dialog_place.h"

namespace pf {
class Node;
class Widget;
}  // namespace pf

namespace tables {
struct Guide;
}

namespace gm {

class GirlView;

class GuideView : public fw::View {
public:
    explicit GuideView(GuideArgs args);
    ~GuideView() override;

    /// Ends the open guide and the open log-in guide, each with its task's signal.
    static void removeGuideView();
    /// Ends the open guide if its step points at `view`, which is closing by its backdrop.
    static void endIfPointingAt(const fw::View& view);
    /// A screen closed under a shown step: the step runs again, and so waits for its screen as a step with a delay
    /// does (ending when it does not come back in time), or, without one, shows nothing until it runs once more.
    static void lookAgainIfPointingAt(const fw::View& view);

    void initialize() override;
    /// Ends the guide and tells its task; once only.
    void finalizeView();
    const std::string* getCurrGuideViewName() const;
    /// The step that runs now, shown or waiting; null before the first.
    const tables::Guide* currentStep() const { return _cfgCurrGuideData; }
    /// What the shown step points at, on the screen; none while nothing shows.
    std::optional<pf::Rect> shownTarget() const;
    /// The control that the shown step points at; null while nothing shows.
    const pf::WidgetPtr& shownTargetWidget() const { return _guideTarget; }

protected:
    /// For the kinds that keep the guide's rules under a name of their own.
    GuideView(std::string viewName, GuideArgs args);

    void finalize() override;
    /// For the kinds that add their own pictures to a step.
    virtual void showChildView() {}
    virtual void cleanViewInfo();
    /// Puts the guide girl's box near the target, clear of it and of the pointer's `reach`.
    void placeDialog(pf::Node& box, pf::Vec2 targetCenter, const pf::Rect& reach);
    /// Only the step guide itself, under "GuideView", is held by the popups' pause counter.
    bool isPausable() const;

    pf::Rect getClickRect() const;
    /// Where the step's layers go: the battle's panels in a battle, the popups for a message box, else the game.
    pf::NodePtr layerParent() const;

    std::shared_ptr<pf::Node> _layer;
    pf::WidgetPtr _guideTarget;

private:
    void startNextGuide();
    void runStepScript(const tables::Guide* row);
    void delayShowGuideView();
    void checkTarget(const fw::Tick& tick, const tables::Guide* row);
    void watchPosition(const tables::Guide* row);
    void showGuideView();
    void showViews();
    void addFrame();
    void addMask();
    void addPointerAndDialog();
    GuideDialogPlace::Keep pointerKeep() const;
    /// The screen's controls beside the target, on the screen.
    std::vector<pf::Rect> controlsBeside() const;
    /// What the lesson is about, which the girl and the pointer leave in view before all else.
    std::vector<const pf::Node*> lessonFigures() const;
    GuideDialogPlace::Keep dialogKeep(const pf::Rect& reach) const;
    /// Moves the girl's box when a control has come into view under it since it was placed.
    void placeDialogAgainIfCovered();
    void addTouchLayer();
    /// Over the target, or over the part of it that lies `within`.
    void addHotZone(const pf::WidgetPtr& target, bool isClose, std::optional<pf::Rect> within = std::nullopt);
    void completeStep(const pf::WidgetPtr& target);
    void closeGuidedView();
    void goOnNextStep();
    void onEnabled(bool enable, bool isPop);
    /// The step's display is up, and its target has not moved since it was built.
    bool isShownInPlace() const;
    void stopTimers();
    fw::View* guidedView() const;
    std::optional<pf::Vec2> targetCenter() const;

    GuideArgs _viewInfo;
    std::optional<int> _taskid;
    int _currGuideID = 0;
    int _currStepID = 1;
    const tables::Guide* _cfgCurrGuideData = nullptr;
    Targets _guideTargetList;
    pf::WidgetPtr _closeBtn;
    std::shared_ptr<pf::Node> _touchLayer;
    std::unique_ptr<GirlView> _girl;
    /// Where the girl's box was placed, for what, and how much it hid there.
    struct DialogPlaced {
        pf::Vec2 targetCenter;
        pf::Rect reach;
        pf::Rect area;
        double hidden = 0;
    };
    std::optional<DialogPlaced> _dialogPlaced;
    std::optional<pf::Vec2> _shownAt;
    fw::Timer _waitTimer;
    fw::Timer _watchTimer;
    bool _ended = false;
};

}  // namespace gm
