// Aiming a skill by hand: while its icon is dragged, marks the enemy slots and frames those that it would hit.
#pragma once

#include <optional>

#include "battle/rules/unit_kinds.h"
#include "screens/battle/fight_view_manager.h"

namespace pf {
class Image;
}

namespace gm::FightPlugin {

/// Writes the player unit's `manualChoice`.
class ManualTarget : public fw::Scope {
public:
    using Slot = FightViewManager::Slot;

    explicit ManualTarget(std::shared_ptr<FightUnit::FightUnitPlayer> player) : _player(std::move(player)) {}
    ~ManualTarget() override;

    /// Follows the player's drags and the clearing of the player's choice.
    void initialize();

    /// Without a slot it forgets the choice. True when the choice has targets.
    bool selectTarget(const SkillPtr& skillVo, std::optional<Slot> slot);

private:
    using Pictures = std::vector<std::shared_ptr<pf::Image>>;

    void onDrag(bool dragging);
    void showFrame(const FightVo::FightUnitSkillVo& skill, Slot chosen);
    void forget();
    std::shared_ptr<pf::Image> addPicture(const std::string& picture, Slot slot, pf::Vec2 offset = {}) const;

    std::shared_ptr<FightUnit::FightUnitPlayer> _player;
    std::optional<Slot> _slot;
    UnitPtr _manualUnit;
    Pictures _effectList;
    Pictures _groundList;
};

}  // namespace gm::FightPlugin
