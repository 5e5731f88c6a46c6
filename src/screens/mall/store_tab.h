// What the shop panel asks of the store it shows: the store's layer under the panel's, and the guide's targets.
#pragma once

#include <optional>
#include <string_view>

#include "framework/view.h"
#include "platform/widgets/widget.h"

namespace gm::Mall {

class StoreTab : public fw::View {
public:
    /// The store puts its layer into `holder`, a panel of the shop panel, and takes it out as it closes.
    StoreTab(std::string name, pf::WidgetPtr holder) : View(std::move(name)), _holder(std::move(holder)) {}

    /// The control that buys or exchanges that item template, or null.
    virtual pf::WidgetPtr getTargetItemByIndex(std::optional<int> /*templateId*/) { return nullptr; }
    /// "okBtn" or "closeBtn" of the store's last number picker, or null.
    virtual pf::WidgetPtr getExchangeViewComponent(std::string_view /*name*/) { return nullptr; }

protected:
    /// Loads the store's layout into the holder.
    void loadStoreLayout(std::string_view file) {
        widgetFromJsonFile(file);
        _holder->addChild(getLayer());
    }
    void finalize() override { getLayer()->removeFromParent(); }

    pf::WidgetPtr _holder;
};

}  // namespace gm::Mall
