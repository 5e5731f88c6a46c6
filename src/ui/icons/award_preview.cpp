#include "ui/icons/award_preview.h"

#include <utility>

#include "framework/game/state.h"
#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/util.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_style.h"

namespace gm::HeroRoad::SuperAwardPreview {
namespace {

constexpr double BG_WIDTH = 400;
constexpr double BASE_HEIGHT = 92;
constexpr double CELL_SIZE = 78;
constexpr double CELL_GAP = 5;
constexpr double CELL_STEP = CELL_SIZE + CELL_GAP;
constexpr int MAX_CELL_NUM_PER_ROW = 4;
constexpr int TITLE_STYLE = 4;
// How far along the popup's edge its pointer stands from the anchor's centre line.
constexpr double POINTER_INSET = 20;
// How far the pointer reaches into the popup: over the frame's edge and its own picture's margin, so the two join.
constexpr double POINTER_OVERLAP = 7;

struct Shown : fw::Singleton<Shown> {
    std::weak_ptr<pf::Node> layer;
};

std::int64_t shownCount(const Award& award) {
    if (award.templateId != Character::EXP_ID) return award.count;
    return fw::getDataProxy<Character::CharacterDataProxy>().getStageFightExp().value_or(0);
}

void addTitle(pf::Node& background, const std::string& title) {
    const auto label = background.add<pf::Label>(title);
    Common::UIStyle::apply(*label, TITLE_STYLE);
    label->setAnchor(pf::anchor::Left);
    label->setPosition(15, background.height() - 30);
}

void addCells(pf::Node& background, const std::vector<Award>& awards, int rows) {
    const int count = static_cast<int>(awards.size());
    const double firstX = count < MAX_CELL_NUM_PER_ROW ? (BG_WIDTH - CELL_STEP * count + CELL_SIZE) / 2 : 75;
    for (int i = 0; i < count; ++i) {
        const int column = i % MAX_CELL_NUM_PER_ROW;
        const int row = i / MAX_CELL_NUM_PER_ROW;
        const auto icon = background.add<Util::UIItemIcon>();
        icon->setItemId(awards[i].templateId);
        icon->setHasTip(true);
        if (awards[i].countText.empty()) {
            icon->setCount(shownCount(awards[i]));
        } else {
            icon->setText(awards[i].countText);
        }
        icon->setPosition(firstX + CELL_STEP * column, CELL_STEP * (rows - row) - 18);
        // The cells stand a cell and a gap apart: an icon at its own size is wider than a cell, and its frame would
        // meet its neighbours'.
        icon->setScale(CELL_SIZE / Util::UIItemIcon::getContentSize().width);
    }
}

enum class Side { Above, Right, LeftUp, LeftDown, Below };

struct Placement {
    pf::Vec2 corner;  ///< The popup's top left corner.
    Side side;        ///< Where the popup stands from its anchor.
};

/// The popup's place, on the first side of the anchor that has room.
Placement rangePosition(const pf::Node& anchor, double height) {
    const auto [x, y] = anchor.worldPosition();
    const auto [halfWidth, halfHeight] = anchor.size().center();
    const bool roomRight = pf::DESIGN_SIZE.width - x - halfWidth > BG_WIDTH;
    const bool roomLeft = x - halfWidth > BG_WIDTH;
    const bool roomAbove = pf::DESIGN_SIZE.height - y - halfHeight > height;
    const bool roomBelow = y - halfHeight > height;

    if (roomRight && roomAbove) return {{x, y + height + halfHeight}, Side::Above};
    if (roomRight && roomBelow) return {{x + halfWidth, y}, Side::Right};
    if (roomLeft && roomAbove) return {{x - BG_WIDTH - halfWidth, y + height}, Side::LeftUp};
    if (roomLeft) return {{x - BG_WIDTH - halfWidth, y}, Side::LeftDown};
    return {{x, y - halfHeight}, Side::Below};
}

/// A notch on the popup's edge that points at its anchor, so that it never reads as belonging to what lies beside.
void addPointer(pf::Node& background, Side side) {
    const auto pointer = background.add<pf::Image>("tipsdiban_pointer.png");
    pointer->setName("pointer");
    const double half = pointer->width() / 2;
    const double height = background.height();
    switch (side) {
        case Side::Above: pointer->setPosition(POINTER_INSET, -half + POINTER_OVERLAP); break;
        case Side::Right:
            pointer->setPosition(-half + POINTER_OVERLAP, height - POINTER_INSET);
            pointer->setRotation(90);
            break;
        case Side::LeftUp:
            pointer->setPosition(BG_WIDTH + half - POINTER_OVERLAP, POINTER_INSET);
            pointer->setRotation(-90);
            break;
        case Side::LeftDown:
            pointer->setPosition(BG_WIDTH + half - POINTER_OVERLAP, height - POINTER_INSET);
            pointer->setRotation(-90);
            break;
        case Side::Below:
            pointer->setPosition(POINTER_INSET, height + half - POINTER_OVERLAP);
            pointer->setRotation(180);
            break;
    }
}

}  // namespace

void show(const std::string& title, const std::vector<Award>& awards, const pf::Node& anchor) {
    hide();
    const auto layer = pf::make<pf::TouchLayer>();
    layer->setOnTap(hide);

    const int rows = (static_cast<int>(awards.size()) + MAX_CELL_NUM_PER_ROW - 1) / MAX_CELL_NUM_PER_ROW;
    const auto background = layer->add<pf::Image>("tipsdiban.png");
    background->setName("award_preview");
    background->setNineSlice();
    background->setSize({BG_WIDTH, BASE_HEIGHT + CELL_SIZE * rows});
    background->setAnchor(pf::anchor::TopLeft);
    const Placement placement = rangePosition(anchor, background->height());
    background->setPosition(placement.corner);
    addPointer(*background, placement.side);
    addTitle(*background, title);
    addCells(*background, awards, rows);

    fw::currentState().addToLayer(fw::Layer::Popup, layer);
    Shown::getInstance().layer = layer;
}

void hide() {
    if (const auto layer = std::exchange(Shown::getInstance().layer, {}).lock()) layer->removeFromParent();
}

}  // namespace gm::HeroRoad::SuperAwardPreview
