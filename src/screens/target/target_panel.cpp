/*
 * Carries out what the target panels share, from opening to claiming. initialize loads the layout,
 * completes the state from TargetDataProxy and hands over to the derived build, which calls
 * showConditions and pointAt as it needs them. Closing is the claim: finalize sends the request
 * when isClaimable holds, with the fashion that chosenFashion names. The opener's callback
 * follows, either at once or after the shrinking animation.
 */
#include "screens/target/target_panel.h"

#include <fmt/core.h>

#include <cstdint>

#include "framework/game/state.h"
#include "framework/util/math.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/guide/guide_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "model/target/target_command.h"
#include "model/target/target_data_proxy.h"
#include "platform/actions/actions.h"
#include "screens/target/target_rows.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

enum Row { LEVEL_ROW = 1, TASK_ROW };

// A text that yields no number counts as 0.
int numberIn(const std::string& text) {
    return fw::toInt(fw::toNumber(text).value_or(0));
}

}  // namespace

TargetPanel::TargetPanel(const Kind& kind, TargetDetailArgs args)
    : View(std::string(kind.name), FullScreen),
      _args(std::move(args)),
      _claimableType(kind.claimableType),
      _layout(kind.layout) {
    // target() dereferences targetInfo without a test, so a null one is refused here.
    if (!_args.targetInfo) throw fw::Error(this->name() + " was opened without a target");
}

void TargetPanel::initialize() {
    const auto& held = fw::getDataProxy<TargetDataProxy>().allTargetList;
    // A state passed by the opener wins over the held one. If neither exists it stays empty:
    // isReached is then false, while showConditions counts both conditions as met.
    if (!_args.curTargetStateInfo && held.contains(target().id)) _args.curTargetStateInfo = held.at(target().id);

    loadLayout(_layout);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);  // they would float over its awards
    onTap(getCloseBtn(), &TargetPanel::closeView);
    child<pf::Label>("panel/frame/title")->setText(target().type_desc);
    UiFactory::addUnderLineToLabel(*onTap("panel/frame/condition/go1", &TargetPanel::goLevelUp)->child("txt"),
                                   FONT_COLOR::GREEN);
    UiFactory::addUnderLineToLabel(*onTap("panel/frame/condition/go2", &TargetPanel::goToTask)->child("txt"),
                                   FONT_COLOR::GREEN);
    // Comes last, because build reaches into the loaded layout and may ask isClaimable, which
    // reads the state completed above.
    build();
}

bool TargetPanel::isReached() const {
    return _args.curTargetStateInfo && _args.curTargetStateInfo->status == TARGET_STATUS::REACHED;
}

bool TargetPanel::isClaimable() const {
    return target().target_type == _claimableType && isReached();
}

void TargetPanel::pointAt(pf::Node& button) const {
    // Where the button's mark is, beside the caption, which the hand would cover.
    if (target().show_hand == 1) UiFactory::createHandGuideWidget(button, button.child("hand")->position());
}

void TargetPanel::showConditions() {
    // The shift is added to the present y, so showConditions may run just once per loaded layout.
    const auto move = [this](const std::string& name, double up) {
        const auto node = child("panel/frame/condition/" + name);
        node->setY(node->y() + up);
    };
    // A condition of 0 is not required and its row is hidden, so the other row moves to fill the
    // gap: the task row up by 42 or 43, or the level row down by 20.
    if (target().finish_lvl == 0) {
        move("go2", 42);
        move("condition2", 43);
    }
    if (target().finish_node == 0) {
        move("go1", -20);
        move("condition1", -20);
    }

    const auto& state = _args.curTargetStateInfo;
    const bool levelMet = !state || state->lvl_status != 0;
    // The player's level is the server's, which may lie at the ends of int.
    const std::int64_t levelsLeft = std::int64_t{target().finish_lvl} - Util::getCharacterLevel();
    // A finish_lvl of 30 and a player at level 27 give "(还需3级)". Whether the level is met comes
    // from the state, not from this difference.
    showCondition(LEVEL_ROW, target().finish_lvl > 0, levelMet,
                  levelMet ? "(已满足)" : fmt::format("(还需{}级)", levelsLeft));
    showCondition(TASK_ROW, target().finish_node > 0, !state || state->task_status != 0, "");
}

// row serves twice, as the number in the widget names and as the piece of condition_desc: with
// "A|B", row 2 writes B into condition2.
void TargetPanel::showCondition(int row, bool required, bool met, const std::string& suffix) {
    const auto label = child<pf::Label>(fmt::format("panel/frame/condition/condition{}", row));
    label->setText(Target::pieceOf(target().condition_desc, row) + suffix);
    label->setTextColor(Util::colorWithId(met ? FONT_COLOR::YELLOW : FONT_COLOR::WHITE));
    label->setVisible(required);
    child(fmt::format("panel/frame/condition/go{}", row))->setVisible(required && !met && _args.touchOpen);
}

void TargetPanel::goLevelUp() {
    worldStatus().findPathToNpc(numberIn(target().go_btn_1_param));
    closeView();
}

void TargetPanel::goToTask() {
    closeView();
    GUIDE_VIEW.open({.guideIDList = {numberIn(target().go_btn_2_param)}});
}

void TargetPanel::finalize() {
    // Ends the hold that initialize took, before the ways out below part.
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
    if (isClaimable()) fw::getDataProxy<TargetDataProxy>().net().send32021(target().id, chosenFashion());
    // The animation needs a state that lives on to hold the panel. shrinkAway then takes over the
    // callback, so it must not be called here as well.
    if (_args.isNewTarget && widget() && !getState()->isFinalized()) return shrinkAway();
    if (_args.callBack) _args.callBack();
}

/// The view's layer goes at once, so the panel moves to the state's own layer for its last half second.
void TargetPanel::shrinkAway() {
    const auto panel = child("panel");
    // The local panel pointer keeps the node alive while it has no parent.
    panel->removeFromParent(pf::Cleanup::KeepActions);
    getState()->addToLayer(Layer::Game, panel);
    // callBack is copied into the lambda, which captures nothing else of the view, since the view
    // may be gone when the half-second action ends.
    const auto done = [callBack = _args.callBack](pf::Node& shrunk) {
        shrunk.removeFromParent();
        if (callBack) callBack();
    };
    panel->runAction(pf::sequence(pf::scaleTo(0.5, 0.1), pf::callWithNode(done)));
}

}  // namespace gm
