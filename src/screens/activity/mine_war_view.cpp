#include "screens/activity/mine_war_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "platform/widgets/label.h"
#include "screens/activity/mine_war_texts.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_operation_activity_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/icons/item_icon.h"

namespace gm::Activity {
namespace {

constexpr double CELL_PITCH = 81;
constexpr double FIRST_CELL_X = 40;

}  // namespace

MineWarfareView::MineWarfareView() : View(std::string(NAME)) {}

void MineWarfareView::initialize() {
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO);  // a fresh state for the enter button
    widgetFromJsonFile("ui/new_minewarfare_view.json");
    if (const auto* row = tables::find(&tables::OperationActivity::id, ACTIVITY_ID::MINEWARFARE)) {
        child<pf::Label>("panel/desc")->setText(row->name);
        child<pf::Label>("panel/opentime")->setText(row->desc);
        const auto cells = child("panel/bg3");
        const auto& awards = row->award.value_or(std::vector<int>{});
        for (size_t k = 0; k < awards.size(); ++k) {
            auto icon = cells->add<Util::UIItemIcon>(true);
            icon->setItemId(awards[k]);
            icon->setHasTip(true);
            icon->setScale(0.8);  // the cells stand 81 apart
            icon->setPosition({CELL_PITCH * static_cast<double>(k) + FIRST_CELL_X, cells->height() / 2});
        }
    }
    onTap("panel/btnrule", [] { Common::TipBox::show({.text = mineText(1), .buttons = {BUTTON::OK}}); });
    onTap("panel/enter", [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO_RESULT, &MineWarfareView::onInfoResult);
    onInfoResult();
}

void MineWarfareView::onInfoResult() {
    const bool open = fw::getDataProxy<ActivityDataProxy>().mineWarfareVo.state == ACTIVITY_STATE::OPEN;
    setActive(*child<pf::Widget>("panel/enter"), open);
    child("panel/opentime")->setVisible(!open);
}

}  // namespace gm::Activity
