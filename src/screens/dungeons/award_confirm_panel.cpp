/*
 * Shows the awards in a centred row and runs the caller's callback on confirmation. initialize()
 * stops the guides and holds back the pack's notices, and finalize() releases both, so the two
 * must stay paired.
 */
#include "screens/dungeons/award_confirm_panel.h"

#include "framework/game/state.h"
#include "model/core/feature_links.h"
#include "model/core/guide_pauses.h"
#include "model/guide/guide_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "screens/dungeons/award_row.h"

namespace gm::HuntersHall {
namespace {

constexpr double CELL_GAP = 8;
constexpr double ROW_BOTTOM = 138;
/// During this main task, taking an award leads on to a guide.
constexpr int GUIDED_TASK = 5;
constexpr int FOLLOWING_GUIDE = 1081;

}  // namespace

AwardConfirmPanel::AwardConfirmPanel(AwardConfirmArgs args)
    : View(std::string(AWARD_CONFIRM_PANEL.name)), _args(std::move(args)) {}

void AwardConfirmPanel::initialize() {
    guidePauses().enableAll(false);
    loadLayout("ui/new_huntershall_award_confirm.json");
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);  // they would float over its rows
    onTap("Panel/ButtonOk", &AwardConfirmPanel::confirm);

    const auto description = child<pf::Label>("Panel/LabelDesc");
    description->setText(_args.desc);
    description->setVisible(!_args.desc.empty());

    const double pitch = Dungeons::AWARD_ICON_SIZE + CELL_GAP;
    const auto row = child("Panel/PanelCell");
    // A gap follows each icon but the last: 3 awards take 3 * 86 - 8 = 250. With no awards the sum
    // would be -8, hence the floor of 0.
    row->setSize({std::max(0.0, pitch * _args.awards.size() - CELL_GAP), Dungeons::AWARD_ICON_SIZE});
    row->setPosition((child("Panel")->width() - row->width()) / 2, ROW_BOTTOM);
    Dungeons::addAwardRow(*row, _args.awards, pitch);
}

void AwardConfirmPanel::confirm() {
    // The callback runs while the view is still open.
    if (_args.callback) _args.callback();
    closeView();
}

void AwardConfirmPanel::finalize() {
    guidePauses().enableAll(true);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
    const bool isGuided = featureLinks().mainTaskId() == GUIDED_TASK;
    // The pauses are lifted before the guide opens. It is not opened when the game state itself
    // has been finalized.
    if (isGuided && !getState()->isFinalized()) GUIDE_VIEW.open({.guideIDList = {FOLLOWING_GUIDE}});
}

}  // namespace gm::HuntersHall
