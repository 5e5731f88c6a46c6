/*
 * Keeps a roster index, the hero id at that index and a tab name in agreement, and shows for them
 * one tab view that is opened by route and then moved under the panel's frame. Strip clicks,
 * roster events and guide jumps change the index and the id, then run changeHero, which swaps a
 * tab that does not suit the new member and passes the index to the tab view. Taps on the tab row
 * are checked against the opened systems first, while the opening tab and tab-change events go
 * straight to switchView. The strip and the tab row must exist before switchView runs, because it
 * uses both.
 */
#include "screens/hero/hero_main_panel.h"

#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_info_events.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_routes.h"
#include "platform/nodes/reparent.h"
#include "platform/widgets/widget.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/heros_panel_command.h"
#include "screens/hero/skill_fit_command.h"
#include "ui/choices/tab_group.h"
#include "ui/lists/circle_list_view.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/ui_factory.h"

namespace gm::Hero {
namespace {

constexpr char LAYOUT[] = "ui/new_hero_make_bottom.json";
constexpr double TAB_ROW_GAP = 8;

namespace SYSTEM {
// TAB below repeats most of these names with other numbers: SYSTEM::TRAIN, 1016, goes to
// isSystemOpened, while the plain TRAIN, 5, is a place in the tab row. Dropping the qualifier
// still compiles and asks about the wrong thing.
constexpr int INFO = 1011;
constexpr int LEVEL_UP = 1012;
constexpr int EVOLVE = 1013;
constexpr int SKILL = 1014;
constexpr int CONTRACT = 1015;
constexpr int TRAIN = 1016;
constexpr int BURN_STORE = 4021;
}  // namespace SYSTEM

// Counting starts at 1 so that 0 is free to mean no tab in tabNumberOf. The order is that of the
// captions in updateTabGroup, so a new tab has to go into both at the same place.
enum TAB { INFO = 1, LEVEL_UP, EVOLVE, SKILL, TRAIN, CONTRACT };

// Names must match exactly. Null for a name outside the table is what lets switchView ignore it.
const Route<HeroTabArgs>* routeOf(const std::string& tabName) {
    static constexpr std::pair<std::string_view, const Route<HeroTabArgs>*> ROUTES[] = {
        {"info", &DETAIL_VIEW},           {"levelup", &LEVEL_UP_VIEW},           {"evolve", &EVOLUTION_VIEW},
        {"skill", &CHARACTER_SKILL_VIEW}, {"partnerSkill", &PARTNER_SKILL_VIEW}, {"train", &TRAIN_VIEW},
        {"contract", &CONTRACT_VIEW},     {"beContract", &BE_CONTRACT_VIEW},
    };
    for (const auto& [name, route] : ROUTES) {
        if (name == tabName) return route;
    }
    return nullptr;
}

// Eight names share six buttons: "skill" and "partnerSkill" both give 4, "contract" and
// "beContract" both give 6. An unknown name gives 0, which setTabGroupSelect takes as a reason to
// leave the selection alone.
int tabNumberOf(const std::string& tabName) {
    if (tabName == "info") return INFO;
    if (tabName == "levelup") return LEVEL_UP;
    if (tabName == "evolve") return EVOLVE;
    if (tabName == "skill" || tabName == "partnerSkill") return SKILL;
    if (tabName == "train") return TRAIN;
    if (tabName == "contract" || tabName == "beContract") return CONTRACT;
    return 0;
}

Character::CharacterDataProxy& characters() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

// Serves as the highest valid index as well as the count: with 5 heroes, index 5 is accepted and 6
// is not.
int rosterSize() {
    return static_cast<int>(Util::getCharacterVO().getHerosList().size());
}

}  // namespace

HeroMainPanel::HeroMainPanel(HeroMainArgs arguments)
    : View(std::string(HERO_MAIN_PANEL.name), FullScreen), _arguments(std::move(arguments)) {}

void HeroMainPanel::initialize() {
    View::initialize();
    characters().sortUserHeros();
    resolveShown();
    initComponents();
    addButtonEventListeners();
    registerEventHandler();
    // Has to come before updateBtnTip and switchView, which both dereference _tabs.
    updateTabGroup();
    updateBtnTip();
    switchView(_tabName);
    addCommand<HerosPanelCommand>();
    addCommand<SkillFitCommand>();
}

// The caller's hero, by id when it knows one: the roster has just been sorted, so an index that was computed before
// may name another hero now.
void HeroMainPanel::resolveShown() {
    _tabName = _arguments.tabName.empty() ? "info" : _arguments.tabName;
    _index = _arguments.index;
    if (_arguments.heroId) {
        // A zero id stands for the player just as the player's own id does. The id of a hero that
        // is no longer in the roster falls back to the player too.
        const bool player = *_arguments.heroId == Util::getCharacterVO().id || _arguments.heroId->isZero();
        _index = player ? PLAYER_INDEX : heroes().getHeroIndexById(*_arguments.heroId).value_or(PLAYER_INDEX);
    }
    // Bounds an index that came straight from the caller: with 3 heroes, an index of 4 opens the
    // player.
    if (_index < PLAYER_INDEX || _index > rosterSize()) _index = PLAYER_INDEX;
    _heroId = idAt(_index);
}

// A slot without a hero yields the player's id, so callers get an id to show even when the roster
// is shorter than they expected.
Id64 HeroMainPanel::idAt(int index) const {
    if (index == PLAYER_INDEX) return Util::getCharacterVO().id;
    return heroes().getHeroIdByIndex(index).value_or(Util::getCharacterVO().id);
}

// Null for the player, so callers must test the result before they read the contract state.
HeroPtr HeroMainPanel::shownHero() const {
    return showsPlayer() ? nullptr : heroes().getHeroByIndex(_index);
}

std::vector<Fighter> HeroMainPanel::stripList() const {
    return heroes().getFighterListByRace(0, true);
}

void HeroMainPanel::initComponents() {
    loadLayout(LAYOUT, Layer::Game);
    setModal(true);
    if (worldStatus().isBattleShown()) {
        // Over the battle, which has its own way back.
        pf::reparent(*getLayer(), *popupParent(Layer::Game));
        const auto back = child("bg/backBtn");
        Util::setShown(back, false);
    }
    // The strip opens on _heroId, so resolveShown must have run. The layout's bg/strip node serves
    // here as the mark for its position.
    _strip = addChildView<Common::HeroInfoView>(stripList(), _heroId);
    _strip->setViewParent(child("bg"));
    _strip->setPos(child("bg/strip")->position());
}

void HeroMainPanel::addButtonEventListeners() {
    onTap(getCloseBtn(), &HeroMainPanel::closeView);
    onTap("bg/backBtn", [this] {
        // The race last stored for the list is handed back, so the list opens with that filter.
        HERO_LIST_VIEW.open({heroes().getListRace()});
        closeView();
    });
    _strip->addEventCallback(
        makeHandle([this](Common::HeroEventType kind, const Fighter& hero, const Pack::ItemPtr& equip,
                          std::optional<int>) { onClickLeftPanel(kind, hero, equip); }));
}

void HeroMainPanel::registerEventHandler() {
    addEventHandler(GLOBAL_EVENT.HEROS_UPDATE_INFO, [this] {
        // Sorting comes first because updateInf looks the shown hero up by id and needs its slot
        // in the new order.
        characters().sortUserHeros();
        updateInf();
    });
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_BATTLE_ATTRIBUTE_INFO, [this] {
        // These attributes belong to the player, so nothing is redrawn while a hero is shown.
        if (showsPlayer()) updateInf();
    });
    addEventHandler(HEROS_EVENT.HERO_NOTE, &HeroMainPanel::updateBtnTip);
    addEventHandler(HEROS_EVENT.HERO_CHANGE_TAB, &HeroMainPanel::onChangeTab);
    addEventHandler(HEROS_EVENT.CLOSE_MAIN_PANEL, &HeroMainPanel::closePanel);
    addEventHandler(HEROS_EVENT.GOTO_HERO_INDEX, [this](int index) { gotoIndex(index); });
    addEventHandler(HERO_INFO_EVENT.GET_HERO, &HeroMainPanel::getHero);
}

// Sent by the level-up and training tabs, which offer to evolve: no checks, as for the opening tab.
void HeroMainPanel::onChangeTab(const std::string& tabName) {
    switchView(tabName);
}

/// The item detail popup asks whose worn set counts for a suit.
void HeroMainPanel::getHero() {
    // The answer carries the roster index, not the id, with PLAYER_INDEX for the player.
    sendStateEvent(HERO_INFO_EVENT.SEND_HERO, HeroRef{_index});
}

void HeroMainPanel::updateTabGroup() {
    const auto frame = child("bg/frame");
    _tabs = child("bg")->add<TabGroup>(TabGroup::Names{"属性", "升级", "进化", "技能", "培养", "契约"},
                                       TabGroup::HORIZONTAL, "hero_tab_1.png", "hero_tab_2.png");
    // The row starts TAB_ROW_GAP beyond the frame's far edge: a frame at y 40 with height 500 puts
    // it at 40 + 500 + 8 = 548.
    _tabs->setPosition(frame->x(), frame->y() + frame->height() + TAB_ROW_GAP);
    _tabs->setCheckBoxClickFunc(makeHandle(&HeroMainPanel::onTouchTabBtn));
}

void HeroMainPanel::finalize() {
    closeTabView();
    // The test covers a panel that is finalized before updateTabGroup has made the row.
    if (_tabs) _tabs->finalize();
}

// Tabs.

void HeroMainPanel::onTouchTabBtn(int tab) {
    finalizeOpenTip();
    // True just for a roster hero under contract; it decides which of the two contract views the
    // last button opens.
    const bool bound = !showsPlayer() && shownHero() && shownHero()->isUnderContract();
    switch (tab) {
        case INFO: return Util::isSystemOpened(SYSTEM::INFO) ? switchView("info") : refuseTab(SYSTEM::INFO);
        case LEVEL_UP:
            // Tested before the system check, so the player gets this message even while levelling
            // is still locked.
            if (showsPlayer()) {
                prompts().toast("主角无法使用经验药水升级。");
                return setTabGroupSelect(_tabName);
            }
            return Util::isSystemOpened(SYSTEM::LEVEL_UP) ? switchView("levelup") : refuseTab(SYSTEM::LEVEL_UP);
        case EVOLVE: return Util::isSystemOpened(SYSTEM::EVOLVE) ? switchView("evolve") : refuseTab(SYSTEM::EVOLVE);
        case SKILL:
            if (!Util::isSystemOpened(SYSTEM::SKILL)) return refuseTab(SYSTEM::SKILL);
            // One button, two views: the player and the heroes have separate skill pages.
            return switchView(showsPlayer() ? "skill" : "partnerSkill");
        case TRAIN: return Util::isSystemOpened(SYSTEM::TRAIN) ? switchView("train") : refuseTab(SYSTEM::TRAIN);
        case CONTRACT:
            if (!Util::isSystemOpened(SYSTEM::CONTRACT)) return refuseTab(SYSTEM::CONTRACT);
            return switchView(bound ? "beContract" : "contract");
        default: return;
    }
}

// The toast depends on there being a tip, but the selection goes back in either case. After a
// refused tap on TRAIN while "evolve" is shown, button 3 is selected again.
void HeroMainPanel::refuseTab(int systemId) {
    if (const auto tip = Util::getSystemOpenTip(systemId)) prompts().toast(*tip);
    setTabGroupSelect(_tabName);
}

void HeroMainPanel::setTabGroupSelect(const std::string& tabName) {
    if (const int number = tabNumberOf(tabName)) _tabs->setSelectedIndex(number, false);
}

// The view is looked up by name on each call, so no pointer to a closed view is held. A view of
// another type gives null through the cast.
HeroTabView* HeroMainPanel::tabView() const {
    return _tabViewName.empty() ? nullptr : dynamic_cast<HeroTabView*>(findView(_tabViewName));
}

void HeroMainPanel::closeTabView() {
    if (_tabViewName.empty()) return;
    // The name is emptied before the close begins, so a tabView or closeTabView call made during
    // it, or a second close later, finds nothing to act on.
    gm::closeView(std::exchange(_tabViewName, {}));
}

void HeroMainPanel::switchView(const std::string& tabName) {
    const Route<HeroTabArgs>* route = routeOf(tabName);
    // An unknown name keeps the tab that is shown, rather than leave an empty page under the tab row.
    if (!route) return;
    // The old view goes first, since _tabViewName can remember one view. Asking for the tab
    // already shown therefore closes and reopens it.
    closeTabView();
    setTabGroupSelect(tabName);
    // Set before the route opens: if opening is refused, the new name stays while _tabViewName is
    // empty, and tabView returns null.
    _tabName = tabName;
    const bool info = tabName == "info";
    // Worn equipment and the couple's models belong to the info tab; every other tab turns both
    // off.
    _strip->setEquipVisible(info);
    _strip->setHeroCoupleArmatureView(info);
    updateBtnTip();
    if (!route->open({_index})) return;
    HeroTabView* tab = route->find<HeroTabView>();
    if (!tab || !tab->getLayer()) return;
    _tabViewName = std::string(route->name);
    const pf::NodePtr layer = tab->getLayer();
    layer->setPosition(0, 0);
    pf::reparent(*layer, *child("bg/frame"));
}

// _index must already name the new member. For instance, choosing the player while "partnerSkill"
// is shown opens "skill", and the selected button stays 4; a hero chosen on "evolve" matches no
// case and keeps the tab.
void HeroMainPanel::changeHero() {
    const HeroPtr hero = shownHero();
    const bool player = showsPlayer();
    const bool bound = hero && hero->isUnderContract();
    if (player && _tabName == "levelup") {
        switchView("info");
    } else if (player && _tabName == "partnerSkill") {
        switchView("skill");
    } else if (!player && _tabName == "skill") {
        switchView("partnerSkill");
    } else if (player && _tabName == "beContract") {
        switchView("contract");
    } else if (!player && _tabName == "beContract" && hero && !bound) {
        // Free by the low half of its owner, as in the roster and the contract tabs, not only with both halves 0.
        switchView("contract");
    } else if (!player && _tabName == "contract" && bound) {
        switchView("beContract");
    } else {
        // The tab suits the new member as well, so its view is kept and just the row's selection
        // is renewed.
        setTabGroupSelect(_tabName);
    }
    // A kept view learns of the new member here. One that switchView has just opened already had
    // the index in its arguments and gets it again.
    if (HeroTabView* tab = tabView()) tab->updateInfo(_index);
}

void HeroMainPanel::updateBtnTip() {
    const bool evolvable =
        showsPlayer() ? characters().isCharacterCanEvolute().possible : heroes().isHeroCanEvolute(_index);
    // The skill mark is for the player alone; with a hero shown it is false, which takes the place
    // of a mark set for the player earlier.
    const bool skill = showsPlayer() && characters().isCharacterHasCanLevelUpSkill().has_value();
    const pf::WidgetPtr first = _tabs->getBtnByIndex(INFO);
    // Measured on the first button and used for both marks, which relies on buttons of equal size:
    // 120 by 50 gives the point 110, 42.
    const pf::Vec2 at{first->width() - 10, first->height() - 8};
    UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(EVOLVE), evolvable, at);
    UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(SKILL), skill, at);
}

// The shown member.

void HeroMainPanel::onClickLeftPanel(Common::HeroEventType kind, const Fighter& hero, const Pack::ItemPtr& equip) {
    if (kind == Common::HeroEventType::onClickHero) {
        _heroId = hero.id();
        // Index and id are both set before changeHero, which decides by the index whether the
        // player is shown.
        _index = hero.isMe() ? PLAYER_INDEX : heroes().getHeroIndexById(_heroId).value_or(PLAYER_INDEX);
        updateBtnTip();
        changeHero();
    } else if (kind == Common::HeroEventType::onClickEquip) {
        onClickEquip(equip);
    }
}

void HeroMainPanel::onClickEquip(const Pack::ItemPtr& equip) {
    // A tap on an empty slot leads to the shop, or to the tip about when it opens.
    if (!equip) {
        if (Util::isSystemOpened(SYSTEM::BURN_STORE)) return void(UNIVERSAL_SHOP_PANEL.open({STORETYPE::BURN}));
        if (const auto tip = Util::getSystemOpenTip(SYSTEM::BURN_STORE)) prompts().toast(*tip);
        return;
    }
    const auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    // The first match wins: a piece that can be both upgraded and god-cast offers the upgrade, and
    // taking off is offered when neither is possible.
    const PackConst action = equipment.canUpgrade(*equip)   ? PackConst::BTN_UPGRADE
                             : equipment.canGodCast(*equip) ? PackConst::BTN_GODCAST
                                                            : PackConst::BTN_PUT_OFF;
    // The popup expects the player as PLAYER_AS_HERO here, not under the player's own id.
    const Id64 wearer = showsPlayer() ? PLAYER_AS_HERO : _heroId;
    ITEM_INFO_VIEW.open(
        {.templateId = equip->templateId, .item = *equip, .buttons = {action, PackConst::BTN_CLOSE}, .wearer = wearer});
}

void HeroMainPanel::updateInf() {
    const std::vector<Fighter> list = stripList();
    // The id leads and the index follows: if sorting moves the shown hero from slot 2 to 5, _index
    // becomes 5 and the same hero stays on screen.
    const bool player = _heroId == Util::getCharacterVO().id;
    if (player) {
        _index = PLAYER_INDEX;
    } else if (const auto slot = heroes().getHeroIndexById(_heroId)) {
        _index = *slot;
    } else if (_index > rosterSize()) {
        _index = static_cast<int>(list.size());
    }
    // A hero that has left the roster keeps its old index if that is still in range, which then
    // names whoever stands there now. Anything beyond the roster ends at the player.
    if (_index > rosterSize()) _index = PLAYER_INDEX;
    // Read again because the index may now name another member than the id did.
    _heroId = idAt(_index);
    _strip->setHeroData(list, _heroId);
    updateBtnTip();
    changeHero();
}

void HeroMainPanel::gotoIndex(std::optional<int> index) {
    // A missing or out-of-range index leaves the current member, and the strip, marks and tab are
    // refreshed all the same.
    if (index && *index >= PLAYER_INDEX && *index <= rosterSize()) _index = *index;
    _heroId = idAt(_index);
    _strip->setHeroById(_heroId);
    updateBtnTip();
    changeHero();
}

void HeroMainPanel::closePanel() {
    closeTabView();
    closeView();
}

// The guide.

pf::WidgetPtr HeroMainPanel::getCloseBtn() {
    return child("bg/closeBtn");
}

HeroMainPanel::Targets HeroMainPanel::getGuideTargetByChildIndex(const GuideInfo& info) {
    // No target is reported as an empty list, never as a list holding null; the same goes for an
    // unknown number or a widget that is absent.
    if (info.indexList.empty()) return {};
    HeroTabView* tab = tabView();
    pf::WidgetPtr target;
    switch (info.indexList.front()) {
        // The parameter is a TAB number, so 3 points at the evolve button.
        case 1: target = _tabs->getBtnByIndex(info.paramNumber()); break;
        case 2: target = getLvlNeedMetiaril(); break;
        case 3: target = getUpgradeExpBtn(); break;
        case 4: target = getEvolutionBtn(); break;
        // Cases 5, 7 and 9 ask whichever tab is shown, while 2, 3, 4, 8 and 10 go through getters
        // that also require the right tab name.
        case 5: target = tab ? tab->getLearnSkillBtn() : nullptr; break;
        case 6: target = getCloseBtn(); break;
        case 7: target = tab ? tab->getUpgradeSkillBtn() : nullptr; break;
        case 8: target = getTrainBtn(); break;
        case 9: target = getSkillIcon(info.paramNumber()); break;
        case 10: target = getTrainSaveBtn(); break;
        default: break;
    }
    return target ? Targets{target} : Targets{};
}

HeroMainPanel::TipTargets HeroMainPanel::getSystemOpenGuideTargets() {
    // The key is the tab number 6, not the system id 1015.
    return {{CONTRACT, _tabs->getBtnByIndex(CONTRACT)}};
}

// Each step may come up empty (another tab, no list, no first item), and null is passed on instead
// of being dereferenced.
pf::WidgetPtr HeroMainPanel::getLvlNeedMetiaril() const {
    HeroTabView* tab = _tabName == "levelup" ? tabView() : nullptr;
    const auto list = tab ? tab->getListView() : nullptr;
    const pf::WidgetPtr first = list ? list->getItemByIndex(1) : nullptr;
    return first ? first->findChild<pf::Widget>("guang") : nullptr;
}

pf::WidgetPtr HeroMainPanel::getUpgradeExpBtn() const {
    HeroTabView* tab = _tabName == "levelup" ? tabView() : nullptr;
    return tab ? tab->getUpgradeButton() : nullptr;
}

pf::WidgetPtr HeroMainPanel::getEvolutionBtn() const {
    HeroTabView* tab = _tabName == "evolve" ? tabView() : nullptr;
    return tab ? tab->getEvolutionButton() : nullptr;
}

pf::WidgetPtr HeroMainPanel::getTrainBtn() const {
    HeroTabView* tab = _tabName == "train" ? tabView() : nullptr;
    return tab ? tab->getTrainBtn() : nullptr;
}

pf::WidgetPtr HeroMainPanel::getTrainSaveBtn() const {
    HeroTabView* tab = _tabName == "train" ? tabView() : nullptr;
    return tab ? tab->getSaveBtn() : nullptr;
}

pf::WidgetPtr HeroMainPanel::getSkillIcon(int skillTemplateId) const {
    HeroTabView* tab = tabView();
    return tab ? tab->getSkillIcon(skillTemplateId) : nullptr;
}

}  // namespace gm::Hero
