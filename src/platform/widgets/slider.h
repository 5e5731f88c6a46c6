// A bar with a thumb that the player drags to a whole percent.
#pragma once

#include "platform/widgets/loading_bar.h"

namespace pf {

/// The track keeps its picture's height, so the widget can be higher, and easier to hit, than it looks.
class Slider : public LoadingBar {
public:
    Slider();

    void setThumbPicture(std::string_view picture);
    /// Runs when the player changes the value, but not for `setPercent`.
    void setOnChange(std::function<void(int percent)> handler) { _onChange.set(std::move(handler)); }

    bool hitTest(Vec2 world) const override;

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Slider>(*this); }
    void onCloned(const Node& original) override;
    bool isControl() const override { return true; }
    void handleTouch(const Touch& touch) override;
    void arrange() override;
    Rect pictureBox() const override;

private:
    std::shared_ptr<Sprite> _thumb;
    Handler<void(int)> _onChange;
};

}  // namespace pf
