#include "screens/hero/level_up_view.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/hero/hero_events.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_grid.h"
#include "tables/t_item_props_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/lists/circle_list_view.h"
#include "ui/models/effect.h"
#include "ui/pickers/num_select.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr int PHYSICAL_ATTACK = 1;
constexpr int WHITE_FONT = 4;
constexpr int RED_FONT = 11;
constexpr double FIRST_HOLD = 0.5;
constexpr int PICKER_Z = 999;
constexpr int CAMPAIGN_LEVEL = 15;
constexpr int CAMPAIGN_NPC = 3;
constexpr int ABYSS_NPC = 2;
constexpr double BAR_POINTS_A_SECOND = 180;
constexpr double FUSING_SECONDS = 1.2;  ///< at most, should the effect not report its end
constexpr char BUSY[] = "英雄正在升级中，请稍后";

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

void toastText(const char* id) {
    prompts().toast(Util::textWithStringID(id));
}

/// A potion's experience and gold for one, from the props table; 0 where the table has none.
struct PotionUse {
    double exp = 0;
    double gold = 0;
};

PotionUse useOf(int templateId) {
    const auto* row = tables::find(&tables::ItemProps::template_id, templateId);
    if (!row) return {};
    PotionUse use{row->use_quality.toNumber().value_or(0), 0};
    if (row->use_need.isList() && row->use_need.size() >= 2) use.gold = row->use_need.at(2).toNumber().value_or(0);
    return use;
}

std::string gainText(int gain) {
    return "+" + std::to_string(gain);
}

}  // namespace

double nextHoldInterval(double interval) {
    if (interval >= FIRST_HOLD - 1e-9) return 0.3;
    return std::max(0.04, std::round((interval - 0.06) * 100) / 100);
}

LevelUpView::LevelUpView(HeroTabArgs args) : HeroTabView(std::string(LEVEL_UP_VIEW.name), args) {}

LevelUpView::~LevelUpView() = default;

void LevelUpView::initialize() {
    View::initialize();
    initComponents();
    addEventHandler(HEROS_EVENT.HEROS_UPGRADE_RESPOND, &LevelUpView::onHerosUpgradeRespond);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &LevelUpView::updateItems);
    updateInfo();
}

void LevelUpView::finalize() {
    stopAnimations();
    _holdTimer.invalidate();
    removeNumberSelectUi();
}

void LevelUpView::initComponents() {
    loadLayout("ui/new_hero_levelup_view.json");
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const pf::WidgetPtr holder = child<pf::Widget>("frame/slot" + std::to_string(slot));
        _slotWidgets[slot - 1] = pf::loadLayout(HeroGrid::LAYOUT);
        holder->addChild(_slotWidgets[slot - 1]);
        auto& cell = _slotCells[slot - 1] = std::make_unique<HeroGrid>(*_slotWidgets[slot - 1]);
        cell->setEmpty();
        cell->addTouchEventListener(
            [this, slot](HeroGrid&, const pf::Touch& touch) { touchOnSelectedItem(slot, touch.phase); });
    }
    _upgradeButton = onTap("frame/upgradeBtn", &LevelUpView::touchOnUpgrade);
    onTap("frame/potionPanel/getItemBtn", &LevelUpView::touchOnGetItem);
    onTap("frame", [this] {
        if (_barTimer.isRunning()) skipBar();
    });
    makeList();
}

void LevelUpView::makeList() {
    Common::ListDelegate delegate;
    delegate.getDefaultItem = [] { return pf::loadLayout(HeroGrid::LAYOUT); };
    delegate.getItemNumber = [this] { return static_cast<int>(_potions.size()); };
    delegate.initializeItem = [this](pf::Widget& item, int) {
        auto cell = std::make_unique<HeroGrid>(item);
        cell->addTouchEventListener([this](HeroGrid& grid, const pf::Touch& touch) {
            if (const auto position = grid.getId()) touchOnItem(*position, touch.phase);
        });
        _listCells[&item] = std::move(cell);
    };
    delegate.setDataToItem = [this](pf::Widget& item, int position) { fillListCell(item, position); };
    delegate.gap = 8;
    _list = Common::CircleListView::addTo(*child("frame/potionPanel/potionList"), std::move(delegate),
                                          pf::ScrollDirection::Horizontal);
}

void LevelUpView::fillListCell(pf::Widget& item, int position) {
    const auto found = _listCells.find(&item);
    if (found == _listCells.end()) return;
    HeroGrid& cell = *found->second;
    if (position < 1 || position > std::ssize(_potions)) return cell.setEmpty();
    const Potion& potion = _potions[position - 1];
    cell.initialize(position, potion.templateId, HeroGrid::ITEM, shownCount(potion.templateId));
    if (chosenCount(potion.templateId) > 0) cell.setAddFlag();
}

// The shown hero.

void LevelUpView::updateInfo(std::optional<int> index) {
    // The roster is kept in order of power: the hero just fed may move in it, and is still the one shown.
    const HeroPtr next = index ? heroes().getHeroByIndex(*index) : nullptr;
    if (index && *index != _index && !(next && next->id == _shownHero)) {
        stopAnimations();
        _hold = false;
    }
    if (index) _index = *index;
    if (const HeroPtr shown = heroes().getHeroByIndex(_index)) _shownHero = shown->id;
    if (_hold) return;
    if (!heroes().getHeroByIndex(_index)) _index = PLAYER_INDEX;
    _addedExp = 0;
    _cost = 0;
    readBag(false);
    refreshHeroInf();
}

std::int64_t LevelUpView::expToCap() const {
    return heroes().getHeroExpToAddByIndex(_index).value_or(0);
}

// The bag's potions, in ascending template id. A push keeps the chosen slots, and each cell shows what is left of
// the bag once they are taken.
void LevelUpView::readBag(bool keepSlots) {
    if (!keepSlots) {
        removeNumberSelectUi();
        _slots.clear();
    }
    std::map<int, int> amounts;
    const auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    for (const auto& item : bag.getItemByType(Pack::CATEGORY::PROP, Pack::SUB_TYPE::EXP_POTION)) {
        amounts[item->templateId] += item->amount;
    }
    std::vector<Potion> potions;
    for (const auto& [templateId, amount] : amounts) {
        Potion potion{templateId, amount};
        if (const Potion* before = potionOf(templateId); before && keepSlots) {
            potion.max = before->max;
            potion.num = before->num;
        }
        potions.push_back(potion);
    }
    _potions = std::move(potions);
    if (keepSlots) {
        // A slot cannot hold more than the bag now has.
        for (Slot& slot : _slots) {
            const Potion* potion = potionOf(slot.templateId);
            slot.count = std::min(slot.count, potion ? potion->bagCount : 0);
        }
        std::erase_if(_slots, [](const Slot& slot) { return slot.count <= 0; });
        summarize();
    }
    const bool empty = _potions.empty();
    child("frame/potionPanel/getItemBtn")->setVisible(empty);
    child<pf::Widget>("frame/potionPanel/getItemBtn")->setTouchEnabled(empty);
    child("frame/potionPanel/getItemImg")->setVisible(empty);
    _list->reload(_list->getCurShowIndex());
    showSlots();
}

void LevelUpView::updateItems() {
    // While the request is out, a push is the house taking the chosen potions: the slots stay for the fusing effect,
    // and the bag is read again after the answer.
    if (_outstanding) return;
    readBag(true);
}

LevelUpView::Potion* LevelUpView::potionOf(int templateId) {
    const auto found = std::ranges::find(_potions, templateId, &Potion::templateId);
    return found == _potions.end() ? nullptr : &*found;
}

std::vector<int> LevelUpView::potionTemplates() const {
    std::vector<int> ids;
    for (const Potion& potion : _potions) ids.push_back(potion.templateId);
    return ids;
}

int LevelUpView::chosenCount(int templateId) const {
    const auto found = std::ranges::find(_slots, templateId, &Slot::templateId);
    return found == _slots.end() ? 0 : found->count;
}

int LevelUpView::shownCount(int templateId) const {
    const auto found = std::ranges::find(_potions, templateId, &Potion::templateId);
    return found == _potions.end() ? 0 : std::max(found->bagCount - chosenCount(templateId), 0);
}

void LevelUpView::showSlots() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        HeroGrid& cell = *_slotCells[slot - 1];
        if (slot > std::ssize(_slots)) {
            cell.setEmpty();
            cell.setTouchEnabled(false);
            continue;
        }
        const Slot& chosen = _slots[slot - 1];
        if (cell.getTemplateId() != chosen.templateId) {
            cell.initialize(slot, chosen.templateId, HeroGrid::ITEM, chosen.count);
            cell.showName(true);
            cell.setSubFlag();
        }
        cell.setId(slot);
        cell.setNumber(chosen.count);
    }
    child("frame/noPotionTip")->setVisible(_slots.empty());
    _list->refresh();
}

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

void LevelUpView::refreshHeroInf() {
    if (_hold) return;
    const auto set = [this](std::string_view name, const std::string& text) {
        child<pf::Label>("frame/" + std::string(name))->setText(text);
    };
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    const ExpPreview preview = heroes().getExpAttributeByIndexWithSomeExp(_index, _addedExp).value_or(ExpPreview{});
    set("percent", fmt::format("{:.2f}%", preview.ratio * 100));
    child<pf::LoadingBar>("frame/expBar")->setPercent(preview.ratio * 100);
    const bool physical = hero && hero->abilitytpl && hero->abilitytpl->attack_type == PHYSICAL_ATTACK;
    set("attackName", physical ? "物攻：" : "法攻：");
    const BattleAttribute values = hero ? hero->attribute : BattleAttribute{};
    set("levelValue", std::to_string(hero ? hero->level : 0));
    set("attackValue", fw::numberToText(physical ? values.patk : values.matk));
    set("hpValue", fw::numberToText(values.hp));
    set("powerValue", std::to_string(hero ? hero->estimate : 0));
    set("mdefValue", fw::numberToText(values.mdef));
    set("pdefValue", fw::numberToText(values.pdef));
    const auto gains = hero && preview.level > hero->level ? heroes().getHeroAttributeUpByLevelUp(_index, preview.level)
                                                           : std::nullopt;
    if (!gains) {
        for (const char* name : {"levelAdd", "attackAdd", "hpAdd", "powerAdd", "mdefAdd", "pdefAdd"}) set(name, " ");
    } else {
        set("levelAdd", gainText(preview.level - hero->level));
        set("attackAdd", gainText(physical ? gains->patk : gains->matk));
        set("hpAdd", gainText(gains->hp));
        set("powerAdd", gainText(gains->estimate));
        set("mdefAdd", gainText(gains->mdef));
        set("pdefAdd", gainText(gains->pdef));
    }
    const auto costLabel = child<pf::Label>("frame/costLabel");
    costLabel->setText(std::to_string(_cost));
    costLabel->setTextColor(Util::colorWithId(_cost <= Util::getCharacterVO().gold() ? WHITE_FONT : RED_FONT));
}

// Choosing potions.

int LevelUpView::firstTapCount(const Potion& potion) const {
    const PotionUse use = useOf(potion.templateId);
    int n = shownCount(potion.templateId);
    // A table without experience or gold for the potion sets no limit of that kind.
    if (use.exp > 0) n = std::min<int>(n, static_cast<int>(std::ceil((expToCap() - _addedExp) / use.exp)));
    if (use.gold > 0) {
        const double left = static_cast<double>(Util::getCharacterVO().gold() - _cost);
        n = std::min<int>(n, static_cast<int>(std::floor(left / use.gold)));
    }
    return std::max(n, 1);
}

void LevelUpView::touchOnItem(int position, pf::TouchPhase phase) {
    if (position < 1 || position > std::ssize(_potions)) return;
    const int templateId = _potions[position - 1].templateId;
    if (_index == PLAYER_INDEX) {
        if (phase == pf::TouchPhase::Ended) toastText("TEXT_HERO_LEVELUP_CHARACTER_CANT_EAT_EXPITEM_TIP");
        return;
    }
    if (phase == pf::TouchPhase::Began) {
        if (isAnimating()) return prompts().toast(BUSY);
        if (chosenCount(templateId) > 0) {
            _holdTimer = fw::Timer([this, templateId] { onPotionHoldTick(templateId); }, FIRST_HOLD);
            _holdTimer.fire();
        }
        return;
    }
    _holdTimer.invalidate();
    if (phase != pf::TouchPhase::Ended || isAnimating()) return;
    if (_addedExp >= expToCap()) return toastText("TEXT_HERO_LEVELUP_EXPITEM_LIMIT");
    if (shownCount(templateId) <= 0) return;
    Potion& potion = _potions[position - 1];
    if (chosenCount(templateId) > 0) {
        addItemToSelected(templateId, 1);
        return;
    }
    const int n = firstTapCount(potion);
    const int before = shownCount(templateId);
    if (addItemToSelected(templateId, n)) {
        potion.max = n;
        potion.num = before;
    }
}

void LevelUpView::onPotionHoldTick(int templateId) {
    if (_addedExp >= expToCap()) {
        toastText("TEXT_HERO_LEVELUP_EXPITEM_LIMIT");
        return _holdTimer.invalidate();
    }
    _holdTimer.setInterval(nextHoldInterval(_holdTimer.getInterval()));
    if (shownCount(templateId) <= 0 || !addItemToSelected(templateId, 1)) _holdTimer.invalidate();
}

bool LevelUpView::addItemToSelected(int templateId, int n) {
    const auto found = std::ranges::find(_slots, templateId, &Slot::templateId);
    if (found != _slots.end()) {
        found->count += n;
    } else if (_slots.size() >= SLOTS) {
        toastText("TEXT_HERO_LEVELUP_THREE_EXPITEM_LIMIT");
        return false;
    } else {
        _slots.push_back({templateId, n});
    }
    summarize();
    showSlots();
    return true;
}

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
    _pickerLayer->setSize(pf::Size{1136, 640});
    _pickerLayer->setPosition(layer->toLocal({0, 0}));
    _pickerLayer->setTouchEnabled(true);
    _pickerLayer->setOnTap(makeHandle([this] { removeNumberSelectUi(); }));
    layer->addChild(_pickerLayer, PICKER_Z);
    const Slot& chosen = _slots[slot - 1];
    const Potion* potion = potionOf(chosen.templateId);
    _picker = _pickerLayer->add<Util::UINumSelect>(chosen.count, 0, 1);
    _picker->toggleBg(true);
    _picker->titleTxt().setVisible(false);
    _picker->setPosition(layer->toLocal({0, 0}) * -1 + pf::Vec2{88, 232});
    _picker->setMaxCount(potion && potion->max ? *potion->max : 0);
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
    const int slot = std::exchange(_pickerSlot, 0);
    if (slot >= 1 && slot <= std::ssize(_slots) && _slots[slot - 1].count <= 0) removeSlot(slot);
}

// Confirming, and the answer.

void LevelUpView::touchOnUpgrade() {
    if (_index == PLAYER_INDEX) return toastText("TEXT_HERO_LEVELUP_CHARACTER_CANT_EAT_EXPITEM_TIP");
    if (!Util::useGold(_cost, true)) return;
    if (_slots.empty()) return toastText("TEXT_HERO_LEVELUP_NO_EXPITEM_TIP");
    if (_outstanding) return;
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    if (!hero) return;
    HeroUpgrade request{hero->id};
    for (const Slot& slot : _slots) request.item.push_back({slot.templateId, slot.count});
    _outstanding = true;
    _requestHero = hero->id;
    // Decided now: the hero push that comes before the answer would make the hero look short of its cap.
    _offerEvolve = _addedExp >= expToCap();
    const ExpPreview preview = heroes().getExpAttributeByIndexWithSomeExp(_index, _addedExp).value_or(ExpPreview{});
    _passes = preview.level + 1 - hero->level;
    _targetPercent = preview.ratio * 100;
    sendStateEvent(HEROS_EVENT.HEROS_UPGRADE, request);
    _hold = true;
}

void LevelUpView::onHerosUpgradeRespond(const p17::sc_17007& answer) {
    _outstanding = false;
    switch (answer.result()) {
        case 0:
            if (_offerEvolve && Util::isSystemOpened(SYSTEM_ID::EVOLUTION)) {
                prompts().confirm({.text = Util::textWithStringID("TEXT_HERO_EVOLVE_QUALITY_GET_TOP_FONT"),
                                   .onClose = makeHandle([](const Answer& box) {
                                       if (box.button == 1) sendStateEvent(HEROS_EVENT.HERO_CHANGE_TAB, "evolve");
                                   }),
                                   .title = Util::textWithStringID("TEXT_HERO_EVOLVE_TIP_FONT")});
            }
            return showItemEff();
        case 1: toastText("TEXT_HERO_LEVELUP_FAILED_HERO_NOT_EXIST_TIP"); break;
        case 2: toastText("TEXT_HERO_LEVELUP_FAILED_MATERIAL_NOT_ENOUGH_TIP"); break;
        case 3: toastText("TEXT_HERO_LEVELUP_FAILED_HERO_ALREADY_REACH_LIMIT_LEVEL_TIP"); break;
        case 4: toastText("TEXT_HERO_LEVELUP_FAILED_GOLD_NOT_ENOUGH_TIP"); break;
        default: break;
    }
    _hold = false;
    readBag(true);
    refreshHeroInf();
}

// Effects.

void LevelUpView::stopAnimations() {
    for (const auto& effect : _effects) effect->ui()->removeFromParent();
    _effects.clear();
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect.reset();
    _barTimer.invalidate();
}

void LevelUpView::showItemEff() {
    for (const auto& effect : _effects) effect->ui()->removeFromParent();
    _effects.clear();
    const int used = static_cast<int>(_slots.size());
    for (int slot = 1; slot <= used; ++slot) {
        pf::Widget& cell = *_slotWidgets[slot - 1];
        auto effect = Plugin::Effect::addTo(cell, "50040", {cell.width() / 2, cell.height() - 48}, 1);
        _effects.push_back(effect);
        if (slot < used) {
            effect->play(1);
            continue;
        }
        effect->play(1, makeHandle([this] {
                         for (const auto& each : _effects) each->ui()->removeFromParent();
                         _effects.clear();
                         _hold = false;
                         updateInfo();
                         showExpBarEff();
                     }),
                     1, FUSING_SECONDS);
    }
    prompts().playSound("effect_hero_lvup");
    if (used == 0) {
        _hold = false;
        updateInfo();
    }
}

void LevelUpView::showExpBarEff() {
    const auto bar = child<pf::LoadingBar>("frame/expBar");
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect = Plugin::Effect::addTo(*bar, "50041", {0, bar->height() / 2}, 1);
    _barEffect->play();
    _shownPercent = 0;
    bar->setPercent(0);
    _barTimer = fw::Timer([this](const fw::Tick& tick) { onBarTick(tick.elapsed); }, 0.001);
    _barTimer.fire();
}

void LevelUpView::onBarTick(double dt) {
    const auto bar = child<pf::LoadingBar>("frame/expBar");
    if (_passes <= 0 && _shownPercent >= _targetPercent) return skipBar();
    _shownPercent += std::floor(BAR_POINTS_A_SECOND * dt);
    if (_passes == 1 && _shownPercent >= _targetPercent) {
        _passes = 0;
    } else if (_shownPercent > 100) {
        _shownPercent = 0;
        --_passes;
    }
    const double shown = std::min(_shownPercent, 100.0);
    bar->setPercent(shown);
    if (_barEffect) _barEffect->ui()->setPosition(BAR_LENGTH * shown / 100, bar->height() / 2);
}

void LevelUpView::skipBar() {
    _barTimer.invalidate();
    child<pf::LoadingBar>("frame/expBar")->setPercent(_targetPercent);
    _targetPercent = 0;
    _passes = 0;
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect.reset();
}

void LevelUpView::touchOnGetItem() {
    const bool young = Util::getCharacterVO().level() < CAMPAIGN_LEVEL;
    const int npc = young ? CAMPAIGN_NPC : ABYSS_NPC;
    prompts().confirm({.text = young ? "材料不足，是否前往战役副本获取？" : "材料不足，是否前往黑暗深渊获取？",
                       .onClose = [npc](const Answer& box) {
                           if (box.button != 1) return;
                           worldStatus().findPathToNpc(npc);
                           sendStateEvent(HEROS_EVENT.CLOSE_MAIN_PANEL);
                       }});
}

}  // namespace gm::Hero
