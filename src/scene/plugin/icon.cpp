/*
 * Wraps one touchable, bobbing image whose picture follows from an id and whose notice mark
 * follows a flag.
 */
#include "scene/plugin/icon.h"

#include "scene/bob.h"
#include "ui/ui_factory.h"

namespace gm::Plugin {

Icon::Icon(std::function<void(const pf::Touch&)> touchCb) : _image(pf::make<pf::Image>()) {
    _image->setAnchor(pf::anchor::Bottom);
    _image->setOnTouch(std::move(touchCb));
    _image->runAction(bob(0.8, 5));
}

void Icon::setIconId(std::string iconId) {
    _iconId = std::move(iconId);
    // Reads the member, as the parameter has been moved from.
    _image->setPicture("scene_icon_" + _iconId + ".png");
}

void Icon::setFlag(bool flag) {
    _flag = flag;
    UiFactory::handleNoticeWidget(_image, flag, pf::Vec2(90, 67));
}

}  // namespace gm::Plugin
