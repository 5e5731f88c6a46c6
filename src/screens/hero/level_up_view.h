// The hero screen's level-up tab: feeds experience potions from the bag to a hero, with a live preview of the level,
// attributes, power and gold, then plays the fusing effect and the experience bar through every level gained.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/timer/timer.h"
#include "platform/input/touch_target.h"
#include "screens/hero/hero_tab_view.h"

namespace p17 {
class sc_17007;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {
class UINumSelect;
}

namespace gm::Hero {

class HeroGrid;

class LevelUpView : public HeroTabView {
public:
    static constexpr int SLOTS = 3;
    static constexpr double BAR_LENGTH = 440;

    explicit LevelUpView(HeroTabArgs args);
    ~LevelUpView() override;
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;

    std::shared_ptr<Common::CircleListView> getListView() override { return _list; }
    pf::WidgetPtr getUpgradeButton() override { return _upgradeButton; }

    /// What the preview and the request stand on, for tests and benchmarks.
    std::int64_t addedExp() const { return _addedExp; }
    std::int64_t cost() const { return _cost; }
    int chosenCount(int templateId) const;
    /// The bag's count less what is chosen.
    int shownCount(int templateId) const;
    bool isAnimating() const { return _barTimer.isRunning() || !_effects.empty(); }
    bool isBarRunning() const { return _barTimer.isRunning(); }
    /// The potion list's data, in ascending template id.
    std::vector<int> potionTemplates() const;

    /// One touch phase on a potion of the list (1-based) or a chosen slot (1 to 3), as the cells deliver them.
    void touchOnItem(int position, pf::TouchPhase phase);
    void touchOnSelectedItem(int slot, pf::TouchPhase phase);

protected:
    void finalize() override;

private:
    struct Potion {
        int templateId = 0;
        int bagCount = 0;
        std::optional<int> max{};  ///< what the first tap on this kind moved: the number picker's maximum
        int num = 0;               ///< the count shown just before that tap
    };
    struct Slot {
        int templateId = 0;
        int count = 0;
    };

    void initComponents();
    void makeList();
    void fillListCell(pf::Widget& item, int position);
    void readBag(bool keepSlots);
    /// A bag push: the list is read again and the chosen slots stay.
    void updateItems();
    void refreshHeroInf();
    void showSlots();
    void summarize();
    Potion* potionOf(int templateId);
    std::int64_t expToCap() const;
    int firstTapCount(const Potion& potion) const;
    bool addItemToSelected(int templateId, int n = 1);
    void removeSlot(int slot);
    void onPotionHoldTick(int templateId);
    void onSlotHoldTick(int slot);
    void addNumberSelectUi(int slot);
    void removeNumberSelectUi();
    void touchOnUpgrade();
    void onHerosUpgradeRespond(const p17::sc_17007& answer);
    void showItemEff();
    void showExpBarEff();
    void onBarTick(double dt);
    void showBarPercent(double percent);
    void skipBar();
    /// As the percent beside the bar shows it, with two decimals.
    static std::string percentText(double percent);
    void stopAnimations();
    void touchOnGetItem();

    std::shared_ptr<Common::CircleListView> _list;
    std::unordered_map<const pf::Widget*, std::unique_ptr<HeroGrid>> _listCells;
    std::array<pf::WidgetPtr, SLOTS> _slotWidgets{};
    std::array<std::unique_ptr<HeroGrid>, SLOTS> _slotCells{};
    pf::WidgetPtr _upgradeButton;
    std::vector<Potion> _potions;
    std::vector<Slot> _slots;
    std::int64_t _addedExp = 0;
    std::int64_t _cost = 0;

    Id64 _shownHero{};
    std::optional<Id64> _requestHero;
    bool _outstanding = false;
    bool _hold = false;
    bool _offerEvolve = false;  ///< fixed when sending: the potions reach the level cap

    fw::Timer _holdTimer;
    fw::Timer _barTimer;
    std::vector<std::shared_ptr<Plugin::Effect>> _effects;
    std::shared_ptr<Plugin::Effect> _barEffect;
    int _passes = 0;
    double _targetPercent = 0;
    double _shownPercent = 0;

    pf::WidgetPtr _pickerLayer;
    std::shared_ptr<Util::UINumSelect> _picker;
    int _pickerSlot = 0;
};

/// The next interval of a held cell: 0.5, 0.3, 0.24, 0.18, 0.12, 0.06, then 0.04 for good.
double nextHoldInterval(double interval);

}  // namespace gm::Hero
