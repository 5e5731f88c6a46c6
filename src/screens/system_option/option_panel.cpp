#include "screens/system_option/option_panel.h"

#include "platform/layout/layout.h"
#include "platform/widgets/widget.h"

namespace gm::SystemOption {

void OptionPanel::attach(pf::Node& frame) {
    _root = pf::loadLayout(layout());
    frame.addChild(_root);
    build();
    setVisible(false);
}

void OptionPanel::setVisible(bool visible) {
    _root->setVisible(visible);
    // Off the screen as well, so that a hidden tab takes no touches.
    _root->setPosition(visible ? pf::Vec2{0, 0} : pf::Vec2{-9999, -9999});
}

void OptionPanel::finalize() {
    unbindAll();
    if (_root) _root->removeFromParent();
}

}  // namespace gm::SystemOption
