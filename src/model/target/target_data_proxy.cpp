/*
 * Stores target states and turns status changes into a queue of shows played one at a time.
 * updateTargets() queues the news, showOpenTargetAction() takes the front entry, and each show
 * ends in next(), which after a short pause frees the way for the following one. Panels and timers
 * carry a show forward through callbacks. Meanwhile the guide stays paused until the queue is
 * empty.
 */
#include "model/target/target_data_proxy.h"

#include <utility>

#include "framework/cache_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/guide_pauses.h"
#include "model/core/view_lists.h"
#include "model/target/target_command.h"
#include "tables/t_target_table.h"

namespace gm {
namespace {

constexpr double SECONDS_BETWEEN_SHOWS = 0.2;
constexpr double SECONDS_TO_GLOW = 0.2;

/// A panel that cannot open counts as closed, so that the run goes on.
void openPanel(const TargetDetailArgs& panel) {
    const auto& route =
        panel.targetInfo->target_type == TARGET_TYPE::SUIT ? TARGET_SUIT_DETAIL_VIEW : TARGET_DETAIL_VIEW;
    // Without this call the waiting show would never reach next(), and the queue would stand
    // still.
    if (!route.open(panel) && panel.callBack) panel.callBack();
}

/// True only the first time that this player's client asks about a target.
bool takeFirstSight(int targetId) {
    auto& cache = fw::CacheManager::getInstance();
    const std::string key = "gm.TargetDataProxy" + std::to_string(targetId);
    if (cache.getData(key)) return false;
    cache.setData(key, ".");
    return true;
}

}  // namespace

TargetDataProxy::TargetDataProxy() : DataProxy("gm.TargetDataProxy") {}

void TargetDataProxy::initialize() {
    fw::globalCommand<TargetCommand>();
}

TargetCommand& TargetDataProxy::net() const {
    return fw::globalCommand<TargetCommand>();
}

void TargetDataProxy::reqInitInfo() {
    after(1, [this] { net().send32020(); });
}

void TargetDataProxy::enable(bool enable) {
    // After two calls with false, one with true leaves the count at 1 and the shows still held. A
    // show already playing is not interrupted.
    _disableNum += enable ? -1 : 1;
    if (enable) showOpenTargetAction();
}

const tables::Target* TargetDataProxy::getTargetInfoByID(int targetID) const {
    return tables::find(&tables::Target::id, targetID);
}

void TargetDataProxy::onTouchTarget() const {
    const bool inActivity = fw::getDataProxy<Character::CharacterDataProxy>().actState() != Character::STATE_TYPE::NONE;
    if (!inActivity && button.target()) openPanel({.targetInfo = button.target(), .touchOpen = true});
}

void TargetDataProxy::updateTargets(const std::vector<TargetState>& states) {
    for (const TargetState& state : states) {
        const auto held = allTargetList.find(state.target_id);
        // Compares status alone, so a change in the other fields is stored without a show. As the
        // map is updated within the loop, an id listed twice with the same status is queued at
        // most once.
        if (held == allTargetList.end() || held->second.status != state.status)
            _allShowActionTargetList.push_back(state);
        allTargetList[state.target_id] = state;
    }
    showOpenTargetAction();
}

void TargetDataProxy::updateTarget(const TargetState& state) {
    allTargetList[state.target_id] = state;
    // at() finds its key because a shown target came from the queue, and queued states are stored
    // in the map before a show starts.
    if (_currShowTargetID) button.state = allTargetList.at(*_currShowTargetID);
}

void TargetDataProxy::showOpenTargetAction() {
    // With _isShowing set, new entries just wait; next() calls here again.
    if (_isShowing || _disableNum > 0 || _allShowActionTargetList.empty()) return;
    _isShowing = true;
    setRunning(true);
    const TargetState state = _allShowActionTargetList.front();
    _allShowActionTargetList.pop_front();
    // Each path must end in next(), even one that shows nothing, or _isShowing stays true and
    // blocks all later shows.
    switch (state.status) {
        // The target on the button is dismissed first, and the new one follows as the
        // continuation.
        case TARGET_STATUS::NEW: return showFinishedTarget([this, state] { showNewTarget(state); });
        case TARGET_STATUS::REACHED: return showReachedTarget(state);
        case TARGET_STATUS::FINISHED: return showFinishedTarget([this] { next(); });
        default: return next();
    }
}

void TargetDataProxy::showNewTarget(const TargetState& state) {
    button.target = nullptr;
    const tables::Target* row = getTargetInfoByID(state.target_id);
    if (!row) return next();
    _currShowTargetID = row->id;
    button.state = state;
    button.target = row;
    // A target seen before gets no panel; its button just moves in by the short way.
    if (!takeFirstSight(row->id)) return flyIn(false);
    GlobalViewCtl::closeMainStateViewList();
    openPanel({.targetInfo = row, .curTargetStateInfo = state, .isNewTarget = true, .callBack = makeHandle([this] {
                                                                                        flyIn(true);
                                                                                    })});
}

void TargetDataProxy::showReachedTarget(const TargetState& state) {
    const tables::Target* row = getTargetInfoByID(state.target_id);
    if (!row) return next();
    const auto leave = [this] {
        slideOut([this] {
            // next() merely starts a timer, so the id is cleared before the following show begins.
            next();
            _currShowTargetID.reset();
        });
    };
    openPanel({.targetInfo = row, .curTargetStateInfo = state, .callBack = makeHandle(leave)});
}

void TargetDataProxy::showFinishedTarget(Continuation then) {
    if (!_currShowTargetID) return then();
    // The id is cleared at once, so later updates leave the departing button alone. The row
    // exists, because showNewTarget() sets the id from a row that it found.
    const tables::Target* row = getTargetInfoByID(*std::exchange(_currShowTargetID, std::nullopt));
    // A stage target leaves without a panel.
    if (row->target_type == TARGET_TYPE::STAGE) return slideOut(then);
    openPanel({.targetInfo = row, .callBack = makeHandle([this, then] { slideOut(then); })});
}

void TargetDataProxy::flyIn(bool fromCentre) {
    button.shown = true;
    button.flyIn.notify(fromCentre);
    // From the centre, the glow and the end of the show both come 1 + 0.2 = 1.2 seconds after the
    // start; in place, after 0.1 + 0.2 = 0.3.
    after(fromCentre ? button.FLY_FROM_CENTRE_SECONDS : button.FLY_IN_PLACE_SECONDS, [this] {
        after(SECONDS_TO_GLOW, [this] { button.glow.notify(); });
        next();
    });
}

void TargetDataProxy::slideOut(Continuation then) {
    button.slideOut.notify();
    after(button.SLIDE_OUT_SECONDS, [this, then = std::move(then)] {
        button.shown = false;
        then();
    });
}

void TargetDataProxy::next() {
    after(SECONDS_BETWEEN_SHOWS, [this] {
        _isShowing = false;
        // With entries left the run stays on, even if a disable holds them back, so the guide does
        // not resume between two shows.
        if (_allShowActionTargetList.empty()) setRunning(false);
        showOpenTargetAction();
    });
}

void TargetDataProxy::setRunning(bool running) {
    // Acts on a change only, so repeated calls with the same value do not pause or resume the
    // guide twice.
    if (std::exchange(_isRunAction, running) != running) guidePauses().enableAll(!running);
}

}  // namespace gm
