/*
 * Fills the cells of two lists from data handed in or read from the dungeons proxy. A copy's card
 * shows its table texts and the best progress, with stars once all waves are beaten. A friend's
 * cell shows whether that friend can still be hired from, and a tap sends the position as a state
 * event.
 */
#include "screens/dungeons/burning_crusade_cards.h"

#include <fmt/core.h>

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "tables/t_burn_crusade_copy_table.h"
#include "ui/gauges/stars.h"
#include "ui/text/label_helpers.h"

namespace gm::BurningCrusade {
namespace {

constexpr double DIMMED = 100;
constexpr int TEXT_STYLE = 1;

}  // namespace

void BurningCrusadeCard::setDataToItem(int copy) {
    const auto& records = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().copyInfoList;
    if (!records) return;
    // Copies count from 1, table rows from 0.
    const auto& row = *tables::all<tables::BurnCrusadeCopy>().at(copy - 1);
    _card->child<pf::Label>("copyName")->setText(row.cfg_copy_name);
    _card->child<pf::Label>("level")->setText(row.cfg_fit_lv);
    _card->child<pf::Image>("picture")->setPicture(fmt::format("combustion_{}.png", row.cfg_copy_map_id));

    // A copy without a record counts as wave 0, which hides the progress text below.
    const auto best = records->contains(copy) ? records->at(copy) : Dungeons::CopyProgress();
    const bool isPassAll = best.wave >= Dungeons::CRUSADE_WAVE_COUNT;
    const auto progress = _card->child<pf::Label>("passDesc");
    progress->setVisible(best.wave != 0);
    // The text names the wave after the last one beaten: a best wave of 7 reads as having fought
    // to wave 8.
    progress->setText(isPassAll ? "最佳进度：全通关" : fmt::format("最佳进度：战至第{}波", best.wave + 1));

    const auto place = _card->child("stars");
    // Cleared before the early return, so a card filled again does not keep stars from its earlier
    // content.
    place->removeAllChildren();
    if (!isPassAll) return;
    const auto stars = place->add<Util::UIStar>(3);
    stars->setGray(3);
    stars->setOpen(best.star);
    stars->centreOn(place->size().center());
}

BurningCrusadePartnerCard::BurningCrusadePartnerCard(pf::Widget& cell)
    : _item(cell.child("item")),
      _name(Util::replaceLabel(*_item->child<pf::Label>("name"), TEXT_STYLE, " ", false)),
      _level(Util::replaceLabel(*_item->child<pf::Label>("level"), TEXT_STYLE, " ", false)) {}

void BurningCrusadePartnerCard::setDataToItem(const Friend::FriendVO& record, int position, bool isSelected) {
    _name->setText(record.nick);
    _level->setText(fmt::format("Lv.{}", record.level));
    _item->child("Label_cannotHire")->setVisible(record.hired);
    refreshSelect(isSelected);

    const auto area = _item->child<pf::Panel>("Panel_click");
    // Only a selected friend who is still free loses the tint; one already hired stays dark even
    // when selected.
    area->setOpacity(isSelected && !record.hired ? 0 : DIMMED);
    area->setBackgroundColor(record.hired ? pf::Color{0, 0, 0} : pf::Color{190, 150, 100});
    // Position and hired are copied, because the record is only borrowed for this call and the tap
    // comes later.
    area->setOnTap([position, hired = record.hired] {
        if (hired) return prompts().toast(Util::textWithStringID("TEXT_BURN_HIRE_DESC_2"));
        sendStateEvent(BurningCrusadeConst::STATE_EVENT.SWITCH_FRIEND, position);
    });
    // Has to follow setOnTap(), whose handler does the selecting.
    if (position == 1) area->activate();
}

void BurningCrusadePartnerCard::refreshSelect(bool isSelected) {
    _item->child("select")->setVisible(isSelected);
}

}  // namespace gm::BurningCrusade
