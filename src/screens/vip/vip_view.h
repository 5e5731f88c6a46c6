// The VIP screen: the player's level, the recharge still needed for the next one, and the privileges of each level,
// a page a level. Old players see the next threshold at half price.
#pragma once

#include <map>
#include <optional>

#include "framework/view.h"

namespace gm::Util {
class UIProgressBar;
}
namespace pf {
class ScrollView;
}

namespace gm::Vip {

class VipView : public fw::View {
public:
    /// The level badge and the level number pictures, by level.
    static std::string levelBadge(int level);
    static std::string levelNumber(int level);

    VipView();
    void initialize() override;

    void onUpdateVipInfo();
    /// Shows the privileges of that level, from 1 to the highest.
    void showVipLevelInfo(int level);
    int shownLevel() const { return _showVipLevel; }

private:
    /// The next-level line; all absent at the top level.
    void setRechargeTitle(std::optional<int> totalCharge, std::optional<int> nextCharge, std::optional<int> nextLevel);
    void showOldPlayerPrice(std::optional<int> threshold, std::optional<int> halved);
    void lineUpTitle();
    void onLeft();
    void onRight();

    int _showVipLevel = 1;
    std::shared_ptr<Util::UIProgressBar> _progress;
    std::shared_ptr<pf::ScrollView> _privileges;
};

}  // namespace gm::Vip
