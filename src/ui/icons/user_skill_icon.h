// The round slot of one of the protagonist's skills, with the animations of a new skill and of a level-up.
#pragma once

#include "ui/icons/skill_icon.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {

class UserSKillIcon : public UISkillIcon {
public:
    /// The slots count from 1 to 6.
    explicit UserSKillIcon(int slotIndex) : _slotIndex(slotIndex) {}

    int slotIndex() const { return _slotIndex; }
    int templateId() const;

    void playNewOpenEff();
    /// The callback runs twice: at once, and when the effect is over.
    void playUpgradeEff(const std::function<void()>& callback = {});

protected:
    void initialize() override;
    ImagePtr addIcon(const std::string& iconId) override;
    void showLevel(const std::string& text) override;
    void showGray() override;
    pf::Vec2 upgradeFlagPosition() const override { return {0, 40}; }

private:
    void showTrimmings(bool shown);

    int _slotIndex;
    ImagePtr _slotFrame;
    ImagePtr _grayIcon;
    std::shared_ptr<Plugin::Effect> _upgradeEffect;
};

}  // namespace gm::Util
