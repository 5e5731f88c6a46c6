/*
 * Announces an opened feature and, for a row of type MAIN, flies its icon to the button on the
 * main screen. That button is hidden while the popup is up and shown again in finalize, which
 * first asks the system proxy for the next announcement. _row and _button, both set in
 * initOpenCfgData, steer the other overrides.
 */
#include "screens/unlock/system_open_view.h"

#include "framework/game/state.h"
#include "model/core/guide_pauses.h"
#include "model/core/system_data_proxy.h"
#include "platform/engine.h"
#include "tables/t_system_open_template_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/ui_factory.h"

namespace gm {

SystemOpenView::SystemOpenView(SystemOpenArgs args)
    : FunctionOpenView(std::string(SYSTEM_OPEN_VIEW.name), FullScreen), _systemId(args.systemId) {
    setSystemOpen(true);
}

void SystemOpenView::initialize() {
    guidePauses().enableAll(false);
    FunctionOpenView::initialize();
}

void SystemOpenView::finalize() {
    // The next one pauses before this one resumes, so that nothing starts between them.
    if (!getState()->isFinalized()) fw::getDataProxy<System::SystemDataProxy>().showNextOpenView();
    if (_button) _button->setVisible(true);
    guidePauses().enableAll(true);
}

void SystemOpenView::initOpenCfgData() {
    // initComponent, getFlyImgPath and onTapped use _row without a test, so this must run before
    // them.
    _row = &tables::get(&tables::SystemOpenTemplate::systemId, _systemId);
    const auto mainView = fw::getViewByName(fw::MAIN_VIEW_NAME);
    // For other icon types, or without a main view, _button stays null and getOpenTargetPosition
    // gives the zero vector.
    if (mainView && _row->viewIconType == VIEW_ICON_TYPE::MAIN) {
        _button = mainView->getOpenTargetByChildIndex(_row->viewIconIndex);
    }
    if (_button) _button->setVisible(false);
    gm::closeView("HuntersHallView");
}

void SystemOpenView::initComponent() {
    createBg();
    _bg->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    createFlyImg();
    _flyImg->addChild(UiFactory::createImage(_row->viewIconTxtName + ".png", {.x = _flyImg->width() / 2}));
    createDesc(_row->viewSystemDesc, LCColor::YELLOW, 94);
    // The gains that the opening brings float beside its plate and its title.
    createLbl("新功能开启", pf::DESIGN_SIZE.center() + pf::Vec2(0, 84))->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
}

std::string SystemOpenView::getFlyImgPath() const {
    return _row->viewIconName + ".png";
}

pf::Vec2 SystemOpenView::getOpenTargetPosition() const {
    return _button ? _button->worldPosition() : pf::Vec2();
}

void SystemOpenView::onTapped() {
    // Only a MAIN row has a flight; for the others the completion step runs at once.
    _row->viewIconType == VIEW_ICON_TYPE::MAIN ? beginFly() : flyCompleteCallBack();
}

}  // namespace gm
