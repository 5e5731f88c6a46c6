/*
 * Turns one layout widget into a reusable cell that shows an item or a hero head. An owner
 * constructs it once, then calls `initialize` for each new content; that stores the values and
 * passes to `setData`, which empties the picture holder and fills it by kind from the template
 * tables. `setEmpty` takes the content away again, and the flag methods lay a corner picture over
 * it. Touches arrive through the separate "guang" widget.
 */
#include "screens/hero/hero_grid.h"

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/widgets/image.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

constexpr double FLAG_SIDE = 30;

/// The cell's own colours for an item's name, by quality.
pf::Color nameColor(int quality) {
    constexpr pf::Color COLORS[] = {{255, 255, 255}, {0, 128, 0},   {0, 0, 255},
                                    {128, 0, 128},   {255, 165, 0}, {255, 0, 0}};
    // Quality 5 reads COLORS[4], the orange; 0 or 7 is out of range and falls back to white.
    return quality >= 1 && quality <= 6 ? COLORS[quality - 1] : COLORS[0];
}

}  // namespace

HeroGrid::HeroGrid(pf::Widget& root)
    : _root(root),
      _guang(root.child<pf::Widget>("guang")),
      _image(root.child<pf::Widget>("image")),
      _rightFlag(root.child<pf::Widget>("rightflag")),
      _name(root.child<pf::Label>("name")),
      _number(root.child<pf::Label>("number")) {
    // `fillItem` writes the name but leaves it hidden, so it appears when the owner calls
    // `showName(true)`.
    _name->setVisible(false);
    _guang->setTouchEnabled(false);
}

void HeroGrid::initialize(int id, int templateId, int kind, int amount, int level, int star) {
    _selected = false;
    _flag = false;
    _empty = false;
    _id = id;
    _templateId = templateId;
    _kind = kind;
    _amount = amount;
    // This holds for a hero, whose `amount` is its quality. For an item `fillItem` replaces it
    // with the quality in the table row.
    _quality = amount;
    _level = level;
    _star = star;
    _guang->setVisible(false);
    // The highlight is hidden yet has to go on catching touches for the cell.
    _guang->setTouchableWhenHidden(true);
    _guang->setTouchEnabled(true);
    setData();
}

void HeroGrid::setData() {
    // A reused cell still holds its last icon, and the new one would be stacked on top of it.
    _image->removeAllChildren();
    if (_kind == HERO) {
        fillHero();
    } else {
        fillItem();
    }
    _image->setVisible(true);
}

// A template that its table lacks leaves the bare frame, and is reported: the cell cannot guess what it stood for.
void HeroGrid::fillItem() {
    const auto* row = tables::find(&tables::ItemTemplate::template_id, *_templateId);
    if (!row) return pf::report(fmt::format("hero grid: no item template {}", *_templateId));
    Util::addCentred<Util::UIItemIcon>(*_image)->setItemId(*_templateId);
    _name->setText(row->name);
    _name->setTextColor(nameColor(row->quality));
    setNumber(_amount);
    _number->setVisible(true);
    _quality = row->quality;
}

void HeroGrid::fillHero() {
    const auto* row = tables::find(&tables::PartnerTemplate::id, *_templateId);
    if (!row) return pf::report(fmt::format("hero grid: no hero template {}", *_templateId));
    auto icon = Util::addCentred<Util::UIHeroIcon>(*_image, *_templateId);
    icon->setQuality(_quality);
    icon->setStar(_star > 0 ? _star : row->star);
}

// The ids become unset, while kind, amount, quality and star keep their last values. The touch
// area is left as it was, so a listener should ask `isEmpty` before using the ids.
void HeroGrid::setEmpty() {
    _flag = false;
    _rightFlag->setVisible(false);
    _image->removeAllChildren();
    _image->setVisible(false);
    _name->setVisible(false);
    _number->setVisible(false);
    _templateId.reset();
    _id.reset();
    _empty = true;
}

void HeroGrid::setNumber(int number) {
    _amount = number;
    _number->setText(std::to_string(number));
}

void HeroGrid::addTouchEventListener(std::function<void(HeroGrid&, const pf::Touch&)> listener) {
    // The callback keeps a plain `this`, so the cell must stay at its address for as long as its
    // widget can be touched.
    _guang->setOnTouch([this, listener = std::move(listener)](const pf::Touch& touch) { listener(*this, touch); });
}

void HeroGrid::setTouchEnabled(bool enabled) {
    _guang->setTouchEnabled(enabled);
}

void HeroGrid::setFlagPicture(const char* frame) {
    _flag = true;
    auto picture = std::dynamic_pointer_cast<pf::Image>(_rightFlag);
    if (picture) picture->setPicture(frame);
    _rightFlag->setSize({FLAG_SIDE, FLAG_SIDE});
    _rightFlag->setVisible(true);
}

void HeroGrid::setAddFlag() {
    setFlagPicture("common2_jia.png");
}

void HeroGrid::setSubFlag() {
    setFlagPicture("common2_jian.png");
}

void HeroGrid::setNoFlag() {
    _flag = false;
    if (_kind == ITEM) _rightFlag->setVisible(false);
}

}  // namespace gm::Hero
