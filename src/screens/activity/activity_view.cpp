/*
 * Shows the daily activities as a sideways list of columns with two entries each, and opens an
 * entry's screen on a tap unless there is a tip to show instead. Table rows are sorted into _rows
 * when the list asks for its column count; filling cells and finding an entry by system id then
 * work from that order, with positions counted from 1. Events refill the list, and a requested
 * system is scrolled to shortly after opening.
 */
#include "screens/activity/activity_view.h"

#include <algorithm>

#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/unlocks.h"
#include "model/core/view_controller.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/activity/activity_info_view.h"
#include "screens/activity/daily_entries.h"
#include "tables/t_daily_activity_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/lists/circle_list_view.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

// Seconds between building the list and the jump to the requested entry.
constexpr double SCROLL_DELAY = 0.4;
constexpr int COLUMNS_WITHOUT_SHIFT = 3;
constexpr double FURTHER_SHIFT = 117;
constexpr double CONDITION_WIDTH = 200;
constexpr double CONDITION_FONT = 18;
constexpr int ENTER_COLOR = 10;
constexpr int DONE_COLOR = 5;
constexpr int CLOSED_COLOR = 18;
constexpr char GREY_COPY[] = "grey_copy";

std::string pictureOf(const tables::DailyActivity& row) {
    return "activity_item_" + std::to_string(row.id) + ".png";
}

void setLabelColor(pf::Label& label, int fontColor) {
    // A colour number without a colour leaves the label as it is.
    if (const auto color = Common::UIStyle::fontColor(fontColor)) label.setTextColor(*color);
}

/// A grey copy of the picture, laid over it from its lower left corner.
void addGreyCopy(pf::Widget& picture, const std::string& frame) {
    const auto copy = UiFactory::createImage(frame, {.anchorPoint = {0, 0}});
    copy->setGrey(true);
    copy->setName(GREY_COPY);
    picture.addChild(copy);
}

void showCondition(pf::Widget& holder, const std::string& markup) {
    const double width = std::min(CONDITION_WIDTH, holder.size().width);
    const auto line = RichTextField::addTo(holder, "", CONDITION_FONT);
    line->setText(markup, width, CONDITION_FONT);
    const pf::Size size = line->getSize();
    line->setPosition({(holder.size().width - line->usedWidth()) / 2, (holder.size().height + size.height) / 2});
}

/// The crusade's tries come only with its info, which a server sends when asked: until then the count would read 0
/// and the entry "已完成". Asked once the crusade is open, as its own screen does.
void askForCrusadeTriesIfUnknown() {
    const auto& crusade = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo();
    if (crusade.copyInfoList || !Util::isSystemOpened(SYSTEM_ID::BURNINGCRUSADE)) return;
    fw::sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_BURNING_CRUSADE_INFO);
}

}  // namespace

ActivityView::ActivityView(const ActivityArgs& args)
    : View(std::string(ACTIVITY_VIEW.name), FullScreen), _systemID(args.systemID) {}

void ActivityView::initialize() {
    loadLayout("ui/new_activity.json");
    addEventHandler(GLOBAL_EVENT.ACTIVITY_INFO_RESULT, &ActivityView::updateInfo);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_NOTICE_ACTIVITY_VIEW, [this](const auto&) { updateInfo(); });
    onTap(getCloseBtn(), &ActivityView::closeView);
    updateInfo();
    askForCrusadeTriesIfUnknown();
    _gotoTimer = after(SCROLL_DELAY, [this] { gotoSystem(); });
}

void ActivityView::finalize() {
    // Stopped first, as a jump still waiting would use the list that ends next.
    _gotoTimer.invalidate();
    if (_listview) _listview->finalize();
}

pf::WidgetPtr ActivityView::getCloseBtn() {
    return child<pf::Widget>("panel/close");
}

void ActivityView::updateInfo() {
    // The list is built once; later events refill the same one.
    if (_listview) {
        _listview->reload();
        return;
    }
    Common::ListDelegate delegate{
        .getDefaultItem = [] { return pf::loadLayout("ui/new_activity_item.json"); },
        .getItemNumber = [this] { return columnCount(); },
        .initializeItem = [](pf::Widget&, int) {},
        .setDataToItem = [this](pf::Widget& column, int index) { fillColumn(column, index); },
    };
    const auto frame = child("panel/frame");
    _listview = frame->add<Common::CircleListView>(std::move(delegate), frame->size(), pf::ScrollDirection::Horizontal);
}

// fillColumn and findEntry read the rows this leaves, so the count comes before both. Rows of
// equal order keep the table's order, and an odd row still gets a column: 7 rows make 4.
int ActivityView::columnCount() {
    _rows = tables::all<tables::DailyActivity>();
    std::ranges::stable_sort(_rows, {}, &tables::DailyActivity::order);
    return static_cast<int>((_rows.size() + 1) / 2);
}

void ActivityView::fillColumn(pf::Widget& column, int index) {
    column.setName("column" + std::to_string(index));  // so that a journey can name an entry
    for (int cell = 1; cell <= 2; ++cell) {
        // index starts at 1: column 4 holds positions 7 and 8. With 7 rows the second is null,
        // which hides that cell.
        const size_t position = static_cast<size_t>((index - 1) * 2 + cell);
        const tables::DailyActivity* row = position <= _rows.size() ? _rows[position - 1] : nullptr;
        fillCell(*column.child<pf::Widget>("item_" + std::to_string(cell)), row);
        if (!row) break;
    }
}

void ActivityView::fillCell(pf::Widget& cell, const tables::DailyActivity* row) {
    const auto picture = cell.child<pf::Image>("bg");
    const auto holder = cell.child<pf::Widget>("conditionBg/condition");
    // A cell can be filled again, so the grey copy and the condition text of the last fill go
    // first; otherwise they would pile up.
    picture->removeAllChildren();
    holder->removeAllChildren();
    cell.setVisible(row != nullptr);
    // An empty cell is not only hidden but also deaf to taps, and nothing below runs without a
    // row.
    picture->setTouchEnabled(row != nullptr);
    cell.child<pf::Widget>("info")->setTouchEnabled(row != nullptr);
    if (!row) return;

    const auto enter = cell.child<pf::Label>("enterLab");
    enter->setText("点击进入");
    setLabelColor(*enter, ENTER_COLOR);
    picture->setPicture(pictureOf(*row));
    cell.child<pf::Label>("desc")->setText(row->content);

    const EntryState state = entryStateOf(*row);
    const auto info = cell.child<pf::Widget>("info");
    const bool hasInfo = ActivityInfoView::hasPanel(row->systemId) && Util::isSystemOpened(row->systemId);
    Util::setShown(info, hasInfo);
    onTap(info, [systemId = row->systemId] { ACTIVITY_INFO_VIEW.open({systemId}); });
    cell.child<pf::Widget>("conditionBg")->setVisible(state.conditionShown);
    if (state.notice) UiFactory::handleNoticeWidget(picture, true);
    if (state.grey) addGreyCopy(*picture, pictureOf(*row));
    // closed is applied after done and overwrites its label when both are set.
    if (state.done) {
        enter->setText("已完成");
        setLabelColor(*enter, DONE_COLOR);
    }
    // "点击进入" would promise what a tap on a locked entry, or outside the hours, does not do: it only tells why.
    if (state.closed) {
        enter->setText("未开启");
        setLabelColor(*enter, CLOSED_COLOR);
    }
    if (!state.condition.empty()) showCondition(*holder, state.condition);
    // Why a card does nothing rises from the card, so that it is not read as another's.
    onTap(picture, [this, card = picture.get(), tip = state.tip, systemId = row->systemId] {
        // The tip was copied when the cell was filled, so a change of state reaches the tap only
        // through another fill.
        if (tip) return Common::FloatingText::answerTouch(*card, *tip);
        GlobalViewCtl::openViewBySytemId(systemId);
        closeView();
    });
}

std::optional<ActivityView::Found> ActivityView::findEntry(int systemId) const {
    if (!_listview) return std::nullopt;
    for (size_t position = 1; position <= _rows.size(); ++position) {
        if (_rows[position - 1]->systemId == systemId) {
            // Position 5 is column 3, cell 1; position 6 is column 3, cell 2. Of several rows with
            // one system the first in order wins.
            return Found{.column = static_cast<int>((position + 1) / 2), .cell = static_cast<int>(2 - position % 2)};
        }
    }
    return std::nullopt;
}

void ActivityView::jumpToColumn(int column) {
    if (column > COLUMNS_WITHOUT_SHIFT) {
        _listview->jumpToItemByIndex(column, FURTHER_SHIFT);
    } else {
        _listview->jumpToItemByIndex(column);
    }
}

void ActivityView::gotoSystem() {
    if (!_systemID) return;
    // A system without an entry leaves the list where it is.
    if (const auto found = findEntry(*_systemID)) jumpToColumn(found->column);
}

pf::WidgetPtr ActivityView::getItemById(std::optional<int> systemId) {
    const auto found = systemId ? findEntry(*systemId) : std::nullopt;
    if (!found) return nullptr;
    // Columns 1 to 3 are in view from the start.
    if (found->column > COLUMNS_WITHOUT_SHIFT) jumpToColumn(found->column);
    // Asked after the jump, so that a far column has been scrolled to; if the list still has no
    // such item, the result is null.
    const auto column = _listview->getItemByIndex(found->column);
    return column ? column->child<pf::Widget>("item_" + std::to_string(found->cell) + "/bg") : nullptr;
}

fw::View::Targets ActivityView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The order matters: the entry comes first, the close button second. Finding the entry can
    // scroll the list, and without one its place holds null.
    return getTargetListByIndexList(info, {getItemById(info.paramNumber()), getCloseBtn()});
}

}  // namespace gm::Activity
