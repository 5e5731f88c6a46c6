/*
 * Fills one handbook row from a task and its table row, and builds the list that holds such rows.
 * Buttons are wired once in the constructor and act on the task last given to show, so a row can
 * be filled again for another task. The list takes a snapshot of the tasks when it asks for their
 * count and fills its rows from that snapshot.
 */
#include "screens/task/task_risk_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/util.h"
#include "model/task/task_command.h"
#include "model/task/task_deploy.h"
#include "model/task/task_events.h"
#include "platform/widgets/label.h"
#include "screens/task/task_rewards.h"
#include "tables/t_task_risk_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/item_picture.h"
#include "ui/text/rich_text_field.h"

namespace gm::Task {
namespace {

using namespace TASK_RISK_TYPE;
using namespace TASK_RISK_STATUS;

constexpr char DESCRIPTION_NAME[] = "taskRichDesc";
/// How far the description makes way for the rewards.
constexpr double DESCRIPTION_RISE = 20;

// A numeric icon id is looked up as an item's texture; other text is a file name without its
// ending, so "abc" gives "abc.png".
std::string pictureOf(const tables::TaskRisk& row) {
    const auto itemId = fw::toNumber(row.cfg_item_icon_id);
    return itemId ? Pack::CheckItem::checkTexture(fw::toInt(*itemId)) : row.cfg_item_icon_id + ".png";
}

}  // namespace

TaskRiskItem::TaskRiskItem(pf::Widget& item) : _diban(item.child("diban")) {
    _diban->child<pf::Widget>("ButtonReward")->setOnTap([this] { onTouchGet(); });
    _diban->child<pf::Widget>("ButtonGo")->setOnTap([this] { onTouchGo(); });
}

void TaskRiskItem::show(const TaskRiskVo& task) {
    // Stored first, because the helpers below and both button handlers read it.
    _task = task;
    const auto* row = tables::find(&tables::TaskRisk::cfg_id, task.taskid);
    if (!row) return;
    _diban->child<pf::Label>("name")->setText(row->cfg_name);
    showControls(*row);
    showDescription(*row);
    if (task.type != LONG) showRecommendation(*row);

    _diban->child("reward")->setVisible(task.type != CONSUME);
    // Passing 0 for CONSUME still makes the call, as it clears the rewards left by an earlier
    // task.
    showRewards(*_diban->child("PanelReward"), task.type == CONSUME ? 0 : row->cfg_award, 23);
}

void TaskRiskItem::showControls(const tables::TaskRisk& row) {
    const bool isLong = _task.type == LONG;
    // Long tasks keep the go button in every status if the table allows it; other types show it
    // just while in progress.
    _diban->child("ButtonGo")->setVisible(row.cfg_go_btn_show == 1 && (isLong || _task.status == IN_PROGRESS));
    _diban->child("ButtonReward")->setVisible(_task.status == CLAIMABLE);
    const auto progress = _diban->child<pf::Label>("wave");
    // With a target of 5 and a param of 2 this reads "2/5"; a target of zero or less leaves it
    // blank.
    progress->setText(row.cfg_param > 0 ? fmt::format("{}/{}", _task.param, row.cfg_param) : "");
    progress->setVisible(isLong ? _task.status != CLAIMABLE : _task.type != CONSUME);
}

void TaskRiskItem::showRecommendation(const tables::TaskRisk& row) {
    _diban->child<pf::Label>("name")->setTextColor(Common::UIStyle::qualityColor(row.cfg_recommend_star));
    _diban->child<pf::Image>("cellBg/picture")->setPicture(pictureOf(row));
    const auto stars = _diban->child("stars");
    stars->removeAllChildren();
    stars->add<Util::UIStar>(row.cfg_recommend_star)->setOpen(row.cfg_recommend_star);
}

void TaskRiskItem::showDescription(const tables::TaskRisk& row) {
    // Each show adds a new field, so the former one must go or the texts would pile up.
    _diban->removeChildByName(DESCRIPTION_NAME);
    const pf::Rect place = _diban->child("taskDesc")->boundingBox();
    const auto field = _diban->add<RichTextField>();
    field->setName(DESCRIPTION_NAME);
    field->setText(row.cfg_dsp, place.width, 18, LCColor::BLACK, RichTextField::ALL_LINES, 0);
    const double middle = place.center().y + (_task.type == CONSUME ? 0 : DESCRIPTION_RISE);
    // Centres the text on the middle by its measured height: a middle of 50 and a height of 36 put
    // it at 68.
    field->setPosition(place.x, middle + field->getSize().height / 2);
}

void TaskRiskItem::onTouchGet() const {
    fw::getDataProxy<TaskDataProxy>().net().send32013(_task.type, _task.taskid);
}

void TaskRiskItem::onTouchGo() const {
    const auto* row = tables::find(&tables::TaskRisk::cfg_id, _task.taskid);
    if (!row) return;
    TaskDeploy::handle(*row);
    // The row does not know its view, so it asks by event; TaskRiskView closes itself on it.
    sendStateEvent(Task_EVENT.CLOSE_TASK_RISK_VIEW);
}

std::shared_ptr<TaskRiskList> addTaskList(pf::Node& holder, std::string layout,
                                          std::function<std::vector<TaskRiskVo>()> tasks) {
    // Shared by both callbacks: count must run before fill, or the rows would show the former
    // tasks. Indexes given to fill start at 1.
    const auto rows = std::make_shared<std::vector<TaskRiskVo>>();
    const auto count = [rows, tasks] { return std::ssize(*rows = tasks()); };
    const auto fill = [rows](TaskRiskItem& item, int index) {
        if (index <= std::ssize(*rows)) item.show((*rows)[index - 1]);
    };
    return TaskRiskList::addTo(holder, {.layout = std::move(layout), .count = count, .fill = fill});
}

std::vector<TaskRiskVo> inHandbookOrder(std::vector<TaskRiskVo> tasks) {
    std::ranges::stable_sort(tasks, {}, [](const TaskRiskVo& task) {
        // Negated values put the higher ones first: two daily tasks of equal status with 5 and 3
        // stars compare as -5 and -3, so the 5-star one leads. The id settles what is left.
        return std::tuple(-std::int64_t{task.status}, task.type == DAILY ? -task.recommendStar : 0, task.taskid);
    });
    return tasks;
}

}  // namespace gm::Task
