/*
 * Shows up to three suits and lets the player pick the one to claim. build fills the frames,
 * selects the first box and shows either the award part or the conditions, depending on
 * isClaimable. The dress button merely closes the view; TargetPanel::finalize then sends the item
 * id that chosenFashion reads from _suits and _choice.
 */
#include "screens/target/target_suit_detail_view.h"

#include "framework/util/lists.h"
#include "model/pack/check_item.h"
#include "platform/widgets/label.h"
#include "screens/target/target_rows.h"
#include "ui/models/armature_ui.h"
#include "ui/text/rich_text_field.h"

namespace gm {

TargetSuitDetailView::TargetSuitDetailView(TargetDetailArgs args)
    : TargetPanel({TARGET_SUIT_DETAIL_VIEW.name, TARGET_TYPE::SUIT, "ui/new_target_suit_detail.json"},
                  std::move(args)) {}

void TargetSuitDetailView::build() {
    constexpr int SUIT_COUNT = 3;
    RichTextField::addTo(*child("panel/frame/condition/lbl"), "达成条件后可#G免费领取#n一套超级豪华时装：", 20);
    onTap("panel/frame/awardCon/getDressBtn", &TargetSuitDetailView::closeView);
    const auto goOn = onTap("panel/frame/condition/btnGoOn", &TargetSuitDetailView::closeView);

    _suits = Target::suitsOf(target());
    std::vector<RadioButtonGroup::BoxPtr> boxes;
    for (int position = 1; position <= SUIT_COUNT; ++position) {
        boxes.push_back(child<pf::CheckBox>("panel/frame/awardCon/checkBox" + std::to_string(position)));
        // With fewer than three suits the remaining frames are not filled, though their boxes
        // still join the group.
        if (const int* suit = fw::elementAt(_suits, position)) showSuit(position, *suit);
    }
    // Box 1 starts selected, so closing without a pick claims the first suit.
    _choice.emplace(boxes, [](int) {}).setSelectIndex(1);

    child("panel/frame/awardCon")->setVisible(isClaimable());
    child("panel/frame/condition")->setVisible(!isClaimable());
    if (isClaimable()) return;
    pointAt(*goOn);
    showConditions();
}

void TargetSuitDetailView::showSuit(int position, int itemId) {
    const auto frame = child("panel/frame/fashion" + std::to_string(position));
    frame->child<pf::Label>("name")->setText(Pack::CheckItem::checkName(itemId));
    const int model = Pack::CheckItem::checkEquipModule(itemId).value_or(0);
    // An item without a model still shows its name.
    if (model <= 0) return;
    Common::ArmatureUI::addTo(*frame, {.position = frame->size().center() - pf::Vec2(0, 88), .scale = 1.5})
        ->loadFromArmatureName(std::to_string(model));
}

int TargetSuitDetailView::chosenFashion() const {
    // Positions count from 1, so a missing selection, read as 0, finds no suit and the result is
    // 0. A box without a suit gives the same.
    const int* suit = _choice ? fw::elementAt(_suits, _choice->selectIndex().value_or(0)) : nullptr;
    return suit ? *suit : 0;
}

}  // namespace gm
