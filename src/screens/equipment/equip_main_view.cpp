/*
 * Runs the forge: the strip picks a hero and a cell, and the current tab shows what can be done
 * with them. A tab is built on its first visit and kept until the forge closes. A change of tab,
 * hero or cell ends in refreshTabView, which reads the strip afresh and hands its selection to the
 * current tab. _curTab must name a tab that the row offers, so it is settled before the row is
 * built.
 */
#include "screens/equipment/equip_main_view.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/equipment/equipment_events.h"
#include "model/hero/hero_info_events.h"
#include "model/task/task_vo.h"
#include "platform/widgets/label.h"
#include "screens/equipment/equip_tab_dress.h"
#include "screens/equipment/equip_tab_fashion.h"
#include "screens/equipment/equip_tab_inlay.h"
#include "screens/equipment/equip_tab_strengthen.h"
#include "screens/equipment/equip_tab_upgrade.h"
#include "screens/equipment/equipment_make_command.h"
#include "screens/hero/hero_info_view.h"
#include "ui/choices/tab_group.h"
#include "ui/lists/circle_list_view.h"
#include "ui/tips/item_info_box.h"

namespace gm::Equipment {
namespace {

constexpr int GOLD = 1;

struct TabEntry {
    int index;
    const char* text;
    std::optional<int> systemId;
};
// The tabs that are built so far, in their fixed order.
constexpr TabEntry TABS[] = {
    {EquipMainView::DRESS, "穿戴", std::nullopt}, {EquipMainView::STRENGTHEN, "强化", 3001},
    {EquipMainView::UPGRADE, "升阶", 3002},       {EquipMainView::INLAY, "宝石", 3011},
    {EquipMainView::FASHION, "时装", 3005},
};

const TabEntry* entryOf(int index) {
    for (const TabEntry& entry : TABS) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

// An index without an entry counts as closed, and an entry without a systemId as open: 1 is open,
// 6 is not, and 2 depends on system 3001.
bool isOpen(int index) {
    const TabEntry* entry = entryOf(index);
    return entry && (!entry->systemId || Util::isSystemOpened(*entry->systemId));
}

/// The tab asked for, or the wear tab when the main task is to wear something, the forge has no such tab, or the tab
/// is still locked: the town opens the forge on strengthening from level 10, eleven levels before that unlocks.
int openingTab(int asked) {
    if (asked < EquipMainView::DRESS || asked > EquipMainView::FASHION) {
        pf::report("the forge has no tab " + std::to_string(asked));
        return EquipMainView::DRESS;
    }
    const TaskPtr mainTask = TaskVo::getInstance().getMainTaskInfo();
    if (mainTask && mainTask->action.find("wear_equip") != std::string::npos) return EquipMainView::DRESS;
    return isOpen(asked) ? asked : EquipMainView::DRESS;
}

// These tabs work on one piece, so they need a cell picked on the strip; the wear tab takes a cell
// only as a filter.
bool usesCell(int index) {
    return index == EquipMainView::STRENGTHEN || index == EquipMainView::UPGRADE || index == EquipMainView::INLAY;
}

}  // namespace

EquipMainView::EquipMainView(EquipMainArgs args)
    : View(std::string(EQUIP_MAIN_VIEW.name), FullScreen), _curTab(openingTab(args.tabIndex)), _heroId(args.heroId) {}

std::vector<Hero::Fighter> EquipMainView::heroList() const {
    std::vector<Hero::Fighter> list{Hero::Fighter()};
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        if (hero->position != 0) list.emplace_back(hero);
    }
    return list;
}

void EquipMainView::initialize() {
    loadLayout("ui/new_equip_main_view.json");
    setModal(true);
    const auto list = heroList();
    // An id that the list lacks shows the player.
    const bool listed =
        _heroId && std::ranges::any_of(list, [&](const Hero::Fighter& each) { return each.id() == *_heroId; });
    if (!listed) _heroId = Util::getCharacterVO().id;
    _strip = addChildView<Common::HeroInfoView>(list, _heroId, true);
    _strip->setViewParent(child("View"));
    _strip->setPos(child("View/strip")->position());
    // Only the player has a fashion tab. This can't be checked before the strip exists, and must
    // come before updateTabGroup, which would otherwise select a button that a hero's row lacks.
    if (_curTab == FASHION && !_strip->getHeroInfo().isMe()) _curTab = DRESS;
    updateTabGroup();

    onTap(getCloseBtn(), &EquipMainView::closeView);
    _strip->addEventCallback(makeHandle(&EquipMainView::onHeroEvent));
    onTap("View/ImgGoldBg/ImgGold",
          [this] { Common::ItemInfoBox::newpopup(GOLD, child("View/ImgGoldBg/ImgGold").get()); });
    addEventHandlers();
    bind(Util::getCharacterVO().gold,
         [this](std::int64_t gold) { child<pf::Label>("View/ImgGoldBg/LabGold")->setText(std::to_string(gold)); });
    addCommand<EquipmentMakeCommand>();

    changeTabView(_curTab);
    // The strip's cell is saved before the selection is cleared. A forge opened on the wear tab
    // thus still has a cell to select when the player goes on to strengthening.
    _cellPos = _strip->getCellPos();
    if (!usesCell(_curTab)) _strip->setSelectEquipCell(std::nullopt);
    refreshTabView();
}

// An answer goes to the tab that asked, not to the current one: read with another tab's table, a strengthen code
// would float an upgrade's text.
void EquipMainView::addEventHandlers() {
    addEventHandler(EQUIPMENT_EVENT.STRENGTHEN_ERROR, [this](int code) { routeAnswer(STRENGTHEN, code); });
    addEventHandler(EQUIPMENT_EVENT.UPGRADE_ERROR, [this](int code) { routeAnswer(UPGRADE, code); });
    addEventHandler(EQUIPMENT_EVENT.RES_GEMSTONE_INLAY, [this](int code) { routeAnswer(INLAY, code); });
    // One event answers the put-on requests of more than one tab, so _putOnAsker is read when the
    // answer arrives, not when the handler is added.
    addEventHandler(HERO_INFO_EVENT.PUT_ON_EQUIPMENT_RESULT, [this](int code) { routeAnswer(_putOnAsker, code); });
}

// An answer is dropped if its tab was never built; the flag tells the tab whether it is the one on
// show.
void EquipMainView::routeAnswer(int index, int code) {
    if (ForgeTab* asker = tab(index)) asker->showErrorTxt(code, index == _curTab);
}

ForgeTab* EquipMainView::tab(int index) const {
    const auto found = _tabs.find(index);
    return found == _tabs.end() ? nullptr : found->second.get();
}

// Builds the row anew, as its number of buttons depends on the shown fighter: five for the player,
// four for a hero.
void EquipMainView::updateTabGroup() {
    if (_tabRow) _tabRow->finalize();
    TabGroup::Names names;
    const bool player = _strip->getHeroInfo().isMe();
    for (const TabEntry& entry : TABS) {
        // Button numbers are used as TAB values. Fashion is the last entry, so leaving it out
        // moves no other button's number.
        if (entry.index != FASHION || player) names.emplace_back(entry.text);
    }
    _tabRow = child("View/PosTabBtn")->add<TabGroup>(names, TabGroup::HORIZONTAL, "equip_tab.png", "equip_tab_on.png");
    _tabRow->setSelectedIndex(_curTab, false);
    _tabRow->setCheckBoxClickFunc(makeHandle(&EquipMainView::onTabClick));
}

void EquipMainView::onTabClick(int index) {
    if (!isOpen(index)) {
        const TabEntry* entry = entryOf(index);
        if (entry && entry->systemId) prompts().toast(Util::getSystemOpenTip(*entry->systemId).value_or(" "));
        _tabRow->setSelectedIndex(_curTab, false);
        return;
    }
    changeTabView(index);
    _strip->setSelectEquipCell(usesCell(index) ? _cellPos : std::nullopt);
    if (auto* fashion = dynamic_cast<EquipTabFashion*>(tab(FASHION)); fashion && index == FASHION)
        fashion->clearSelected();
    refreshTabView();
}

// Only swaps the panels; the caller must call refreshTabView to fill the new one. The old tab is
// dealt with before _curTab changes, since hiding it and ending its previews go by that value. The
// current index works too: initialize builds the first tab that way.
void EquipMainView::changeTabView(int index) {
    if (ForgeTab* shown = tab(_curTab)) shown->ui()->setVisible(false);
    // Leaving the fashions puts the player's own look back on the panel.
    if (auto* fashion = dynamic_cast<EquipTabFashion*>(tab(FASHION)); fashion && _curTab == FASHION && index != FASHION)
        fashion->endPreviews();
    _curTab = index;
    if (!tab(index)) {
        std::unique_ptr<ForgeTab> made;
        switch (index) {
            case STRENGTHEN: made = std::make_unique<EquipTabStrengthen>(); break;
            case UPGRADE: made = std::make_unique<EquipTabUpGrade>(); break;
            case INLAY: made = std::make_unique<EquipTabInlay>(); break;
            case FASHION: made = std::make_unique<EquipTabFashion>(); break;
            default: made = std::make_unique<EquipTabDress>(); break;
        }
        // Keeps its own copy of the index, so the answer still finds this tab after the player has
        // moved to another.
        made->askedPutOn = [this, index] { _putOnAsker = index; };
        child("View/PanelTabView")->addChild(made->ui());
        _tabs[index] = std::move(made);
    }
    const pf::WidgetPtr& shown = tab(index)->ui();
    shown->setPosition(0, 0);
    shown->setVisible(true);
}

// The fashion tab hides the strip's heroes and equipment cells, so it is given its own cell and no
// piece; the other tabs get what the strip has selected.
void EquipMainView::refreshTabView() {
    ForgeTab* shown = tab(_curTab);
    if (!shown) return;
    const bool fashions = _curTab == FASHION;
    _strip->setHeroListVisible(!fashions);
    _strip->setEquipVisible(!fashions);
    _strip->setHeroCoupleArmatureView(fashions);
    if (auto* fashion = dynamic_cast<EquipTabFashion*>(shown); fashion && fashions) {
        fashion->refreshView(_strip->getHeroInfo(), nullptr, fashion->getCellPos());
        return;
    }
    shown->refreshView(_strip->getHeroInfo(), _strip->getEquipInfo(), _strip->getCellPos());
}

void EquipMainView::onHeroEvent(Common::HeroEventType kind, const Hero::Fighter&, const Pack::ItemPtr&,
                                std::optional<int> cell) {
    using Common::HeroEventType;
    switch (kind) {
        case HeroEventType::onClickEquip:
        case HeroEventType::updateEquip:
            // On the wear tab a tapped cell only filters the list. Not saving it keeps the earlier
            // cell for the tabs that work on a piece.
            if (_curTab != DRESS) _cellPos = cell;
            refreshTabView();
            break;
        case HeroEventType::onClickHero:
            // The order matters: a hero has no fashion tab, so that tab is left before the row is
            // rebuilt around _curTab, and the refresh comes last, once the wear tab's cell filter
            // is cleared.
            _cellPos = _strip->getCellPos();
            if (_curTab == FASHION && !_strip->getHeroInfo().isMe()) changeTabView(DRESS);
            updateTabGroup();
            if (_curTab == DRESS) _strip->setSelectEquipCell(std::nullopt);
            refreshTabView();
            break;
        case HeroEventType::updateHero: break;
    }
}

// The step's number means something different for each target, so all are looked up and
// getTargetListByIndexList picks from the list, whose order must match the numbering. With 3, the
// first target is the upgrade tab's button and the sixth is gem slot 3. Targets on a tab not built
// yet stay null.
EquipMainView::Targets EquipMainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    const int param = info.paramNumber();
    pf::WidgetPtr head, cell, putOn, strengthen, gemSlot;
    const auto& heads = _strip->getHeroList();
    for (int index = 1; heads && index <= _strip->memberCount(); ++index) {
        const auto& member = _strip->memberAt(index);
        const bool wanted = param == 1 ? index == 1 : member && !member->isMe() && member->hero()->templateId == param;
        if (!wanted) continue;
        if (const auto item = heads->getItemByIndex(index)) head = item->findChild<pf::Widget>("cellBg");
        break;
    }
    for (const Common::EquipCell& each : _strip->getCellList()) {
        if (each.item && each.item->templateId == param) cell = each.widget;
    }
    if (auto* dress = dynamic_cast<EquipTabDress*>(tab(DRESS))) putOn = dress->getItemPutOnBtnByID(param);
    if (auto* forge = dynamic_cast<EquipTabStrengthen*>(tab(STRENGTHEN))) strengthen = forge->getStrengthBtn();
    if (auto* gems = dynamic_cast<EquipTabInlay*>(tab(INLAY))) gemSlot = gems->getInlayArea(param);
    return getTargetListByIndexList(
        info, {_tabRow->getBtnByIndex(param), head, cell, putOn, strengthen, gemSlot, getCloseBtn()});
}

EquipMainView::TipTargets EquipMainView::getSystemOpenGuideTargets() {
    return {{2, _tabRow->getBtnByIndex(UPGRADE)}, {3, _tabRow->getBtnByIndex(INLAY)}};
}

// Tabs are finalized before the map lets go of them; after that tab() gives null, so an answer
// that comes late is dropped.
void EquipMainView::finalize() {
    if (_tabRow) _tabRow->finalize();
    for (auto& [index, created] : _tabs) {
        if (created) created->finalize();
    }
    _tabs.clear();
}

}  // namespace gm::Equipment
