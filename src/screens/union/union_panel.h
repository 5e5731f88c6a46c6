// A tab's panel inside a guild window: built once into the window's panel layer, then only shown and hidden.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/scope.h"
#include "platform/widgets/widget.h"

namespace pf {
class Label;
}

namespace gm::Union {

class UnionDataProxy;
UnionDataProxy& unionProxy();

class UnionPanel : public fw::Scope {
public:
    explicit UnionPanel(pf::Widget& panelLayer) : _panelLayer(&panelLayer) {}
    ~UnionPanel() override;

    /// Shown at its place, or hidden far off screen, where it takes no touch.
    void setVisible(bool visible);

protected:
    /// The panel's own widget tree, added to the panel layer at `position`.
    void adopt(pf::WidgetPtr root, pf::Vec2 position = {});
    const pf::WidgetPtr& root() const { return _root; }
    pf::Widget& panelLayer() const { return *_panelLayer; }

private:
    pf::Widget* _panelLayer;
    pf::WidgetPtr _root;
    pf::Vec2 _place;
};

/// The tabs' panels of a window, built at the first choice of their tab; one of them is shown.
class PanelSwitch {
public:
    using Factory = std::function<std::unique_ptr<UnionPanel>()>;

    /// Shows that panel, building it first if need be.
    void show(const std::string& name, const Factory& make);
    UnionPanel* find(const std::string& name) const;
    UnionPanel* shown() const { return _shown; }

private:
    std::map<std::string, std::unique_ptr<UnionPanel>> _panels;
    UnionPanel* _shown = nullptr;
};

}  // namespace gm::Union

namespace gm::Union {

/// How the badge chooser stands beside its button: across the button's foot, or rising from it, which keeps it off
/// whatever lies below the button.
enum class ChooserRise { AcrossFoot, FromFoot };

/// Where the badge chooser opens beside a button, at the button's mark "chooserAt", kept on the screen.
pf::Vec2 chooserCorner(const pf::Node& button, ChooserRise rise = ChooserRise::AcrossFoot);

}  // namespace gm::Union
