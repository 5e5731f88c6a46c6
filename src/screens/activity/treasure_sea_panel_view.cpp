/*
 * Drives the challenge panel of one mode. A touch in the difficulty list writes an item id to the
 * proxy's shared selectItem, and the binding on it leads back to showDetails, which fills the
 * details and keeps the id in _selectedId for the reward view and the fight. Changes of
 * treasureInfoList arrive by a second binding and renew the tries and the open difficulties. Both
 * handlers work on _list, so initialize builds it before it binds either.
 */
#include "screens/activity/treasure_sea_panel_view.h"

#include "model/activity/activity_command.h"
#include "model/core/prompts.h"
#include "model/star/star_routes.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_records.h"
#include "platform/widgets/label.h"
#include "screens/activity/treasure_sea_modes.h"
#include "screens/team/team_texts.h"
#include "tables/t_activity_treasure_table.h"
#include "tables/t_treasure_template_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

// An id for Util::colorWithId, used once no tries are left.
constexpr int RED = 11;

// The two pictures of one difficulty: the one for when the player can join it and the one for when
// he can't.
struct Backgrounds {
    const char* open;
    const char* closed;
};
// In order of difficulty, the easiest index first. The list reads entry index - 1, so difficulty 5
// takes the last one, and there must be at least DIFFICULTIES entries.
constexpr Backgrounds BG_LIST[] = {{"heroroad_level1.png", "heroroad_level11.png"},
                                   {"heroroad_level5.png", "heroroad_level11.png"},
                                   {"heroroad_level2.png", "heroroad_level22.png"},
                                   {"heroroad_level3.png", "heroroad_level33.png"},
                                   {"heroroad_level4.png", "heroroad_level44.png"}};

ActivityDataProxy& activities() {
    return fw::getDataProxy<ActivityDataProxy>();
}

}  // namespace

// Only stores the mode; its table row is looked up in initialize.
TreasureSeaPanelView::TreasureSeaPanelView(const TreasureModeArgs& args)
    : View(std::string(TREASURE_SEA_PANEL_VIEW.name), FullScreen), _mode(args.mode) {}

// Static, so a mode can be tested before a panel is built for it. The panel reads _row without a
// null check, so it needs a mode for which this is true.
bool TreasureSeaPanelView::knows(int mode) {
    return tables::find(&tables::ActivityTreasure::type, mode) != nullptr;
}

void TreasureSeaPanelView::initialize() {
    _row = tables::find(&tables::ActivityTreasure::type, _mode);
    loadLayout("ui/new_treasurepanelview.json");
    // The proxy outlives the panel, so an id already in it is dropped before the binding below
    // could take it for a choice made here.
    activities().selectItem = std::nullopt;
    child<pf::Label>("panel/title")
        ->setText(treasureText(_mode == TreasureSeaVo::DI_JING ? SEA_LINE::GOBLINS : SEA_LINE::PIRATES));
    child<pf::Label>("panel/timesTip")->setText(treasureText(SEA_LINE::TRIES_LEFT_TODAY));
    child("panel/panelReward")->setVisible(false);
    // Difficulties count from 1, and those up to this index are open: at 3, the first three are
    // open and 4 and 5 closed. At 0 none is open, and the list still starts on the first.
    _maxHardIndex = activities().getCanJoinMaxHardIndex(_mode);
    _list = std::make_unique<DifficultyList>(
        *this, *child("panel/listbg"),
        DifficultyList::Options{
            .layout = "ui/new_treasureviewitem.json",
            .head = "78_78_touxiang" + modeSuffix(_mode) + ".png",
            .count = [] { return DIFFICULTIES; },
            .look =
                [this](int index) {
                    // Read at the time of the call, so a refresh of the list after _maxHardIndex
                    // changes gives the new look.
                    const bool open = index <= _maxHardIndex;
                    const auto& look = BG_LIST[index - 1];
                    return DifficultyLook{open, open ? look.open : look.closed, ""};
                },
            .onSelect = [this](int index) { activities().selectItem = ActivityDataProxy::getItemID(_mode, index); }},
        std::max(1, _maxHardIndex));
    if (_maxHardIndex == DIFFICULTIES) _list->jumpTo(2);
    bind(activities().selectItem, &TreasureSeaPanelView::onSelectItem);
    // The first highlight is a choice like a touch: its details show, and a closed one says when it opens.
    activities().selectItem = ActivityDataProxy::getItemID(_mode, _list->selected());
    // Bound after the list exists, because onUpdateInfo calls it without a check.
    bind(activities().treasureInfoList, &TreasureSeaPanelView::onUpdateInfo);
    onTap("panel/closebtn", &TreasureSeaPanelView::closeWithList);
    onTap("panel/returnBtn", &TreasureSeaPanelView::closeView);
    onTap("panel/btnRule", [this] {
        Common::TipBox::show({.text = _row->act_rule_desc, .buttons = {BUTTON::CLOSE}, .title = "规则说明"});
    });
    onTap("panel/btnChallenge", &TreasureSeaPanelView::challenge);
    // The id is read at the tap, so the view opens for the difficulty chosen last.
    onTap("panel/btnReward", [this] { TREASURE_SEA_REWARD_VIEW.open({_selectedId}); });
    onTap("panel/btnStarmap", [] {
        if (fw::getDataProxy<Team::TeamDataProxy2>().inTeam()) return prompts().toast("组队状态无法进行该操作。");
        STAR_MAIN_VIEW.open();
    });
}

// Undoes what initialize left in shared state. Should clearing selectItem still reach
// onSelectItem, that returns on the empty value before it would use the list freed here.
void TreasureSeaPanelView::finalize() {
    _list.reset();
    activities().selectItem = std::nullopt;
}

// Unlike the return button, which closes this panel alone, the close button also takes the
// activity view with it.
void TreasureSeaPanelView::closeWithList() {
    ACTIVITY_VIEW.close();
    closeView();
}

// A list that no longer holds the mode leaves the panel with no tries; the server refuses a fight then.
void TreasureSeaPanelView::onUpdateInfo(const std::optional<TreasureInfoList>& list) {
    // Without a list the record and the open difficulties stay as they were, and only the tries
    // are drawn again.
    if (list) {
        const auto found = list->find(_mode);
        _record = found != list->end() ? found->second : TreasureSeaVo{.openActId = _mode, .remainTime = 0};
        // Renewed before the refresh below, since the rows compare their index with it.
        _maxHardIndex = activities().getCanJoinMaxHardIndex(_mode);
        if (_maxHardIndex == DIFFICULTIES) _list->jumpTo(2);
        _list->refresh();
    }
    initPanelInfo();
}

// Draws the tries left over the day's total from the mode's row: with 2 left of 3 it reads "2/3"
// in green, with none left "0/3" in red.
void TreasureSeaPanelView::initPanelInfo() {
    const auto times = child<pf::Label>("panel/times");
    times->setText(std::to_string(_record.remainTime) + "/" + std::to_string(_row->act_all_times));
    const auto color = Util::colorWithId(_record.remainTime <= 0 ? RED : FONT_COLOR::GREEN);
    times->setTextColor(color);
    if (_record.remainTime <= 0) child<pf::Label>("panel/timesTip")->setTextColor(color);
}

// The id only signals that something is chosen; the index to show comes from the list's own
// selection. An empty value means the choice was cleared and changes nothing on screen.
void TreasureSeaPanelView::onSelectItem(std::optional<int> difficultyId) {
    if (!difficultyId) return;
    showDetails(_list->selected());
}

void TreasureSeaPanelView::showDetails(int index) {
    const bool open = index <= _maxHardIndex;
    // Set for a closed difficulty too, and before the table lookup, so it follows the highlight
    // even when there is no row to describe it.
    _selectedId = ActivityDataProxy::getItemID(_mode, index);
    child("panel/panelReward")->setVisible(open);
    const auto* difficulty = tables::find(&tables::TreasureTemplate::id, _selectedId);
    if (!difficulty) return;
    child<pf::Label>("panel/panelReward/tip1desc")->setText(difficulty->boss_desc);
    child<pf::Label>("panel/panelReward/tip2desc")->setText(difficulty->recommend);
    if (!open && activities().selectItem()) {
        prompts().toast("该难度将在" + std::to_string(difficulty->open_lvl) + "等级开启！");
    }
}

// Sends the fight with the mode and the chosen id. A player without a team goes straight to the
// command; in a team he must lead it, and it may hold neither cross-server nor mirrored members.
// The first check that fails gives its own toast and ends the call.
void TreasureSeaPanelView::challenge() {
    // 0 is the initial value, before any difficulty has been shown.
    if (_selectedId == 0) return;
    if (const auto team = fw::getDataProxy<Team::TeamDataProxy2>().vo()) {
        if (!team->iAmLeader()) return prompts().toast(Team::teamText(Team::ONLY_LEADER));
        if (team->crossSiteCount() > 0) return prompts().toast(Team::teamText(Team::SOMEONE_CROSS_SERVER));
        if (team->mirrorCount() > 0) return prompts().toast(Team::teamText(Team::SOMEONE_MIRRORED));
    }
    fw::globalCommand<ActivityCommand>().send30006(_mode, _selectedId);
}

}  // namespace gm::Activity
