/*
 * Wires a modal dialog around a selector that the derived class supplies. The derived initialize()
 * calls build(), which must run before callbacks are set or a count is read, since those go to the
 * selector it stores. OK removes the dialog and then reports the count; the close button and
 * "PanelGray" remove it without a report.
 */
#include "ui/pickers/picker_dialog.h"

#include "framework/game/state.h"
#include "framework/scope.h"
#include "platform/layout/layout.h"
#include "ui/popup_layers.h"

namespace gm::Common {

// Give the selector its maximum beforehand: whether OK is enabled is settled once, here.
void PickerDialog::build(std::string_view layout, std::shared_ptr<Util::UINumSelect> selector, pf::Vec2 place) {
    const pf::WidgetPtr root = pf::loadLayout(layout);
    addChild(root);
    _panelForeground = root->child<pf::Widget>("Panel");
    _uiNumSelect = std::move(selector);
    _uiNumSelect->setPosition(place);
    _panelForeground->addChild(_uiNumSelect);

    _btnClose = root->child<pf::Widget>("btn_close");
    closeOnTap(*_btnClose);
    closeOnTap(*root->child<pf::Widget>("PanelGray"));
    _btnOK = _panelForeground->child<pf::Widget>("btn_ok");
    _btnOK->setOnTap(fw::makeHandle(this, &PickerDialog::confirm));
    // A maximum of 0 leaves nothing to choose: OK would only send a count of 0.
    _btnOK->setEnabled(_uiNumSelect->maxCount() > 0);
}

void PickerDialog::closeOnTap(pf::Widget& widget) {
    widget.setOnTap(fw::makeHandle(this, [this] { removeFromParent(); }));
}

void PickerDialog::show(pf::Node* parent) {
    if (!parent || fw::currentState().battleState()) parent = popupParent(fw::Layer::Popup).get();
    parent->addChild(shared());
}

void PickerDialog::setCallback(CountCallback funcOK, CountCallback funcValueChanged) {
    _funcOK.set(std::move(funcOK));
    _funcValueChanged = std::move(funcValueChanged);
    _uiNumSelect->setCallback(_funcValueChanged, _percent100Callback);
}

void PickerDialog::setPercent100Callback(std::function<void()> callback) {
    _percent100Callback = std::move(callback);
    // The selector takes both callbacks in one call, so the stored one goes along and the two
    // setters work in either order.
    _uiNumSelect->setCallback(_funcValueChanged, _percent100Callback);
}

void PickerDialog::confirm() {
    removeFromParent();
    _funcOK(getValue());
}

}  // namespace gm::Common
