/*
 * One view with three faces, chosen by the view type it was constructed with: apply for or force a
 * divorce, withdraw an application, or answer the spouse's. initialize shows the matching
 * container of the shared frame and wires up that container's buttons alone. Whichever message a
 * button or a confirmed question sends, the view closes right after it.
 */
#include "screens/marry/divorce_view.h"

#include "model/core/character_data_proxy.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "platform/widgets/label.h"
#include "screens/marry/marry_frame.h"

namespace gm::Marry {
namespace {

constexpr int FORCE_PRICE = 100;
constexpr double TEXT_WIDTH = 400;
constexpr double HANDLE_WIDTH = 420;
/// The two divorces' rules stand side by side, each in its own narrower well, so that both read at once.
constexpr double RULES_WIDTH = 300;
// The values are line numbers for langTxt and count up from 100, so CANCEL_TEXT is 102 and
// HANDLE_TEXT 103. An entry put in between would shift those after it to other texts.
enum Line { APPLY_RULES = 100, FORCE_RULES, CANCEL_TEXT, HANDLE_TEXT };

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

}  // namespace

DivorceView::DivorceView(const DivorceArgs& args)
    : View(std::string(MARRY_DIVORCE_VIEW.name), FullScreen), _viewType(args.viewType) {}

void DivorceView::initialize() {
    loadLayout(MAIN_LAYOUT, Layer::Game);
    setModal(true);
    child<pf::Label>("framePanel/title")->setText("离婚");
    onTap(getCloseBtn(), &DivorceView::closeView);
    // Any type other than the two named here falls back to container 3. HANDLE_DIVORCE gives 5,
    // for instance, and box becomes "framePanel/container5/", the prefix of the paths used below.
    const int shown = _viewType == DivorceArgs::CANCEL_DIVORCE ? 4 : _viewType == DivorceArgs::HANDLE_DIVORCE ? 5 : 3;
    const std::string box = showContainer(*widget(), shown);
    if (shown == 3) return showDivorce(box);
    if (shown == 4) return showCancel(box);
    showHandle(box);
}

pf::WidgetPtr DivorceView::getCloseBtn() {
    return child<pf::Widget>("framePanel/closeBtn");
}

void DivorceView::showDivorce(const std::string& box) {
    addText(*child<pf::Widget>(box + "rule1"), MarryDataProxy::langTxt(APPLY_RULES), RULES_WIDTH);
    addText(*child<pf::Widget>(box + "rule2"), MarryDataProxy::langTxt(FORCE_RULES), RULES_WIDTH);
    onTap(box + "requireBtn", &DivorceView::apply);
    onTap(box + "forceBtn", &DivorceView::force);
}

void DivorceView::showCancel(const std::string& box) {
    const std::string text = formatText(MarryDataProxy::langTxt(CANCEL_TEXT), {marriage().divorcingPassDay()});
    addText(*child<pf::Widget>(box + "text"), text, TEXT_WIDTH);
    onTap(box + "repealBtn", [this] {
        marriage().net().send38006();
        closeView();
    });
}

void DivorceView::showHandle(const std::string& box) {
    // The result is shown as rich text, so the name is escaped first; otherwise markup characters
    // in it would be read as formatting. The values fill the text's places in this order.
    const std::string text = formatText(MarryDataProxy::langTxt(HANDLE_TEXT),
                                        {escapeMarkup(marriage().marryVo.coupleName), marriage().divorcingPassDay()});
    addText(*child<pf::Widget>(box + "text"), text, HANDLE_WIDTH);
    // The two buttons differ only in the answer they send. agree is copied into each handler
    // because the loop's variable is gone when the tap comes.
    for (const auto& [button, agree] : {std::pair{"agreeBtn", true}, std::pair{"rejectBtn", false}}) {
        onTap(box + button, [this, agree] {
            marriage().net().send38005(agree);
            closeView();
        });
    }
}

void DivorceView::apply() {
    // Nothing is sent on the tap itself, only from the handler of the question.
    prompts().ask("是否确定申请离婚？（3天内可撤销）", makeHandle([this] {
                      marriage().net().send38004(DIVORCE_TYPE::APPLY);
                      closeView();
                  }));
}

void DivorceView::force() {
    const std::string text =
        formatText("您确定强制发起离婚请求，与%s解除夫妻关系吗？", {marriage().marryVo.coupleName});
    prompts().ask(text, makeHandle([this] {
                      // Counted when the player confirms, not when the question opens, so diamonds
                      // spent or gained meanwhile are seen. Exactly 100 is enough; with 99 the
                      // recharge prompt comes instead, and this view stays open.
                      if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < FORCE_PRICE) {
                          return prompts().queryRecharge();
                      }
                      marriage().net().send38004(DIVORCE_TYPE::FORCE);
                      closeView();
                  }));
}

}  // namespace gm::Marry
