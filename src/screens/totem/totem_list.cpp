/*
 * Lists the totem types of one race with their elements and whether the player has, can make or
 * lacks each. `initialize` first gathers the types with enough materials by race; a tab then
 * refills `_types` and reloads the list, and `fill` compares each type with the inlaid totems. A
 * tap on a row ends in `choose`, which either passes the type to the caller's selector or asks
 * whether to clear the slot that stands in the way.
 */
#include "screens/totem/totem_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/pack/pack_routes.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_material_type_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"
#include "ui/choices/radio_groups.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Totem {
namespace {

constexpr int PULSE_TAG = 77;
const pf::Color WAITING{250, 36, 36};
const pf::Color ACTIVATED{28, 244, 79};
const pf::Color LACKING{255, 255, 255};

TotemDataProxy& totems() {
    return fw::getDataProxy<TotemDataProxy>();
}

// Null if either the totem or its type has no table row, so callers check before they compare.
const tables::TotemType* typeOfTotem(int totemId) {
    const auto* totem = tables::find(&tables::TotemTemplate::template_id, totemId);
    return totem ? tables::find(&tables::TotemType::id, totem->type) : nullptr;
}

// Tells whether a row's own totem is inlaid. The order counts: materials 5 and 6 do not equal 6
// and 5.
bool sameElements(const tables::TotemType& a, const tables::TotemType& b) {
    return a.race_material == b.race_material && a.material1 == b.material1 && a.material2 == b.material2;
}

// Wider than `sameElements` in that the race material may differ: two types of one race with
// materials 5 and 6 clash even if their race materials are 11 and 12.
bool clash(const tables::TotemType& a, const tables::TotemType& b) {
    return a.race == b.race && a.material1 == b.material1 && a.material2 == b.material2;
}

std::string shortRaceName(int race) {
    const std::string name = Context::getRaceName(race);
    return name.substr(0, std::min<std::size_t>(3, name.size()));
}

}  // namespace

TotemRow::TotemRow(pf::Widget& widget)
    : background(widget.child<pf::Widget>("Image_bg")),
      plus(widget.child<pf::Widget>("Image_plus")),
      name(widget.child<pf::Label>("Label_name")),
      status(widget.child<pf::Label>("Label_status")),
      picture(widget.child<pf::Image>("Totem_bg/icon")),
      effect(RichTextField::addTo(*widget.child("effect"), " ", 18, LCColor::BROWN)) {
    // The cells keep the order race material, first material, second material, which `fill` relies
    // on.
    for (int at = 1; at <= 3; ++at) {
        const auto holder = widget.child<pf::Widget>(fmt::format("element{}", at));
        icons[at - 1] = Util::addCentred<Util::UIItemIcon>(*holder);
        icons[at - 1]->setScale(0.7);
        cells[at - 1] = holder->child<pf::Widget>("tap");
    }
}

TotemList::TotemList(TotemListArgs args)
    : View(std::string(TOTEM_LIST.name)),
      _selectedTotemId(args.selectedTotemId),
      _inlayed(std::move(args.inlayedList)),
      _selector(std::move(args.selector)) {}

void TotemList::initialize() {
    // The materials are counted before the loop below asks which types have enough.
    totems().calculateMaterialCount();
    loadLayout("ui/new_totem_list.json");
    setModal(true);
    onTap("Panel/ButtonReturn", &TotemList::closeView);
    onTap("Panel/ButtonClose", &TotemList::closeView);

    // Names go in from race 1 upwards, so a tab's number is its race: tab 2 calls `showRace(2)`.
    std::vector<std::string> races;
    for (int race = 1; race <= RACES; ++race) races.push_back(Context::getRaceName(race));
    _tabs = child("Panel/tabs")
                ->add<RadioTextGroup>(races, makeHandle(&TotemList::showRace), RadioTextGroup::ORIENTATION::HORIZONTAL,
                                      120);
    _list = Common::RowList<TotemRow>::addTo(
        *child("Panel/list"), {.layout = "ui/new_totem_listitem.json",
                               .count = [this] { return std::ssize(_types); },
                               .fill = [this](TotemRow& row, int index) { fill(row, index); },
                               .setUp =
                                   [this](TotemRow& row) {
                                       // The handlers hold the row and read its type and item ids
                                       // at the tap, so they need no renewal when the row is
                                       // filled again.
                                       onTap(row.background, [this, &row] { choose(row); });
                                       for (int at = 0; at < 3; ++at) {
                                           onTap(row.cells[at], [&row, at] { onTouchItemCell(row.itemIds[at]); });
                                       }
                                   }});
    for (const auto* type : tables::all<tables::TotemType>()) {
        if (totems().totemMaterialEnough(type->id)) _enough[type->race].push_back(type->id);
    }
    // Must run before the first `showRace`: `fill` looks up `_enough[_race]`, which adds an empty
    // entry for a race without one, and `contains` would then report a notice for it.
    for (int race = 1; race <= RACES; ++race) _tabs->showNotice(race, _enough.contains(race));
    _tabs->setSelectIndex(1);
    showRace(1);
}

void TotemList::showRace(int race) {
    // Set before the reload, because `fill` reads `_race` to find the types with enough materials.
    _race = race;
    _types.clear();
    for (const auto* type : tables::all<tables::TotemType>()) {
        if (type->race == race) _types.push_back(type);
    }
    _list->reload(1);
}

void TotemList::fill(TotemRow& row, int index) {
    const tables::TotemType& type = *_types.at(index - 1);
    row.type = &type;
    // Rows are reused, and the search below only sets this on a match; without the reset a row
    // could keep the totem of its former type.
    row.setTotem.reset();
    row.background->setName(fmt::format("type_{}", type.id));
    row.name->setText(fmt::format("{}·{}", shortRaceName(type.race), type.name));
    row.name->setTextColor(Common::UIStyle::qualityColor(5));
    row.effect->setText(fmt::format("效果:{}", type.effectStr), 300, 18, LCColor::BROWN);

    // The elements show as icons, not as names joined by "、" and "和" (see the totem tab's introduction).
    const int kinds[] = {type.race_material, type.material1, type.material2};
    for (int at = 0; at < 3; ++at) {
        const auto* element = totems().getDefaultMaterialByType(kinds[at]);
        // A kind without a default element is stored as item 0, for the icon and the tap alike.
        const int itemId = element ? element->template_id : 0;
        row.icons[at]->setItemId(itemId);
        row.itemIds[at] = itemId;
    }
    // Effect 0 belongs to icon 1 and effect 1 to icon 2; icon 0, the race element, has none. The
    // former effect ends first, or each refill would lay another over the icon.
    for (int at = 0; at < 2; ++at) {
        if (row.elementEffects[at]) row.elementEffects[at]->finalize();
        const auto* kind = tables::find(&tables::TotemMaterialType::id, kinds[at + 1]);
        if (!kind) continue;
        row.elementEffects[at] = Plugin::Effect::addTo(*row.icons[at + 1], kind->model, {}, 20);
        row.elementEffects[at]->play();
    }
    const auto* raceKind = tables::find(&tables::TotemMaterialType::id, type.race_material);
    row.picture->setPicture(TotemDataProxy::getTotemIconPath(raceKind ? raceKind->model : ""));

    // There is no early exit, so if several slots match, the last one in the list is shown.
    for (const SetTotem& set : _inlayed) {
        const auto* setType = typeOfTotem(set.data.totem_id);
        if (setType && sameElements(*setType, type)) row.setTotem = set;
    }
    // Just one of the states below pulses, so a reused row must lose the old pulse and get its
    // full opacity back.
    row.status->stopActionsByTag(PULSE_TAG);
    row.status->setOpacity(255);
    // An inlaid totem comes first: even with materials for another one, the row shows its state
    // and no plus.
    if (row.setTotem) {
        row.plus->setVisible(false);
        const bool waiting = row.setTotem->data.state == TOTEM_STATE::UN_ACTIVED;
        row.status->setText(waiting ? "待激活" : "已激活");
        row.status->setTextColor(waiting ? WAITING : ACTIVATED);
    } else if (std::ranges::find(_enough[_race], type.id) != _enough[_race].end()) {
        row.plus->setVisible(true);
        row.status->setText("可激活");
        row.status->setTextColor(WAITING);
        row.status->runAction(pf::repeatForever(pf::sequence(pf::fadeTo(1, 1), pf::fadeTo(1, 255))), PULSE_TAG);
    } else {
        row.plus->setVisible(false);
        row.status->setText("材料不足");
        row.status->setTextColor(LACKING);
    }
}

// Ends in one of two ways. With no clash, or one that may be replaced in place, the selector gets
// the type; otherwise the player is asked to clear a slot, and the selector is not called.
void TotemList::choose(const TotemRow& row) {
    if (!_selector || !row.type) return;
    const tables::TotemType& type = *row.type;
    const SetTotem* clashing = nullptr;
    for (const SetTotem& set : _inlayed) {
        const auto* setType = typeOfTotem(set.data.totem_id);
        if (setType && clash(*setType, type)) {
            clashing = &set;
            break;
        }
    }
    const auto* clashType = clashing ? typeOfTotem(clashing->data.totem_id) : nullptr;
    // The selected totem may be swapped directly for a type that differs from it in race material
    // alone. With 11 selected and 12 tapped the selector runs; tapping 11 again, or clashing with
    // a totem of another id, leads to the question.
    const bool inPlace =
        clashing && clashing->data.totem_id == _selectedTotemId && clashType->race_material != type.race_material;
    if (!clashing || inPlace) {
        // Copied before closeView, so that the call does not read a member of the closed view.
        // `type` refers to the table's row, not to the list's.
        const auto selector = _selector;
        closeView();
        return selector(type);
    }
    // The row's own totem goes before the first clashing one. `clashing` is not null here, since
    // the branch above has returned without it. The handler takes a copy, independent of later
    // refills.
    const SetTotem cleared = row.setTotem ? *row.setTotem : *clashing;
    const std::string text =
        row.setTotem ? "你已激活该图腾，继续操作将卸下该图腾，确认继续吗？"
                     : fmt::format("你已镶嵌同类型的{}，继续操作将卸下该图腾，确认继续吗？", clashType->name);
    prompts().ask(text, makeHandle([this, cleared] { clearSlot(cleared); }));
}

// Takes the elements out before the totem. With elements 501, 0 and 502 it sends 34002 twice,
// skipping the empty position, then 34004 with totem 0 for the slot. The view closes without
// choosing a type.
void TotemList::clearSlot(const SetTotem& set) {
    for (const MaterialPos& element : set.data.material_list) {
        if (element.material_id != 0) totems().net().send34002(set.pos, element.pos);
    }
    totems().net().send34004(set.pos, 0);
    closeView();
}

void TotemList::onTouchItemCell(int itemId) {
    ITEM_INFO_VIEW.open({.templateId = itemId, .buttons = {PackConst::BTN_CLOSE}});
}

// Without a number this is the first row; a row the list does not return gives null.
pf::WidgetPtr TotemList::getTargetItemByIndex(std::optional<int> row) {
    const TotemRow* found = _list->getRow(row.value_or(1));
    return found ? found->background : nullptr;
}

TotemList::Targets TotemList::getGuideTargetByChildIndex(const GuideInfo& info) {
    // An empty guide parameter means no row was named, and so leads to row 1.
    const auto row = info.param.empty() ? std::nullopt : std::optional(info.paramNumber());
    return getTargetListByIndexList(info, {getTargetItemByIndex(row), getCloseBtn()});
}

}  // namespace gm::Totem
