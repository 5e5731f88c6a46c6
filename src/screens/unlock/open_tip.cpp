/*
 * Builds the bubble that points at a newly opened control, and lists the rows from which such tips
 * are made. The Guide constructor finds its table row and target, then hangs a root node on the
 * parent with a bobbing bubble and a tap mask over the target's box. A tap on the mask activates
 * the real control and ends the tip through finalize, which clears _alive and removes the root.
 */
#include "screens/unlock/open_tip.h"

#include "model/core/system_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "tables/t_system_open_tips_table.h"

namespace gm::SystemOpen {
namespace {

constexpr int Z_ORDER = 990;

// The bubble's turn, the area of its text and the step of its bobbing. For a quarter turn the text
// area swaps its sides, 207 by 85 becoming 85 by 207.
struct Bearing {
    double rotation;
    pf::Size textArea;
    pf::Vec2 bob;
};

Bearing bearingOf(int dir) {
    switch (dir) {
        case Guide::ARROW_DIR::UP: return {180, {207, 85}, {0, -30}};
        case Guide::ARROW_DIR::RIGHT: return {-90, {85, 207}, {-30, 0}};
        case Guide::ARROW_DIR::LEFT: return {90, {85, 207}, {30, 0}};
        // DOWN and any value outside the enum leave the bubble unturned.
        default: return {0, {207, 85}, {0, 30}};
    }
}

}  // namespace

std::vector<fw::OpenTipRow> tipRowsOf(const std::string& viewName) {
    const auto& systems = fw::getDataProxy<System::SystemDataProxy>();
    std::vector<fw::OpenTipRow> rows;
    for (const auto* tip : tables::where(&tables::SystemOpenTips::view, viewName)) {
        const auto conditions = systems.getOpenCondition(tip->system_id);
        // Only the first condition counts; a system with no conditions reports 0.
        const int opening = conditions && !conditions->empty() ? conditions->front().value : 0;
        rows.push_back({tip->system_id, systems.isSystemOpened(tip->system_id), opening});
    }
    return rows;
}

Guide::Guide(int systemId, const std::string& viewName, const pf::NodePtr& parent,
             const fw::View::TipTargets& targetList) {
    using Row = tables::SystemOpenTips;
    const Row& row = tables::get(&Row::system_id, systemId, &Row::view, viewName);
    const auto found = targetList.find(row.index);
    // After this return _root stays null while isAlive still gives true, which is why enable and
    // finalize test _root.
    if (!parent || found == targetList.end() || !found->second) {
        pf::log("SystemOpen.Guide", viewName + " has no tip target " + std::to_string(row.index));
        return;
    }
    _root = pf::make();
    // The root joins its parent before toLocal is called, so that the conversion of the target's
    // world position can take the parent's place into account.
    parent->addChild(_root, Z_ORDER);
    const pf::Rect onScreen = found->second->worldBox();
    const pf::Rect box(_root->toLocal({onScreen.x, onScreen.y}), {onScreen.width, onScreen.height});
    addBubble(row, box);
    addMask(found->second, box);
}

void Guide::addBubble(const tables::SystemOpenTips& row, const pf::Rect& box) {
    const Bearing bearing = bearingOf(row.dir);
    const auto bubble = _root->add<pf::Image>("guide_popMid.png");
    bubble->setAnchor(pf::anchor::Bottom);
    bubble->setRotation(bearing.rotation);
    // The pivot is a fraction of the target's box: with x 100, width 80 and a pivot of 0.5 the
    // bubble's tip stands at 140.
    bubble->setPosition(box.x + row.target_pivot.x * box.width, box.y + row.target_pivot.y * box.height);
    bubble->runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.5, bearing.bob), pf::moveBy(0.5, -bearing.bob))));

    const auto text = bubble->add<pf::Label>(row.desc, 20);
    text->setAlignment(pf::HAlign::Center, pf::VAlign::Center);
    text->setArea(bearing.textArea);
    text->setPosition(bubble->size().center() + pf::Vec2(0, 13));
    // The label turns with the bubble, its parent, so it is turned back by the same angle: for
    // RIGHT, -90 and 90 add up to 0 and the text reads upright.
    text->setRotation(-bearing.rotation);
}

void Guide::addMask(const pf::WidgetPtr& target, const pf::Rect& box) {
    const auto mask = _root->add<pf::Panel>(pf::Size(box.width, box.height));
    mask->setPosition(box.x, box.y);
    // The weak pointer keeps the tip from prolonging the control's life. If the control is gone,
    // the tap only closes the tip.
    mask->setOnTap(_scope.makeHandle([this, control = std::weak_ptr(target)] {
        if (const auto held = control.lock()) held->activate();
        finalize();
    }));
}

void Guide::enable(bool visible) {
    if (_root) _root->setVisible(visible);
}

void Guide::finalize() {
    _alive = false;
    // _root is emptied before the node is removed, so a second call finds null and does nothing.
    if (const auto root = std::exchange(_root, nullptr)) root->removeFromParent();
}

}  // namespace gm::SystemOpen
