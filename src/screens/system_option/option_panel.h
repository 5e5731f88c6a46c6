// A tab of the settings screen: it loads its own layout onto the window's frame and lives until the screen closes.
#pragma once

#include <string_view>

#include "framework/scope.h"
#include "platform/widgets/widget.h"

namespace gm::SystemOption {

class OptionPanel : public fw::Scope {
public:
    virtual ~OptionPanel() = default;

    /// Builds the panel on `frame`, hidden.
    void attach(pf::Node& frame);
    /// A shown panel stands at the frame's origin; a hidden one far off, so that nothing of it takes a touch.
    void setVisible(bool visible);
    void finalize();

    const pf::WidgetPtr& root() const { return _root; }

protected:
    virtual std::string_view layout() const = 0;
    virtual void build() = 0;

    template <class T = pf::Node>
    std::shared_ptr<T> child(std::string_view path) const {
        return _root->child<T>(path);
    }

private:
    pf::WidgetPtr _root;
};

}  // namespace gm::SystemOption
