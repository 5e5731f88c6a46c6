/*
 * Shows the contest one day at a time, with the proxy holding the data and the view only the
 * selection, the marks and the lists. Filling the default day's tab selects it; selectDay then
 * swaps the visible lists, rewrites the header and asks the server for that day. The answers come
 * back as events, the first of which builds the day's rank and award lists and later ones refresh
 * them. Lists are kept per day and only hidden on a change of tab, so an answer for a day no
 * longer selected updates its lists out of view.
 */
#include "screens/open_service/open_service_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/text_format.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/open_service/open_service_command.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_events.h"
#include "model/open_service/open_service_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_open_service_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::OpenService {
namespace {

// On this day alone the two ranking values are read as waves and stars; see rankedValueText.
constexpr int BURN_RANK_DAY = 2;
constexpr int ALL_WAVES = 15;
constexpr int RANK_ROWS = 12;
constexpr int SHOWN_GOODS = 3;
// Cells are numbered from 1, so the three stand at x = 51, 135 and 219.
constexpr double CELL_X = 51;
constexpr double CELL_PITCH = 84;
constexpr double CELL_Y = 48;
constexpr double CELL_SCALE = 0.8;  // so that the cells stand apart, as in the other reward rows
constexpr int YELLOW = 12;
constexpr int LIGHT_BROWN = 17;
constexpr int ORANGE_QUALITY = 5;
// Marks the cells that addCell creates, so that fillAward can find and remove them without
// touching the row's own widgets.
constexpr char ICON[] = "icon";
constexpr pf::Vec2 OUT_OF_SIGHT{9999, 9999};
constexpr double ENDED_GAP = 12;

/// The laid-out dot only marks the place: the mark itself is the animated notice.
void showNotice(pf::Widget& tab, bool shown) {
    const auto place = tab.child("pospanel/tip");
    place->setVisible(false);
    UiFactory::handleNoticeWidget(tab.child("pospanel"), shown, place->position());
}

/// The first award's title stands centred on the red band; the others start at the row's left, without it.
void showTitleOnBand(const AwardRow& row, bool onBand) {
    const auto band = row.item.child("dihong");
    const auto title = row.item.child<pf::Label>("title");
    band->setVisible(onBand);
    title->setAlignment(onBand ? pf::HAlign::Center : pf::HAlign::Left);
    // Goes back to the layout's place first, since a reused row may still hold a shifted title and
    // the next line measures from here. With titleX 20, the title's centre at 60 and the band's at
    // 150, the title moves to 20 + 150 - 60 = 110, which puts its centre at 150.
    title->setX(row.titleX);
    if (onBand) title->setX(row.titleX + band->boundingBox().center().x - title->boundingBox().center().x);
}

// Looks the id up among the items; one that is not there is taken for a hero, whose icon gets no
// count. The position n counts from 1.
void addCell(pf::Widget& row, int templateId, int count, int n) {
    std::shared_ptr<Util::UIItemIcon> icon;
    if (tables::find(&tables::ItemTemplate::template_id, templateId)) {
        icon = row.add<Util::UIItemIcon>(true);
        icon->setItemId(templateId);
        icon->setCount(count);
        icon->setHasTip(true);
        if (icon->quality() == ORANGE_QUALITY) icon->playEffectByQuality();
    } else {
        auto hero = row.add<Util::UIHeroIcon>(templateId, true);
        hero->setQuality(2);
        icon = hero;
    }
    // Without this name the cell would survive the next fill of its row and lie under the new
    // ones.
    icon->setName(ICON);
    icon->setScale(CELL_SCALE);
    icon->setPosition({CELL_X + CELL_PITCH * (n - 1), CELL_Y});
}

}  // namespace

// titleX is read at construction, before any fill has moved the title.
AwardRow::AwardRow(pf::Widget& item) : item(item), titleX(item.child("title")->x()) {}

// On day 2, para1 counts waves and para2 stars: 15 waves and 42 stars give "全通关42星", while 7 waves
// give "战至第8波", the wave after the last one counted. Other days show para1 and ignore para2.
std::string rankedValueText(int day, int para1, int para2) {
    if (day != BURN_RANK_DAY) return std::to_string(para1);
    if (para1 >= ALL_WAVES) return "全通关" + std::to_string(para2) + "星";
    return "战至第" + std::to_string(para1 + 1) + "波";
}

OpenServiceView::OpenServiceView()
    : View(std::string(OPEN_SERVICE_VIEW.name), FullScreen), _proxy(fw::getDataProxy<OpenServiceDataProxy>()) {}

void OpenServiceView::initialize() {
    setModal(true);
    loadLayout("ui/new_open_service.json");
    // Read before the tabs are added, because their count and contents come from _days.
    _days = OpenServiceDataProxy::openServiceCfgList();
    onTap("frame/close", &OpenServiceView::closeView);
    onTap("frame/btnHandle", [this] {
        // The day is looked up at the moment of the tap, so one handler serves every tab; with no
        // day selected, or no row for it, the tap does nothing.
        if (const auto* row = _selectedDay ? OpenServiceDataProxy::getOpenServiceDataByDay(*_selectedDay) : nullptr)
            GlobalViewCtl::openViewByNameInCondition(row->open_view_name);
    });
    onTap("frame/bg/rule", [this] {
        if (const auto* row = _selectedDay ? OpenServiceDataProxy::getOpenServiceDataByDay(*_selectedDay) : nullptr)
            Common::TipBox::show({.text = row->rule, .buttons = {BUTTON::OK}});
    });
    // Must be known before the tabs are filled: fillTab selects the day that equals it, and the
    // same call fills the _notices that the tabs show.
    _defaultDay = defaultDay();
    addEventHandler(GLOBAL_EVENT.ACTIVITY_NOTICE_OPEN_SERVICE_VIEW, &OpenServiceView::onNoticeView);
    addEventHandler(OPEN_SERVICE_EVENT.UPDATE_RANK_INFO, &OpenServiceView::onUpdateRankInfo);
    addEventHandler(OPEN_SERVICE_EVENT.UPDATE_AWARD_INFO, &OpenServiceView::onUpdateAwardInfo);
    addEventHandler(OPEN_SERVICE_EVENT.GET_AWARD_SUCC, [this](int) { onGetAwardSucc(); });
    addEventHandler(OPEN_SERVICE_EVENT.UPDATE_DEAD_TIME, [this](int) { updateDeadTime(); });
    _tabs = Common::CircleListView::addTo(
        *child("frame/tabs"),
        Common::ListDelegate{.getDefaultItem = [] { return pf::loadLayout("ui/new_open_service_tab.json"); },
                             .getItemNumber = [this] { return static_cast<int>(_days.size()); },
                             .initializeItem = [](pf::Widget&, int) {},
                             .setDataToItem = [this](pf::Widget& tab, int index) { fillTab(tab, index); }},
        pf::ScrollDirection::Vertical);
}

void OpenServiceView::finalize() {
    _tabs->finalize();
    _lists.clear();
}

// Besides choosing a day, this rereads every day's mark into _notices. If days 3 and 5 have awards
// and day 2 is still running, the result is 3; without the awards it is 2.
int OpenServiceView::defaultDay() {
    std::optional<int> claimable;
    std::optional<int> running;
    for (const auto* row : _days) {
        _notices[row->day] = _proxy.hasCanGetAward(row->day);
        if (!claimable && _notices[row->day]) claimable = row->day;
        if (!running && _proxy.judgeActOpen(row->day)) running = row->day;
    }
    // Once the current day is past LAST_DAY, that day is chosen even if an earlier one has an
    // award to claim. The test stands after the loop so that the marks are refreshed in this case
    // too.
    if (_proxy.curActDay() && *_proxy.curActDay() > OpenServiceDataProxy::LAST_DAY)
        return OpenServiceDataProxy::LAST_DAY;
    return claimable.value_or(running.value_or(OpenServiceDataProxy::LAST_DAY));
}

void OpenServiceView::fillTab(pf::Widget& tab, int index) {
    // The list counts its tabs from 1 and _days from 0.
    const auto& row = *_days[static_cast<size_t>(index - 1)];
    tab.setName("day" + std::to_string(row.day));
    tab.child<pf::Label>("pospanel/tab/text")->setText(row.rank_name);
    // An empty _selectedDay equals no day, so no tab is highlighted before the first selection.
    tab.child("pospanel/tab/selected")->setVisible(_selectedDay == row.day);
    showNotice(tab, _notices[row.day]);
    const auto touch = tab.child<pf::Widget>("pospanel/tab");
    touch->setTouchEnabled(true);
    onTap(touch, [this, day = row.day] {
        // A second tap on the selected tab sends no new request.
        if (_selectedDay != day) selectDay(day);
    });
    // Only the first fill selects: a refill while scrolling must not take the player's own choice away.
    if (row.day == _defaultDay && !_selectedDay) selectDay(row.day);
}

// Reached from a tap, from the first fill of the default tab and after a claim. The old day's
// lists are hidden first, while _selectedDay still names them.
void OpenServiceView::selectDay(int day) {
    if (_selectedDay) showLists(*_selectedDay, false);
    // Set before the refresh, because fillTab reads it for the highlight and, as long as it is
    // empty, would select the default day again.
    _selectedDay = day;
    _tabs->refresh();
    // Does nothing on a first visit, when the day has no lists yet; they are built once its data
    // arrives.
    showLists(day, true);
    if (const auto* row = OpenServiceDataProxy::getOpenServiceDataByDay(day)) {
        child<pf::Label>("frame/bg/rankName")->setText(row->rank_title);
        child<pf::Label>("frame/title3")->setText(row->rank_reference_name);
        child<pf::Label>("frame/btnHandle/btnText")->setText(row->btn_desc);
    }
    updateDeadTime();
    // Created on the first selection and then reused, with updateOwnLine replacing its text.
    if (!_ownLine) _ownLine = RichTextField::addTo(*child("frame/myLine"), "", 20, LCColor::BROWN);
    updateOwnLine();
    // Sent on every selection, also for a day whose lists already exist, so a return to a tab asks
    // for its standings afresh.
    _proxy.net().send39101(day);
}

void OpenServiceView::showLists(int day, bool shown) {
    const auto found = _lists.find(day);
    if (found == _lists.end()) return;
    // Far away as well as hidden, so that two days' lists never overlap while answers are on their way.
    const DayLists& lists = found->second;
    lists.rank->setVisible(shown);
    lists.rank->setPosition(shown ? lists.rankHome : OUT_OF_SIGHT);
    lists.award->setVisible(shown);
    lists.award->setPosition(shown ? lists.awardHome : OUT_OF_SIGHT);
}

// Builds both lists of a day together, whichever answer came first. If that was the ranking, the
// award rows are made without award data, and fillAward has to cope with it.
void OpenServiceView::ensureLists(int day) {
    if (_lists.contains(day)) return;
    const auto holder = child("frame/listViewCon");
    auto& lists = _lists[day];
    const auto rankHolder = holder->child("rank");
    const auto awardHolder = holder->child("award");
    lists.rank = Common::RowList<RankRow>::addTo(
        *rankHolder, {.layout = "ui/new_open_service_rank_row.json",
                      .count = [] { return RANK_ROWS; },
                      .fill = [this, day](RankRow& row, int index) { fillRank(row, day, index); }});
    lists.award = Common::RowList<AwardRow>::addTo(
        *awardHolder, {.layout = "ui/new_open_service_award_row.json",
                       .count =
                           [day] {
                               const auto* row = OpenServiceDataProxy::getOpenServiceDataByDay(day);
                               return row ? static_cast<int>(row->award.size()) : 0;
                           },
                       .fill = [this, day](AwardRow& row, int index) { fillAward(row, day, index); }});
    // The homes are noted before showLists can move the lists away; read later, they could be the
    // out-of-sight position, and the lists would never come back.
    lists.rankHome = lists.rank->position();
    lists.awardHome = lists.award->position();
    // The player may have moved on meanwhile: if day 2's answer comes after a tap on day 3, day
    // 2's new lists start out hidden.
    if (_selectedDay != day) showLists(day, false);
}

void OpenServiceView::fillRank(RankRow& row, int day, int index) {
    row.item.child<pf::Label>("rank")->setText(std::to_string(index));
    const auto name = row.item.child<pf::Label>("name");
    const auto& ranks = _proxy.actRankList[day];
    const bool has = index <= static_cast<int>(ranks.size());
    const auto line = row.item.child("name/underline");
    // Rows are reused, so the underline and the touch are switched off first and come back only
    // for a record that can be opened.
    line->setVisible(false);
    name->setTouchEnabled(false);
    if (!has) {
        name->setText("无");
        row.item.child<pf::Label>("rankDesc")->setText("无");
        return;
    }
    const auto& record = ranks[static_cast<size_t>(index - 1)];
    name->setText(record.name);
    row.item.child<pf::Label>("rankDesc")->setText(rankedValueText(day, record.param1, record.param2));
    // The player's own entry stays plain text, with no link to a friend's details.
    if (record.id == Util::getCharacterVO().id) return;
    // The underline runs under the name's words, not the whole width of its column.
    const double width = std::min(name->width(), name->textSize().width);
    line->setSize({width, line->height()});
    line->setPosition((name->width() - width) / 2, line->y());
    line->setVisible(true);
    name->setTouchEnabled(true);
    // The id is copied into the handler, so a later change of the rank list does not affect a tap
    // on this row.
    onTap(name, [id = record.id] { fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id); });
}

void OpenServiceView::fillAward(AwardRow& row, int day, int index) {
    const auto* config = OpenServiceDataProxy::getOpenServiceDataByDay(day);
    // The row number counts from 1 and may not exceed the configured awards.
    if (!config || index > static_cast<int>(config->award.size())) return;
    const auto& entry = config->award[static_cast<size_t>(index - 1)];
    // A range of 0 to 0 marks the award that does not depend on rank.
    const bool normal = entry.first == 0 && entry.last == 0;
    const auto title = row.item.child<pf::Label>("title");
    const auto titles = config->award_title_desc;
    // A row without a configured title shows just the colon.
    title->setText((index <= static_cast<int>(titles.size()) ? titles[static_cast<size_t>(index - 1)] : "") + ":");
    title->setTextColor(Util::colorWithId(index == 1 ? YELLOW : LIGHT_BROWN));
    showTitleOnBand(row, index == 1);
    if (const auto found = _proxy.actAwardList.find(day); found != _proxy.actAwardList.end()) {
        const auto& award = found->second;
        const bool inRange = award.order >= entry.first && award.order <= entry.last;
        // For a range of 4 to 10, a player ranked 6th can claim until isOrderGot is set, and then
        // sees the claimed mark. Order 0 never makes a ranked award claimable, whatever the range.
        const bool claimable =
            normal ? award.hasNormalAward && !award.isNormalGot : award.order != 0 && !award.isOrderGot && inRange;
        const bool claimed = normal ? award.isNormalGot : award.isOrderGot && inRange;
        Util::setShown(row.item.child<pf::Widget>("btnGet"), claimable);
        row.item.child("gotStateDesc")->setVisible(claimed);
    }
    // Iterates over a copy of the child list, because removing a node changes the original. Only
    // the cells named by addCell go; the title, band and button stay.
    for (const auto old = row.item.children(); const auto& node : old) {
        if (node->name() == ICON) node->removeFromParent();
    }
    if (const auto* drop = tables::find(&tables::DropTemplate::id, entry.drop_id)) {
        // A drop with five goods shows its first three.
        for (int n = 1; n <= SHOWN_GOODS && n <= static_cast<int>(drop->certain_drop.size()); ++n) {
            const auto& goods = drop->certain_drop[static_cast<size_t>(n - 1)];
            addCell(row.item, goods.template_id, goods.count, n);
        }
    }
    onTap(row.item.child<pf::Widget>("btnGet"), [this, day, normal] {
        // The request names the day and the kind of award, not the row or its rank range.
        _proxy.net().send39103(day, normal ? OpenServiceDataProxy::NORMAL : OpenServiceDataProxy::RANK);
    });
}

// Does nothing until both a selected day and its deadline are known, so it is called on selection
// and again when deadlines arrive.
void OpenServiceView::updateDeadTime() {
    if (!_selectedDay) return;
    const auto found = _proxy.actDeadTimeList.find(*_selectedDay);
    if (found == _proxy.actDeadTimeList.end()) return;
    const auto time = child<pf::Label>("frame/bg/time");
    time->setText("截止时间：" + TimeText::formatTimeToData(found->second, TimeText::FORMAT_TYPE::CHN));
    // A word beyond the rule's, for legibility: players read a deadline gone by as a contest still open.
    const auto ended = child<pf::Label>("frame/bg/ended");
    // A deadline equal to the server's time already counts as ended.
    ended->setVisible(found->second <= Util::getServerTime());
    // Measured after the new text is set. With the time label at x 100 and its words 180 wide, the
    // word stands at 100 + 180 + 12 = 292; words wider than the label count only as far as its
    // edge.
    ended->setX(time->x() + std::min(time->width(), time->textSize().width) + ENDED_GAP);
}

// Needs the selected day, its award data and its table row. On a first visit the award data may
// still be missing, so onUpdateAwardInfo calls this again; an answer for another day just rewrites
// the same line.
void OpenServiceView::updateOwnLine() {
    if (!_selectedDay || !_ownLine) return;
    const auto found = _proxy.actAwardList.find(*_selectedDay);
    const auto* row = OpenServiceDataProxy::getOpenServiceDataByDay(*_selectedDay);
    if (found == _proxy.actAwardList.end() || !row) return;
    const std::string text = formatText("我的%s：", {row->rank_reference_name}) +
                             rankedValueText(*_selectedDay, found->second.myPara1, found->second.myPara2);
    _ownLine->setText(text, 263, 20, LCColor::BROWN);
}

// Kept for a tab out of sight too, which then shows the fresh mark when it scrolls back.
void OpenServiceView::onNoticeView(const DayNotice& notice) {
    _notices[notice.day] = notice.notice;
    _tabs->refresh();
}

void OpenServiceView::onUpdateRankInfo(int day) {
    // Asked before ensureLists, which adds the entry. Lists built just now take their rows from
    // the proxy's current data, so only older ones need a reload.
    const bool fresh = !_lists.contains(day);
    ensureLists(day);
    if (!fresh) _lists[day].rank->reload();
}

void OpenServiceView::onUpdateAwardInfo(int day) {
    const bool fresh = !_lists.contains(day);
    ensureLists(day);
    if (!fresh) _lists[day].award->refresh();
    updateOwnLine();
}

// After a claim the view moves on to the next day with something to claim, or to the fallback of
// defaultDay. The tabs are refreshed even when the day stays the same, since the claim may have
// cleared a mark.
void OpenServiceView::onGetAwardSucc() {
    _defaultDay = defaultDay();
    _tabs->refresh();
    if (_selectedDay != _defaultDay) selectDay(_defaultDay);
}

}  // namespace gm::OpenService
