/*
 * Runs the challenge panel of one race trial around a table row, _config, fixed at construction.
 * initialize fills the texts, shows tries and waiting time from the proxy's record, then builds
 * the difficulty list. The choice lives in two places: the list holds the row index that challenge
 * reads, and the proxy's selectItem carries the id, whose change leads to onSelectItem's hint on a
 * closed difficulty. A challenge leaves as a global event, and info results that arrive later
 * refresh tries and countdown through infoUpdate.
 */
#include "screens/activity/race_trial_panel_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/star/star_map_data_proxy.h"
#include "model/star/star_routes.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_activity_race_trial_table.h"
#include "tables/t_race_trial_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

constexpr int RED = 11;
constexpr int LINE_UP_SYSTEM = 211;
// The list jumps to the hardest open difficulty when it has more rows than this; with exactly five
// it stays where it is.
constexpr int SCROLLS_FROM = 5;

ActivityDataProxy& activities() {
    return fw::getDataProxy<ActivityDataProxy>();
}

std::string openingText(const tables::RaceTrial& difficulty) {
    return "该难度将在" + std::to_string(difficulty.open_lvl) + "等级开启！";
}

}  // namespace

// _config stays null for a race without a table row, and initialize reads it unchecked, so callers
// must ask knows first.
RaceTrialPanelView::RaceTrialPanelView(const RaceTrialPanelArgs& args)
    : View(std::string(RACE_TRIAL_PANEL_VIEW.name), FullScreen),
      _config(tables::find(&tables::ActivityRaceTrial::type, args.type)),
      _hasReturnBtn(args.hasReturnBtn) {}

bool RaceTrialPanelView::knows(int race) {
    return tables::find(&tables::ActivityRaceTrial::type, race) != nullptr;
}

void RaceTrialPanelView::initialize() {
    // selectItem belongs to the proxy and outlives the panel, so a choice left there is dropped
    // before this panel binds to it.
    activities().selectItem = std::nullopt;
    loadLayout("ui/new_race_trail_fight_view.json");
    const std::string race = Context::getRaceNameByType(_config->type);
    const auto relation = Context::getRestrainRelation(_config->type);
    child<pf::Label>("panel/title")->setText(_config->desc);
    child<pf::Label>("panel/tip1")->setText("只有" + race + "英雄可以参加" + race + "试炼");
    child<pf::Label>("panel/tip2")
        ->setText(Context::getRaceNameByType(relation.restrainedBy) + "克" + race + "，" + race + "克" +
                  Context::getRaceNameByType(relation.restrains));
    // With _hasReturnBtn set, this button closes the panel alone and the return button is hidden.
    // Otherwise the return button closes the panel and this one closes the whole main-state view
    // list.
    onTap("panel/closebtn", [this] {
        if (_hasReturnBtn) return closeView();
        GlobalViewCtl::closeMainStateViewList();
    });
    const auto back = onTap("panel/returnbtn", &RaceTrialPanelView::closeView);
    Util::setShown(back, !_hasReturnBtn);
    onTap("panel/btnRule", [this] {
        Common::TipBox::show({.text = _config->rule_desc, .buttons = {BUTTON::CLOSE}, .title = "规则说明"});
    });
    onTap("panel/btnChallenge", &RaceTrialPanelView::challenge);
    onTap("panel/starBtn", &RaceTrialPanelView::openFormation);
    onTap("panel/btnReward", [this] {
        // Index 0 means there is no list yet; rows count from 1 while the vector counts from 0.
        if (selectedIndex() > 0)
            RACE_TRIAL_REWARD_VIEW.open({_difficulties[static_cast<size_t>(selectedIndex() - 1)]->id});
    });
    // The panel sends no request for the info itself: it draws what the proxy already holds and
    // waits for later results.
    infoUpdate();
    addEventHandler(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO_RESULT, &RaceTrialPanelView::infoUpdate);
    // Bound before buildList, so that the first choice set at the end of buildList already reaches
    // onSelectItem.
    bind(activities().selectItem, &RaceTrialPanelView::onSelectItem);
    buildList();
}

// The countdown and the list's callbacks capture this, so both go before the view does. Clearing
// selectItem last is harmless to onSelectItem, which ignores an empty choice.
void RaceTrialPanelView::finalize() {
    _countdown.invalidate();
    _list.reset();
    activities().selectItem = std::nullopt;
}

// A later answer that no longer lists the trial leaves the panel with no tries, which refuses a challenge.
void RaceTrialPanelView::infoUpdate() {
    const RaceTrialVo* record = activities().getRaceTrialInfoByType(_config->type);
    const int left = record ? record->leftTime : 0;
    const auto times = child<pf::Label>("panel/times");
    times->setText(std::to_string(left) + "/" + std::to_string(_config->daily_times));
    if (left <= 0) {
        times->setTextColor(Util::colorWithId(RED));
        child<pf::Label>("panel/timesTip")->setTextColor(Util::colorWithId(RED));
    }
    // An openTime of 0 or one already past gives a wait of zero or less, which hides the label.
    const std::int64_t wait = record ? record->openTime - Util::getServerTime() : 0;
    child("panel/cdTime")->setVisible(wait > 0);
    // Stopped here and not in startCountdown, which returns early when there is nothing to wait
    // for and would leave the old countdown writing to the label.
    _countdown.invalidate();
    startCountdown(wait);
}

void RaceTrialPanelView::startCountdown(std::int64_t seconds) {
    if (seconds <= 0) return;
    // The count sits on the heap, shared with the callback, because it must survive from one tick
    // to the next after this method has returned. It is raised before the subtraction: with
    // seconds = 3 the runs write 2, then 1, then an empty text.
    auto ticks = std::make_shared<std::int64_t>(0);
    _countdown = every(
        1,
        [this, seconds, ticks] {
            const std::int64_t left = seconds - ++*ticks;
            child<pf::Label>("panel/cdTime")->setText(left > 0 ? "倒计时:" + TimeText::formatMMSS(left) : "");
        },
        static_cast<int>(seconds));
    _countdown.setCallNow();
}

void RaceTrialPanelView::buildList() {
    _difficulties = tables::where(&tables::RaceTrial::type, _config->type);
    // The highest open index, counted from 1. isOpen compares against it, so with 3 the rows 1 to
    // 3 are open and row 4 shows its opening level.
    _maxHardIndex = activities().getRaceTrialMaxHardIndex(_config->type);
    _list = std::make_unique<DifficultyList>(
        *this, *child("panel/listbg"),
        DifficultyList::Options{
            .layout = "ui/new_race_trail_fight_item.json",
            .head = Totem::TotemDataProxy::getTotemIconPath(std::to_string(_config->model)),
            .count = [this] { return static_cast<int>(_difficulties.size()); },
            .look =
                [this](int index) {
                    const bool open = isOpen(index);
                    const auto& difficulty = *_difficulties[static_cast<size_t>(index - 1)];
                    return DifficultyLook{open, open ? "heroroad_level1.png" : "heroroad_level11.png",
                                          open ? "" : std::to_string(difficulty.open_lvl) + "级开启"};
                },
            .onSelect =
                [this](int index) { activities().selectItem = _difficulties[static_cast<size_t>(index - 1)]->id; }},
        std::max(1, _maxHardIndex));
    // With eight difficulties and the fourth the hardest open, the jump goes to 3, the row before
    // it.
    if (_maxHardIndex > 1 && static_cast<int>(_difficulties.size()) > SCROLLS_FROM) _list->jumpTo(_maxHardIndex - 1);
    // The first highlight is a choice like a touch: a closed one says at once when it opens.
    if (!_difficulties.empty()) activities().selectItem = _difficulties[static_cast<size_t>(selectedIndex() - 1)]->id;
}

void RaceTrialPanelView::onSelectItem(std::optional<int> difficultyId) {
    // The choice is empty when selectItem is cleared, and the list is null until buildList has
    // stored it and again after finalize.
    if (!difficultyId || !_list) return;
    // The row comes from the list and not from the id, so the list must have moved its selection
    // before selectItem changes.
    const int selected = _list->selected();
    if (!isOpen(selected)) prompts().toast(openingText(*_difficulties[static_cast<size_t>(selected - 1)]));
}

int RaceTrialPanelView::selectedIndex() const {
    return _list ? _list->selected() : 0;
}

// The refusals run in order, and the first that applies is the one the player reads: closed
// difficulty, no tries left, then cooling down. A missing record counts as no tries.
void RaceTrialPanelView::challenge() {
    if (selectedIndex() == 0) return;
    const RaceTrialVo* record = activities().getRaceTrialInfoByType(_config->type);
    const auto& difficulty = *_difficulties[static_cast<size_t>(selectedIndex() - 1)];
    if (!isOpen(selectedIndex())) return prompts().toast(openingText(difficulty));
    if (!record || record->leftTime <= 0) return prompts().toast("今日挑战次数已用完");
    // With openTime 1000 the challenge is refused at server time 999 and passes at 1000.
    if (record->openTime != 0 && record->openTime > Util::getServerTime()) return prompts().toast("冷却时间内不能挑战");
    // A count above one goes straight to the fight; at one or less the player is asked first,
    // since the hero would stand alone.
    if (fw::getDataProxy<Star::StarMapDataProxy>().getInStarCount(_config->type) > 1) return sendChallenge();
    const std::string race = Context::getRaceNameByType(_config->type);
    prompts().confirm({.text = race + "试炼只有主角一人上阵，是否挑战？(可先设置" + race + "试炼星阵)",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([this](const Answer& answer) {
                           if (answer.button == 1) sendChallenge();
                       })});
}

// Repeats none of challenge's checks and reads the selection again when called, so a list with a
// valid selection must exist by then.
void RaceTrialPanelView::sendChallenge() {
    const auto& difficulty = *_difficulties[static_cast<size_t>(selectedIndex() - 1)];
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_FIGHT, {.type = difficulty.type, .id = difficulty.id});
}

void RaceTrialPanelView::openFormation() {
    if (!Util::isSystemOpened(LINE_UP_SYSTEM))
        return prompts().toast(Util::getSystemOpenTip(LINE_UP_SYSTEM).value_or(""));
    // The race type is passed as the style of the star view.
    STAR_MAIN_VIEW.open({.style = _config->type});
}

}  // namespace gm::Activity
