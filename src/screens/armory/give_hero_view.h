// The hero board's free heroes: a carousel of heroes claimed by level and team power, and a recommended one.
#pragma once

#include <map>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "platform/input/touch_target.h"

namespace gm::Util {
class UILinkIcon;
class UIHeroIcon;
}  // namespace gm::Util

namespace gm::Armory {

class UiArmoryHeroIcon;

class GiveHeroView : public fw::View {
public:
    GiveHeroView();
    void initialize() override;

    /// The claim button of that give index, or null.
    pf::WidgetPtr getHeroBtn(int giveIndex) const;
    const std::vector<std::shared_ptr<UiArmoryHeroIcon>>& icons() const { return _icons; }
    int selectedPosition() const;

private:
    pf::NodePtr createIcon(int position);
    void onTouchIcon(int position, const pf::Touch& touch);
    void showTip(int position);
    void showRecommend();
    void hideCutIcons();
    void applyClaimed(const std::vector<int>& claimed);

    std::vector<std::shared_ptr<UiArmoryHeroIcon>> _icons;  ///< in carousel order
    std::shared_ptr<Util::UILinkIcon> _carousel;
    std::shared_ptr<Util::UIHeroIcon> _recommended;
    fw::Timer _tipTimer;
    int _firstClaimable = 1;
};

}  // namespace gm::Armory
