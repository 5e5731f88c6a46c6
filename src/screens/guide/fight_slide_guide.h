// The battle's slide guide: a hand drags the third skill onto the marked enemy, who alone stands out of the dark,
// and the battle waits until the player has done it.
#pragma once

#include <memory>
#include <vector>

#include "framework/view.h"

namespace pf {
class Image;
}

namespace gm {

class GirlView;
namespace FightPlugin {
class TopUnit;
}

class GuideFightSlideView : public fw::View {
public:
    static constexpr pf::Size TARGET_SIZE{80, 80};

    GuideFightSlideView();
    ~GuideFightSlideView() override;

    void initialize() override;
    /// The skill bar calls this once the skill has been dropped where it should.
    static void removeView();

protected:
    void finalize() override;

private:
    bool findPoints();
    static bool canBeFollowed();
    void createClickLayer();
    std::shared_ptr<pf::Image> createHand();
    /// Where the hand's stroke ends on the enemy's cell, clear of his name and bars.
    pf::Vec2 strokeEnd(pf::Image& hand, const pf::Rect& cell) const;
    void placeDialog(pf::Node& box, const pf::Node& root, pf::Size hand) const;

    pf::Vec2 _beginPos;
    pf::Vec2 _endPos;
    pf::Rect _cell;
    std::vector<pf::Vec2> _iconPosList;
    std::unique_ptr<GirlView> _girl;
    std::unique_ptr<FightPlugin::TopUnit> _raised;
    bool _holdsLock = false;
};

}  // namespace gm
