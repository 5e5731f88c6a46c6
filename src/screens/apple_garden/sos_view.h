// The players whom a worker may ask to be freed, each with a help button.
#pragma once

#include "framework/view.h"
#include "platform/widgets/label.h"
#include "protocol/id64.h"
#include "ui/lists/row_list.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::AppleGarden {

struct Target;

/// A row of the list, reused as it scrolls.
struct SosItem {
    explicit SosItem(pf::Widget& item);
    void show(const Target& target);

    pf::Widget& widget;
    std::shared_ptr<pf::Label> name, power;
    std::shared_ptr<Util::UIItemIcon> head;
    std::optional<Id64> shown;
};

class SosView : public fw::View {
public:
    SosView();
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;

protected:
    void finalize() override;

private:
    void askHelp(int index);

    std::shared_ptr<Common::RowList<SosItem>> _list;
};

}  // namespace gm::AppleGarden
