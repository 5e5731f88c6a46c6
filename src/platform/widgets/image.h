// A widget that shows a picture; the base of every widget that has one behind it.
#pragma once

#include "platform/render/sprite_frame.h"
#include "platform/widgets/widget.h"

namespace pf {

class Sprite;

/// It takes the size of each picture it is given, until `setSize` fixes its own: then pictures are stretched to that.
class Image : public Widget {
public:
    explicit Image(std::string_view picture = {});

    /// A sheet's frame or a picture file. A missing one is reported and shows nothing, as an empty name does.
    void setPicture(std::string_view picture);
    void setFrame(FramePtr frame);
    const std::string& picture() const { return _picture; }
    Size pictureSize() const { return _frame ? _frame->size : Size(); }

    void setSize(Size size) override;
    /// Goes back to taking each picture's size.
    void useNaturalSize();

    /// Stretches only the middle. Pictures whose sheet gives their borders are nine-sliced without being asked.
    void setNineSlice(std::optional<Insets> insets = std::nullopt);
    /// Shows the picture as large as it fits, centred, instead of stretching it.
    void setKeepsAspect(bool keeps);
    bool keepsAspect() const { return _keepsAspect; }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Image>(*this); }
    void onCloned(const Node& original) override;
    void onSizeChanged() override { arrange(); }

    /// Fits the parts to the size. An override calls its base.
    virtual void arrange();
    /// Where in the widget the picture goes, and which is shown now.
    virtual Rect pictureBox() const { return {{}, size()}; }
    virtual FramePtr shownFrame() const { return _frame; }
    virtual Size naturalSize() const { return pictureSize(); }
    /// To be called when `naturalSize` may have changed.
    void refresh();

    /// Null while there has been no picture.
    Sprite* sprite() const { return _sprite.get(); }
    /// Shows `frame` on a part, filling `box` as this widget's own picture would.
    void showOn(Sprite& part, const FramePtr& frame, const Rect& box) const;
    static FramePtr load(std::string_view picture);

private:
    std::string _picture;
    FramePtr _frame;
    std::shared_ptr<Sprite> _sprite;
    std::optional<Insets> _insets;
    bool _sliced = false;
    bool _keepsAspect = false;
    bool _sizeFixed = false;
};

}  // namespace pf
