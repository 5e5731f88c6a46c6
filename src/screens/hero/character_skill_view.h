// The hero screen's skill tab while the protagonist is shown: the six skills of the career, the carried marks, the
// skill points, and one button that raises every skill it can, one level at a time, in a chain.
#pragma once

#include <array>

#include "framework/data_proxy.h"
#include "framework/timer/timer.h"
#include "screens/hero/hero_tab_view.h"

namespace p17 {
class sc_17012;
class sc_17016;
}  // namespace p17

namespace gm::Util {
class UserSKillIcon;
}

namespace gm::Hero {

/// The upgrade chain lasts for the run, across openings of the tab.
struct SkillChain : fw::DataProxy {
    SkillChain() : DataProxy("Hero.SkillChain") {}

    int pendingTarget = 0;        ///< the skill id of the level last asked for
    std::vector<int> upgraded{};  ///< the levels reached by the chain, in order
};

class CharacterSkillView : public HeroTabView {
public:
    static constexpr int CELLS = 6;

    explicit CharacterSkillView(HeroTabArgs args);
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;
    pf::WidgetPtr getUpgradeSkillBtn() override { return _upgradeButton; }
    pf::WidgetPtr getSkillIcon(int skillTemplateId) override;

    /// One press of the chain; false when nothing can be raised.
    bool touchOnUpgrade();
    void playUpgradeTextEffect();
    /// The summary's lines, as they float up.
    const std::vector<std::string>& summaryLines() const { return _shownLines; }

protected:
    void finalize() override;

private:
    void updateUpSkillInfo();
    void updateSkillPoint();
    void fillOpened();
    void fillUnopened(int owned);
    void upgradeRespond(const p17::sc_17012& answer);
    void skillInfoUpdate();
    void onCharacterSkillSetPositionRespond(const p17::sc_17016& answer);
    void playFirstOpenEffect();
    Util::UserSKillIcon* cellOfTemplate(int templateId) const;

    std::array<std::shared_ptr<Util::UserSKillIcon>, CELLS> _cells{};
    pf::WidgetPtr _upgradeButton;
    bool _success = false;
    fw::Timer _summaryTimer;
    std::vector<std::string> _summary;
    std::vector<std::string> _shownLines;
    pf::NodePtr _firstOpenEffect;
};

}  // namespace gm::Hero
