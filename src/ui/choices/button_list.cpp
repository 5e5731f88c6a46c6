/*
 * Shows a popup column of text buttons and reports the tapped one to a callback. show() opens the
 * layer and fills a panel with buttons; hide() plays the closing animation and closes the layer at
 * its end. Both share one OpenList, whose `closing` flag makes taps and further hides do nothing
 * until the next show().
 */
#include "ui/choices/button_list.h"

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "framework/util/lists.h"
#include "ui/node_helpers.h"
#include "ui/tips/tip_panel.h"
#include "ui/ui_factory.h"

namespace gm::Util::ButtonList {
namespace {

constexpr double TITLE_FONT_SIZE = 20;

struct OpenList : Common::OpenPopup, fw::Singleton<OpenList> {
    /// Its children are the buttons. Null while no list is open.
    pf::NodePtr panel() const { return layer() ? layer()->children().front() : nullptr; }

    bool closing = false;
};

void addButton(pf::Node& panel, int index, const std::string& text, const Callback& callback) {
    const auto button = UiFactory::createButton("anniu_lan_zhong.png", {}, {}, {.name = text});
    button->setTitleFontSize(TITLE_FONT_SIZE);
    // Indices start at 1 and y grows upwards. Were buttons 40 high with margins of 10, two would
    // make a panel of 110, with centres at 80 and 30.
    button->setPosition(BG_WIDTH / 2, panel.height() + BTN_HEIGHT / 2 - index * (BTN_HEIGHT + BTN_MARGIN));
    button->setOnTap([index, text, callback] {
        if (OpenList::getInstance().closing) return;
        // Hiding comes first so that the callback may call show() itself; the other way round,
        // this would close the list it had just opened.
        hide();
        if (callback) callback(index, text);
    });
    panel.addChild(button);
}

}  // namespace

void show(pf::Node* parent, pf::Vec2 point, const std::vector<std::string>& txtList, Callback callback) {
    OpenList& list = OpenList::getInstance();
    const pf::WidgetPtr layer = list.open(parent ? *parent : *fw::currentState().getLayer(fw::Layer::Popup), 0, hide);
    list.closing = false;

    const int count = static_cast<int>(txtList.size());
    const double height = count * BTN_HEIGHT + (count + 1) * BTN_MARGIN;
    // The list normally hangs down and to the right from the point. It extends left where its
    // width would pass the right edge, and upwards where, say, a height of 200 meets a y of 150.
    const pf::Vec2 anchor{point.x + BG_WIDTH > pf::DESIGN_SIZE.width ? 1 : 0, point.y < height ? 0 : 1};
    const auto panel = Common::createTipPanel({BG_WIDTH, height}, anchor);
    for (int index = 1; index <= count; ++index) addButton(*panel, index, txtList[index - 1], callback);
    panel->setPosition(point);
    layer->addChild(panel);
    Common::keepOnScreen(*panel);  // a point near a corner could still leave a long list partly off the screen
    runPopupAnimation(panel);
}

void hide() {
    OpenList& list = OpenList::getInstance();
    if (!list.layer() || std::exchange(list.closing, true)) return;
    // Replacing the list stops this animation, so that its end never closes a newer one.
    runPopupReverseAnimation(list.panel(), [] { OpenList::getInstance().close(); });
}

pf::WidgetPtr getButtonAtIndex(int index) {
    const pf::NodePtr panel = OpenList::getInstance().panel();
    const pf::NodePtr* button = panel ? fw::elementAt(panel->children(), index) : nullptr;
    return button ? (*button)->shared<pf::Widget>() : nullptr;
}

}  // namespace gm::Util::ButtonList
