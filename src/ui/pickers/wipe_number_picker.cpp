/*
 * Opens the sweep dialog with a maximum worked out from the data proxies at that moment, and
 * prints the three figures behind it.
 */
#include "ui/pickers/wipe_number_picker.h"

#include <algorithm>

#include "model/dungeons/dungeons_data_proxy.h"
#include "model/pack/pack_data_proxy.h"

namespace gm::Common {
namespace {

constexpr pf::Vec2 SELECTOR_PLACE{25, 260};

}  // namespace

void WipeNumberPicker::initialize() {
    const int total = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getAllianceTimes();
    const int cards = fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(Pack::HERO_CHALLENGE_CARD);
    const auto selector = pf::make<Util::UINumSelect>(1, 1, 0, "已达当前副本可扫荡上限");
    // With 5 sweeps left, 2 challenges and 1 card, the maximum is min(5, 2 + 1) = 3. It is set
    // before build(), which reads it to enable OK.
    selector->setMaxCount(std::min(_leftTime, total + cards));
    build("ui/new_wipe_number_picker.json", selector, SELECTOR_PLACE);
    closeOnTap(*_panelForeground->child<pf::Widget>("btn_cancel"));

    const pf::NodePtr counts = _panelForeground->child("panel_lower");
    counts->child<pf::Label>("num1")->setText(std::to_string(total));
    counts->child<pf::Label>("num2")->setText(std::to_string(_leftTime));
    counts->child<pf::Label>("num3")->setText(std::to_string(cards));
}

}  // namespace gm::Common
