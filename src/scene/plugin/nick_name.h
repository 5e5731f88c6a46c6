// The name label above or under a figure.
#pragma once

#include <memory>
#include <string>

#include "platform/widgets/label.h"

namespace gm::Plugin {

/// Its owner adds `ui()` to a parent.
class NickName {
public:
    NickName();

    const std::shared_ptr<pf::Label>& ui() const { return _label; }

    const std::string& name() const { return _label->text(); }
    void setName(std::string name) { _label->setText(std::move(name)); }
    pf::Color color() const { return _label->textColor(); }
    void setColor(pf::Color color) { _label->setTextColor(color); }
    double y() const { return _label->y(); }
    void setY(double y) { _label->setY(y); }
    bool visible() const { return _label->isVisible(); }
    void setVisible(bool visible) { _label->setVisible(visible); }
    pf::Vec2 anchorPoint() const { return _label->anchor(); }
    void setAnchorPoint(pf::Vec2 anchor) { _label->setAnchor(anchor); }
    /// For names of which many stand on the screen at once: see `pf::Text::setDrawnWhole`.
    void setDrawnWhole(bool whole) { _label->setDrawnWhole(whole); }

    void finalize() { _label->removeFromParent(); }

private:
    std::shared_ptr<pf::Label> _label;
};

}  // namespace gm::Plugin
