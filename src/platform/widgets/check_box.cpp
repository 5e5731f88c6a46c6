/*
 * Adds a mark to a button and turns it on or off at each tap. With the title beside, the picture
 * becomes a square at the left edge and the title follows it; otherwise the button's own layout
 * stands.
 */
#include "platform/widgets/check_box.h"

#include <algorithm>

#include "platform/nodes/sprite.h"

namespace pf {
namespace {

constexpr double TITLE_GAP = 4;

}  // namespace

CheckBox::CheckBox(std::string_view box, std::string_view mark) : Button(box), _mark(makePart<Sprite>(1)) {
    setMarkPicture(mark);
}

void CheckBox::setMarkPicture(std::string_view picture) {
    _markFrame = load(picture);
    arrange();
}

void CheckBox::setTitleBeside(bool beside) {
    _titleBeside = beside;
    refresh();
}

// Does not call the toggle handler; only a tap does.
void CheckBox::setSelected(bool selected) {
    _selected = selected;
    _mark->setVisible(selected);
}

void CheckBox::onCloned(const Node& original) {
    clonePart(_mark);
    Button::onCloned(original);
}

void CheckBox::onTapped() {
    setSelected(!_selected);
    _onToggle(_selected);
}

// Runs after the button's layout, whose title scale and x it replaces; the height, with its drop
// when pressed, stays.
void CheckBox::arrange() {
    Button::arrange();
    showOn(*_mark, _markFrame, pictureBox());
    _mark->setVisible(_selected);
    if (!hasTitleBeside()) return;
    titleLabel().setScale(1);
    // The title is placed by its centre, hence half its width.
    titleLabel().setX(pictureBox().right() + TITLE_GAP + titleLabel().width() / 2);
}

Rect CheckBox::pictureBox() const {
    if (!hasTitleBeside()) return Button::pictureBox();
    // A picture 40 high in a box 30 high gives a side of 30.
    const double side = std::min(pictureSize().height, height());
    return {0, (height() - side) / 2, side, side};
}

Size CheckBox::naturalSize() const {
    if (!hasTitleBeside()) return Button::naturalSize();
    const double side = pictureSize().height;
    return {side + TITLE_GAP + titleLabel().width(), std::max(side, titleLabel().height())};
}

}  // namespace pf
