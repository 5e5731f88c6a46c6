// A button that stays ticked or unticked: a check box, a radio button or a tab.
#pragma once

#include "platform/widgets/button.h"

namespace pf {

/// A tap toggles it after its touch and tap handlers have run. The mark is drawn over its picture.
class CheckBox : public Button {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

    void setMarkPicture(std::string_view picture);
    /// Puts the box at the left and the title beside it, not on it.
    void setTitleBeside(bool beside);

    bool isSelected() const { return _selected; }
    /// Does not run the toggle handler.
    void setSelected(bool selected);
    void setOnToggle(std::function<void(bool selected)> handler) { _onToggle.set(std::move(handler)); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<CheckBox>(*this); }
    void onCloned(const Node& original) override;
    void onTapped() override;
    void arrange() override;
    Rect pictureBox() const override;
    Size naturalSize() const override;

private:
    bool hasTitleBeside() const { return _titleBeside && !title().empty(); }

    std::shared_ptr<Sprite> _mark;
    FramePtr _markFrame;
    Handler<void(bool)> _onToggle;
    bool _selected = false;
    bool _titleBeside = false;
};

}  // namespace pf
