/*
 * Moves a progress bar, its marker and a line of hints until loading is done. Setup draws the
 * first percent, then ties progress reports to setProgress by kind of load: a fake load counts by
 * itself, a map follows SceneManager, a battle the current fight. setProgress either closes the
 * view or sets a target, and stepBar moves the bar towards it on a timer. The bar and the marker
 * must be looked up before the first showPercent.
 */
#include "screens/loading/loading_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "battle/rules/scene_vo.h"
#include "framework/util/math.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "scene/scene_manager.h"
#include "tables/t_loading_tip_table.h"
#include "tables/t_map_template_table.h"

namespace gm {
namespace {

enum HintKind { ALWAYS = 0, FOR_BATTLES = 2, FOR_MAPS = 3 };

constexpr int FULL = 100;
constexpr int BAR_STEP = 3;
constexpr double HINT_SECONDS = 7;
constexpr double EVERY_FRAME = 0.01;
constexpr double SPOT_START = pf::DESIGN_SIZE.width / 2 - 400;
constexpr double SPOT_TRAVEL = 835;

}  // namespace

LoadingView::LoadingView(LoadingArgs args) : View("LoadingView", FullScreen), _args(args) {}

void LoadingView::initialize() {
    loadLayout("ui/loading_view.json", Layer::System);
    setModal(true);
    // A battle's field is built under it from the next frame on, and the stage walk's overlay stands until the field
    // is ready: waiting for its own pictures, it would show both on a black ground.
    setShowsAtOnce(true);
    _bar = child<pf::LoadingBar>("bar");
    _spot = child("spot");
    showBackground();
    showPercent(FIRST_PERCENT);
    showDestination();
    startHints();
    followProgress();
}

// Draws a number from 2 to 4; if that picture does not exist, the background keeps what the layout
// gave it.
void LoadingView::showBackground() {
    const std::string file = fmt::format("ui/loading_bg_{}.jpg", fw::random(2, 4));
    if (pf::Engine::current().files().exists(file)) child<pf::Image>("background")->setPicture(file);
}

void LoadingView::showDestination() {
    if (_args.kind == LOADINGTYPE::BATTLE) return;
    const auto* map = tables::find(&tables::MapTemplate::map_id, _args.mapId);
    if (!map) return;
    child("destination")->setVisible(true);
    child<pf::Label>("destination/text")->setText("前往" + map->name);
}

void LoadingView::startHints() {
    const bool battle = _args.kind == LOADINGTYPE::BATTLE;
    for (const int kind : {ALWAYS, battle ? FOR_BATTLES : FOR_MAPS}) {
        for (const auto* row : tables::where(&tables::LoadingTip::cfg_type, kind)) _hints.push_back(row);
    }
    child("hint")->setVisible(!battle);
    showHint();
    every(HINT_SECONDS, &LoadingView::showHint);
}

void LoadingView::showHint() {
    // With no hints the upper bound below would be -1 and the index would point into an empty
    // list.
    if (_hints.empty()) return;
    child<pf::Label>("hint")->setText(_hints[fw::random(0, static_cast<int>(_hints.size()) - 1)]->cfg_content);
}

void LoadingView::followProgress() {
    const auto report = [this](int percent) { setProgress(percent, FULL); };
    if (_args.kind == LOADINGTYPE::FAKE) {
        // Counts from 11 to 100 in 90 runs; the last report reaches FULL and closes the view.
        every(
            EVERY_FRAME, [report, percent = FIRST_PERCENT]() mutable { report(++percent); }, FULL - FIRST_PERCENT);
    } else if (_args.kind == LOADINGTYPE::MAP) {
        bind(SceneManager::getInstance().preloadPercent, report);
    } else if (const auto& battle = FightManager::getInstance(); battle.hasVo()) {
        bind(battle.vo().preloadPercent, report);
    }
}

void LoadingView::setProgress(int loaded, int total) {
    if (loaded >= total) return closeView();
    _target = std::max(loaded, FIRST_PERCENT);
    // Only the first report starts the timer. A second timer would add another BAR_STEP on every
    // tick.
    if (!std::exchange(_barRuns, true)) every(EVERY_FRAME, &LoadingView::stepBar);
}

// _step keeps growing after it passes the target. With a target of 40 the bar shows 10, 13 and so
// on to 37, then waits at 41.
void LoadingView::stepBar() {
    showPercent(_step < _target ? _step : std::min(_target + 1, FULL));
    _step += BAR_STEP;
}

void LoadingView::showPercent(int percent) {
    _bar->setPercent(percent);
    // The travel is a double, so no fraction is lost: 40 percent puts the marker 334 past its
    // start.
    _spot->setX(SPOT_START + SPOT_TRAVEL * percent / FULL);
}

}  // namespace gm
