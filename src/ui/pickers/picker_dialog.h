// What the number picker and the sweep picker share: a modal dialog around a quantity selector, used once.
#pragma once

#include "ui/pickers/num_select.h"

namespace gm::Common {

class PickerDialog : public pf::TouchLayer {
public:
    using CountCallback = Util::UINumSelect::CountCallback;

    /// On the popup layer unless a parent is given; in a battle always on the battle's top layer.
    void show(pf::Node* parent = nullptr);

    /// `funcOK` runs once the dialog is gone. `funcValueChanged` hears the count at once, and every change.
    void setCallback(CountCallback funcOK, CountCallback funcValueChanged = {});
    /// Hears a tap on plus at the maximum.
    void setPercent100Callback(std::function<void()> callback);

    void setTitleTxt(std::string text) { _uiNumSelect->setTitleTxt(std::move(text)); }
    void setTitleSize(double size) { _uiNumSelect->titleTxt().setFontSize(size); }
    int getValue() const { return _uiNumSelect->selectCount(); }

    /// For the guide.
    const pf::WidgetPtr& btnOK() const { return _btnOK; }
    const pf::WidgetPtr& btnClose() const { return _btnClose; }

protected:
    /// Loads the layout and puts the selector at that place of its "Panel".
    void build(std::string_view layout, std::shared_ptr<Util::UINumSelect> selector, pf::Vec2 place);
    void closeOnTap(pf::Widget& widget);

    pf::WidgetPtr _panelForeground;
    std::shared_ptr<Util::UINumSelect> _uiNumSelect;

private:
    void confirm();

    pf::WidgetPtr _btnOK;
    pf::WidgetPtr _btnClose;
    pf::Handler<void(int)> _funcOK;
    CountCallback _funcValueChanged;
    std::function<void()> _percent100Callback;
};

}  // namespace gm::Common
