/*
 * Offers the stored experience back in three kinds, each with its own rate and crystal price. Two
 * bindings on the proxy's record drive the view: stored experience fills _amounts and switches the
 * buttons, the price list fills the costs. retrieveExp joins both when a kind is tapped, asks for
 * confirmation if crystals are due, and sends the command with the kind alone.
 */
#include "screens/activity/retrieve_exp_view.h"

#include <fmt/core.h>

#include "model/activity/activity_command.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_routes.h"
#include "platform/widgets/label.h"
#include "tables/t_back_exp_cost_table.h"
#include "ui/text/rich_text_field.h"

namespace gm::Activity {
namespace {

constexpr int VIP_EXP_FUNCTION = 25;
// Kinds start at 1, so index 0 is an empty filler and a kind indexes its panel directly.
constexpr const char* PANELS[] = {"", "panel/panel_white", "panel/panel_green", "panel/panel_puple"};

// Returned by reference, so that the bindings attach to the proxy's own fields and not to a copy.
RetrieveExpVo& record() {
    return fw::getDataProxy<ActivityDataProxy>().retrieveExpVo;
}

}  // namespace

RetrieveExpView::RetrieveExpView() : View(std::string(RETRIEVE_EXP_VIEW.name)) {}

std::int64_t RetrieveExpView::amountOf(std::int64_t stored, int rate) {
    // Adding 99 before the whole-number division rounds up: 101 stored at 50% gives 5149 / 100 =
    // 51, while 200 at 50% stays exactly 100.
    return (stored * rate + 99) / 100;
}

void RetrieveExpView::initialize() {
    // Read before the bindings are made, because onUpdateStoreExp counts a kind without a rate as
    // 0%.
    for (const auto* row : tables::all<tables::BackExpCost>()) _rates[row->type] = row->rate;
    loadLayout("ui/new_retrieve_exp.json");
    showVipLine();
    onTap("panel/close", &RetrieveExpView::closeView);
    onTap("panel/panel_promoteVip", [] { VIP_VIEW.open(); });
    for (int kind = WHITE; kind <= PUPLE; ++kind) {
        onTap(std::string(PANELS[kind]) + "/btnGet", [this, kind] { retrieveExp(kind); });
    }
    bind(record().storeExp, &RetrieveExpView::onUpdateStoreExp);
    bind(record().spendDiamondList, &RetrieveExpView::onUpdateSpendInfo);
}

void RetrieveExpView::showVipLine() {
    const auto& vip = fw::getDataProxy<Vip::VipDataProxy>();
    const int level = vip.getLevel();
    const int bonus = static_cast<int>(vip.getFunctionData(SYSTEM_ID::RETRIEVE_EXP, VIP_EXP_FUNCTION, level));
    child<pf::Label>("panel/panel_vipDesc")->setText(fmt::format("您当前为VIP{}，经验+{}%。", level, bonus));
}

void RetrieveExpView::onUpdateStoreExp(std::int64_t exp) {
    child<pf::Label>("panel/panel_ImgDiBan_storeExp")->setText(std::to_string(exp));
    for (int kind = WHITE; kind <= PUPLE; ++kind) {
        const int rate = _rates.contains(kind) ? _rates.at(kind) : 0;
        // Kept for the confirmation in retrieveExp, so the question names the same number as the
        // panel.
        _amounts[kind] = amountOf(exp, rate);
        const std::string panel = PANELS[kind];
        child<pf::Label>(panel + "/retrieveExp")->setText(fmt::format("{}({}%)", _amounts[kind], rate));
        const auto button = child<pf::Widget>(panel + "/btnGet");
        // With nothing stored the buttons are dimmed and take no touch.
        button->setTouchEnabled(exp > 0);
        button->setBright(exp > 0);
    }
}

void RetrieveExpView::onUpdateSpendInfo(const std::map<int, int>& prices) {
    for (int kind = WHITE; kind <= PUPLE; ++kind) {
        // A kind missing from the list is treated like a price of 0 and shown as free, with the
        // crystal icon hidden.
        const int price = prices.contains(kind) ? prices.at(kind) : 0;
        const std::string panel = PANELS[kind];
        child<pf::Label>(panel + "/spend")->setText(price > 0 ? std::to_string(price) : "免费");
        child(panel + "/ImgCrystal")->setVisible(price > 0);
    }
}

void RetrieveExpView::retrieveExp(int kind) {
    const auto& prices = record().spendDiamondList();
    const int price = prices.contains(kind) ? prices.at(kind) : 0;
    auto& command = fw::globalCommand<ActivityCommand>();
    // A free kind is sent at once, without a question.
    if (price <= 0 || !_amounts.contains(kind)) return command.send40101(kind);
    prompts().confirm({.text = fmt::format("确定花费{}水晶找回{}点经验？", price, _amounts.at(kind)),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = [kind](const Answer& answer) {
                           if (answer.button == 1) fw::globalCommand<ActivityCommand>().send40101(kind);
                       }});
}

}  // namespace gm::Activity
