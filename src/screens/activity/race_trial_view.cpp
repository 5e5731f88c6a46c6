/*
 * Shows up to five race trials as rows and keeps a lock status for each row drawn. showRow derives
 * the status from the player's level, the proxy's record and the server time, and sets tip, colour
 * and button to match; onRowTap later reads the stored status to tell why a row is closed. Rows
 * are drawn once from what the proxy holds and again on each info result. A cooling row runs its
 * own countdown, which turns it to NORMAL without a new answer.
 */
#include "screens/activity/race_trial_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_activity_race_trial_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

constexpr int ROWS = 5;
constexpr int RED = 11;
constexpr int DARK_BROWN = 3;
constexpr const char* WEEK[] = {"一", "二", "三", "四", "五", "六", "日"};
constexpr char TOTEM[] = "totem";

ActivityDataProxy& activities() {
    return fw::getDataProxy<ActivityDataProxy>();
}

}  // namespace

RaceTrialView::RaceTrialView() : View(std::string(RACE_TRIAL_VIEW.name), FullScreen) {}

std::string RaceTrialView::weekDaysText(const tables::ActivityRaceTrial& trial) {
    std::string days;
    for (const int day : trial.open_time) {
        // Days outside 1 to 7 would read past WEEK, so they are skipped. The separator depends on
        // the text built so far and not on the position: {0, 3, 7} gives "每周三、日可参与" with no
        // leading mark.
        if (day < 1 || day > 7) continue;
        days += (days.empty() ? "" : "、") + std::string(WEEK[day - 1]);
    }
    return "每周" + days + "可参与";
}

void RaceTrialView::initialize() {
    _trials = tables::all<tables::ActivityRaceTrial>();
    loadLayout("ui/new_race_trail_view.json");
    // Bounded by the rows of the layout and by the table, so a shorter table leaves the remaining
    // rows untouched.
    for (int row = 1; row <= ROWS && row <= static_cast<int>(_trials.size()); ++row) {
        const auto holder = child(rowPath(row) + "/picture");
        auto totem =
            holder->add<pf::Image>(Totem::TotemDataProxy::getTotemIconPath(std::to_string(_trials[row - 1]->model)));
        // showRow finds the picture again by this name to grey it, so it must be set before the
        // first infoUpdate.
        totem->setName(TOTEM);
        totem->setPosition(holder->size().center());
        onTap(rowPath(row), [this, row] { onRowTap(row); });
        // The button opens the panel, while a tap on the row itself just explains a lock. The race
        // is copied when the handler is made, so the handler does not need the view.
        onTap(rowPath(row) + "/fightBtn",
              [type = _trials[row - 1]->type] { RACE_TRIAL_PANEL_VIEW.open({.type = type}); });
    }
    onTap("frame/close", &RaceTrialView::closeView);
    infoUpdate();
    // The handler is added before the request goes out, so the answer cannot come too early for
    // it.
    addEventHandler(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO_RESULT, &RaceTrialView::infoUpdate);
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO);
}

void RaceTrialView::infoUpdate() {
    for (int row = 1; row <= ROWS && row <= static_cast<int>(_trials.size()); ++row) showRow(row, *_trials[row - 1]);
}

void RaceTrialView::showRow(int row, const tables::ActivityRaceTrial& trial) {
    const std::string path = rowPath(row);
    const auto name = child<pf::Label>(path + "/name");
    const auto tip = child<pf::Label>(path + "/decTip");
    const auto button = child<pf::Widget>(path + "/fightBtn");
    const auto totem = child(path + "/picture/" + TOTEM);
    name->setText(trial.desc);
    // The level is checked before the record, so a player below it reads the level needed even on
    // a day the trial is open.
    const bool reached = Util::getCharacterVO().level() >= trial.open_level;
    totem->setGrey(!reached);
    tip->setTextColor(Util::colorWithId(reached ? DARK_BROWN : RED));
    // Hidden first for every status; it comes back in the NORMAL branch below or when the
    // countdown ends.
    Util::setShown(button, false);
    // A countdown of an earlier answer would show the button on a row that can no longer be fought.
    _timers[trial.type].invalidate();
    if (!reached) {
        tip->setText(std::to_string(trial.open_level) + "级开启");
        _status[row] = LEVEL;
        return;
    }
    const RaceTrialVo* record = activities().getRaceTrialInfoByType(trial.type);
    // No record for the race is taken as a day on which the trial is not held.
    if (!record) {
        tip->setText(weekDaysText(trial));
        _status[row] = WEEK_DAY;
        return;
    }
    name->setText(trial.desc + "(" + std::to_string(record->leftTime) + "/" + std::to_string(trial.daily_times) + ")");
    const std::int64_t wait = record->openTime - Util::getServerTime();
    // Tries come before the cooldown: a row with none left says so even while openTime is still
    // ahead, and starts no countdown.
    if (record->leftTime <= 0) {
        tip->setText("次数已用完");
        _status[row] = TIMES_OUT;
    } else if (record->openTime == 0 || wait <= 0) {
        tip->setText("");
        Util::setShown(button, true);
        _status[row] = NORMAL;
    } else {
        // With openTime 1090 and server time 1000 the wait is 90 seconds.
        tip->setText("冷却中" + TimeText::formatMMSS(wait));
        _status[row] = COOL_DOWN;
        handleCDLbl(row, trial, wait);
    }
}

// Counts ticks down from the wait and does not read the server time again. With a wait of 3 the
// runs leave 2, 1 and 0; the last clears the tip, shows the button and sets NORMAL, so that a tap
// on the row no longer answers with the cooldown.
void RaceTrialView::handleCDLbl(int row, const tables::ActivityRaceTrial& trial, std::int64_t wait) {
    // Timers are keyed by race while _status is keyed by row, so the two indexes must not be
    // mixed.
    auto& timer = _timers[trial.type];
    timer.invalidate();
    auto ticks = std::make_shared<std::int64_t>(0);
    timer = every(
        1,
        [this, row, wait, ticks] {
            const std::int64_t left = wait - ++*ticks;
            const std::string path = rowPath(row);
            if (left > 0) return child<pf::Label>(path + "/decTip")->setText("冷却中" + TimeText::formatMMSS(left));
            child<pf::Label>(path + "/decTip")->setText("");
            Util::setShown(child<pf::Widget>(path + "/fightBtn"), true);
            _status[row] = NORMAL;
        },
        static_cast<int>(wait));
}

// Why a card cannot be fought rises from its picture, so that it is not read as another card's.
void RaceTrialView::onRowTap(int row) {
    const auto& trial = *_trials[row - 1];
    const auto answer = [&](const std::string& text) {
        Common::FloatingText::answerTouch(*child(rowPath(row) + "/picture"), text);
    };
    // A row without a stored status counts as WEEK_DAY in statusOf. NORMAL answers nothing, since
    // the fight button is there to be used.
    switch (statusOf(row)) {
        case LEVEL: return answer("主角" + std::to_string(trial.open_level) + "级开启" + trial.desc);
        case WEEK_DAY: return answer(weekDaysText(trial) + trial.desc);
        case COOL_DOWN: return answer("挑战冷却中");
        case TIMES_OUT: return answer("次数已用完");
        case NORMAL: return;
    }
}

}  // namespace gm::Activity
