/*
 * Keeps a flag for each day that says whether an award waits, and reports it to the tabs and the
 * main screen. A changed award record sets its day's flag first; then the tabs hear of that day,
 * and the main screen hears whether any day has something left. Separately, a repeating reminder
 * posts the current day's contest line to the chat.
 */
#include "model/open_service/open_service_data_proxy.h"

#include <algorithm>

#include "model/activity/announcements.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/open_service/open_service_command.h"
#include "tables/t_open_service_table.h"

namespace gm {
namespace {

constexpr double REMINDER_DELAY = 10;
constexpr double REMINDER_INTERVAL = 7200;

}  // namespace

OpenServiceDataProxy::OpenServiceDataProxy() : DataProxy("OpenServiceDataProxy") {}

void OpenServiceDataProxy::initialize() {
    // net() dereferences this pointer, so it can be used only once initialize has run.
    _net = &fw::addGlobalCommand<OpenServiceCommand>(*this);
    after(REMINDER_DELAY, &OpenServiceDataProxy::startReminder);
}

std::vector<const tables::OpenService*> OpenServiceDataProxy::openServiceCfgList() {
    return tables::all<tables::OpenService>();
}

const tables::OpenService* OpenServiceDataProxy::getOpenServiceDataByDay(int day) {
    return tables::find(&tables::OpenService::day, day);
}

bool OpenServiceDataProxy::hasCanGetAward(int day) const {
    // Searches instead of indexing, so asking about an unknown day adds no entry.
    const auto found = _notGetAward.find(day);
    return found != _notGetAward.end() && found->second > 0;
}

bool OpenServiceDataProxy::hasCanGetAwardOpenService() const {
    return std::any_of(_notGetAward.begin(), _notGetAward.end(), [](const auto& flag) { return flag.second > 0; });
}

void OpenServiceDataProxy::updateOpenServiceViewNoice(int day) {
    const auto award = actAwardList.find(day);
    const bool waits = award != actAwardList.end() && award->second.hasAwardLeft();
    // Set before the notices, because mainViewNotice works its answer out from these flags.
    setCanGetAwardNumTo(day, waits ? 1 : 0);
    activityViewNotice({day, waits});
}

void OpenServiceDataProxy::activityViewNotice(DayNotice notice) const {
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_OPEN_SERVICE_VIEW, notice);
    mainViewNotice();
}

void OpenServiceDataProxy::mainViewNotice() const {
    sendStateEvent(MAIN_STATE_EVENT.NOTIC_OPEN_SERVICE_UPDATE, hasCanGetAwardOpenService());
}

void OpenServiceDataProxy::startReminder() {
    const int day = curActDay().value_or(0);
    // Before the first answer the state is empty, which differs from OPEN, and the day counts as
    // 0, so no reminder starts.
    if (state() != OPEN || day < 1 || day > LAST_DAY) return;
    // Each reminder names the contest of the day it is posted on, not of the day the reminders began.
    const auto remind = [this](const fw::Tick& tick) {
        // An empty day compares as less than LAST_DAY, so it does not end the reminders; day 8 or
        // a CLOSED state does.
        if (state() == CLOSED || curActDay() > LAST_DAY) return tick.stop();
        const auto* row = getOpenServiceDataByDay(curActDay().value_or(0));
        Activity::postWorldLine(row ? row->act_broad_cast : "");
    };
    every(REMINDER_INTERVAL, remind).setCallNow();
}

}  // namespace gm
