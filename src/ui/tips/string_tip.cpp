#include "ui/tips/string_tip.h"

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "platform/base/log.h"
#include "ui/text/label_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/tips/tip_panel.h"

namespace gm::Common::StringTip {
namespace {

constexpr int TITLE_STYLE = 4;
constexpr double TITLE_X = 40;
constexpr double TITLE_DROP = 30;
constexpr double SIDE_MARGINS = 70;
constexpr double CONTENT_PADDING = 30;
constexpr double CONTENT_DROP = 12;
/// Where a short content starts on a panel that is higher than it needs.
constexpr double SHORT_CONTENT_TOP = 50;

struct OpenTip : OpenPopup, fw::Singleton<OpenTip> {};

std::shared_ptr<pf::Image> buildPanel(const Options& options) {
    const auto title = options.title ? Util::labelWithStyleID(*options.title, TITLE_STYLE) : nullptr;
    const double titleHeight = title ? title->height() : 0;
    const auto content = pf::make<RichTextField>();
    content->setText(options.content, options.contentWidth.value_or(options.width - SIDE_MARGINS), options.contentSize,
                     LCColor::WHITE);

    const double neededHeight = titleHeight + content->getSize().height + CONTENT_PADDING;
    const double height = std::max(neededHeight, options.height);
    // A content taller than that start would hang out of the panel's bottom, so it starts from the top instead.
    const bool isShort = neededHeight < options.height && content->getSize().height < SHORT_CONTENT_TOP;
    auto panel = createTipPanel({options.width, height}, pf::anchor::Center);
    if (title) {
        title->setAnchor(pf::anchor::Left);
        title->setPosition(TITLE_X, height - TITLE_DROP);
        panel->addChild(title);
    }
    content->setPosition(options.contentX, isShort ? SHORT_CONTENT_TOP : height - titleHeight - CONTENT_DROP);
    panel->addChild(content);
    return panel;
}

struct Placement {
    int number;  ///< Which rule placed it, from 1; the console tells it.
    pf::Vec2 centre;
};

/// The first rule whose room holds; the last needs none.
Placement placeBeside(const pf::Node& pivot, pf::Size panel) {
    const pf::Vec2 point = pivot.worldPosition();
    const double aside = (panel.width + pivot.width()) / 2;
    const RoomAround room(pivot, panel);
    if (room.right && room.above) return {1, point + pf::Vec2(aside, 0)};
    if (room.right && room.below) return {2, point + pf::Vec2(aside, -panel.height / 2)};
    if (room.left && room.above) return {3, point + pf::Vec2(-aside, panel.height)};
    if (room.left) return {4, point + pf::Vec2(-aside, 0)};
    return {5, point - pf::Vec2(0, pivot.height() / 2)};
}

}  // namespace

void show(const pf::Node& pivot, Options options) {
    const auto panel = buildPanel(options);
    pf::Node& parent = options.parent ? *options.parent : *fw::currentState().getLayer(fw::Layer::Popup);
    const pf::WidgetPtr layer = OpenTip::getInstance().open(parent, 0, [onHide = std::move(options.hideCallback)] {
        if (onHide) fw::guarded("tip", onHide);
        hide();
    });
    const Placement placement = placeBeside(pivot, panel->size());
    pf::log("ui", "pos", placement.number);
    panel->setPosition(placement.centre);
    layer->addChild(panel);
    keepOnScreen(*panel);  // the last rule needs no room, so its tip could run off the screen
}

void hide() {
    OpenTip::getInstance().close();
}

}  // namespace gm::Common::StringTip
