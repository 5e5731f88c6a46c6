// The cells of the skill bar: a skill to tap or to drag onto an enemy, and one that is soon to be learned.
#pragma once

#include "battle/rules/fwd.h"
#include "screens/battle/skill_bar/manual_target.h"
#include "screens/battle/skill_bar/sparks.h"
#include "ui/icons/skill_icon.h"

namespace gm::Fight {

/// A translucent disc over something that cannot be used outside the choice window.
pf::NodePtr addChoiceMask(pf::Node& parent, pf::Vec2 centre, double width);

/// Fills the container with the greyed, locked icon of that skill.
void addLockSkillButton(pf::Node& container, int skillId);

class FightSkillButton : public fw::Scope {
public:
    static constexpr double CLICK_SCALE = 0.8;
    static constexpr int ADD_FURY_NUM = 6;
    /// The badges of a skill that costs fury, and of one that brings it.
    static constexpr const char* NAME_FURY_BG_1 = "battle_furybg1.png";
    static constexpr const char* NAME_FURY_BG_2 = "battle_furybg2.png";

    struct Setup {
        int index;  ///< the cell's number, from 1
        SkillPtr skill;
        UnitPtr unit;
        pf::WidgetPtr container;
        pf::NodePtr dragLayer;
        FightPlugin::ManualTarget* aim;  ///< null for a unit that this client does not command
        std::function<void(const SkillPtr&)> onChoice;
    };

    explicit FightSkillButton(Setup setup) : _setup(std::move(setup)) {}
    /// Builds the cell, and keeps it up to date with the unit, the skill and the battle.
    void initialize();

    int index() const { return _setup.index; }
    const pf::WidgetPtr& container() const { return _setup.container; }
    const Util::UISkillIcon& skillIcon() const { return *_icon; }
    void setSelectSkillCDState(bool open);

    // The guide plays a drag with these.
    void setCellClickPerform(double scale);
    /// False for a skill that cannot be aimed.
    bool notifyFightLogicDrag(bool begin);
    std::optional<FightViewManager::Slot> containsTouchLocation(pf::Vec2 point) const;
    void beginDragSkillImg(pf::Vec2 point);
    void removeDragSkillImg();

private:
    void build();
    void addFuryBadge();
    void hideIfNotAnnounced();
    void setAnnounced(bool announced);
    void onGuideLock(bool locked);
    void updateAvailability();
    void updateCoolDown();
    void updateMask();
    void updateDragHint();
    void onSkillTouch(const pf::Touch& touch);
    void onDragged(const pf::Touch& touch);
    void endTouch();
    bool isMasked() const { return !_windowOpen && !_guideHolds; }
    std::string pictureName() const;

    Setup _setup;
    std::shared_ptr<Util::UISkillIcon> _icon;
    std::shared_ptr<pf::Label> _cdLabel;
    pf::NodePtr _ring, _mask, _dragHint, _dragImage;
    std::shared_ptr<FightDragManager> _trail;
    bool _greyed = false;
    bool _guideHolds = false;
    bool _windowOpen = false;
    bool _hasTarget = false;
    bool _announced = true;
};

}  // namespace gm::Fight
