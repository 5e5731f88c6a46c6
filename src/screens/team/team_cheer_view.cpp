/*
 * Lets the player fill the cheer slots by dragging heroes out of a list, moving them between slots
 * and taking them off. A completed gesture sends a request through the team proxy; the slots
 * themselves are redrawn when CHEER_INFO_UPDATE arrives and cheerListUpdate rebuilds them from the
 * proxy's cheerList. A list row decides for itself whether a touch scrolls or drags and hands a
 * drag to the view, while a layer laid over the slots handles touches that start there. _slots
 * mirrors the heroes on screen, and _move is set just while a finger holds one of them.
 */
#include "screens/team/team_cheer_view.h"

#include <algorithm>
#include <cmath>

#include "framework/game/state.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_events.h"
#include "model/team/team_routes.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/ui_style.h"

namespace gm::Team {
namespace {

constexpr double DECIDE_TRAVEL = 50;  ///< points a finger travels before a row's touch drags or scrolls
constexpr double FLOAT_ABOVE = 50;    ///< the dragged head floats this far over the finger
constexpr double TAP_STEP = 15;       ///< a slot move with no longer step is a tap
constexpr int SLOT_ICON_ORDER = 5;
constexpr int MOVED_ICON_ORDER = 20;
constexpr int FLOATING_ORDER = 30;
constexpr char CONTRACTED[] = "该英雄已被签约，无法上阵";

TeamDataProxy2& teams() {
    return fw::getDataProxy<TeamDataProxy2>();
}

// Compares in world coordinates, and a point on the edge counts as inside: a node 100 wide centred
// at x 200 holds x from 150 to 250.
bool holds(const pf::Node& node, pf::Vec2 point) {
    const pf::Vec2 centre = node.toWorld({node.width() / 2, node.height() / 2});
    return std::abs(point.x - centre.x) <= node.width() / 2 && std::abs(point.y - centre.y) <= node.height() / 2;
}

/// The highest level that the hero's worn items ask for; nothing when it wears none.
std::optional<int> wornLevelOf(Id64 heroId) {
    // Wearing nothing and wearing items without a level demand stay apart: the first gives no
    // value, the second gives 0. takeOff asks the player whenever there is a value, while dropHero
    // compares the number.
    const auto worn = fw::getDataProxy<Equipment::EquipmentDataProxy>().getEquipmentsByHeroId(heroId);
    if (worn.empty()) return std::nullopt;
    int highest = 0;
    for (const auto& [slot, item] : worn) {
        if (item) highest = std::max(highest, Pack::CheckItem::checkLevel(item->templateId).value_or(0));
    }
    return highest;
}

std::shared_ptr<Util::UIHeroIcon> headOf(const HeroVO& hero, bool showBg) {
    auto icon = pf::make<Util::UIHeroIcon>(hero.templateId, showBg);
    icon->setQuality(hero.quality);
    return icon;
}

}  // namespace

TeamCheerItem::TeamCheerItem(pf::Widget& item)
    : _item(&item),
      _cell(item.child<pf::Widget>("View/IconCell")),
      _touch(item.child<pf::Widget>("View/ImgBg")),
      _name(item.child<pf::Label>("View/Name")),
      _level(item.child<pf::Label>("View/Level")),
      _sortNum(item.child<pf::Label>("View/sortNum")) {
    _touch->setTouchEnabled(true);
    // The handler keeps a pointer to this row object, so the row must stay at its address for as
    // long as _touch can report touches.
    _touch->setOnTouch([this](const pf::Touch& touch) { onTouch(touch); });
}

// Can run again on the same row for another hero, so the previous head and type icon are removed
// first; otherwise they would pile up in their holders.
void TeamCheerItem::show(TeamCheerView& view, const HeroPtr& hero, int cheerPos) {
    _view = &view;
    _hero = hero;
    if (_icon) _icon->removeFromParent();
    _icon = headOf(*hero, true);
    _icon->setStar(hero->star);
    // A hero may lack abilitytpl. It then gets no race, an empty name and the type icon of style
    // 1.
    if (hero->abilitytpl) _icon->setRace(hero->abilitytpl->race);
    _icon->setTeamCheer(cheerPos != NOT_CHEERING);
    _icon->setIsContract(hero->isUnderContract());
    _icon->setScale(0.8);
    _icon->setPosition(_cell->width() / 2, _cell->height() / 2);
    _cell->addChild(_icon);
    _name->setText(hero->abilitytpl ? hero->abilitytpl->name : "");
    _name->setTextColor(Common::UIStyle::qualityColor(hero->quality));
    _level->setText("Lv." + std::to_string(hero->level));
    if (_typeIcon) _typeIcon->removeFromParent();
    _typeIcon = pf::make<Util::UIHeroTypeIcon>(hero->abilitytpl ? hero->abilitytpl->style : 1);
    const auto holder = _item->child("View/HeroType");
    _typeIcon->setPosition(holder->width() / 2, holder->height() / 2);
    holder->addChild(_typeIcon);
    _sortNum->setText(cheerPos == NOT_CHEERING ? "" : std::to_string(cheerPos));
}

void TeamCheerItem::onTouch(const pf::Touch& touch) {
    if (!_view || !_hero || _view->cheerPosOf(_hero->id) != NOT_CHEERING) return;
    switch (touch.phase) {
        case pf::TouchPhase::Began: _decision = Decision::UNDECIDED; return;
        case pf::TouchPhase::Moved: {
            // A skipped move loses nothing, because travel is measured from the start of the touch
            // and not from the move before.
            if (!_view->takesHeroMove()) return;
            const pf::Vec2 travel = touch.position - touch.start;
            if (_decision == Decision::UNDECIDED) {
                // Vertical travel is tested first, so it wins when both pass the limit: a travel
                // of 60 across and 55 up scrolls, 60 across and 10 up drags. Once made, the
                // decision holds until the touch ends.
                if (std::abs(travel.y) > DECIDE_TRAVEL) {
                    _decision = Decision::SCROLLING;
                } else if (std::abs(travel.x) > DECIDE_TRAVEL) {
                    _decision = Decision::DRAGGING;
                    _touch->setKeepsDrags(true);
                }
            }
            if (_decision == Decision::DRAGGING) _view->dragHero(*_hero, touch.position);
            return;
        }
        case pf::TouchPhase::Ended:
        case pf::TouchPhase::Cancelled:
            if (_decision == Decision::DRAGGING) {
                _touch->setKeepsDrags(false);
                // The floating head is cleared before the drop is judged, so it is gone even when
                // dropHero refuses the hero or opens a question.
                _view->endHeroDrag();
                _view->dropHero(*_hero, touch.position);
            }
            _decision = Decision::UNDECIDED;
            return;
    }
}

TeamCheerView::TeamCheerView() : View(std::string(TEAM_CHEER_VIEW.name), FullScreen) {}

void TeamCheerView::initialize() {
    loadLayout("ui/new_team_cheer_view.json");
    onTap("closeBtn", &TeamCheerView::closeView);
    _highlight = child<pf::Widget>("frame/selectImg");
    _highlight->setVisible(false);
    for (int pos = 1; pos <= SLOTS; ++pos) {
        const auto down = slot(pos)->child<pf::Widget>("downBtn");
        down->setVisible(false);
        down->setOnTap(makeHandle([this, pos] { takeOff(pos); }));
    }
    readHeroes();
    _list = Common::RowList<TeamCheerItem>::addTo(
        *child("frame/list"), {.layout = "ui/new_team_cheer_item.json",
                               .count =
                                   [this] {
                                       // Every count reads the roster again, so a reload after a
                                       // cheer change also brings the new order. Row indices start
                                       // at 1, hence the index - 1 below.
                                       readHeroes();
                                       return std::ssize(_heroes);
                                   },
                               .fill =
                                   [this](TeamCheerItem& row, int index) {
                                       if (index > std::ssize(_heroes)) return;
                                       row.show(*this, _heroes[index - 1], cheerPosOf(_heroes[index - 1]->id));
                                   },
                               .gap = 4});

    // Over the slots: it takes a touch only on a slot that shows a hero.
    const auto frame = child("frame");
    _slotLayer = pf::make<pf::Widget>();
    _slotLayer->setAnchor({0, 0});
    _slotLayer->setSize(frame->size());
    _slotLayer->setTouchFilter([this](const pf::Touch& touch) { return onSlotTouchBegan(touch); });
    _slotLayer->setOnTouch([this](const pf::Touch& touch) { onSlotTouch(touch); });
    frame->addChild(_slotLayer, FLOATING_ORDER - 1);
    // The handler is in place before the request goes out, so the update that follows finds it.
    // Until then the slots stay empty, since cheerListUpdate is what fills them.
    addEventHandler(TEAM2_EVENT.CHEER_INFO_UPDATE, &TeamCheerView::cheerListUpdate);
    teams().net().send41021();
}

// The layout has only the cheer row of slots: a second row of frames that never take a hero would look like four more
// places to drop one.
pf::WidgetPtr TeamCheerView::slot(int pos) const {
    return child("frame/item1_" + std::to_string(pos));
}

// Writes the frame number back into the caller's counter. Each kind of drag passes its own
// counter, so one does not use up the other's move.
bool TeamCheerView::firstMoveThisFrame(std::int64_t& lastFrame) {
    const std::int64_t frame = pf::Engine::current().frameCount();
    if (frame == lastFrame) return false;
    lastFrame = frame;
    return true;
}

/// Cheering heroes first, in slot order; the others keep the roster's order.
void TeamCheerView::readHeroes() {
    _heroes = fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace(0, true);
    // NOT_CHEERING is 99, above any slot number, so those heroes sort last, and the stable sort
    // keeps their order. Positions 99, 2, 99, 1 become the fourth hero, the second, the first, the
    // third.
    std::stable_sort(_heroes.begin(), _heroes.end(),
                     [this](const HeroPtr& a, const HeroPtr& b) { return cheerPosOf(a->id) < cheerPosOf(b->id); });
}

int TeamCheerView::cheerPosOf(Id64 heroId) const {
    const auto& cheers = teams().cheerList;
    if (!cheers) return NOT_CHEERING;
    for (const auto& [pos, id] : *cheers) {
        if (id == heroId) return pos;
    }
    return NOT_CHEERING;
}

int TeamCheerView::cheeringCount() const {
    const auto& cheers = teams().cheerList;
    // Counts the unbroken run from slot 1, not the entries: a list holding slots 1 and 3 gives 1.
    // No list gives 0.
    int count = 0;
    while (cheers && cheers->contains(count + 1)) ++count;
    return count;
}

std::optional<int> TeamCheerView::slotAt(pf::Vec2 point) const {
    for (int pos = 1; pos <= SLOTS; ++pos) {
        if (holds(*slot(pos), point)) return pos;
    }
    return std::nullopt;
}

void TeamCheerView::cheerListUpdate() {
    // The icons are about to be replaced, so a slot drag in progress is dropped; the rest of that
    // touch finds no _move and is ignored.
    _move.reset();
    for (int pos = 1; pos <= SLOTS; ++pos) {
        SlotHero& shown = _slots[pos - 1];
        if (shown.icon) shown.icon->removeFromParent();
        shown = {};
        slot(pos)->child("downBtn")->setVisible(false);
    }
    const auto& heroes = fw::getDataProxy<Hero::HeroDataProxy>();
    // An entry outside slots 1 to 4, or with a hero the roster does not know, is logged and passed
    // over, and the others are still shown. A missing list counts as empty.
    for (const auto& [pos, id] : teams().cheerList.value_or(std::map<int, Id64>())) {
        const HeroPtr hero = heroes.getHeroById(id);
        if (pos < 1 || pos > SLOTS || !hero) {
            pf::log("TeamCheerView", "no slot or hero for the cheer at " + std::to_string(pos));
            continue;
        }
        const auto frame = slot(pos);
        auto icon = headOf(*hero, false);
        icon->setPosition(frame->width() / 2, frame->height() / 2);
        frame->addChild(icon, SLOT_ICON_ORDER);
        _slots[pos - 1] = {id, icon};
    }
    _list->reload();
}

void TeamCheerView::showHighlight(std::optional<int> pos) {
    _highlight->setVisible(pos.has_value());
    if (!pos) return;
    const auto frame = slot(*pos);
    // The highlight and the slots have different parents, so the slot's centre goes through world
    // coordinates into the highlight's own space.
    _highlight->setPosition(_highlight->parent()->toLocal(frame->toWorld({frame->width() / 2, frame->height() / 2})));
}

void TeamCheerView::hideTakeOffButtons() {
    for (int pos = 1; pos <= SLOTS; ++pos) slot(pos)->child("downBtn")->setVisible(false);
}

void TeamCheerView::dragHero(const HeroVO& hero, pf::Vec2 point) {
    if (_floating) _floating->removeFromParent();
    // The head is built anew for each handled move and placed on the view's layer, above the frame
    // with the slots and the list.
    _floating = headOf(hero, true);
    const auto layer = getLayer();
    _floating->setPosition(layer->toLocal(point + pf::Vec2{0, FLOAT_ABOVE}));
    layer->addChild(_floating, FLOATING_ORDER);
    _list->setBounces(false);
    showHighlight(slotAt(point));
    // Slot touches are off during a drag from the list, so a second finger cannot start a slot
    // move. endHeroDrag turns them on again and must therefore follow every drag.
    _slotLayer->setTouchEnabled(false);
}

void TeamCheerView::endHeroDrag() {
    if (_floating) _floating->removeFromParent();
    _floating = nullptr;
    _list->setBounces(true);
    showHighlight(std::nullopt);
    _slotLayer->setTouchEnabled(true);
}

/// Slots fill from the first: a drop past the cheering heroes lands on the next free slot.
void TeamCheerView::dropHero(const HeroVO& hero, pf::Vec2 point) {
    if (hero.isUnderContract()) return prompts().toast(CONTRACTED);
    const auto pos = slotAt(point);
    if (!pos) return;
    const int count = cheeringCount();
    // With two heroes cheering, a drop on slot 1 targets slot 1, while a drop on slot 4 targets
    // slot 3.
    const int target = *pos <= count ? *pos : count + 1;
    const Id64 heroId = hero.id;
    // Captures plain values and neither the view nor the hero, because it may run later, when the
    // question is answered.
    const auto send = [heroId, target] { teams().net().send41022(heroId, target); };
    const SlotHero& there = _slots[*pos - 1];
    // An empty slot needs no question. An occupied one asks first if its hero wears an item
    // demanding a higher level than the dropped hero has: a demand of 40 asks for a hero of level
    // 35, not for one of level 40.
    if (there.heroId.isZero()) return send();
    const auto worn = wornLevelOf(there.heroId);
    askIfEquipped(there.heroId, worn && *worn > hero.level, send);
}

void TeamCheerView::askIfEquipped(Id64, bool needsAsking, std::function<void()> goOn) {
    if (!needsAsking) return goOn();
    prompts().confirm({.text = Util::textWithStringID("TEXT_STAR_MAP_EQUIPPING_SETUP"),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose =
                           [goOn = std::move(goOn)](const Answer& answer) {
                               if (answer.button == 1) goOn();
                           },
                       .title = ""});
}

void TeamCheerView::takeOff(int pos) {
    const SlotHero& shown = _slots[pos - 1];
    if (shown.heroId.isZero()) return;
    // Copied, because shown refers into _slots, which cheerListUpdate can clear while the question
    // is open.
    const Id64 heroId = shown.heroId;
    askIfEquipped(heroId, wornLevelOf(heroId).has_value(), makeHandle([this, pos, heroId] {
                      slot(pos)->child("downBtn")->setVisible(false);
                      showHighlight(std::nullopt);
                      // Position 0 takes the hero off; real slots start at 1.
                      teams().net().send41022(heroId, 0);
                  }));
}

bool TeamCheerView::onSlotTouchBegan(const pf::Touch& touch) {
    // One slot move at a time: a second finger is turned away until the first is done.
    if (_move) return false;
    const auto pos = slotAt(touch.position);
    if (!pos || _slots[*pos - 1].heroId.isZero()) return false;
    _move = SlotMove{.slot = *pos, .last = touch.position};
    _slots[*pos - 1].icon->setZOrder(MOVED_ICON_ORDER);
    // The frame is raised along with its icon, since the icon is the frame's child and would
    // otherwise pass beneath neighbouring slots.
    slot(*pos)->setZOrder(MOVED_ICON_ORDER);
    hideTakeOffButtons();
    slot(*pos)->child("downBtn")->setVisible(true);
    showHighlight(pos);
    return true;
}

void TeamCheerView::onSlotTouch(const pf::Touch& touch) {
    if (!_move) return;
    SlotHero& moved = _slots[_move->slot - 1];
    if (touch.phase == pf::TouchPhase::Moved) {
        if (!firstMoveThisFrame(_lastSlotMoveFrame)) return;
        // The step runs from the last handled move, so moves skipped within a frame are included
        // in the next step and the icon keeps up with the finger.
        const pf::Vec2 step = touch.position - _move->last;
        _move->lastStep = std::hypot(step.x, step.y);
        if (_move->lastStep > TAP_STEP) hideTakeOffButtons();
        moved.icon->setPosition(moved.icon->position() + step);
        _move->last = touch.position;
        const auto over = slotAt(touch.position);
        showHighlight(over && !_slots[*over - 1].heroId.isZero() ? over : std::nullopt);
        return;
    }
    if (!touch.isOver()) return;
    const SlotMove ended = *_move;
    // The copy in ended outlives the reset, which frees the layer for the next touch whichever way
    // this one ends.
    _move.reset();
    showHighlight(std::nullopt);
    slot(ended.slot)->setZOrder(0);
    const auto over = slotAt(touch.position);
    const bool inArea = holds(*child("bg/bg2"), touch.position);
    // A move counts when the finger lifts inside bg/bg2 over another slot that has a hero; an
    // empty slot is no target here. The icon stays where it was let go until cheerListUpdate
    // rebuilds the slots.
    if (touch.phase == pf::TouchPhase::Ended && inArea && over && *over != ended.slot &&
        !_slots[*over - 1].heroId.isZero()) {
        return teams().net().send41022(moved.heroId, *over);
    }
    const auto frame = slot(ended.slot);
    moved.icon->setPosition(frame->width() / 2, frame->height() / 2);
    moved.icon->setZOrder(SLOT_ICON_ORDER);
    // A touch that did not move has a last step of 0 and so is a tap too. After a tap the take-off
    // button and highlight stay up.
    if (ended.lastStep <= TAP_STEP) {
        frame->child("downBtn")->setVisible(true);
        showHighlight(ended.slot);
    }
}

}  // namespace gm::Team
