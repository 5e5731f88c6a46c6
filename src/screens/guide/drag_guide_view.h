// The line-up screen's drag guide: a hand that keeps moving from a hero in the list to a place of the formation
// board, while the guide girl says what to do. It belongs to the screen that shows it, not to the state.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {
class Image;
class Node;
}  // namespace pf

namespace tables {
struct GuideTaskSpecial;
}

namespace gm {

class GirlView;

class GuideSlideView {
public:
    /// The board place whose guide puts the girl's box on the right, out of the hand's way.
    static constexpr int RIGHT_HAND_PLACE = 8;
    static constexpr double HAND_SPEED = 300;

    /// Shows at once, on `parent`; without either target it shows nothing.
    GuideSlideView(const std::shared_ptr<pf::Node>& parent, const std::shared_ptr<pf::Node>& targetFrom,
                   const std::shared_ptr<pf::Node>& targetTo, const tables::GuideTaskSpecial& cfgData);
    ~GuideSlideView();
    GuideSlideView(const GuideSlideView&) = delete;
    GuideSlideView& operator=(const GuideSlideView&) = delete;

    /// Where the hand starts ("from") or ends ("to") on the screen, by a target's position.
    static pf::Vec2 getTargetWorldPos(const pf::Node& target, std::string_view type);

    bool isShown() const { return _hand != nullptr; }
    /// Takes the hand and the girl's box away; again does nothing.
    void finalize();

private:
    void initComponents(const pf::Node& targetFrom, const pf::Node& targetTo);
    void createHandWidget(pf::Vec2 begin, pf::Vec2 end);
    /// Clear of the hero and the place, `targets`, and of the hand's way from `from` to `to`.
    void placeDialog(std::vector<pf::Rect> targets, pf::Vec2 from, pf::Vec2 to);

    std::weak_ptr<pf::Node> _parent;
    const tables::GuideTaskSpecial& _cfgData;
    std::shared_ptr<pf::Image> _hand;
    std::unique_ptr<GirlView> _girl;
};

}  // namespace gm
