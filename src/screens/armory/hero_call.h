// The hero board's summoning tab: an altar star, a single draw or a batch of twelve, and what each costs.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"

namespace pf {
class Label;
class ScrollView;
}  // namespace pf

namespace gm::Util {
class UIStar;
}

namespace gm::Armory {

class HeroCall : public fw::View {
public:
    /// When true, single draws paid in bound crystal get the altar's discount too.
    static constexpr bool CHARGE_ONE_DISCOUNT = false;
    static constexpr int STAR_LEVEL = 3;
    static constexpr int HERO_CALL_MAIN_TASK_ID = 8;

    /// A star below 1 counts as none.
    explicit HeroCall(std::optional<int> star);
    void initialize() override;

    int currentStar() const { return _star; }
    pf::WidgetPtr getCallOnceBtn() const;
    TipTargets getSystemOpenGuideTargets() override;

private:
    struct Tile {
        pf::WidgetPtr root, select, lock, conditionBg;
        std::shared_ptr<pf::Label> condition;
    };

    void finalize() override;
    void wireControls();
    void showTiles();
    void onTouchTile(int star);
    void scrollTiles(int step);
    void showStarDetails();
    void showDiscounts();
    void showStarRows();
    void showAllHeroesLink();
    void showStoneCount();
    void showFreeTime(int count);
    void rollLuck();
    void callOnce();
    void callTwelve(int id);
    void ask(const std::string& text, int summonType);
    void sendDraw(int summonType) const;

    int _star = 1;
    std::vector<Tile> _tiles;
    std::shared_ptr<pf::ScrollView> _strip;
    std::shared_ptr<Util::UIStar> _onceStars, _batchStars;
    bool _showFreeCount = false;
    fw::Timer _scrollTimer;
};

}  // namespace gm::Armory
