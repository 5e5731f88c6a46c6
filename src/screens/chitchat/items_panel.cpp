/*
 * Lays out the face picker and recognises face codes in text. ItemsPanel makes a FacePanel when
 * its only tab is selected; a tap on a face sends the code as a state event, which the chat window
 * appends to its input. The picker thus needs no pointer to the window. countFaces reads the same
 * codes back for the window's limit.
 */
#include "screens/chitchat/items_panel.h"

#include <fmt/core.h>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_events.h"
#include "platform/widgets/image.h"
#include "ui/choices/tab_group.h"
#include "ui/models/effect.h"
#include "ui/popup_layers.h"

namespace gm::Chitchat {
namespace {

constexpr int FACE_TAB = 1;
constexpr std::size_t FACE_SEARCH_BYTES = 21;
constexpr pf::Vec2 GRID_STEP{80, 70};
constexpr pf::Vec2 HIDDEN_PLACE{-9999, -9999};

// Counts from 1, eight to a row, with the first row at the top: face 8 lies at (640, 210), face 9
// at (80, 140) and face 23 at (560, 70).
pf::Vec2 facePlace(int number) {
    const int column = number % FacePanel::ROW == 0 ? FacePanel::ROW : number % FacePanel::ROW;
    const int row = (number + FacePanel::ROW - 1) / FacePanel::ROW;
    return {GRID_STEP.x * column, GRID_STEP.y * (4 - row)};
}

}  // namespace

int countFaces(std::string_view text) {
    // Seven codes of three bytes make 21, so a shorter text cannot exceed the limit of seven and
    // is reported as having none.
    if (text.size() < FACE_SEARCH_BYTES) return 0;
    int faces = 0;
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        const char first = text[at + 1];
        const char second = text[at + 2];
        if (text[at] != '#' || first < '0' || first > '2' || second < '0' || second > '9') continue;
        const int number = (first - '0') * 10 + (second - '0');
        // Codes outside 01 to 23, such as "#00" or "#24", are plain text.
        if (number < 1 || number > FacePanel::END_NUM - FacePanel::START_NUM) continue;
        ++faces;
        at += 2;
    }
    return faces;
}

FacePanel::FacePanel(pf::Node& rootLayer) : _layer(rootLayer.add<pf::Node>()) {
    for (int number = 1; number <= END_NUM - START_NUM; ++number) {
        const pf::Vec2 place = facePlace(number);
        Plugin::Effect::addTo(*_layer, std::to_string(START_NUM + number), place)->play();
        // An invisible picture over the effect takes the taps.
        const auto area = _layer->add<pf::Image>("yuyin.png");
        area->setPosition(place);
        area->setOpacity(0);
        area->setTouchEnabled(true);
        const std::string code = fmt::format("#{:02}", number);
        area->setName("face" + code.substr(1));
        area->setOnTap([code] { fw::sendStateEvent(ChitchatConst::STATE_EVENT.ADD_ITEMS, code); });
    }
}

FacePanel::~FacePanel() {
    _layer->removeFromParent();
}

void FacePanel::setVisible(bool visible) {
    _layer->setVisible(visible);
    // Off the screen when hidden, out of reach of touches.
    _layer->setPosition(visible ? pf::Vec2(pf::DESIGN_SIZE.width / 3 - 95, 90) : HIDDEN_PLACE);
}

ItemsPanel::ItemsPanel() : View("ItemsPanel") {}

void ItemsPanel::initialize() {
    widgetFromJsonFile("ui/new_chat_item_select.json");
    popupParent(Layer::Game)->addChild(getLayer());
    const auto itemLayer = child("itemlayer");
    _tabs = itemLayer->add<TabGroup>(TabGroup::Names{"表情"}, TabGroup::VERTICAL);
    _tabs->setPosition(-64, itemLayer->height() - 16);
    // Set before the selection below, so that selecting the tab can reach onTouchTabBtn, which
    // makes the faces.
    _tabs->setCheckBoxClickFunc(makeHandle(&ItemsPanel::onTouchTabBtn));
    _tabs->setSelectedIndex(FACE_TAB);
}

pf::NodePtr ItemsPanel::getPopAnimationNode() {
    return child("itemlayer");
}

void ItemsPanel::onTouchTabBtn(int index) {
    if (index != FACE_TAB) return;
    if (!_facePanel) _facePanel = std::make_unique<FacePanel>(*getLayer());
    // Only the first call shows the panel; later ones find the flag set.
    if (std::exchange(_faceShown, true)) return;
    _facePanel->setVisible(true);
}

}  // namespace gm::Chitchat
