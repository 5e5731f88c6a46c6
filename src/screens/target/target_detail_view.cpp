/*
 * Fills the target panel for two types of target: a stage target with its rewards and one button,
 * and a system target with a picture and two texts. TargetPanel calls build once the layout is
 * loaded, and the conditions are laid out last for either. Since the claimable type given to the
 * base is STAGE, closing the view on a system target claims nothing.
 */
#include "screens/target/target_detail_view.h"

#include "model/pack/check_item.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/target/target_rows.h"
#include "ui/icons/item_icon.h"
#include "ui/text/rich_text_field.h"

namespace gm {

TargetDetailView::TargetDetailView(TargetDetailArgs args)
    : TargetPanel({TARGET_DETAIL_VIEW.name, TARGET_TYPE::STAGE, "ui/new_target_detail.json"}, std::move(args)) {}

void TargetDetailView::build() {
    if (target().target_type == TARGET_TYPE::STAGE) showStage(*child("panel/frame/stagePanel"));
    if (target().target_type == TARGET_TYPE::SYSTEM) showSystem(*child("panel/frame/systemPanle"));
    showConditions();
}

fw::View::Targets TargetDetailView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {child("panel/frame/stagePanel/btnGet")});
}

void TargetDetailView::showStage(pf::Node& panel) {
    constexpr size_t MOST_REWARDS = 3;
    panel.setVisible(true);
    const auto rewards = Target::rewardsOf(target());
    // Rewards past the third are left out. The icons stand 100 apart, at x 117, 217 and 317.
    for (size_t index = 0; index < std::min(rewards.size(), MOST_REWARDS); ++index) {
        const auto icon = panel.child("reward")->add<Util::UIItemIcon>();
        icon->setItemId(rewards[index].template_id);
        icon->setCount(rewards[index].least);
        icon->setHasTip(true);
        icon->playEffectByQuality(Pack::CheckItem::checkQuality(icon->itemId()).value_or(0));
        icon->setPosition(117 + 100.0 * index, 100);
    }

    // Either button just closes the view; the claim itself is sent by TargetPanel::finalize.
    const auto button = panel.child<pf::Widget>(isClaimable() ? "btnGet" : "btnGoOn");
    onTap(button, &TargetDetailView::closeView)->setVisible(true);
    pointAt(*button);
}

void TargetDetailView::showSystem(pf::Node& panel) {
    panel.setVisible(true);
    panel.child("finish")->setVisible(isReached());
    panel.child<pf::Image>("bg/picture")->setPicture(target().function_icon_name + ".png");
    // For a target_desc of "A|B" the label gets A and the rich text field B.
    panel.child<pf::Label>("desc")->setText(Target::pieceOf(target().target_desc, 1));
    RichTextField::addTo(*panel.child("details"), Target::pieceOf(target().target_desc, 2), 18);
    const auto condition = child("panel/frame/condition");
    condition->setY(condition->y() - 100);
}

}  // namespace gm
