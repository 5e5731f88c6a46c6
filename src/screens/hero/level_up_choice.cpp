// The level-up tab's choice of potions: taps and holds on the bag's list and on the three slots, the number picker,
// and what the chosen potions add up to.
#include <algorithm>
#include <cmath>

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "platform/widgets/widget.h"
#include "screens/hero/level_up_view.h"
#include "tables/t_item_props_table.h"
#include "ui/pickers/num_select.h"

namespace gm::Hero {
namespace {

// Seconds before a hold begins to repeat. nextHoldInterval also recognises the first step by this
// value.
constexpr double FIRST_HOLD = 0.5;
constexpr int PICKER_Z = 999;
constexpr char BUSY[] = "英雄正在升级中，请稍后";

/// A potion's experience and gold for one, from the props table; 0 where the table has none.
struct PotionUse {
    double exp = 0;
    double gold = 0;
};

// A missing row or a cell that is no number counts as 0, which adds nothing to the sums and sets
// no limit in firstTapCount.
PotionUse useOf(int templateId) {
    const auto* row = tables::find(&tables::ItemProps::template_id, templateId);
    if (!row) return {};
    PotionUse use{row->use_quality.toNumber().value_or(0), 0};
    if (row->use_need.isList() && row->use_need.size() >= 2) use.gold = row->use_need.at(2).toNumber().value_or(0);
    return use;
}

}  // namespace

// A held touch speeds up: 0.5, 0.3, 0.24, 0.18, 0.12, 0.06, then 0.04 for good. Rounding to
// hundredths keeps the steps exact, and the small tolerance lets a slightly inexact 0.5 still
// count as the first.
double nextHoldInterval(double interval) {
    if (interval >= FIRST_HOLD - 1e-9) return 0.3;
    return std::max(0.04, std::round((interval - 0.06) * 100) / 100);
}

// Both sums are rebuilt from all slots rather than adjusted, so every change to a slot's count has
// to be followed by this call.
void LevelUpView::summarize() {
    _cost = 0;
    _addedExp = 0;
    for (const Slot& slot : _slots) {
        const PotionUse use = useOf(slot.templateId);
        _cost += static_cast<std::int64_t>(slot.count * use.gold);
        _addedExp += static_cast<std::int64_t>(slot.count * use.exp);
    }
    refreshHeroInf();
}

// Takes the least of the stock shown, the potions needed to reach the cap, and those the remaining
// gold pays for. With 10 in stock, 900 experience missing at 200 each (4.5, so 5) and 700 gold at
// 200 each (3.5, so 3), the result is 3.
int LevelUpView::firstTapCount(const Potion& potion) const {
    const PotionUse use = useOf(potion.templateId);
    int n = shownCount(potion.templateId);
    // A table without experience or gold for the potion sets no limit of that kind.
    if (use.exp > 0) n = std::min<int>(n, static_cast<int>(std::ceil((expToCap() - _addedExp) / use.exp)));
    if (use.gold > 0) {
        const double left = static_cast<double>(Util::getCharacterVO().gold() - _cost);
        n = std::min<int>(n, static_cast<int>(std::floor(left / use.gold)));
    }
    // One potion is chosen even when the gold pays for none.
    return std::max(n, 1);
}

void LevelUpView::touchOnItem(int position, pf::TouchPhase phase) {
    // Positions and slots count from 1, hence the - 1 at each access.
    if (position < 1 || position > std::ssize(_potions)) return;
    const int templateId = _potions[position - 1].templateId;
    if (_index == PLAYER_INDEX) {
        if (phase == pf::TouchPhase::Ended)
            prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_CHARACTER_CANT_EAT_EXPITEM_TIP"));
        return;
    }
    if (phase == pf::TouchPhase::Began) {
        if (isAnimating()) return prompts().toast(BUSY);
        // Holding repeats only for a potion already in a slot; the first choice is left to the end
        // of the touch, which takes a whole batch.
        if (chosenCount(templateId) > 0) {
            _holdTimer = fw::Timer([this, templateId] { onPotionHoldTick(templateId); }, FIRST_HOLD);
            _holdTimer.fire();
        }
        return;
    }
    // Stops the hold before any return below, so a cancelled touch ends it too.
    _holdTimer.invalidate();
    if (phase != pf::TouchPhase::Ended || isAnimating()) return;
    if (_addedExp >= expToCap()) return prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_EXPITEM_LIMIT"));
    if (shownCount(templateId) <= 0) return;
    Potion& potion = _potions[position - 1];
    if (chosenCount(templateId) > 0) {
        addItemToSelected(templateId, 1);
        return;
    }
    const int n = firstTapCount(potion);
    // Read before the add, so that num keeps the count shown before this choice. If all slots are
    // taken, the add fails and max and num stay as they were.
    const int before = shownCount(templateId);
    if (addItemToSelected(templateId, n)) {
        potion.max = n;
        potion.num = before;
    }
}

// The timer carries the template id, not the list position, and stops itself at the experience
// cap, at an empty stock or when no slot is free.
void LevelUpView::onPotionHoldTick(int templateId) {
    if (_addedExp >= expToCap()) {
        prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_EXPITEM_LIMIT"));
        return _holdTimer.invalidate();
    }
    _holdTimer.setInterval(nextHoldInterval(_holdTimer.getInterval()));
    if (shownCount(templateId) <= 0 || !addItemToSelected(templateId, 1)) _holdTimer.invalidate();
}

// A potion already chosen grows in its slot, so full slots turn away only a new kind. The amount
// is not checked here; callers test stock and cap first.
bool LevelUpView::addItemToSelected(int templateId, int n) {
    const auto found = std::ranges::find(_slots, templateId, &Slot::templateId);
    if (found != _slots.end()) {
        found->count += n;
    } else if (_slots.size() >= SLOTS) {
        prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_THREE_EXPITEM_LIMIT"));
        return false;
    } else {
        _slots.push_back({templateId, n});
    }
    summarize();
    showSlots();
    return true;
}

// Later slots move down by one: after removing slot 1, the former slot 2 is slot 1. Slot numbers
// held elsewhere are then out of date.
void LevelUpView::removeSlot(int slot) {
    if (slot < 1 || slot > std::ssize(_slots)) return;
    _slots.erase(_slots.begin() + (slot - 1));
    summarize();
    showSlots();
}

void LevelUpView::touchOnSelectedItem(int slot, pf::TouchPhase phase) {
    if (slot > std::ssize(_slots)) return;
    if (phase == pf::TouchPhase::Began) {
        _holdTimer = fw::Timer([this, slot] { onSlotHoldTick(slot); }, FIRST_HOLD);
        _holdTimer.fire();
        return;
    }
    _holdTimer.invalidate();
    if (phase == pf::TouchPhase::Ended) addNumberSelectUi(slot);
}

void LevelUpView::onSlotHoldTick(int slot) {
    if (slot > std::ssize(_slots) || !potionOf(_slots[slot - 1].templateId)) return _holdTimer.invalidate();
    Slot& chosen = _slots[slot - 1];
    if (chosen.count > 0) {
        --chosen.count;
        summarize();
        showSlots();
        _holdTimer.setInterval(nextHoldInterval(_holdTimer.getInterval()));
    }
    if (chosen.count <= 0) {
        // The timer is stopped before the slot goes, since the next tick would otherwise take from
        // the potion that moved into its number.
        _holdTimer.invalidate();
        removeNumberSelectUi();
        removeSlot(slot);
    }
}

// The number picker, closed by any touch outside it.

void LevelUpView::addNumberSelectUi(int slot) {
    if (_picker || slot > std::ssize(_slots)) return;
    _pickerSlot = slot;
    const pf::NodePtr layer = getLayer();
    _pickerLayer = std::make_shared<pf::Widget>();
    _pickerLayer->setSize(pf::DESIGN_SIZE);
    // Placed at the screen's origin in the layer's coordinates, so that it catches touches outside
    // the picker.
    _pickerLayer->setPosition(layer->toLocal({0, 0}));
    _pickerLayer->setTouchEnabled(true);
    _pickerLayer->setOnTap(makeHandle([this] { removeNumberSelectUi(); }));
    layer->addChild(_pickerLayer, PICKER_Z);
    const Slot& chosen = _slots[slot - 1];
    const Potion* potion = potionOf(chosen.templateId);
    _picker = _pickerLayer->add<Util::UINumSelect>(chosen.count, 0, 1);
    _picker->toggleBg(true);
    _picker->titleTxt().setVisible(false);
    // Takes the picker layer's own offset out again: with an offset of -100 and pickerAt at 300,
    // the picker sits at 400 inside it, which is 300 in the layer.
    _picker->setPosition(layer->toLocal({0, 0}) * -1 + child("pickerAt")->position());
    // The limit is the batch that the first tap chose, or 0 if none was recorded.
    _picker->setMaxCount(potion && potion->max ? *potion->max : 0);
    // A value of 0 leaves the slot in place while the picker is open, so the number can be raised
    // again; closing the picker removes the empty slot.
    _picker->setCallback(makeHandle([this](int value) {
        if (_pickerSlot < 1 || _pickerSlot > std::ssize(_slots)) return;
        _slots[_pickerSlot - 1].count = value;
        summarize();
        showSlots();
    }));
}

void LevelUpView::removeNumberSelectUi() {
    if (!_picker) return;
    _picker->finalize();
    _picker.reset();
    if (_pickerLayer) _pickerLayer->removeFromParent();
    _pickerLayer.reset();
    // The number is cleared before the slot is removed, so a late callback finds slot 0 and
    // changes nothing.
    const int slot = std::exchange(_pickerSlot, 0);
    if (slot >= 1 && slot <= std::ssize(_slots) && _slots[slot - 1].count <= 0) removeSlot(slot);
}

}  // namespace gm::Hero
