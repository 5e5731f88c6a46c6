/*
 * Shows container 1 of the shared marriage frame and leads on to the proposal, divorce and couple
 * views, closing itself whenever one of them opens. The couple button follows the marriage state
 * through a binding.
 */
#include "screens/marry/console_view.h"

#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "platform/widgets/label.h"
#include "screens/marry/marry_frame.h"

namespace gm::Marry {
namespace {

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

}  // namespace

ConsoleView::ConsoleView() : View(std::string(MARRY_CONSOLE_VIEW.name), FullScreen) {}

void ConsoleView::initialize() {
    loadLayout(MAIN_LAYOUT, Layer::Game);
    setModal(true);
    const std::string box = showContainer(*widget(), 1);
    child<pf::Label>("framePanel/title")->setText("结婚");
    onTap(box + "marryBtn", &ConsoleView::propose);
    onTap(box + "divorceBtn", &ConsoleView::divorce);
    // Nothing else leads to the couple view, so a married player reaches it from here.
    onTap(box + "coupleBtn", [this] {
        MARRY_COUPLE_VIEW.open();
        closeView();
    });
    onTap(getCloseBtn(), &ConsoleView::closeView);
    // Bound before request 38000 goes out, so a change of state that follows it reaches refresh.
    bind(marriage().marryVo.marryState, &ConsoleView::refresh);
    marriage().net().send38000();
}

pf::WidgetPtr ConsoleView::getCloseBtn() {
    return child<pf::Widget>("framePanel/closeBtn");
}

void ConsoleView::refresh() {
    const bool married = marriage().marryVo.marryState() == MarryState::MARRIED;
    child("framePanel/container1/coupleBtn")->setVisible(married);
}

void ConsoleView::propose() {
    // The order of the checks decides the refusal: a married player of either sex gets this one,
    // so the next is left to unmarried women.
    if (marriage().isMeMarry()) return prompts().toast("你已经结婚了！不能花心哦~");
    if (Util::getCharacterVO().sex == SEX::FEMALE) return prompts().toast("只有单身男性才能向别人求婚哟！");
    MARRY_REQUEST_VIEW.open();
    closeView();
}

void ConsoleView::divorce() {
    if (!marriage().isMeMarry()) return prompts().toast("别开玩笑了，你单身呢，和谁离婚啊？");
    // This argument makes the divorce view show its choice between applying and forcing.
    MARRY_DIVORCE_VIEW.open({DivorceArgs::DIVORCE});
    closeView();
}

}  // namespace gm::Marry
