/*
 * Turns the slot under a dragged skill icon into a choice of targets and marks it on the enemy
 * side. initialize must run first, since it binds the two signals that put up and clear the
 * pictures: the drag state, which covers the ground with tiles, and the cleared choice, which
 * removes the frame. selectTarget writes the skill and its targets to the player's manualChoice.
 * Pictures come from the image pool and are kept in two lists, one for the ground tiles and one
 * for the frame.
 */
#include "screens/battle/skill_bar/manual_target.h"

#include <algorithm>

#include "battle/rules/battlefield.h"
#include "battle/rules/target_rules.h"
#include "model/core/prompts.h"
#include "platform/widgets/image.h"
#include "scene/overlay.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"
#include "ui/pools/image_pools.h"

namespace gm::FightPlugin {

using namespace Fight::Config;

namespace {

constexpr double SHRUNK_HEIGHT = 80;
constexpr double SHRINK_SECONDS = 0.1;

struct Corner {
    const char* picture;
    pf::Vec2 offset;
    double rotation;
};
/// Clockwise from the top left.
constexpr Corner CORNERS[] = {{"manual_jiao2.png", {-70, 32}, 0},
                              {"manual_jiao1.png", {30, 32}, 0},
                              {"manual_jiao2.png", {70, -32}, 180},
                              {"manual_jiao1.png", {-30, -32}, 180}};

struct FramedSlot {
    ManualTarget::Slot slot;
    std::vector<int> corners{};
};

// Corner numbers count from 1 into CORNERS. An arm of the cross that would leave the field is
// pulled back onto the chosen slot: with row 1 chosen, max(0, 1) gives row 1 again.
std::vector<FramedSlot> frameOf(const FightVo::TargetRule& rule, ManualTarget::Slot chosen, int size) {
    const auto [row, col] = chosen;
    if (rule.choiceFun == "cross") {
        return {{{std::max(row - 1, 1), col}, {1, 2}},
                {{std::min(row + 1, size), col}, {3, 4}},
                {chosen},
                {{row, std::max(col - 1, 1)}, {1, 4}},
                {{row, std::min(col + 1, size)}, {2, 3}}};
    }
    if (rule.choiceFun == "random_enemy" || rule.targetCount == 1) return {{chosen, {1, 2, 3, 4}}};

    const bool alongRow = rule.choiceFun == "row_same";
    std::vector<FramedSlot> line;
    for (int i = 1; i <= size; ++i) line.push_back({{alongRow ? row : i, alongRow ? i : col}});
    // The ends close the line: a row gets corners 1 and 4 on its left and 3 and 2 on its right, a
    // column 1 and 2 on top and 3 and 4 below.
    line.front().corners = {1, alongRow ? 4 : 2};
    line.back().corners = {3, alongRow ? 2 : 4};
    return line;
}

void highlight(const UnitPtr& unit, bool lit) {
    if (!unit || !unit->role()) return;
    unit->role()->plugArmature->setBlenMode(lit ? pf::BlendMode::Additive : pf::BlendMode::AlphaNonPremultiplied);
}

// The exchange empties the list before its images go back, so a second call finds nothing to
// return.
void giveBack(std::vector<std::shared_ptr<pf::Image>>& pictures) {
    for (const auto& picture : std::exchange(pictures, {})) fw::ImagePool::freeImage(picture);
}

}  // namespace

void ManualTarget::initialize() {
    bind(_player->field().vo().inManualTargetState, &ManualTarget::onDrag, fw::CallNow::No);
    bind(_player->manualChoice.cleared, &ManualTarget::forget, fw::CallNow::No);
}

ManualTarget::~ManualTarget() {
    for (const auto& picture : _effectList) picture->removeFromParent();
    for (const auto& picture : _groundList) picture->removeFromParent();
}

bool ManualTarget::selectTarget(const SkillPtr& skillVo, std::optional<Slot> slot) {
    auto& choice = _player->manualChoice;
    // Repeating the same aim keeps the frame as it is. The test of _slot matters because two empty
    // slots compare equal and could pass for a choice.
    if (_slot && slot == _slot && skillVo == choice.manualSkill) return true;
    // Clearing signals forget, which wipes _slot and the old frame, so it must come before the new
    // values are set.
    choice.clear();
    if (!slot || !skillVo) return false;

    const auto& enemies = _player->field().getSideUnitList(SIDE_RIGHT);
    auto targets = LocateBeAttackerManual::getBeAttackers(enemies, slot->row, slot->col, *skillVo);
    if (targets.empty()) return false;

    choice.manualSkill = skillVo;
    choice.manualTargets = std::move(targets);
    _slot = slot;
    _manualUnit = unitAt(enemies, slot->row, slot->col);
    highlight(_manualUnit, true);
    showFrame(*skillVo, *slot);
    return true;
}

void ManualTarget::forget() {
    giveBack(_effectList);
    highlight(std::exchange(_manualUnit, nullptr), false);
    _slot.reset();
}

void ManualTarget::showFrame(const FightVo::FightUnitSkillVo& skill, Slot chosen) {
    for (const auto& [slot, corners] : frameOf(skill, chosen, _player->field().vo().maxRow())) {
        _effectList.push_back(addPicture("manual_dibian.png", slot));
        for (const int number : corners) {
            const Corner& corner = CORNERS[number - 1];
            _effectList.emplace_back(addPicture(corner.picture, slot, corner.offset))->setRotation(corner.rotation);
        }
    }
}

void ManualTarget::onDrag(bool dragging) {
    const auto& field = _player->field();
    for (const auto& enemy : unitsOf(field.getSideUnitList(SIDE_RIGHT))) {
        auto* role = enemy->role();
        if (!role) continue;
        if (dragging) prompts().playSound("effect_avatar_change_begin");
        // Scales to a height of 80, so an armature 160 high gets 0.5; the floor of 1 prevents a
        // division by zero.
        role->scaleTo(dragging ? SHRUNK_HEIGHT / std::max(1, role->plugArmature->height()) : 1, SHRINK_SECONDS);
    }
    giveBack(_groundList);
    // The end of a drag takes away the marks but leaves manualChoice alone.
    if (!dragging) return forget();
    for (int row = 1; row <= field.vo().maxRow(); ++row) {
        for (int col = 1; col <= field.vo().maxCol(); ++col) {
            _groundList.push_back(addPicture("manual_all.png", {row, col}));
        }
    }
}

std::shared_ptr<pf::Image> ManualTarget::addPicture(const std::string& picture, Slot slot, pf::Vec2 offset) const {
    const auto& field = _player->field();
    const double scale = UI_SCALE[field.vo().style()];
    const auto image = fw::ImagePool::getImage(picture);
    image->setPosition(field.getUnitPos(slot.row, slot.col, SIDE_RIGHT) + offset * scale);
    image->setScale(scale);
    overlayContainer().addChild(image);
    return image;
}

}  // namespace gm::FightPlugin
