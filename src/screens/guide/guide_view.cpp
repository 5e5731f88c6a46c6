/*
 * Leads the player through a queue of guides, each a chain of table rows that point at one control
 * on a named screen. startNextGuide takes a guide from the queue, runStepScript makes a row
 * current, and showGuideView finds the control and builds the layer over it, at once or after a
 * timed wait for the screen. completeStep activates the control and moves on through goOnNextStep
 * until the queue is empty and finalizeView ends the guide. The current row outlives the layer, so
 * a pause or a changed screen can clear the step and run the same row again.
 */
#include "screens/guide/guide_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/rules/fight_config.h"
#include "framework/game/state.h"
#include "model/core/guide_pauses.h"
#include "model/task/task_command.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/widgets/widget.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "tables/t_guide_table.h"
#include "ui/popup_layers.h"

namespace gm {
namespace {

using namespace GuideResourceFactory;

constexpr char MESSAGE_BOX[] = "MessageBox";
constexpr char ON_LINE_VIEW[] = "GuideOnLineView";
constexpr double WAIT_SECONDS = 3;
constexpr double WATCH_SECONDS = 0.05;
// With 0.05 seconds between runs, a shown step is watched for 5 seconds.
constexpr int WATCH_RUNS = 100;
constexpr double MOVE_THAT_COUNTS = 10;

// Matches on the guide's id alone, which gives the step a guide starts or restarts with. Null if
// the guide has no rows.
const tables::Guide* firstRowOf(int guideId) {
    return tables::find(&tables::Guide::cfg_guide_id, guideId);
}

// Accepts a single number or a list. Entries that are no numbers are dropped without a gap, so a
// list of 2, a word and 5 gives {2, 5}.
std::vector<int> indexListOf(const tables::Cell& cell) {
    std::vector<int> indices;
    if (!cell.isList()) {
        if (const auto number = cell.toNumber()) indices.push_back(static_cast<int>(*number));
        return indices;
    }
    for (const tables::Cell& item : cell.items()) {
        if (const auto number = item.toNumber()) indices.push_back(static_cast<int>(*number));
    }
    return indices;
}

std::string describe(const tables::Guide& row) {
    return "guide " + std::to_string(row.cfg_guide_id) + " step " + std::to_string(row.cfg_step_id) + " (" +
           row.cfg_view_name + ")";
}

}  // namespace

GuideView::GuideView(GuideArgs args) : GuideView(std::string(fw::GUIDE_VIEW_NAME), std::move(args)) {}

// The task id is read from _viewInfo because args has been moved from by then. Members are
// initialised in the order of their declaration, so _viewInfo has to stay declared before _taskid.
GuideView::GuideView(std::string viewName, GuideArgs args)
    : View(std::move(viewName)), _viewInfo(std::move(args)), _taskid(_viewInfo.taskId) {}

GuideView::~GuideView() = default;

void GuideView::removeGuideView() {
    for (const std::string_view name : {fw::GUIDE_VIEW_NAME, std::string_view(ON_LINE_VIEW)}) {
        if (auto* guide = dynamic_cast<GuideView*>(findView(name))) guide->finalizeView();
    }
}

// Looks only at the guide under the main guide name; one open under ON_LINE_VIEW goes on.
void GuideView::endIfPointingAt(const fw::View& view) {
    auto* guide = dynamic_cast<GuideView*>(findView(fw::GUIDE_VIEW_NAME));
    const std::string* pointedAt = guide ? guide->getCurrGuideViewName() : nullptr;
    if (pointedAt && *pointedAt == view.name()) guide->finalizeView();
}

bool GuideView::isPausable() const {
    return name() == fw::GUIDE_VIEW_NAME;
}

void GuideView::lookAgainIfPointingAt(const fw::View& view) {
    for (const std::string_view name : {fw::GUIDE_VIEW_NAME, std::string_view(ON_LINE_VIEW)}) {
        auto* guide = dynamic_cast<GuideView*>(findView(name));
        const std::string* pointedAt = guide ? guide->getCurrGuideViewName() : nullptr;
        // Without a layer the step is still waiting or is held by a pause, and will look for its
        // target anyway when it runs.
        if (!pointedAt || *pointedAt != view.name() || !guide->_layer) continue;
        guide->stopTimers();
        guide->cleanViewInfo();
        guide->runStepScript(guide->_cfgCurrGuideData);
    }
}

void GuideView::initialize() {
    if (isPausable()) {
        guidePauses().setGuideOpen(true);
        // Bound without an immediate call, since no step is current yet; the first one starts at
        // the end of this method.
        bind(guidePauses().guideEnabled, &GuideView::onEnabled, fw::CallNow::No);
    }
    createLayer(Layer::Game);
    _currStepID = 1;
    startNextGuide();
}

void GuideView::finalize() {
    stopTimers();
    cleanViewInfo();
    if (isPausable()) guidePauses().setGuideOpen(false);
}

void GuideView::finalizeView() {
    // The flag is set before anything else, so a call that comes back in while the view closes or
    // the task is told returns here, and the end of the script is sent at most once.
    if (std::exchange(_ended, true) || !getState()) return;
    stopTimers();
    cleanViewInfo();
    closeView();
    TaskCommand::SendScriptEnd(_taskid, true);
}

const std::string* GuideView::getCurrGuideViewName() const {
    return _cfgCurrGuideData ? &_cfgCurrGuideData->cfg_view_name : nullptr;
}

void GuideView::startNextGuide() {
    if (_viewInfo.guideIDList.empty()) return finalizeView();
    _currGuideID = _viewInfo.guideIDList.front();
    // Taken off the queue before its rows are looked up, so no entry is started twice. A guide
    // without rows ends the whole queue; those behind it are not tried.
    _viewInfo.guideIDList.erase(_viewInfo.guideIDList.begin());
    const tables::Guide* row = firstRowOf(_currGuideID);
    if (!row) {
        pf::report("GuideView: guide " + std::to_string(_currGuideID) + " has no steps");
        return finalizeView();
    }
    runStepScript(row);
}

// Also called with the row that is already current, to build its step afresh after a pause or a
// change of the screen.
void GuideView::runStepScript(const tables::Guide* row) {
    if (!row) return;
    _cfgCurrGuideData = row;
    _currStepID = row->cfg_step_id;
    row->cfg_delay > 0 ? delayShowGuideView() : showGuideView();
}

void GuideView::delayShowGuideView() {
    stopTimers();
    // Blocks the screen during the wait. checkTarget lifts this once the target is there, or ends
    // the guide when the runs are used up.
    setModal(true, true);
    const double delay = _cfgCurrGuideData->cfg_delay;
    // The row's delay is the time between two looks, and the number of looks follows from it: 0.5
    // gives floor(3 / 0.5) = 6 runs. It is above zero here, as runStepScript tests that before the
    // division.
    const int runs = std::max(1, static_cast<int>(std::floor(WAIT_SECONDS / delay)));
    _waitTimer =
        fw::Timer([this, row = _cfgCurrGuideData](const fw::Tick& tick) { checkTarget(tick, row); }, delay, runs);
    _waitTimer.fire();
}

void GuideView::checkTarget(const fw::Tick& tick, const tables::Guide* row) {
    // The last run gives up without looking for the target again.
    if (tick.left == 0) {
        // The player may have closed the screen: a console line, and the guide ends so that nothing stays blocked.
        pf::log("GuideView", describe(*row) + " found no target in time");
        return finalizeView();
    }
    // The timer carries the row for which it was started; if another step has become current, its
    // looks no longer matter.
    if (viewHasFinal() || row != _cfgCurrGuideData) return stopTimers();
    fw::View* view = guidedView();
    // Shown, not only on the scene: a screen hidden under a full-screen one has no control to point at yet.
    if (!view || !view->hasInitialize() || !view->getLayer() || !view->getLayer()->isShown()) return;
    const GuideInfo info{indexListOf(row->cfg_guide_index), row->cfg_guide_target_desc};
    const Targets targets = view->getGuideTargetByChildIndex(info);
    if (targets.empty()) return;

    setModal(false);
    cleanViewInfo();
    stopTimers();
    showGuideView();
    // Comes last because the stopTimers above would end the watch too, and because the watch
    // compares with the position that showGuideView has just recorded.
    watchPosition(row);
}

void GuideView::watchPosition(const tables::Guide* row) {
    _watchTimer = fw::Timer(
        [this, row] {
            if (viewHasFinal() || row != _cfgCurrGuideData) return stopTimers();
            const auto now = targetCenter();
            // Distance is measured from where the step was last shown, not from the previous run,
            // so a slow slide adds up: at 4 per run it is 4, then 8, then 12, and the third run
            // rebuilds the step. The rebuild records a new position to measure from.
            if (!now || !_shownAt || now->distanceTo(*_shownAt) < MOVE_THAT_COUNTS) return placeDialogAgainIfCovered();
            showGuideView();
        },
        WATCH_SECONDS, WATCH_RUNS);
    _watchTimer.fire();
}

void GuideView::showGuideView() {
    // While a pause is open nothing is built, but the row stays current, so onEnabled can run it
    // when the last pause ends.
    if (isPausable() && guidePauses().guideCount() > 0) return;
    cleanViewInfo();
    const tables::Guide& row = *_cfgCurrGuideData;
    fw::View* view = guidedView();
    if (!view) {
        // Nothing shows until the step runs again, as on a resume: the screen may have opened by then.
        pf::log("GuideView", describe(row) + " points at a screen that is not open");
        return;
    }
    _guideTargetList = view->getGuideTargetByChildIndex({indexListOf(row.cfg_guide_index), row.cfg_guide_target_desc});
    if (_guideTargetList.empty() || !_guideTargetList.front()) {
        pf::report("GuideView: " + describe(row) + " finds no target");
        return finalizeView();
    }
    _guideTarget = _guideTargetList.front();
    _closeBtn = view->getCloseBtn();
    // If the step points at the close button itself, only the target remains, and closeGuidedView
    // has no button to activate.
    if (_closeBtn == _guideTarget) _closeBtn = nullptr;
    if (!view->getLayer()) return pf::log("GuideView", describe(row) + " points at a screen without a layer");
    if (!targetCenter()) {
        pf::report("GuideView: " + describe(row) + " cannot place its pointer");
        return finalizeView();
    }
    _layer = pf::make<pf::Node>();
    layerParent()->addChild(_layer);
    // Recorded for watchPosition and isShownInPlace, which both compare the target's later
    // position with it.
    _shownAt = targetCenter();
    showViews();
}

void GuideView::completeStep(const pf::WidgetPtr& target) {
    // The layer goes before the control acts, so whatever the control opens does not meet the old
    // pointer.
    cleanViewInfo();
    target->activate();
    // What the target did may have ended this guide, as a new guide or a closed screen does.
    if (!_ended && !viewHasFinal()) goOnNextStep();
}

void GuideView::closeGuidedView() {
    // Copied first, since cleanViewInfo clears the member.
    const pf::WidgetPtr close = _closeBtn;
    cleanViewInfo();
    if (close) close->activate();
    if (_ended || viewHasFinal()) return;
    // Closing the screen undoes the way to the target, so the same guide starts again from its
    // first step.
    runStepScript(firstRowOf(_currGuideID));
}

void GuideView::goOnNextStep() {
    const tables::Guide& row = *_cfgCurrGuideData;
    cleanViewInfo();
    // A next step of 0 marks the end of a guide, and the queue moves on. Any other number must
    // exist within the same guide, or the whole guide ends with a report.
    if (row.cfg_next_step_id != 0) {
        const auto* next =
            tables::find(&tables::Guide::cfg_guide_id, _currGuideID, &tables::Guide::cfg_step_id, row.cfg_next_step_id);
        if (!next) {
            pf::report("GuideView: guide " + std::to_string(_currGuideID) + " has no step " +
                       std::to_string(row.cfg_next_step_id));
            return finalizeView();
        }
        return runStepScript(next);
    }
    startNextGuide();
}

void GuideView::onEnabled(bool enable, bool isPop) {
    if (_ended || viewHasFinal()) return;
    // A pause clears the step and holds it, so a resume that finds it shown where its target stands ends no pause of
    // this guide: one from before it opened, as a growth target's fly-in that lands under it. The step stays, where a
    // rebuild would blink it out, and block the screen, for a whole wait.
    if (enable && !isPop && guidePauses().guideCount() == 0 && isShownInPlace()) return;
    if (!isPop) {
        // A popup covers the screen: the guided screen gets its own touches back meanwhile.
        stopTimers();
        setModal(false);
        cleanViewInfo();
    }
    // With several pauses open, only the resume that brings the count to 0 runs the step again. A
    // call with isPop and without enable changes nothing.
    if (enable && guidePauses().guideCount() == 0 && _cfgCurrGuideData) runStepScript(_cfgCurrGuideData);
}

bool GuideView::isShownInPlace() const {
    const auto now = targetCenter();
    // The layer has to be tested as well: cleanViewInfo leaves _guideTarget and _shownAt as they
    // were, so the positions alone would still match after the step was cleared.
    return _layer && now && _shownAt && now->distanceTo(*_shownAt) < MOVE_THAT_COUNTS;
}

// May be called at any time and repeatedly: members are tested first, and the girl and the layers
// are set to null before they are taken down. The current row is kept, so the step can be built
// again.
void GuideView::cleanViewInfo() {
    if (_girl) std::exchange(_girl, nullptr)->finalize();
    _dialogPlaced.reset();
    _guideTargetList.clear();
    _closeBtn = nullptr;
    if (_layer) std::exchange(_layer, nullptr)->removeFromParent();
    if (_touchLayer) std::exchange(_touchLayer, nullptr)->removeFromParent();
}

// Also runs from within the callbacks of both timers, when a step is found, replaced or given up.
void GuideView::stopTimers() {
    _waitTimer.invalidate();
    _watchTimer.invalidate();
}

// Looked up by name on each call instead of being stored, so a screen that has closed in the
// meantime gives null and no stale pointer.
fw::View* GuideView::guidedView() const {
    return _cfgCurrGuideData ? findView(_cfgCurrGuideData->cfg_view_name) : nullptr;
}

pf::NodePtr GuideView::layerParent() const {
    fw::State& state = *getState();
    if (state.battleState()) return getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER);
    // A message box lies on the popup layer, so its pointer has to go there too, to be drawn over
    // it.
    return state.getLayer(_cfgCurrGuideData->cfg_view_name == MESSAGE_BOX ? Layer::Popup : Layer::Game);
}

// Worked out anew on each call, which is how the watch notices that a target moves. Empty without
// a target or for a point name that getWorldPos does not know; showGuideView then ends the guide.
std::optional<pf::Vec2> GuideView::targetCenter() const {
    if (!_guideTarget || !_cfgCurrGuideData) return std::nullopt;
    return getWorldPos(*_guideTarget, _cfgCurrGuideData->cfg_guide_target_original_point);
}

}  // namespace gm
