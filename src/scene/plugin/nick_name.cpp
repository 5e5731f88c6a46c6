#include "scene/plugin/nick_name.h"

#include "ui/ui_style.h"

namespace gm::Plugin {

NickName::NickName() : _label(pf::make<pf::Label>("nickname")) {
    Common::UIStyle::apply(*_label, 4);
    _label->setFontSize(18);
    // Names stand on scenery of any brightness.
    _label->setOutline({40, 24, 12}, 1.5);
}

}  // namespace gm::Plugin
