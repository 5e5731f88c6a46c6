/*
 * Reads the activities the player's level allows, groups them by category and shows one category
 * at a time in a list. Choosing an activity, by a tap or because its cell is filled while it is
 * the one to open, runs through onItemClick, which checks the system's lock, moves the highlight
 * and replaces the child view. The category maps, the notices and the selected id are shared by
 * the tabs, the cells and the guide lookups. readActivities has to run before the tabs and the
 * list are built from them.
 */
#include "screens/armory/armory_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/game/state.h"
#include "model/armory/armory_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_event_data.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "platform/nodes/reparent.h"
#include "platform/widgets/label.h"
#include "screens/armory/give_hero_view.h"
#include "screens/armory/hero_alliance.h"
#include "screens/armory/hero_call.h"
#include "tables/t_armory_table.h"
#include "ui/choices/tab_group.h"
#include "ui/models/effect.h"

namespace gm::Armory {
namespace {

using namespace ARMORY::ACTIVITY_ID;

// An activity id without a case of its own is judged by the hero call's system.
int systemOf(int activityId) {
    switch (activityId) {
        case GIVE_HERO: return SYSTEM_ID::GIVE_HERO;
        case HERO_ALLIANCE: return SYSTEM_ID::HERO_ALLIANCE;
        default: return SYSTEM_ID::HERO_CALL;
    }
}

/// An activity whose system is closed cannot be chosen; the player learns what opens it.
bool judgeCanOpen(int activityId) {
    const int systemId = systemOf(activityId);
    if (Util::isSystemOpened(systemId)) return true;
    prompts().toast(Util::getSystemOpenTip(systemId).value_or(""));
    return false;
}

std::vector<const tables::Armory*> sortedBySeq(std::vector<const tables::Armory*> activities) {
    // A stable sort keeps activities with equal seq in table order, so the list does not shuffle
    // between openings.
    std::stable_sort(activities.begin(), activities.end(),
                     [](const auto* a, const auto* b) { return a->seq < b->seq; });
    return activities;
}

}  // namespace

// The cell keeps a reference to its item, so it must not outlive it. The children are looked up
// once here, and fillCell then only changes their content.
ActivityCell::ActivityCell(pf::Widget& item)
    : widget(item),
      button(item.child<pf::Widget>("button")),
      highlight(item.child<pf::Widget>("button/highlight")),
      notice(item.child<pf::Widget>("button/notice")),
      caption(item.child<pf::Label>("button/caption")) {
    // The animated mark stands where the layout keeps its place.
    Plugin::Effect::addTo(*notice, "814105_a", notice->size().center())->play();
}

ArmoryView::ArmoryView(ArmoryArgs args)
    : View(std::string(ARMORY_VIEW.name), FullScreen), _openId(args.openId), _params(args.altarStar) {}

void ArmoryView::initialize() {
    loadLayout("ui/new_armory.json");
    setModal(true);
    onTap("frame/close", &ArmoryView::onCloseClick);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_NOTICE_ARMORY_VIEW, &ArmoryView::onNoticeArmoryView);
    readActivities();

    // An id is missing from the map when the table lacks it or when readActivities skipped it for
    // the player's level; both cases end at the hero call.
    if (!_categoryOf.contains(_openId)) {
        prompts().toast(fmt::format("等级未达到或活动未开启！openId = {}", _openId));
        _openId = HERO_CALL;
    }
    std::vector<std::string> names;
    for (const auto& [category, caption] : _captions) names.push_back(caption);
    _tabs = child("frame/tabs")->add<TabGroup>(names);
    _category = _categoryOf.contains(_openId) ? _categoryOf.at(_openId) : 1;
    const auto categories = std::ssize(_captions);
    // Tabs are numbered by place, not by category id: with categories 1 and 3, category 3 is at
    // position 2. A category that is not found gives a position one past the last tab, and the
    // check below then selects none.
    const auto position = std::distance(_captions.begin(), _captions.find(_category)) + 1;
    if (position <= categories) _tabs->setSelectedIndex(static_cast<int>(position), false);
    // The reverse mapping: tab 2 of categories 1 and 3 steps one entry from the start and yields
    // category 3.
    _tabs->setCheckBoxClickFunc(
        makeHandle([this](int index) { onClickTabGroup(std::next(_captions.begin(), index - 1)->first); }));
    markTabs();

    _activities = sortedBySeq(_byCategory[_category]);
    // The tap handler is set once per cell and reads the cell's id at the moment of the tap, so it
    // stays right when the cell is filled with another activity.
    _list = Common::RowList<ActivityCell>::addTo(
        *child("frame/list"),
        {.layout = "ui/new_activity_tab.json",
         .count = [this] { return std::ssize(_activities); },
         .fill = [this](ActivityCell& cell, int index) { fillCell(cell, index); },
         .setUp = [this](ActivityCell& cell) { onTap(cell.button, [this, &cell] { onItemClick(cell.activityId); }); }});
}

void ArmoryView::finalize() {
    if (_tab) _tab->closeView();
    _tab.reset();
}

void ArmoryView::readActivities() {
    const auto& model = fw::getDataProxy<ArmoryDataProxy>();
    const int level = Util::getCharacterLevel();
    for (const tables::Armory* row : tables::all<tables::Armory>()) {
        // A row above the player's level enters none of the maps, so a category with only such
        // rows gets no tab.
        if (row->min_level > level) continue;
        // The first row of a category gives its caption; later rows do not overwrite it.
        _captions.try_emplace(row->cate, row->cate_name);
        _byCategory[row->cate].push_back(row);
        _categoryOf[row->id] = row->cate;
        _notices[row->id] = model.hasCanGetAward(row->id);
    }
}

void ArmoryView::markTabs() {
    int position = 1;
    // readActivities gives this map the same keys as the captions, and both are ordered, so
    // counting along it yields the tab positions.
    for (const auto& [category, activities] : _byCategory) {
        const bool marked = std::ranges::any_of(activities, [this](const auto* row) { return _notices[row->id]; });
        _tabs->showNotice(position++, marked);
    }
}

void ArmoryView::fillCell(ActivityCell& cell, int index) {
    // List rows count from 1, the vector from 0.
    const tables::Armory& row = *_activities.at(index - 1);
    cell.activityId = row.id;
    cell.widget.setName("activity_" + std::to_string(row.id));
    cell.caption->setText(row.name);
    cell.highlight->setVisible(row.id == _selectedId);
    cell.notice->setVisible(_notices[row.id]);
    if (row.id == _openId && row.id != _selectedId) onItemClick(row.id);
}

void ArmoryView::onItemClick(int activityId) {
    if (!judgeCanOpen(activityId)) return;
    if (activityId == _selectedId) return;
    // Set before the highlights are redrawn, because they compare each cell with this id.
    _selectedId = activityId;
    _list->forEachRow([this](ActivityCell& cell, int) { cell.highlight->setVisible(cell.activityId == _selectedId); });
    openTab(activityId);
    _params.reset();  // only the first tab after opening gets them
}

// The previous child is closed before the next is created, so one tab at most is held. An id
// without a branch leaves none, and the button getters then return null.
void ArmoryView::openTab(int activityId) {
    if (_tab) _tab->closeView();
    _tab.reset();
    if (activityId == HERO_CALL) _tab = addChildView<HeroCall>(_params);
    if (activityId == GIVE_HERO) _tab = addChildView<GiveHeroView>();
    if (activityId == HERO_ALLIANCE) _tab = addChildView<HeroAlliance>();
    if (_tab && _tab->getLayer()) {
        pf::reparent(*_tab->getLayer(), *getLayer());
    }
}

void ArmoryView::onClickTabGroup(int category) {
    if (!_byCategory.contains(category)) return;
    _category = category;
    // Clearing the selection lets fillCell open the first activity of the category, even if it was
    // the one shown before: it opens a cell only when its id differs from the selected one.
    _selectedId = 0;
    _activities = sortedBySeq(_byCategory[category]);
    if (!_activities.empty()) _openId = _activities.front()->id;
    _list->reload(1);
}

void ArmoryView::onNoticeArmoryView(const ActivityNotice& notice) {
    _list->forEachRow([&](ActivityCell& cell, int) {
        if (cell.activityId != notice.id) return;
        cell.notice->setVisible(notice.notice);
        _notices[notice.id] = notice.notice;
    });
    markTabs();
}

pf::WidgetPtr ArmoryView::getActTabById(int activityId) {
    for (const pf::WidgetPtr& item : _list->getItems()) {
        // An item without an index becomes 0, which the range check rejects along with numbers
        // beyond the current activities.
        const int index = _list->indexOf(*item).value_or(0);
        if (index >= 1 && index <= std::ssize(_activities) && _activities[index - 1]->id == activityId) {
            return item->child<pf::Widget>("button");
        }
    }
    return nullptr;
}

pf::WidgetPtr ArmoryView::getHeroCallViewCallOnceBtn() const {
    const auto* call = dynamic_cast<HeroCall*>(_tab.get());
    return call ? call->getCallOnceBtn() : nullptr;
}

pf::WidgetPtr ArmoryView::getHeroBtn(int giveIndex) const {
    const auto* give = dynamic_cast<GiveHeroView*>(_tab.get());
    return give ? give->getHeroBtn(giveIndex) : nullptr;
}

pf::WidgetPtr ArmoryView::getCloseBtn() {
    return child("frame/close");
}

ArmoryView::Targets ArmoryView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // One guide number serves twice: as an activity id for the list cell and as a give index for
    // the hero button. Buttons of a tab that is not open come back null.
    return getTargetListByIndexList(info, {getActTabById(info.paramNumber()), getHeroCallViewCallOnceBtn(),
                                           getHeroBtn(info.paramNumber()), getCloseBtn()});
}

}  // namespace gm::Armory
