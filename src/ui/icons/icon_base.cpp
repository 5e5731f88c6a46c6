/*
 * Creates picture and text layers, places them and adds them as children at a given z-order. The
 * icon classes keep the returned pointers to change or drop a layer later.
 */
#include "ui/icons/icon_base.h"

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/ui_style.h"

namespace gm::Util {

IconBase::ImagePtr IconBase::addPicture(std::string_view picture, const Place& place) {
    auto image = pf::make<pf::Image>(picture);
    image->setAnchor(place.anchor);
    image->setPosition(place.position);
    addChild(image, place.order);
    return image;
}

IconBase::LabelPtr IconBase::addText(const Place& place, double fontSize, pf::Color color) {
    auto label = pf::make<pf::Label>("", pf::TextStyle{.fontSize = fontSize, .color = color, .outlineWidth = 2});
    label->setAnchor(place.anchor);
    label->setPosition(place.position);
    addChild(label, place.order);
    return label;
}

IconBase::LabelPtr IconBase::addCaption(pf::Vec2 top, int order) {
    auto label = addText({top, order, pf::anchor::Top}, 18, colorWithId(FONT_COLOR::BROWN));
    // Width 0 takes back the outline that `addText` gives every label.
    label->setOutline(pf::colors::Black, 0);
    return label;
}

void IconBase::showMark(ImagePtr& mark, bool shown, std::string_view picture, const Place& place) {
    if (!shown) return drop(mark);
    // An existing mark keeps its picture and place; the arguments count only when it is made.
    if (!mark) mark = addPicture(picture, place);
}

}  // namespace gm::Util
