// The underground city: one or two tiers, each with its bosses, and the boss panel from which the leader fights.
#pragma once

#include <array>
#include <optional>

#include "framework/view.h"

namespace pf {
class CheckBox;
}

namespace gm {
class RadioButtonGroup;
}

namespace gm::TeamBoss {
class TeamBossView;
}

namespace gm::Undertown {

class UndertownDataProxy;

class UndertownView : public fw::View {
public:
    static constexpr int TIERS = 2;

    UndertownView();
    ~UndertownView() override;
    void initialize() override;

    std::optional<int> selectedTier() const { return _tier; }
    TeamBoss::TeamBossView* bossView() const { return _boss.get(); }

private:
    void finalize() override;
    void onTouchCheckBoxLayer(int tier);
    void onTouchCheckBox(int tier);
    bool onTouchCheckBoxPre(int tier);
    void updateBossView();
    void onTouchClose();

    UndertownDataProxy& _proxy;
    std::optional<int> _tier;
    std::array<std::shared_ptr<pf::CheckBox>, TIERS> _boxes;
    std::unique_ptr<RadioButtonGroup> _radio;
    std::unique_ptr<TeamBoss::TeamBossView> _boss;
};

}  // namespace gm::Undertown
