// A widget that writes a number with the cells of a digit picture.
#pragma once

#include "platform/widgets/widget.h"

namespace pf {

class DigitText;

class DigitLabel : public Widget {
public:
    DigitLabel();
    DigitLabel(std::string text, std::string_view picture, Size cell, char first = '0');

    /// The cells stand for consecutive characters from `first` on.
    void setStrip(std::string_view picture, Size cell, char first = '0');
    const std::string& text() const;
    void setText(std::string text);
    std::string shownText() const override { return text(); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<DigitLabel>(*this); }
    void onCloned(const Node& original) override;

private:
    std::shared_ptr<DigitText> _digits;
};

}  // namespace pf
