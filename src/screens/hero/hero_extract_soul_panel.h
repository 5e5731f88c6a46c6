// The group dismissal: spare heroes listed two a row, ticked one by one or all of a low quality at once, the soul
// points that they yield previewed, the whole return spelt out in a confirm box, and the soul points rolling up.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "protocol/id64.h"

namespace p17 {
class sc_17031;
}

namespace gm {
class TabGroup;
}

namespace gm::Common {
class CircleListView;
class HeroSoulItem;
}  // namespace gm::Common

namespace gm::Hero {

/// What the ticked heroes return, in list order.
struct DismissalReturn {
    std::vector<Id64> ids{};
    int purple = 0;
    int orange = 0;
    int soul = 0;
    int essence = 0;
    std::array<int, 3> badges{};  ///< of levels 1, 2 and 3
};

class HeroExtractSoulPanel : public fw::View {
public:
    static constexpr int WHITE = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5;
    static constexpr double ROLL_INTERVAL = 0.03;
    static constexpr int ROLL_STEPS = 60;

    HeroExtractSoulPanel();
    ~HeroExtractSoulPanel() override;
    void initialize() override;
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

    Common::HeroSoulItem& delegate() const { return *_delegate; }
    Common::CircleListView& listView() const { return *_list; }
    int shownSoul() const { return _shownSoul; }

    static DismissalReturn gather(const Common::HeroSoulItem& item);
    /// The confirm box's text for that return.
    static std::string confirmText(const DismissalReturn& gains);
    /// The success text of an answer's awards, in their order.

protected:
    void finalize() override;

private:
    void updateListView();
    void selectAll(int quality, bool selected);
    void flipAll(int quality);
    void updatePreview();
    void touchOnFire();
    void onDismissed(const p17::sc_17031& answer);
    void updateSoul();
    void showSoul(int soul);

    std::shared_ptr<Common::HeroSoulItem> _delegate;
    std::shared_ptr<Common::CircleListView> _list;
    std::shared_ptr<TabGroup> _tabs;
    fw::Timer _rollTimer;
    int _shownSoul = 0;
};

}  // namespace gm::Hero
