// A bar that shows 0 to 100 percent of its filling.
#pragma once

#include "platform/widgets/image.h"

namespace pf {

/// Its own picture, if it has one, is the track behind the filling.
class LoadingBar : public Image {
public:
    enum class Direction : std::uint8_t { FromLeft, FromRight };

    explicit LoadingBar(std::string_view filling = {}, double percent = 0);

    void setFillPicture(std::string_view picture);
    void setDirection(Direction direction);

    double percent() const { return _percent; }
    /// Kept within 0 to 100; what is no number counts as 0.
    void setPercent(double percent);

protected:
    NodePtr cloneSelf() const override { return std::make_shared<LoadingBar>(*this); }
    void onCloned(const Node& original) override;
    void arrange() override;
    Size naturalSize() const override { return _fillFrame ? _fillFrame->size : pictureSize(); }

private:
    std::shared_ptr<Sprite> _fill;
    FramePtr _fillFrame;
    Direction _direction = Direction::FromLeft;
    double _percent = 0;
};

}  // namespace pf
