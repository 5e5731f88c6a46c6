/*
 * Draws one totem slot from its layout and the record given to `setData`. Each call first clears
 * the effects and grey copy of the former record, then shows either an empty slot with a pulsing
 * plus or the totem with its picture, level and element effects. Taps go to the owner's callbacks,
 * except that the remove button sends its request itself. The owner sets the position before the
 * data and calls `finalize` at the end.
 */
#include "screens/totem/totem_item.h"

#include <fmt/core.h>

#include "model/core/context.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_material_type_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Totem {
namespace {

constexpr int PULSE_TAG = 77;
// The element effects sit on the picture's rim, inside the item and clear of the name beside it.
constexpr double EFFECT_SIDE = 38;

TotemDataProxy& totems() {
    return fw::getDataProxy<TotemDataProxy>();
}

// Stopping by tag first keeps repeated calls from stacking pulses, and the full opacity undoes a
// fade that was cut off midway.
void pulse(pf::Node& node, bool on) {
    node.stopActionsByTag(PULSE_TAG);
    node.setOpacity(255);
    if (on) node.runAction(pf::repeatForever(pf::sequence(pf::fadeTo(1, 1), pf::fadeTo(1, 255))), PULSE_TAG);
}

/// The first character of a race's name and the type's name: "兽·狂怒图腾".
std::string totemName(const tables::TotemType& type) {
    // Three bytes are one Chinese character in UTF-8, so the cut relies on race names that begin
    // with one.
    const std::string race = Context::getRaceName(type.race);
    return fmt::format("{}·{}", race.substr(0, std::min<std::size_t>(3, race.size())), type.name);
}

}  // namespace

TotemItem::TotemItem() {
    _widget = pf::loadLayout("ui/new_totemitem.json");
    _root = _widget->child<pf::Widget>("item");
    for (const char* hidden : {"selected", "Image_plus", "Image_lock", "Label_lv", "Label_name"}) {
        _root->child(hidden)->setVisible(false);
    }
    setBtnType(NONE);
    // Kept because CHOOSE moves the button, and CHANGE needs the layout's height back.
    _choiceY = _root->child("Button_choice")->y();
    // The callbacks are looked up at the tap, so the owner may set them later or not at all.
    _root->setOnTap(_scope.makeHandle([this] {
        if (_clickFunc) _clickFunc(*this);
    }));
    _root->child<pf::Widget>("Button_choice")->setOnTap(_scope.makeHandle([this] {
        if (_choiceFunc) _choiceFunc();
    }));
    // Sends this slot's position with totem 0. The item itself goes on showing its record until
    // the next `setData`.
    _root->child<pf::Widget>("Button_getoff")->setOnTap(_scope.makeHandle([this] {
        totems().net().send34004(_pos, 0);
    }));
}

TotemItem::~TotemItem() = default;

void TotemItem::setData(const std::optional<TotemPos>& record) {
    _record = record;
    // Runs ahead of the early return below, or a slot that has become empty would keep the old
    // effects and grey copy.
    releaseEffects();
    const auto name = labelName();
    const auto level = labelLv();
    name->setVisible(true);
    // A missing record, a totem id of 0 and an id without a template or type row all end as the
    // empty slot.
    const auto* totem =
        record && record->totem_id != 0 ? tables::find(&tables::TotemTemplate::template_id, record->totem_id) : nullptr;
    const auto* type = totem ? tables::find(&tables::TotemType::id, totem->type) : nullptr;
    if (!type) {
        // The picture is only hidden, as `showPicture` uses the same node again for the next
        // totem.
        if (_picture) _picture->setVisible(false);
        level->setVisible(false);
        name->setText(fmt::format("图腾{}", Context::toChineseNum(_pos)));
        name->setTextColor(Common::UIStyle::qualityColor(1));
        setPlusImgVisible(true);
        return;
    }
    name->setText(totemName(*type));
    name->setTextColor(Common::UIStyle::qualityColor(totem->quality));
    level->setText(fmt::format("Lv.{}", totem->level));
    level->setVisible(true);
    setPlusImgVisible(false);

    const bool waiting = record->state == TOTEM_STATE::UN_ACTIVED;
    const auto* raceType = tables::find(&tables::TotemMaterialType::id, type->race_material);
    showPicture(TotemDataProxy::getTotemIconPath(raceType ? raceType->model : ""), waiting);

    for (int position = 1; position <= std::ssize(record->material_list); ++position) {
        int templateId = record->material_list[position - 1].material_id;
        if (templateId == 0 && waiting) templateId = totems().genMockMaterial(record->totem_id, position).material_id;
        const auto* element = tables::find(&tables::TotemMaterial::template_id, templateId);
        const auto* kind = element ? tables::find(&tables::TotemMaterialType::id, element->type) : nullptr;
        // Race elements get no effect of their own; the race material has already chosen the
        // picture.
        if (!kind || kind->is_race != 0) continue;
        // The side follows the entry's own `pos`, not its index in the list: 2 stands at x -38,
        // other values at 38.
        const double side = record->material_list[position - 1].pos == 2 ? -EFFECT_SIDE : EFFECT_SIDE;
        auto effect = Plugin::Effect::addTo(*_root->child("picture"), kind->model, {side, 0}, 2);
        effect->play();
        _effects.push_back(effect);
    }
}

// Expects `releaseEffects` to have run: `_greyCopy` is overwritten here, and an older copy would
// stay on the node with no pointer left to remove it.
void TotemItem::showPicture(const std::string& picture, bool waiting) {
    if (!_picture) {
        // The layout's mark says where the picture and its effects stand, and how large they are.
        _picture = UiFactory::createImage(picture);
        _root->child("picture")->addChild(_picture);
    } else {
        _picture->setPicture(picture);
    }
    _picture->setVisible(true);
    // A totem waiting for its elements lies under a grey copy of its picture.
    if (waiting) {
        _greyCopy = UiFactory::createImage(picture);
        _greyCopy->setGrey(true);
        _root->child("picture")->addChild(_greyCopy, 1);
    }
}

// Leaves nothing behind for a second call to release, so `setData` and `finalize` can both call it
// at any time.
void TotemItem::releaseEffects() {
    for (const auto& effect : _effects) effect->finalize();
    _effects.clear();
    if (_greyCopy) _greyCopy->removeFromParent();
    _greyCopy.reset();
}

std::shared_ptr<pf::Label> TotemItem::labelName() const {
    return _root->child<pf::Label>("Label_name");
}

std::shared_ptr<pf::Label> TotemItem::labelLv() const {
    return _root->child<pf::Label>("Label_lv");
}

pf::Vec2 TotemItem::noticeAt() const {
    return _root->child("noticeAt")->position();
}

void TotemItem::setSelected(bool selected) {
    _root->child("selected")->setVisible(selected);
}

void TotemItem::setLockImgVisible(bool visible) {
    _root->child("Image_lock")->setVisible(visible);
}

// Hiding the mark also ends its pulse.
void TotemItem::setPlusImgVisible(bool visible) {
    const auto plus = _root->child("Image_plus");
    plus->setVisible(visible);
    pulse(*plus, visible);
}

// With CHOOSE the button stands alone, halfway between the two places: heights of 60 and 20 put it
// at 40. CHANGE shows both buttons and restores the layout's height. NONE hides both and leaves
// caption and height alone, since the next type sets them.
void TotemItem::setBtnType(BtnType type) {
    const auto choose = _root->child<pf::Button>("Button_choice");
    const auto remove = _root->child<pf::Widget>("Button_getoff");
    Util::setShown(choose, type != NONE);
    Util::setShown(remove, type == CHANGE);
    if (type == CHOOSE) {
        choose->child<pf::Label>("Label_choice")->setText("选择");
        choose->setY((_choiceY + remove->y()) / 2);
    } else if (type == CHANGE) {
        choose->child<pf::Label>("Label_choice")->setText("更换");
        choose->setY(_choiceY);
    }
}

// The effects end while the widget is still in its parent. Dropping the click callback also frees
// whatever the owner captured in it.
void TotemItem::finalize() {
    releaseEffects();
    _scope.resetScope();
    _clickFunc = nullptr;
    _widget->removeFromParent();
}

}  // namespace gm::Totem
