/*
 * Keeps the tab's state in two lists, the potions read from the bag and the slots chosen from
 * them, and redraws the cells and the hero's figures from those. updateInfo() settles which hero
 * is shown, then readBag() and refreshHeroInf() rebuild the rest. touchOnUpgrade() sends the slots
 * and raises two flags: _outstanding makes bag pushes wait for the answer, and _hold freezes the
 * hero's figures. The answer clears _outstanding whatever its result; a refusal also clears _hold
 * and redraws, while success hands over to showItemEff() with _hold still set.
 */
#include "screens/hero/level_up_view.h"

#include <fmt/core.h>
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
#include "tables/t_partner_template_table.h"
#include "ui/lists/circle_list_view.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr int WHITE_FONT = 4;
constexpr int RED_FONT = 11;
// Below this character level touchOnGetItem() sends the player to CAMPAIGN_NPC, from it on to
// ABYSS_NPC: level 14 goes to 3, level 15 to 2.
constexpr int CAMPAIGN_LEVEL = 15;
constexpr int CAMPAIGN_NPC = 3;
constexpr int ABYSS_NPC = 2;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

std::string gainText(int gain) {
    return "+" + std::to_string(gain);
}

}  // namespace

// Takes a value already scaled to 100, so a ratio of 0.375 has to come in as 37.5 and reads
// "37.50%".
std::string LevelUpView::percentText(double percent) {
    return fmt::format("{:.2f}%", percent);
}

LevelUpView::LevelUpView(HeroTabArgs args) : HeroTabView(std::string(LEVEL_UP_VIEW.name), args) {}

// Defined here and not in the header, where HeroGrid is only declared: destroying the unique_ptr
// cells needs the complete type from hero_grid.h.
LevelUpView::~LevelUpView() = default;

// The widgets come first, because updateInfo() goes on to readBag() and showSlots(), which write
// to the list and the slot cells at once.
void LevelUpView::initialize() {
    View::initialize();
    initComponents();
    addEventHandler(HEROS_EVENT.HEROS_UPGRADE_RESPOND, &LevelUpView::onHerosUpgradeRespond);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &LevelUpView::updateItems);
    updateInfo();
}

// Stops what could still call back into the tab or stay on screen after it closes: running
// effects, the timer of a held cell and the number picker.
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
    // The list reuses its widgets for changing positions, so the handler asks the grid for its
    // current id at the moment of the touch; a position captured here would go stale. The HeroGrid
    // is kept under the widget's address, which is how fillListCell() finds it again.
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

// Positions count from 1, so position 3 shows _potions[2]; 0 or anything past the end leaves an
// empty cell. The number shown is the bag's count less the chosen one.
void LevelUpView::fillListCell(pf::Widget& item, int position) {
    const auto found = _listCells.find(&item);
    if (found == _listCells.end()) return;
    HeroGrid& cell = *found->second;
    if (position < 1 || position > std::ssize(_potions)) return cell.setEmpty();
    const Potion& potion = _potions[position - 1];
    cell.initialize(position, potion.templateId, HeroGrid::ITEM, shownCount(potion.templateId));
    // A recycled cell keeps the picture of its last flag until told otherwise.
    if (chosenCount(potion.templateId) > 0) {
        cell.setAddFlag();
    } else {
        cell.setNoFlag();
    }
}

// The shown hero.

void LevelUpView::updateInfo(std::optional<int> index) {
    // The roster is kept in order of power: the hero just fed may move in it, and is still the one shown.
    const HeroPtr next = index ? heroes().getHeroByIndex(*index) : nullptr;
    // Only a real change of hero stops the effects and lifts the hold. If the hero at index 5 is
    // fed and moves to 3, updateInfo(3) finds the same id there and lets the animation run on.
    if (index && *index != _index && !(next && next->id == _shownHero)) {
        stopAnimations();
        _hold = false;
    }
    if (index) _index = *index;
    if (const HeroPtr shown = heroes().getHeroByIndex(_index)) _shownHero = shown->id;
    // Past this point the chosen slots are thrown away and the figures redrawn, so during a hold
    // only the index and the shown hero's id are brought up to date.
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
// the bag once they are taken; a chosen kind keeps its plus and its picker's maximum, so that its next tap still adds
// one and the picker does not drop to 0.
void LevelUpView::readBag(bool keepSlots) {
    if (!keepSlots) {
        removeNumberSelectUi();
        _slots.clear();
    }
    // Stacks of one kind are added up, so 30 and 12 of the same template become one entry of 42,
    // and the map's key order gives the ascending ids.
    std::map<int, int> amounts;
    const auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    for (const auto& item : bag.getItemByType(Pack::CATEGORY::PROP, Pack::SUB_TYPE::EXP_POTION)) {
        amounts[item->templateId] += item->amount;
    }
    std::vector<Potion> potions;
    for (const auto& [templateId, amount] : amounts) {
        Potion potion{templateId, amount};
        // potionOf() still searches the previous list here, because _potions is replaced only
        // after the loop.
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
        // A kind that ran out leaves its slot, and the slots behind it move up. With 10 chosen and
        // 6 left in the bag the slot stays at 6; with none left it goes.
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

// The pointer leads into _potions and is good only until readBag() replaces that vector; nullptr
// means the list has none of this kind.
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

// Never negative: with 12 in the bag and 5 chosen it gives 7, and a choice above the bag's count
// gives 0, as does an unknown kind.
int LevelUpView::shownCount(int templateId) const {
    const auto found = std::ranges::find(_potions, templateId, &Potion::templateId);
    return found == _potions.end() ? 0 : std::max(found->bagCount - chosenCount(templateId), 0);
}

// Draws the chosen slots into the cells in order and empties the cells behind the last one. The
// list is refreshed at the end because its counts and plus flags depend on the same choice.
void LevelUpView::showSlots() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        HeroGrid& cell = *_slotCells[slot - 1];
        if (slot > std::ssize(_slots)) {
            cell.setEmpty();
            cell.setTouchEnabled(false);
            continue;
        }
        const Slot& chosen = _slots[slot - 1];
        // The cell is set up again only when its kind changes, as when an earlier slot went away
        // and this one moved up; otherwise only its id and count are rewritten.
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

void LevelUpView::refreshHeroInf() {
    if (_hold) return;
    const auto set = [this](std::string_view name, const std::string& text) {
        child<pf::Label>("frame/" + std::string(name))->setText(text);
    };
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    const ExpPreview preview = heroes().getExpAttributeByIndexWithSomeExp(_index, _addedExp).value_or(ExpPreview{});
    set("percent", percentText(preview.ratio * 100));
    child<pf::LoadingBar>("frame/expBar")->setPercent(preview.ratio * 100);
    const bool physical = hero && attacksPhysically(hero->abilitytpl);
    set("attackName", physical ? "物攻：" : "法攻：");
    const BattleAttribute values = hero ? hero->attribute : BattleAttribute{};
    set("levelValue", std::to_string(hero ? hero->level : 0));
    set("attackValue", fw::numberToText(physical ? values.patk : values.matk));
    set("hpValue", fw::numberToText(values.hp));
    set("powerValue", std::to_string(hero ? hero->estimate : 0));
    set("mdefValue", fw::numberToText(values.mdef));
    set("pdefValue", fw::numberToText(values.pdef));
    // Gains appear only once the preview reaches a higher level than the hero has: from level 10
    // to 12 the level label reads "+2". Otherwise the labels get a single space.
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

// Confirming, and the answer.

void LevelUpView::touchOnUpgrade() {
    // The checks run from the protagonist, who cannot eat potions, through gold and an empty
    // choice to a request already under way; no member changes until they have passed.
    if (_index == PLAYER_INDEX)
        return prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_CHARACTER_CANT_EAT_EXPITEM_TIP"));
    if (!Util::useGold(_cost, true)) return;
    if (_slots.empty()) return prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_NO_EXPITEM_TIP"));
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
    // One pass for each level gained and a last one up to _targetPercent: from level 10 to a
    // preview of 12 makes 3, and no level gained makes 1.
    _passes = fw::toInt(preview.level + 1.0 - hero->level);  // in double: the server's level may be any int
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
                                   .buttons = {BUTTON::OK, BUTTON::CANCEL},
                                   .onClose = makeHandle([](const Answer& box) {
                                       if (box.button == 1) sendStateEvent(HEROS_EVENT.HERO_CHANGE_TAB, "evolve");
                                   }),
                                   .title = Util::textWithStringID("TEXT_HERO_EVOLVE_TIP_FONT")});
            }
            // The hero's experience is left as the house pushed it: that push comes before this answer, and adding
            // the potions to it again would show them twice until the next push.
            return showItemEff();
        case 1: prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_FAILED_HERO_NOT_EXIST_TIP")); break;
        case 2: prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_FAILED_MATERIAL_NOT_ENOUGH_TIP")); break;
        case 3:
            prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_FAILED_HERO_ALREADY_REACH_LIMIT_LEVEL_TIP"));
            break;
        case 4: prompts().toast(Util::textWithStringID("TEXT_HERO_LEVELUP_FAILED_GOLD_NOT_ENOUGH_TIP")); break;
        default: break;
    }
    _hold = false;
    // Bag pushes were skipped while the request was out, so the bag is read again here; the chosen
    // slots stay for another try, cut to what is left.
    readBag(true);
    refreshHeroInf();
}

void LevelUpView::touchOnGetItem() {
    const bool young = Util::getCharacterVO().level() < CAMPAIGN_LEVEL;
    const int npc = young ? CAMPAIGN_NPC : ABYSS_NPC;
    prompts().confirm({.text = young ? "材料不足，是否前往战役副本获取？" : "材料不足，是否前往黑暗深渊获取？",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = [npc](const Answer& box) {
                           if (box.button != 1) return;
                           worldStatus().findPathToNpc(npc);
                           sendStateEvent(HEROS_EVENT.CLOSE_MAIN_PANEL);
                       }});
}

}  // namespace gm::Hero
