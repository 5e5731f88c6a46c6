// The small tip of a hero's combined skill, next to the partner label, until the end of the next touch.
#pragma once

#include <optional>

#include "framework/runtime.h"
#include "platform/nodes/node.h"

namespace gm::Hero {

class PalTip : public fw::Singleton<PalTip> {
public:
    static constexpr double WIDTH = 550;
    static constexpr double MIN_HEIGHT = 150;
    static constexpr double TEXT_ROOM = 30;
    static constexpr double TEXT_WIDTH = 320;
    static constexpr double FONT_SIZE = 18;
    static constexpr int PARTNER_OWNER_QUALITY = 2;

    /// Does nothing when the combined skill or its skill row is missing. The level is the anchor's, 1 without one.
    void show(int templateId, const pf::Node& anchor, std::optional<int> skillLevel = {});
    void hide();

    bool isShown() const { return _layer != nullptr; }
    /// The background's top left corner on the screen, and its size; for the placement's tests.
    pf::Vec2 corner() const;
    pf::Size size() const { return {WIDTH, _height}; }

    /// The top left corner for a background of that height next to an anchor at `position` of `anchorSize`.
    static pf::Vec2 place(pf::Vec2 position, pf::Size anchorSize, double height, pf::Size screen);

private:
    pf::NodePtr _layer;
    pf::NodePtr _background;
    double _height = MIN_HEIGHT;
};

}  // namespace gm::Hero
