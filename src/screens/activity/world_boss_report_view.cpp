/*
 * Turns two ranking messages into lists of ReportLine and draws both with the same row code. Each
 * view calls build() to load the shared layout, registers its result handler and then requests its
 * report; the answer reaches updateInfo, which makes the lines. ReportRow::show fills a row from
 * one line, the award table and the total that percentages are taken from. The running report
 * hands its lines to a row list, while the last report stacks its rows by hand, because a row with
 * several lucky names grows.
 */
#include "screens/activity/world_boss_report_view.h"

#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/global_events.h"
#include "model/core/text_format.h"
#include "model/core/time_text.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/p22.pb.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_world_boss_award_table.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

constexpr double CONTENT_WIDTH = 400;
constexpr double CONTENT_FONT = 18;
constexpr double ABOVE_PLACEHOLDER = 18;
// The name given to a row's award text, by which a later fill of the same row finds and removes
// it.
constexpr char CONTENT_NAME[] = "content";
constexpr char ROW_LAYOUT[] = "ui/new_world_boss_report_row.json";
// Both the distance between lucky names and the height that each name after the first adds to the
// row.
constexpr double LUCKY_LINE = 30;
constexpr int LUCKY_STYLE = 4;
constexpr double LUCKY_FONT = 18;
constexpr double ROW_GAP = 10;

WorldBossVo& boss() {
    return fw::getDataProxy<ActivityDataProxy>().worldBossVO;
}

/// The first award row of that kind, and for ranks of that place.
const tables::WorldBossAward* awardRow(int bossId, ReportLine::Kind kind, int rank) {
    for (const auto* row : tables::where(&tables::WorldBossAward::id, bossId)) {
        // The enum is compared directly with the table's number, so the values of ReportLine::Kind
        // must stay equal to the table's award types.
        if (row->award_type != kind) continue;
        // Only ranks look at `para`, which holds the place as text: place 2 matches "2". Other
        // kinds take their first row.
        if (kind == ReportLine::RANK && row->para != std::to_string(rank)) continue;
        return row;
    }
    // Callers must expect null: show() then leaves out the award text, and the last report stops
    // adding places.
    return nullptr;
}

/// Makes the row taller by `extra`, keeping each child's distance from its top.
void growRow(pf::Widget& item, double extra) {
    // Heights count from the bottom, so a taller row needs its children raised. In a row 80 high,
    // a child at 60 is 20 below the top; growing by 30 gives 110 and 90, which is still 20.
    for (const auto& node : item.children()) node->setY(node->y() + extra);
    item.setSize({item.size().width, item.size().height + extra});
}

/// Each lucky name on its own line, 30 below the one before, in the name's place; the row grows to hold them.
void showLuckyNames(pf::Widget& item, pf::Label& name, const std::vector<std::string>& names) {
    // This has to come before the loop, since growing also raises `name`, whose height the loop
    // starts from. Three names add 60; one name or none adds nothing.
    if (names.size() > 1) growRow(item, LUCKY_LINE * static_cast<double>(names.size() - 1));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto label = name.cloneAs<pf::Label>();
        label->setName(fmt::format("lucky{}", i + 1));
        Common::UIStyle::apply(*label, LUCKY_STYLE);
        label->setFontSize(LUCKY_FONT);
        label->setText(names[i]);
        // With `name` at 100 after the growth, three names stand at 100, 70 and 40.
        label->setY(name.y() - LUCKY_LINE * static_cast<double>(i));
        item.addChild(label);
    }
    // Removed last, because it is the template for the clones. Afterwards the row has no "name"
    // child, so a lucky row cannot be filled a second time; the last report loads a new row for
    // each line.
    name.removeFromParent();
}

}  // namespace

std::string shareText(std::int64_t damage, std::int64_t total) {
    // Converting to double first keeps the fraction and avoids integer overflow in the
    // multiplication: 1234 of 10000 gives "(12.34%)". The check on the total prevents a division
    // by zero.
    return fmt::format("({:.2f}%)", total > 0 ? static_cast<double>(damage) * 100 / static_cast<double>(total) : 0.0);
}

// Only a reference is kept, so the widget must outlive this object.
ReportRow::ReportRow(pf::Widget& item) : item(item) {}

void ReportRow::show(const ReportLine& line, std::int64_t total, int bossId) {
    // May be null, in which case the title is made from the rank and the method returns before
    // adding any award text.
    const auto* award = awardRow(bossId, line.kind, line.rank);
    // Places beyond the award table still show who stands there.
    const std::string title = award ? award->desc : fmt::format("第{}名", line.rank);
    item.child<pf::Label>("awardName")->setText(title);
    const auto name = item.child<pf::Label>("name");
    const auto damage = item.child<pf::Label>("damage");
    switch (line.kind) {
        case ReportLine::LUCK:
            damage->setText("");
            showLuckyNames(item, *name, line.luckyNames);
            break;
        case ReportLine::PARTICIPATION:
            name->setText(bossText(BOSS_LINE::ALL_CHALLENGERS));
            // Participation shows the damage of the whole report, so its share is fixed at 100%.
            damage->setText(formatText(bossText(BOSS_LINE::TOTAL_DAMAGE), {std::to_string(total), "(100%)"}));
            break;
        default:
            name->setText(line.name);
            damage->setText(formatText(bossText(BOSS_LINE::TOTAL_DAMAGE),
                                       {std::to_string(line.damage), shareText(line.damage, total)}));
    }
    const auto placeholder = item.child<pf::Widget>("awardContent");
    // Done before the early return below, so that a row filled again for a line without an award
    // does not keep the previous line's text.
    if (const auto old = item.findChild(CONTENT_NAME)) old->removeFromParent();
    if (!award) return;
    const auto content = RichTextField::addTo(item, "", CONTENT_FONT);
    content->setName(CONTENT_NAME);
    content->setText(award->report_desc, CONTENT_WIDTH, CONTENT_FONT, LCColor::WHITE);
    // The height is known only once the text is set, so the position comes last. With the
    // placeholder at 20 and a text 50 high, y becomes 88.
    content->setPosition({placeholder->x(), placeholder->y() + ABOVE_PLACEHOLDER + content->getSize().height});
}

// Must run first in each report's initialize, since the code after it looks up children of this
// layout.
void BossReport::build() {
    loadLayout("ui/new_world_boss_report_view.json");
    // A tap anywhere on the report closes it, but on the rows, which the list takes for scrolling.
    onTap("dim", &BossReport::closeView);
    onTap("bg", &BossReport::closeView);
    // The house frame brings a close button; a button keeps its touch from the frame, so it closes like any tap.
    onTap("bg/closeBtn", &BossReport::closeView);
    child<pf::Label>("bg/levelValue")->setText(std::to_string(boss().level));
}

// Needs the layout from build(). The level is read again, so each answer shows the value held at
// that moment.
void BossReport::showLevelAndTime(const std::string& time) {
    child<pf::Label>("bg/levelValue")->setText(std::to_string(boss().level));
    child<pf::Label>("bg/needTimeValue")->setText(time);
}

WorldBossReportView::WorldBossReportView() : BossReport(std::string(WORLD_BOSS_REPORT_VIEW.name)) {}

void WorldBossReportView::initialize() {
    build();
    // The list counts rows from 1, hence `index - 1`. Both callbacks read the members at call
    // time, so new lines show after a reload without rebuilding the list.
    _list = Common::RowList<ReportRow>::addTo(
        *child("bg/listview"),
        {.layout = ROW_LAYOUT,
         .count = [this] { return static_cast<int>(_lines.size()); },
         .fill = [this](ReportRow& row, int index) { row.show(_lines[index - 1], _total, boss().bossId); }});
    child<pf::Label>("bg/needTime")->setText("活动状态");
    child<pf::Label>("bg/needTimeValue")->setText(bossText(BOSS_LINE::NOT_ENDED));
    // Registered before the request is sent, so that the answer finds its handler in place.
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT_RESULT, &WorldBossReportView::updateInfo);
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT, boss().bossId);
}

void WorldBossReportView::updateInfo(const p22::sc_22009& ranking) {
    std::vector<ReportLine> lines;
    std::int64_t total = 0;
    for (int i = 0; i < ranking.rank_award_size(); ++i) {
        const auto& entry = ranking.rank_award(i);
        // The total is the sum of the listed entries. Damages of 300 and 100 give 400, so the rows
        // show 75.00% and 25.00%, and the participation line shows 400.
        total += entry.damage();
        // The place comes from the order of the message: entry 0 is place 1.
        lines.push_back({.kind = ReportLine::RANK, .rank = i + 1, .name = entry.name(), .damage = entry.damage()});
    }
    lines.push_back({.kind = ReportLine::PARTICIPATION});
    showLevelAndTime(bossText(BOSS_LINE::NOT_ENDED));
    _lines = std::move(lines);
    _total = total;
    // Comes after both members are set, because the fill callback reads `_lines` and `_total`.
    _list->reload();
}

WorldBossLastReportView::WorldBossLastReportView() : BossReport(std::string(WORLD_BOSS_LAST_REPORT_VIEW.name)) {}

void WorldBossLastReportView::initialize() {
    build();
    // Its rows differ in height, so they stand in a scroll area of their own rather than a list of equal rows.
    const auto holder = child("bg/listview");
    _scroll = holder->add<pf::ScrollView>(holder->size());
    _scroll->setName("scrollView");
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_LAST_REPORT_RESULT, &WorldBossLastReportView::updateInfo);
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_LAST_REPORT, boss().bossId);
}

void WorldBossLastReportView::updateInfo(const p22::sc_22008& report) {
    // Without damage there is nothing to rank: the empty list clears the rows, and the caption
    // says that nobody fought.
    if (report.all_damage() == 0) return showRows({}, 0, bossText(BOSS_LINE::NOBODY_FOUGHT));
    // A kill needs both a time and damage by the killer. If either is 0, the kill line is left out
    // and the time caption says that the boss was not killed.
    const bool killed = report.cost_time() != 0 && report.kill_award().damage() != 0;
    std::vector<ReportLine> lines;
    if (killed) {
        lines.push_back(
            {.kind = ReportLine::KILL, .name = report.kill_award().name(), .damage = report.kill_award().damage()});
    }
    // Only the places that the award table knows are part of the last report.
    for (int i = 0; i < report.rank_award_size(); ++i) {
        // Stops at the first place missing from the table: with awards for places 1 to 10, a
        // message of 20 entries gives ten lines.
        if (!awardRow(boss().bossId, ReportLine::RANK, i + 1)) break;
        const auto& entry = report.rank_award(i);
        lines.push_back({.kind = ReportLine::RANK, .rank = i + 1, .name = entry.name(), .damage = entry.damage()});
    }
    lines.push_back({.kind = ReportLine::LUCK, .luckyNames = {report.luck_award().begin(), report.luck_award().end()}});
    lines.push_back({.kind = ReportLine::PARTICIPATION});
    const std::string time = killed ? TimeText::formatMMSS(report.cost_time() % 3600) : bossText(BOSS_LINE::NOT_KILLED);
    showRows(lines, report.all_damage(), time);
}

void WorldBossLastReportView::showRows(const std::vector<ReportLine>& lines, std::int64_t total,
                                       const std::string& time) {
    showLevelAndTime(time);
    // A repeated answer would otherwise stack its rows on top of the earlier ones.
    _scroll->removeAllChildren();
    std::vector<pf::WidgetPtr> items;
    double height = 0;
    for (const auto& line : lines) {
        auto item = pf::loadLayout(ROW_LAYOUT);
        ReportRow(*item).show(line, total, boss().bossId);
        // Measured after show(), which may have made the row taller. Placing waits for a second
        // loop, because the first row's position depends on the height of all rows together.
        height += item->size().height + ROW_GAP;
        items.push_back(std::move(item));
    }
    // A short report starts at the top of the area.
    const pf::Size area = _scroll->size();
    // Rows of 100 and 130 need 250 with their gaps. In an area 400 high the content stays 400, so
    // the first row lies at 300 and the second at 160.
    _scroll->setContentSize({area.width, std::max(height, area.height)});
    double top = _scroll->contentSize().height;
    for (const auto& item : items) {
        // With this anchor a position means the lower left corner, which the arithmetic below
        // assumes.
        item->setAnchor({0, 0});
        item->setPosition({(area.width - item->size().width) / 2, top - item->size().height});
        top -= item->size().height + ROW_GAP;
        _scroll->addChild(item);
    }
    _scroll->scrollToStart();
}

}  // namespace gm::Activity
