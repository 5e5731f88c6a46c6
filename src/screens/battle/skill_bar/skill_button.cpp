/*
 * Draws one skill cell and turns touches on it into a choice of its skill. The nodes are built
 * once; from then on bound values of the unit, the skill and the battle drive the update methods,
 * which set the grey state, mask, count and drag hint. A touch passes through onSkillTouch, which
 * ignores it while the cell is greyed, masked or unannounced, and then either presses, drags or
 * chooses. A drag shows a picture on the drag layer, raises the shared inManualTargetState and
 * asks the aim for a target; endTouch undoes all of that. The choice itself goes out through the
 * onChoice callback.
 */
#include "screens/battle/skill_bar/skill_button.h"

#include "battle/flow/fight_manager.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/util.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/skill_announcements.h"
#include "platform/actions/actions.h"
#include "platform/nodes/shapes.h"
#include "screens/battle/battle_view.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Fight {
namespace {

using ORDER = Util::UISkillIcon::ORDER;

constexpr int ABOVE_ICON = 10;
constexpr double PRESS_SECONDS = 0.1;
/// How far the finger must rise before it aims.
constexpr double AIM_THRESHOLD = 10;

// Looked up on use, so no reference to the manager is stored in the cell.
FightManager& manager() {
    return FightManager::getInstance();
}

/// The ring under the icon of a skill that can be aimed, and of a locked one.
pf::NodePtr addRing(pf::Node& container) {
    return Util::addCentred<pf::Image>(container, "battle_skill_bg.png");
}

// The "battle_" prefix must match pictureName(), which names the image dragged for the same skill.
std::shared_ptr<Util::UISkillIcon> addIcon(pf::Node& container, const std::string& iconId, int iconType) {
    const auto icon = Util::addCentred<Util::UISkillIcon>(container);
    icon->setIconId("battle_" + iconId);
    icon->setIconType(iconType);
    icon->setTypeIconPosition(2, -28);
    return icon;
}

bool slideGuideIsOpen() {
    return findView(FightGuide::SLIDE_VIEW_NAME) != nullptr;
}

pf::NodePtr makeDragHint() {
    constexpr pf::Vec2 HAND_START{0, 10};
    const auto hint = pf::make();
    hint->setName("drag_hint");
    hint->add<pf::Image>("battle_drag_tip.png")->setPosition(0, 40);
    const auto hand = UiFactory::createHandGuideWidget(*hint, HAND_START);
    hand->setScale(0.4);
    // Clears whatever the hand is already running, so that only the loop below moves it.
    hand->stopAllActions();
    // A loop lasts 2.1 seconds: 1 moving, 0.3 fading out, 0.5 waiting and 0.3 fading in. The move
    // is relative, so without the jump back to HAND_START the hand would drift by (30, 65) on each
    // pass; the jump comes while the hand is faded out and is not seen.
    hand->runAction(pf::repeatForever(pf::sequence(pf::ease(pf::Ease::In, pf::moveBy(1, {30, 65}), 5), pf::fadeOut(0.3),
                                                   pf::place(HAND_START), pf::delay(0.5), pf::fadeIn(0.3))));
    return hint;
}

}  // namespace

pf::NodePtr addChoiceMask(pf::Node& parent, pf::Vec2 centre, double width) {
    const auto mask = pf::make<pf::Shapes>();
    mask->setName("mask");
    mask->addDisc(centre, width * 0.45, pf::colors::White.withAlpha(100));
    parent.addChild(mask, ABOVE_ICON);
    return mask;
}

// The id must be present in both tables: one gives the picture, the other the level at which the
// skill is learned. A required level of 30 reads "30级可学". No touch handler is set here, so the
// cell does not react.
void addLockSkillButton(pf::Node& container, int skillId) {
    const auto& skill = tables::get(&tables::SkillTemplate::id, skillId);
    addRing(container);
    const auto icon = addIcon(container, skill.icon, skill.icon_type);
    icon->setIconGray(true);
    icon->addChild(Util::createGreyImage("lock.png"), ORDER::ITEM_GRAY);
    const int level = tables::get(&tables::PlayerSkillTemplate::id, skillId).req_level;
    addFieldText(*icon, std::to_string(level) + "级可学", 18, FONT_COLOR::RED, {0, 26}, ORDER::LEVEL)
        ->setOutline(pf::colors::White, 2);
}

void FightSkillButton::initialize() {
    // Has to come first: the handlers bound below use the icon, mask and count that it makes.
    build();
    const auto& record = _setup.unit->vo();
    bind(record.curFury, &FightSkillButton::updateAvailability);
    bind(record.curHp, &FightSkillButton::updateAvailability);
    bind(_setup.skill->cd, &FightSkillButton::updateAvailability);
    bind(manager().fightGuideLock, &FightSkillButton::onGuideLock);
    bind(manager().vo().inManualTargetState, &FightSkillButton::updateDragHint);
    hideIfNotAnnounced();
}

void FightSkillButton::build() {
    const auto& skill = *_setup.skill;
    auto& cell = *_setup.container;
    // Stays null for a skill that cannot be aimed, so later uses must check it.
    if (skill.enableManual()) _ring = addRing(cell);
    _icon = addIcon(cell, skill.iconID, skill.iconType);
    addFuryBadge();
    _mask = addChoiceMask(*_icon, {0, 2}, cell.width());
    _cdLabel = addFieldText(cell, "", 60, NOTICE_COLOR, cell.size().center(), 2);
    cell.setOnTouch(makeHandle(&FightSkillButton::onSkillTouch));
}

// A free skill shows what it brings, "+6" on the second badge; one that costs 4 shows "-4" on the
// first.
void FightSkillButton::addFuryBadge() {
    const int cost = _setup.skill->costFury;
    const auto badge = pf::make<pf::Image>(cost == 0 ? NAME_FURY_BG_2 : NAME_FURY_BG_1);
    badge->setPosition(30, -23);
    _icon->addChild(badge, ORDER::TYPE);
    const auto words = cost == 0 ? "+" + std::to_string(ADD_FURY_NUM) : "-" + std::to_string(cost);
    addFieldText(*badge, words, 18, FONT_COLOR::WHITE, badge->size().center());
}

std::string FightSkillButton::pictureName() const {
    return "battle_" + _setup.skill->iconID + ".png";
}

// What it shows.

void FightSkillButton::hideIfNotAnnounced() {
    // Only hides. The cell comes back in onGuideLock, once the lock is released and the cell's
    // index counts as announced.
    if (FightGuide::awaitsAnnouncement(_setup.skill->templateId)) setAnnounced(false);
}

// The rule hides the icon; its ring, count and taps go with it, or the cell showed a bare ring counting down over no
// picture, and a tap there chose a skill that the player cannot see.
void FightSkillButton::setAnnounced(bool announced) {
    _announced = announced;
    _icon->setVisible(announced);
    if (_ring) _ring->setVisible(announced);
    updateCoolDown();
}

// While the guide holds the battle the mask is lifted even outside the choice window, and the drag
// hint is taken away.
void FightSkillButton::onGuideLock(bool locked) {
    _guideHolds = locked;
    updateMask();
    updateDragHint();
    if (!locked && FightGuide::isAnnounced(index())) setAnnounced(true);
}

// Runs on a change of fury, hp or cooldown. With 3 fury a skill that costs 4 is greyed; with 4 it
// is not, if the unit lives and the cooldown is 0. The flag is set before the drag hint is
// updated, because the hint depends on it.
void FightSkillButton::updateAvailability() {
    const auto& skill = *_setup.skill;
    const auto& record = _setup.unit->vo();
    updateCoolDown();
    // A replay greys every cell too, but builds no skill bar, so there is nothing to grey for it here.
    _greyed = record.curHp() <= 0 || skill.costFury > record.curFury() || skill.cd() > 0;
    _icon->setIconGray(_greyed);
    // It hears no more of a touch that is under way.
    if (_greyed && _dragImage) endTouch();
    updateDragHint();
    // A press cut short by greying would otherwise leave the icon at CLICK_SCALE.
    setCellClickPerform(1);
}

void FightSkillButton::updateCoolDown() {
    const int rounds = _setup.skill->cd();
    _cdLabel->setText(std::to_string(rounds));
    _cdLabel->setVisible(rounds > 0 && _announced);
}

void FightSkillButton::setSelectSkillCDState(bool open) {
    // The exchange stores the new state and compares the old one, so a repeated call changes
    // nothing. When the window closes, the mask makes the cell deaf to the rest of a touch, so the
    // drag is ended here.
    if (std::exchange(_windowOpen, open) == open) return;
    updateMask();
    if (!open) endTouch();
}

void FightSkillButton::updateMask() {
    _mask->setVisible(isMasked());
}

// Creates the hint when it becomes wanted and drops it when it no longer is, so there is at most
// one, and repeated calls are harmless. Aiming hides it, since inManualTargetState belongs to the
// battle and not to this cell.
void FightSkillButton::updateDragHint() {
    const bool wanted =
        _setup.skill->enableManual() && !_greyed && !_guideHolds && !manager().vo().inManualTargetState();
    if (wanted && !_dragHint) _icon->addChild(_dragHint = makeDragHint(), ABOVE_ICON);
    if (!wanted && _dragHint) std::exchange(_dragHint, nullptr)->removeFromParent();
}

void FightSkillButton::setCellClickPerform(double scale) {
    // Stops a press or release still in progress, so that two scalings do not pull at the icon
    // together.
    _icon->stopAllActions();
    _icon->runAction(pf::scaleTo(PRESS_SECONDS, scale));
}

// Touches.

void FightSkillButton::onSkillTouch(const pf::Touch& touch) {
    // Applies to the end of a touch too, which is why greying and closing the window clean up by
    // themselves.
    if (_greyed || isMasked() || !_announced) return;
    switch (touch.phase) {
        case pf::TouchPhase::Began: _hasTarget = false; return setCellClickPerform(CLICK_SCALE);
        case pf::TouchPhase::Moved: return onDragged(touch);
        case pf::TouchPhase::Ended:
            prompts().playSound("effect_button_click");
            // Comes before the choice, so that onChoice runs with the dragged image gone and the
            // aiming state cleared.
            endTouch();
            // During the slide guide a plain tap chooses nothing; only a cancelled touch with a
            // target does.
            if (!slideGuideIsOpen()) _setup.onChoice(_setup.skill);
            return;
        case pf::TouchPhase::Cancelled:
            endTouch();
            // A cancelled touch counts as a choice only if dragging found a target. The exchange
            // clears the flag, so one drag cannot choose twice.
            if (std::exchange(_hasTarget, false)) _setup.onChoice(_setup.skill);
            return;
    }
}

void FightSkillButton::onDragged(const pf::Touch& touch) {
    if (!_setup.skill->enableManual() || !_setup.aim) return;
    // Before the threshold test, so the picture follows the finger from the first move. Aiming
    // needs a rise: from y 100, a move to 109 only drags, and 110 aims.
    beginDragSkillImg(touch.position);
    if (touch.position.y - touch.start.y < AIM_THRESHOLD) return;

    notifyFightLogicDrag(true);
    auto slot = containsTouchLocation(touch.position);
    if (slideGuideIsOpen()) {
        const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
        const bool isNear = slot && (slot->col == 2 || slot->col == 3);
        // The guide accepts a finger anywhere in columns 2 and 3 and snaps it to its own slot;
        // elsewhere there is no slot.
        slot = isNear ? std::optional(FightViewManager::Slot{row, col}) : std::nullopt;
    }
    _hasTarget = _setup.aim->selectTarget(_setup.skill, slot);
}

void FightSkillButton::endTouch() {
    setCellClickPerform(1);
    removeDragSkillImg();
    notifyFightLogicDrag(false);
}

bool FightSkillButton::notifyFightLogicDrag(bool begin) {
    if (!_setup.skill->enableManual()) return false;
    manager().vo().inManualTargetState = begin;
    return true;
}

std::optional<FightViewManager::Slot> FightSkillButton::containsTouchLocation(pf::Vec2 point) const {
    return FightViewManager::getInstance().rightSlotAt(point);
}

// The first call makes the image and its trail, later ones move them. Both are made and removed
// together, so testing the image is enough for either.
void FightSkillButton::beginDragSkillImg(pf::Vec2 point) {
    if (!_dragImage) {
        _dragImage = _setup.dragLayer->add<pf::Image>(pictureName());
        _dragImage->setName("dragged_skill");
        _dragImage->setScale(CLICK_SCALE);
        _trail = _setup.dragLayer->add<FightDragManager>();
    }
    _dragImage->setPosition(point);
    _trail->beginDrag(point);
}

void FightSkillButton::removeDragSkillImg() {
    if (!_dragImage) return;
    std::exchange(_dragImage, nullptr)->removeFromParent();
    std::exchange(_trail, nullptr)->removeFromParent();
}

}  // namespace gm::Fight
