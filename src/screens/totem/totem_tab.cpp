/*
 * Draws the four totem slots with the chosen slot's totem, effect texts and three element cells,
 * and turns touches on them into requests 34001 to 34004. The slot records live in the totem
 * proxy: touch handlers send requests without altering those records, and updateSlots, onUpdated
 * and onCompounded redraw when the proxy changes. refreshSlot redraws one slot's item, while
 * selectSlot moves the selection and redraws what depends on it. Both read _compound for their
 * notices, so it must be renewed before either runs. _selected and _cell tell the later callbacks
 * of lists and menus which slot and cell they act on.
 */
#include "screens/totem/totem_tab.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/game/state.h"
#include "model/core/context.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_routes.h"
#include "model/totem/totem_data_proxy.h"
#include "model/totem/totem_routes.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/layout/layout.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/totem/totem_item.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_material_type_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"
#include "ui/choices/button_list.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Totem {
namespace {

constexpr int SLOTS = 4;
constexpr int HELP_TEXT = 52001;
constexpr int BLINK_TAG = 78;
const pf::Vec2 PICTURE_AT{40, 130};
// Read as SLOT_AT[pos - 1], so it needs an entry for each of the SLOTS positions, which count from
// 1.
const pf::Vec2 SLOT_AT[] = {{115, 455}, {115, 330}, {115, 205}, {115, 80}};
constexpr double EFFECT_WIDTH = 190;
constexpr int CIRCLING_FRAMES = 150;  ///< between the starts of two turns of the elements

TotemDataProxy& totems() {
    return fw::getDataProxy<TotemDataProxy>();
}

// Goes from template id to template row to type row. The out parameter is written even when no row
// is found, and a type that is not null means that the template is not null either; writeDetails
// relies on this when it reads the quality.
const tables::TotemType* typeOfTotem(int totemId, const tables::TotemTemplate** totem = nullptr) {
    const auto* row = tables::find(&tables::TotemTemplate::template_id, totemId);
    if (totem) *totem = row;
    return row ? tables::find(&tables::TotemType::id, row->type) : nullptr;
}

// The picture of a totem is the model of its race element. Without a row for that element the path
// is built from an empty name.
std::string raceModel(const tables::TotemType& type) {
    const auto* kind = tables::find(&tables::TotemMaterialType::id, type.race_material);
    return TotemDataProxy::getTotemIconPath(kind ? kind->model : "");
}

// Returns 0 for an id that has no element row, the same value that a cell without a totem gets.
int materialTypeOf(int templateId) {
    const auto* element = tables::find(&tables::TotemMaterial::template_id, templateId);
    return element ? element->type : 0;
}

/// The element type that a totem's position takes.
int neededType(const tables::TotemType& type, int position) {
    // Position 1 is the race element, 2 is material1, and whatever is left falls to material2, so
    // callers must keep to 1 to 3.
    return position == 1 ? type.race_material : position == 2 ? type.material1 : type.material2;
}

}  // namespace

// A missing slot or one outside 1 to SLOTS, such as 0 or 5, becomes 1. The selection is only
// stored here, since the nodes to show it are made in initialize.
TotemTab::TotemTab(std::optional<int> slot) : _selected(slot && *slot >= 1 && *slot <= SLOTS ? *slot : 1) {}

// Defined here and not in the header because _items owns TotemItem through unique_ptr, whose
// deleter needs the complete type, and the header only declares it.
TotemTab::~TotemTab() = default;

void TotemTab::initialize() {
    Panel::initialize();
    setAnchor({0, 0});
    setName(NAME);
    _root = pf::loadLayout("ui/new_totem_tab.json");
    addChild(_root);
    setSize(_root->size());
    const auto details = _root->child("Panel/PanelActived");
    // Each field stands at its mark, beside the caption that the layout writes.
    const auto addField = [&](const std::string& mark) {
        auto field = RichTextField::addTo(*details, " ", 18, LCColor::WHITE);
        field->setPosition(details->child(mark)->position());
        return field;
    };
    // The fields and cells must exist before the bindings below, whose handlers write to them.
    _effectNow = addField("effectNow");
    _effectNext = addField("effectNext");
    _condition = addField("condition");
    for (int index = 1; index <= 3; ++index) {
        Cell& cell = _cells[index - 1];
        cell.widget = _root->child<pf::Widget>(fmt::format("Panel/material{}", index));
        cell.name = cell.widget->child<pf::Label>("name");
        cell.plus = cell.widget->child<pf::Widget>("plus");
        // Only the first cell takes a race element; this picks its caption when empty and the kind
        // of element list that it opens.
        cell.isRace = index == 1;
        // The cell's menu opens where the finger left it.
        cell.widget->setOnTouch(_scope.makeHandle([this](const pf::Touch& touch) {
            // A new touch forgets the old end point, so a press that brings no touch of its own
            // cannot open the menu at a stale place.
            if (touch.phase == pf::TouchPhase::Began) _cellTouchEnd.reset();
            if (touch.phase == pf::TouchPhase::Ended) _cellTouchEnd = touch.position;
        }));
        cell.widget->setOnTap(_scope.makeHandle([this, index] { onTouchCell(index); }));
    }
    // The tables' description has the introduction list every type of a race with its effect and its elements' names
    // joined by "、" and "和"; the totem screens' own description, which holds for what they show, makes it the rule
    // text and leaves the list of types, with the elements as icons, to the totem list.
    _root->child<pf::Widget>("Panel/ButtonTotemIntro")->setOnTap(_scope.makeHandle([] {
        prompts().alert(Util::textWithUniqueID(HELP_TEXT));
    }));
    // Both panels stay hidden until selectSlot finds a totem in the chosen slot.
    _root->child("Panel/PanelModel")->setVisible(false);
    _root->child("Panel/PanelActived")->setVisible(false);

    auto& model = totems();
    _scope.bind(model.totemVo.totemPosList, [this] { updateSlots(); });
    // The two event values are bound with CallNow::No, so a result left in the proxy from earlier
    // is not played again when the tab opens.
    _scope.bind(
        model.updatedTotem, [this] { onUpdated(); }, fw::CallNow::No);
    _scope.bind(
        model.compoundedTotem, [this] { onCompounded(); }, fw::CallNow::No);
    // Draws the selection even when the slot has no record yet. _shownTotem is then 0, so the
    // first list that brings a totem for this slot differs from it and makes updateSlots draw
    // again.
    selectSlot(_selected);
}

// Takes the tab apart in order: the veil is lifted directly, because the animation step that would
// lift it is a handle of _scope, then the handlers and timers stop, and only then do the effects
// and items they use go.
void TotemTab::finalize() {
    endActivation();
    _scope.resetScope();
    _circling.resetScope();
    for (auto& turn : _turns) turn.remove();
    for (auto& effect : _effects) {
        if (effect) effect->finalize();
        effect.reset();
    }
    for (auto& [pos, item] : _items) item->finalize();
    _items.clear();
    removeFromParent();
}

void TotemTab::setTabVisible(bool visible) {
    setVisible(visible);
    // Off the screen as well, so that a hidden tab takes no touches.
    setPosition(visible ? pf::Vec2{0, 0} : pf::Vec2{-9999, -9999});
}

// Returns null when the proxy has no entry for the slot, which the rest of the tab takes as
// locked. The pointer reaches into the proxy's map, so a callback that runs later looks it up
// again and does not keep it.
const TotemPos* TotemTab::record(int pos) const {
    const auto& slots = totems().totemVo.totemPosList();
    const auto found = slots.find(pos);
    return found == slots.end() ? nullptr : &found->second;
}

/// The first list that holds the selected slot draws its details, which the tab could not before.
void TotemTab::updateSlots() {
    // Maps a slot to the positions of its elements that can be compounded. It is renewed first
    // because refreshSlot reads it for the slot's notice.
    _compound = totems().inlayedMaterialCanCommpound();
    for (int pos = 1; pos <= SLOTS; ++pos) refreshSlot(pos);
    const TotemPos* selected = record(_selected);
    // Until the selected slot arrives there is nothing to draw, and the waiting view stays open.
    if (!selected) return;
    Common::FreezingView::close();  // the screen waited for these
    // Redraws the details only when the slot's totem has changed, so a list that repeats the same
    // totem does not restart the picture and its effects.
    if (selected->totem_id != _shownTotem) selectSlot(_selected);
}

void TotemTab::refreshSlot(int pos) {
    // The entry is created empty on first use and filled once; later calls reuse the item and only
    // refresh its data.
    auto& item = _items[pos];
    if (!item) {
        item = std::make_unique<TotemItem>();
        item->setPos(pos);
        item->widget()->setName(fmt::format("totem_{}", pos));
        item->widget()->setAnchor({0.5, 0.5});
        item->widget()->setPosition(SLOT_AT[pos - 1]);
        _root->child("Panel")->addChild(item->widget());
        item->setClickFunc([this, pos](TotemItem&) { onTouchSlot(pos); });
        // The button acts on _selected and not on pos. The two agree because selectSlot gives a
        // button to the selected item and takes it from the one before.
        item->setChoiceFunc([this] { chooseTotem(); });
    }
    const TotemPos* slot = record(pos);
    item->setData(slot ? std::optional(*slot) : std::nullopt);
    // A slot without a record gets no data, the locked state and the lock image, all three from
    // the same null.
    item->setState(slot ? slot->state : TOTEM_STATE::LOCKED);
    item->setLockImgVisible(!slot);
    UiFactory::handleNoticeWidget(item->root(), _compound.contains(pos), item->noticeAt());
}

// Also used to redraw the slot that is already selected: its item is first deselected and then
// selected again, so pos may equal _selected.
void TotemTab::selectSlot(int pos) {
    // Must run before _selected changes, as it finds the old item through it. The lookup may fail
    // when no item has been made yet.
    if (const auto old = _items.find(_selected); old != _items.end()) {
        old->second->setSelected(false);
        old->second->setBtnType(TotemItem::NONE);
    }
    _selected = pos;
    const TotemPos* slot = record(pos);
    TotemItem* item = _items.contains(pos) ? _items.at(pos).get() : nullptr;
    if (item) item->setSelected(true);
    const bool holds = slot && slot->totem_id != 0;
    // A locked slot offers no button, a filled one offers a change and an empty one offers a
    // choice.
    if (item) item->setBtnType(!slot ? TotemItem::NONE : holds ? TotemItem::CHANGE : TotemItem::CHOOSE);
    _root->child("Panel/PanelModel")->setVisible(holds);
    _root->child("Panel/PanelActived")->setVisible(holds);
    _shownTotem = holds ? slot->totem_id : 0;
    if (holds) {
        showPicture(*slot);
        const auto state = _root->child<pf::Label>("Panel/PanelModel/Label_modelState");
        const bool active = slot->state == TOTEM_STATE::ACTIVED;
        state->setText(active ? "已激活" : "待激活");
        state->setTextColor(Util::colorWithId(active ? FONT_COLOR::GREEN : FONT_COLOR::RED));
        writeDetails(*slot);
    }
    // Runs for null and empty slots too, so that cells of the slot shown before do not keep their
    // icons.
    refreshCells(slot);
}

void TotemTab::showPicture(const TotemPos& slot) {
    const auto* type = typeOfTotem(slot.totem_id);
    if (!type) return;
    const auto area = _root->child("Panel/PanelModel");
    if (!_picture) {
        _picture = UiFactory::createImage(raceModel(*type));
        // Depth 2 lies between the depths 1 and 3 that the circling effects switch between, which
        // lets them pass behind and in front of the picture.
        area->addChild(_picture, 2);
    } else {
        _picture->setPicture(raceModel(*type));
    }
    // The bobbing is made of relative moves, 15 down and 15 up in three seconds. Without stopping
    // it and going back to PICTURE_AT, each redraw would add another loop and start from wherever
    // the picture happened to be.
    _picture->stopAllActions();
    _picture->setPosition(PICTURE_AT);
    _picture->runAction(pf::repeatForever(pf::sequence(pf::moveBy(1.5, {0, -15}), pf::moveBy(1.5, {0, 15}))));

    // The repeating timers hold the old layers, so they must end before the layers are replaced.
    _circling.resetScope();
    for (int at = 0; at < 2; ++at) {
        _turns[at].remove();
        if (_effects[at]) _effects[at]->finalize();
        _effects[at].reset();
        if (_effectLayers[at]) _effectLayers[at]->removeFromParent();
        const auto* kind = tables::find(&tables::TotemMaterialType::id, at == 0 ? type->material1 : type->material2);
        // An element type without a row gets no effect; the other effect is still drawn.
        if (!kind) continue;
        auto layer = pf::make<pf::Node>();
        area->addChild(layer, 1);
        _effectLayers[at] = layer;
        // The effect is offset inside its layer and the layer itself is moved. With the ellipse's
        // x below, -180 + 220 and 100 - 60 both give 40, the picture's own x, so these numbers
        // must change together.
        const pf::Vec2 drawnAt = at == 0 ? pf::Vec2{-180, 110} : pf::Vec2{100, 110};
        _effects[at] = Plugin::Effect::addTo(*layer, kind->model, drawnAt);
        _effects[at]->play();
        // Both travel one ellipse round the picture, half a turn apart.
        const Util::CircleConf ellipse{.x = at == 0 ? 220.0 : -60.0, .y = 0, .a = 100, .b = 40};
        // One call makes one full turn. The callback fakes depth by quarters: behind the picture
        // while shrinking from 1 to 0.7 and growing back, then in front while growing to 1.3 and
        // shrinking back. At 45 degrees the scale is 0.85, at 225 it is 1.15. The depth is set in
        // the first and third quarters and carries over into the second and fourth; exact
        // multiples of 90 change nothing.
        const auto turn = [this, at, layer, ellipse] {
            _turns[at] = Util::run_circleBy_action(layer, ellipse, 360, 1.5, {}, [](pf::Node& node, double angle) {
                const double a = std::fmod(angle, 360.0);
                if (a > 0 && a < 90) {
                    node.setZOrder(1);
                    node.setScale(1 - 0.3 * a / 90);
                } else if (a > 90 && a < 180) {
                    node.setScale(0.7 + 0.3 * (a - 90) / 90);
                } else if (a > 180 && a < 270) {
                    node.setZOrder(3);
                    node.setScale(1 + 0.3 * (a - 180) / 90);
                } else if (a > 270 && a < 360) {
                    node.setScale(1.3 - 0.3 * (a - 270) / 90);
                }
            });
        };
        // The first turn starts now, because the timer below only brings the later ones.
        turn();
        _circling.every(CIRCLING_FRAMES * pf::FRAME_SECONDS, turn);
    }
}

void TotemTab::writeDetails(const TotemPos& slot) {
    const tables::TotemTemplate* totem = nullptr;
    const auto* type = typeOfTotem(slot.totem_id, &totem);
    // This check covers totem as well, since a type is found only through its template.
    if (!type) return;
    const std::string race = Context::getRaceName(type->race);
    const auto name = _root->child<pf::Label>("Panel/PanelActived/name");
    // Three bytes are one Chinese character in UTF-8, so only the first character of the race name
    // goes before the dot. The min keeps the length within a shorter name.
    name->setText(fmt::format("{}·{}", race.substr(0, std::min<std::size_t>(3, race.size())), type->name));
    name->setTextColor(Common::UIStyle::qualityColor(totem->quality));
    _effectNow->setText(totem->effectStr, EFFECT_WIDTH, 18, LCColor::WHITE);
    // A next_id of 0 and a next_id without a row are treated alike: both the next effect and the
    // condition then say that the top level is reached.
    const auto* next =
        totem->next_id != 0 ? tables::find(&tables::TotemTemplate::template_id, totem->next_id) : nullptr;
    _effectNext->setText(next ? next->effectStr : "已是最高等级", EFFECT_WIDTH, 18, LCColor::WHITE);
    _condition->setText(next ? fmt::format("所有图腾元素全部升级到{}级", next->level) : "已是最高等级", EFFECT_WIDTH,
                        18, LCColor::WHITE);
}

// Gives each cell its element in three steps: the slot's own element, else a mock one while the
// totem waits for activation, else nothing. A null slot leaves all three cells empty.
void TotemTab::refreshCells(const TotemPos* slot) {
    const bool mock = slot && slot->state == TOTEM_STATE::UN_ACTIVED && slot->totem_id != 0;
    // The conditional yields a temporary vector, not a reference into _compound; binding it to a
    // const reference keeps it alive to the end of the function.
    const auto& marked = _compound.contains(_selected) ? _compound.at(_selected) : std::vector<int>{};
    for (int index = 1; index <= 3; ++index) {
        Cell& cell = _cells[index - 1];
        // Starts as an empty element at this position, which stands if the slot's list has no
        // entry for it.
        MaterialPos element{index, 0};
        if (slot) {
            for (const MaterialPos& each : slot->material_list) {
                if (each.pos == index) element = each;
            }
        }
        if (mock && element.material_id == 0) element = totems().genMockMaterial(slot->totem_id, index);
        cell.material = element;
        UiFactory::handleNoticeWidget(cell.widget, std::ranges::find(marked, index) != marked.end());
        // A blink stopped midway would leave the plus half faded, so the opacity is restored
        // before either branch decides whether it shows.
        cell.plus->stopActionsByTag(BLINK_TAG);
        cell.plus->setOpacity(255);
        if (element.material_id == 0) {
            cell.plus->setVisible(false);
            if (cell.icon) cell.icon->removeFromParent();
            cell.icon.reset();
            cell.name->setText(cell.isRace ? "种族元素" : "普通元素");
            cell.name->setTextColor(Common::UIStyle::qualityColor(1));
            const auto* type = slot ? typeOfTotem(slot->totem_id) : nullptr;
            // An empty cell still learns which element type its totem needs, so that touching it
            // can list the fitting ones. Without a totem the type is 0.
            cell.materialType = type ? neededType(*type, index) : 0;
            continue;
        }
        // The icon is made on first need and reused until the cell is emptied.
        if (!cell.icon) cell.icon = Util::addCentred<Util::UIItemIcon>(*cell.widget->child("icon"));
        cell.icon->setItemId(element.material_id);
        const auto* row = tables::find(&tables::TotemMaterial::template_id, element.material_id);
        cell.icon->setLevel(row ? row->level : 0);
        cell.icon->setGrey(element.is_mock);
        cell.materialType = materialTypeOf(element.material_id);
        cell.name->setText(Pack::CheckItem::checkName(element.material_id));
        cell.name->setTextColor(
            Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(element.material_id).value_or(1)));
        cell.plus->setVisible(element.is_mock);
        if (element.is_mock) {
            // Fades out and in, one second each way. The tag lets the next refresh stop this
            // action alone.
            cell.plus->runAction(pf::repeatForever(pf::sequence(pf::fadeTo(1, 1), pf::fadeTo(1, 255))), BLINK_TAG);
        }
    }
}

// A locked slot explains how to open it, and a second touch on the selected filled slot does
// nothing. An empty slot opens the totem list even when it is already selected.
void TotemTab::onTouchSlot(int pos) {
    const TotemPos* slot = record(pos);
    if (!slot) return prompts().toast(fmt::format("拥有任意{}级图腾可开启！", pos));
    if (slot->totem_id != 0 && pos == _selected) return;
    selectSlot(pos);
    if (slot->totem_id == 0) chooseTotem();
}

void TotemTab::chooseTotem() {
    const TotemPos* edited = record(_selected);
    std::vector<SetTotem> set;
    // The occupied slots are collected from the items, whose data refreshSlot set, so the list
    // sees what the tab shows.
    for (const auto& [pos, item] : _items) {
        if (item->data() && item->data()->totem_id != 0) set.push_back({pos, *item->data()});
    }
    TOTEM_LIST.open({.selectedTotemId = edited ? edited->totem_id : 0,
                     .inlayedList = set,
                     .selector = _scope.makeHandle([this](const tables::TotemType& type) {
                         // The list may stay open while slots change, so the record is read again
                         // at the moment of choice.
                         const TotemPos* slot = record(_selected);
                         if (!slot) return;
                         // A request goes out for each element the slot still holds before the one
                         // that sets the new totem, which starts from the type's default template.
                         for (const MaterialPos& element : slot->material_list) {
                             if (element.material_id != 0) totems().net().send34002(_selected, element.pos);
                         }
                         if (const auto* level1 = totems().getDefaultTotemByType(type.id)) {
                             totems().net().send34004(_selected, level1->template_id);
                         }
                     })});
}

void TotemTab::onTouchCell(int index) {
    // Takes the end point and clears it in one step, before any return, so that it serves this tap
    // only.
    const std::optional<pf::Vec2> touchEnd = std::exchange(_cellTouchEnd, std::nullopt);
    _cell = index;
    const TotemPos* slot = record(_selected);
    if (!slot || slot->totem_id == 0) return prompts().toast("请先选择需镶嵌的图腾！");
    Cell& cell = _cells[index - 1];
    // A mock element is only a hint, so its cell counts as empty and goes straight to the element
    // list; a real one gets the menu.
    if (cell.material.material_id == 0 || cell.material.is_mock) return openElements(cell);
    // Without a touch, the menu opens at the cell's centre.
    const pf::Vec2 at = touchEnd.value_or(cell.widget->toWorld(cell.widget->size().center()));
    Util::ButtonList::show(nullptr, at, {"更换", "合成"},
                           _scope.makeHandle([this](int entry, const std::string&) { onMenu(entry); }));
    const auto& marked = _compound.contains(_selected) ? _compound.at(_selected) : std::vector<int>{};
    // The menu counts its entries from 1, so 2 is the compound entry, which repeats the notice of
    // the cell.
    if (const auto compound = Util::ButtonList::getButtonAtIndex(2)) {
        UiFactory::handleNoticeWidget(compound, std::ranges::find(marked, index) != marked.end());
    }
}

void TotemTab::openElements(Cell& cell) {
    const Pack::ItemList found = totems().getTotemMaterialsByType(cell.materialType);
    if (found.empty()) {
        prompts().toast("包裹内无图腾元素，可挑战组队副本获取！");
        // With nothing in the bag, a mock cell at least shows what element it stands for, in an
        // info view with a close button only.
        if (cell.material.is_mock)
            ITEM_INFO_VIEW.open({.templateId = cell.material.material_id, .buttons = {PackConst::BTN_CLOSE}});
        return;
    }
    TOTEM_MATERIAL_LIST.open({.materialList = found,
                              .raceOrCommon = cell.isRace ? 1 : 0,
                              .selectedCallback = _scope.makeHandle(
                                  [this](const Pack::ItemVO& item) { onElementChosen(item.templateId); })});
}

void TotemTab::onMenu(int index) {
    if (_cell < 1) return;
    Cell& cell = _cells[_cell - 1];
    // Entry 1 replaces the element; the only other entry compounds it.
    if (index == 1) {
        if (totems().getTotemMaterialsByType(cell.materialType).empty())
            return prompts().toast("包裹内无图腾元素，可挑战组队副本获取！");
        return openElements(cell);
    }
    // No cost means that the element has no higher level to go to, so nothing is sent.
    const auto cost = totems().checkCompoundNeedCount(cell.material.material_id);
    if (!cost) return prompts().toast("已达到最高等级");
    totems().net().send34003(_selected, _cell, *cost);
}

void TotemTab::onElementChosen(int templateId) {
    if (_cell < 1) return;
    const Cell& cell = _cells[_cell - 1];
    // A mock element has an id too, so the id alone does not tell that the cell is filled.
    const bool real = cell.material.material_id != 0 && !cell.material.is_mock;
    if (real && cell.material.material_id == templateId) return;
    // A real element is taken out before the new one goes in, so a replacement sends two requests
    // and a first setting sends one. Choosing the template already there sends none.
    if (real) totems().net().send34002(_selected, _cell);
    totems().net().send34001(_selected, _cell, templateId);
}

void TotemTab::onUpdated() {
    const auto& update = totems().updatedTotem();
    if (!update) return;
    _compound = totems().inlayedMaterialCanCommpound();
    const int pos = update->updatedTotem.pos;
    // Setting and removing a totem both arrive as this operation; the totem id tells them apart, 0
    // meaning removed.
    if (update->operate == Operate::SET_TOTEM) {
        for (const MaterialPos& element : update->updatedTotem.material_list) {
            if (element.material_id != 0) totems().net().send34002(pos, element.pos);
        }
        refreshSlot(pos);
        if (update->updatedTotem.totem_id != 0) {
            // Hides the picture so that it does not stand beside the one that flies in. selectSlot
            // shows the panel again when the animation ends.
            _root->child("Panel/PanelModel")->setVisible(false);
            return playActivation(pos);
        }
        selectSlot(pos);
        return prompts().toast("卸下成功！");
    }
    refreshSlot(pos);
    selectSlot(pos);
}

// Follows the same order as onUpdated: notices, then the slot, then the selection. The text effect
// needs a current state for its popup layer and is left out without one.
void TotemTab::onCompounded() {
    const auto& slot = totems().compoundedTotem();
    if (!slot) return;
    _compound = totems().inlayedMaterialCanCommpound();
    refreshSlot(slot->pos);
    selectSlot(slot->pos);
    if (auto* state = Util::getCurrentState()) {
        Util::UITextEffect::play(*state->getLayer(fw::Layer::Popup), "50036_a", {.effectId = "50070_a"});
    }
}

/// The new totem grows in the dark, then flies to its place; nothing else can be touched meanwhile.
void TotemTab::playActivation(int pos) {
    const TotemPos* slot = record(pos);
    const auto* type = slot ? typeOfTotem(slot->totem_id) : nullptr;
    auto* state = Util::getCurrentState();
    // Without a type or a state there is no animation, so the slot is selected at once; otherwise
    // the panel that onUpdated hid would stay hidden.
    if (!type || !state) return selectSlot(pos);
    const auto popup = state->getLayer(fw::Layer::Popup);
    // Ends an animation that still runs, since _veil can hold only one and its guide pause must be
    // paired.
    endActivation();
    auto veil = pf::make<pf::Widget>();
    veil->setName("totem_veil");
    veil->setAnchor({0, 0});
    veil->setSize(pf::DESIGN_SIZE);
    // The empty handler is there so that the veil takes the touches itself.
    veil->setOnTouch([](const pf::Touch&) {});
    auto dark = pf::make<pf::ColorLayer>(pf::Color{0, 0, 0, 255});
    veil->addChild(dark);
    popup->addChild(veil);
    _veil = veil;
    guidePauses().enableGuide(false);
    auto picture = UiFactory::createImage(raceModel(*type));
    picture->setPosition(pf::Vec2{pf::DESIGN_SIZE.width / 2, pf::DESIGN_SIZE.height / 2});
    picture->setScale(0);
    veil->addChild(picture);
    const auto details = _root->child("Panel/PanelActived");
    // The veil lies on another layer, so the landing point is converted from the panel's
    // coordinates to the world's.
    const pf::Vec2 target = details->toWorld(PICTURE_AT);
    // Grows for 1 second, waits 0.1, drops the dark and flies for 1 second, 2.1 in all. The last
    // step lifts the veil, with the flying picture on it, and then lets selectSlot draw the
    // lasting one.
    picture->runAction(pf::sequence(pf::scaleTo(1, 1.5), pf::delay(0.1), pf::call([dark] { dark->setOpacity(0); }),
                                    pf::spawn(pf::moveTo(1, target), pf::scaleTo(1, 1)),
                                    pf::call(_scope.makeHandle([this, pos] {
                                        endActivation();
                                        selectSlot(pos);
                                    }))));
}

/// The veil lies on the state's popup layer, so a tab that goes mid-animation must lift it and free the guide.
void TotemTab::endActivation() {
    // Does nothing without a veil, so it can be called at any time and frees the guide once for
    // each pause.
    if (!_veil) return;
    _veil->removeFromParent();
    _veil.reset();
    guidePauses().enableGuide(true);
}

// Returns null until refreshSlot has made the item for that slot.
pf::WidgetPtr TotemTab::getTotemItem(int pos) const {
    const auto found = _items.find(pos);
    return found == _items.end() ? nullptr : found->second->root();
}

pf::WidgetPtr TotemTab::getMaterialCell(int index) const {
    return index >= 1 && index <= 3 ? _cells[index - 1].widget : nullptr;
}

}  // namespace gm::Totem
