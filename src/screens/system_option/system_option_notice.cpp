/*
 * Lists the activities of the game notice table, each with a reminder check box, and saves the
 * ticks through Reminders. build clones a hidden prototype row per activity and keeps its id and
 * box in _rows; onToggle later reads the boxes back from there.
 */
#include "screens/system_option/system_option_notice.h"

#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "model/system_option/reminders.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_game_notice_table.h"

namespace gm::SystemOption {

void SystemOptionNotice::build() {
    const auto list = child<pf::ListView>("bg/listview");
    const auto prototype = child<pf::Widget>("bg/item");
    prototype->setVisible(false);
    const std::vector<int> ticked = Reminders::tickedIds();
    for (const auto* activity : tables::all<tables::GameNotice>()) {
        const auto row = prototype->cloneAs<pf::Widget>();
        row->setVisible(true);
        list->addItem(row);
        row->child<pf::Label>("name")->setText(activity->name);
        row->child<pf::Label>("period")->setText(activity->period);
        row->child<pf::Label>("time")->setText(activity->time);
        row->child<pf::Label>("person")->setText(activity->person);
        const auto box = row->child<pf::CheckBox>("checkBox");
        // The saved tick is set before the handler is attached, so filling the list cannot lead to
        // a save while _rows is incomplete.
        box->setSelected(fw::contains(ticked, activity->id));
        box->setOnToggle(makeHandle(&SystemOptionNotice::onToggle));
        _rows.push_back({activity->id, box});
    }
}

void SystemOptionNotice::onToggle(bool ticked) {
    // The whole list is rebuilt from the boxes, in table order, so a saved id that has no row is
    // dropped here. ticked chooses the toast and nothing else.
    std::vector<int> ids;
    for (const Row& row : _rows) {
        if (row.box->isSelected()) ids.push_back(row.id);
    }
    Reminders::setTickedIds(ids);
    prompts().toast(ticked ? "设置提醒成功" : "取消提醒成功");
}

}  // namespace gm::SystemOption
