/*
 * Draws a numbered badge picture with a short text centred on it, and opens a popup in which one
 * of the badges can be picked. The id and the text are kept beside the child nodes, so a setter
 * that brings no change touches neither. A new id swaps the picture and then measures the node
 * again. In the popup, the tap handlers share what they need through their captures.
 */
#include "ui/icons/union_icon.h"

#include <utility>

#include "framework/game/state.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

constexpr double TEXT_SIZE = 40;
// The cream disc that the badge pictures carry: a longer name is drawn smaller to stay on it.
constexpr double TEXT_WIDTH = 44;

}  // namespace

std::string UnionIcon::pictureOf(int iconId) {
    return "75_82_huibiao" + std::to_string(iconId) + ".png";
}

void UnionIcon::initialize() {
    _picture = add<pf::Image>(pictureOf(_iconId));
    _label = add<pf::Label>("", pf::TextStyle{.fontSize = TEXT_SIZE, .color = Util::colorWithId(FONT_COLOR::BROWN)});
    _label->setArea({TEXT_WIDTH, 0});
    _label->setAlignment(pf::HAlign::Center, pf::VAlign::Center);
    _label->setShrinksToFit(true);
    // The scale goes on the parts, not on this node, so fitPicture has to apply the same factor to
    // the node's size.
    for (const pf::NodePtr& part : {pf::NodePtr(_picture), pf::NodePtr(_label)}) {
        part->setAnchor(pf::anchor::Center);
        part->setScale(_big ? 1 : SMALL_SCALE);
    }
    fitPicture();
}

void UnionIcon::setIconId(int iconId) {
    // A badge the server names but the pack does not have shows as the first.
    if (iconId < FIRST_ICON || iconId > LAST_ICON) iconId = FIRST_ICON;
    // The id is already corrected here: with badge 1 showing, an id of 9 becomes 1 and ends at
    // this line.
    if (std::exchange(_iconId, iconId) == iconId) return;
    _picture->setPicture(pictureOf(iconId));
    _picture->useNaturalSize();
    fitPicture();
}

void UnionIcon::setDesc(std::string desc) {
    if (desc == _desc) return;
    _desc = std::move(desc);
    _label->setText(_desc);
}

void UnionIcon::fitPicture() {
    const pf::Size picture = _picture->pictureSize();
    const double scale = _big ? 1 : SMALL_SCALE;
    // In small mode a picture of 120 by 80 gives a node of 45 by 30.
    setSize({picture.width * scale, picture.height * scale});
}

void UnionIconList::show(double x, double y, std::function<void(int iconId)> changeSelect) {
    const pf::WidgetPtr layer = pf::loadLayout("ui/union_icon_list.json");
    const auto background = layer->child("bg");
    background->setPosition(x, y);
    fw::currentState().addToLayer(fw::Layer::Game, layer);

    // The handlers below are kept by nodes of this layer. A strong pointer in them would make the
    // layer own itself and outlive its removal.
    const std::weak_ptr<pf::Widget> weakLayer = layer;
    // One flag for all copies of close: once a tap has set it, a further one cannot start the
    // closing animation again.
    const auto closing = std::make_shared<bool>(false);
    const auto close = [weakLayer, closing] {
        const auto shown = weakLayer.lock();
        if (!shown || std::exchange(*closing, true)) return;
        Util::runPopupReverseAnimation(shown->child("bg"), [weakLayer] {
            if (const auto done = weakLayer.lock()) done->removeFromParent();
        });
    };
    // A tap that no badge takes closes it: beside the chooser, on its background or between the badges.
    layer->setOnTap(close);
    layer->child<pf::Widget>("bg")->setOnTap(close);
    layer->child<pf::Widget>("bg/list")->setOnTap(close);
    for (int iconId = UnionIcon::FIRST_ICON; iconId <= UnionIcon::LAST_ICON; ++iconId) {
        const auto cell = layer->child<pf::Widget>("bg/list/cell" + std::to_string(iconId));
        const auto badge = cell->add<pf::Image>(UnionIcon::pictureOf(iconId));
        badge->setAnchor(pf::anchor::Center);
        badge->setPosition(cell->width() / 2, cell->height() / 2);
        // The choice is reported before the popup starts to close. An empty changeSelect leaves
        // just the closing.
        cell->setOnTap([close, changeSelect, iconId] {
            if (changeSelect) changeSelect(iconId);
            close();
        });
    }
    Util::runPopupAnimation(background);
}

}  // namespace gm::Union
