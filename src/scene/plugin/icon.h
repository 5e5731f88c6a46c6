// A picture that hops over an NPC's head, and may carry a notice mark.
#pragma once

#include <string>

#include "platform/widgets/image.h"

namespace gm::Plugin {

class Icon {
public:
    explicit Icon(std::function<void(const pf::Touch&)> touchCb = {});

    const std::shared_ptr<pf::Image>& ui() const { return _image; }
    const std::string& iconId() const { return _iconId; }
    void setIconId(std::string iconId);
    void setY(double y) { _image->setY(y); }
    bool flag() const { return _flag; }
    void setFlag(bool flag);
    void finalize() { _image->removeFromParent(); }

private:
    std::shared_ptr<pf::Image> _image;
    std::string _iconId;
    bool _flag = false;
};

}  // namespace gm::Plugin
