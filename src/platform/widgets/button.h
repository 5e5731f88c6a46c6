// A picture with a title that answers a press.
#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace pf {

/// Without a picture for being pressed it darkens, and without one for being disabled it turns grey.
class Button : public Image {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    /// The normal one is `setPicture`.
    void setPressedPicture(std::string_view picture);
    void setDisabledPicture(std::string_view picture);

    /// Centred, and drawn smaller when it would not fit.
    const std::string& title() const { return _title->text(); }
    void setTitle(std::string title);
    const TextStyle& titleStyle() const { return _title->style(); }
    void setTitleStyle(TextStyle style);
    void setTitleFontSize(double fontSize);
    void setTitleColor(Color color) { _title->setTextColor(color); }

    std::string shownText() const override { return title(); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Button>(*this); }
    void onCloned(const Node& original) override;
    bool isControl() const override { return true; }
    void onStateChanged() override { arrange(); }
    void onBrightChanged() override { setGrey(!isBright() && !_disabled); }
    void arrange() override;
    FramePtr shownFrame() const override;
    Size naturalSize() const override;

    Label& titleLabel() const { return *_title; }

private:
    std::shared_ptr<Label> _title;
    FramePtr _pressed;
    FramePtr _disabled;
};

}  // namespace pf
