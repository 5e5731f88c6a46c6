/*
 * Variants of GuideView: the navigation guide adds a touch layer in showChildView(), which
 * showViews() calls before it draws the step, and the skill-bar guide keeps fightGuideLock set
 * from construction until finalize().
 */
#include "screens/guide/guide_kinds.h"

#include "battle/flow/fight_manager.h"
#include "platform/engine.h"
#include "platform/widgets/widget.h"
#include "screens/guide/guide_pictures.h"

namespace gm {

// Only the id list is taken from `args`; the skill-bar guide passes them on whole.
GuideNavigationView::GuideNavigationView(GuideArgs args)
    : GuideView(std::string(fw::GUIDE_VIEW_NAME), {.guideIDList = std::move(args.guideIDList)}) {}

void GuideNavigationView::showChildView() {
    const auto outside = pf::make<pf::TouchLayer>();
    outside->setName("guide_outside");
    // A touch on the target goes through; one anywhere else ends the guide, and goes no further.
    const std::weak_ptr<fw::View> self = shared_from_this();
    outside->setTouchFilter([this, self](const pf::Touch& touch) {
        // `self` is tested first, because getClickRect() reads members through the raw `this`.
        if (self.expired() || getClickRect().contains(touch.position)) return false;
        // The field is emptied before the layer goes, so a later cleanViewInfo() finds null and
        // removes nothing twice.
        if (_outside) std::exchange(_outside, nullptr)->removeFromParent();
        finalizeView();
        return true;
    });
    layerParent()->addChild(outside);
    _outside = outside;
}

void GuideNavigationView::cleanViewInfo() {
    if (_outside) std::exchange(_outside, nullptr)->removeFromParent();
    GuideView::cleanViewInfo();
}

GuideOnLineView::GuideOnLineView(GuideArgs args)
    : GuideView(std::string(GUIDE_ON_LINE_VIEW.name), {.guideIDList = std::move(args.guideIDList)}) {}

GuideFightSkillBarView::GuideFightSkillBarView(GuideArgs args)
    : GuideView(std::string(GUIDE_SKILL_BAR_VIEW.name), std::move(args)) {
    FightManager::getInstance().fightGuideLock = true;
}

void GuideFightSkillBarView::finalize() {
    // The base finishes first, so the lock still holds during its teardown.
    GuideView::finalize();
    FightManager::getInstance().fightGuideLock = false;
}

}  // namespace gm
