/*
 * Runs the shop: builds the list of stores open to the player, puts a tab over each and shows one
 * store at a time. Every store comes with two ways to open it, with all its goods or with the
 * matches of a search, and both end in show(), which replaces _currentView. Tabs and _stores share
 * one order, but tab indices count from 1, so a store is found at index - 1. updatePageTable has
 * to run before any tab is chosen or searched.
 */
#include "screens/mall/universal_shop_panel.h"

#include "framework/game/state.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/mall/mall_events.h"
#include "model/union/union_data_proxy.h"
#include "platform/widgets/edit_box.h"
#include "screens/mall/apple_store_view.h"
#include "screens/mall/batch_stores.h"
#include "screens/mall/crystal_store_view.h"
#include "screens/mall/mall_command.h"
#include "screens/mall/point_stores.h"
#include "screens/mall/union_store_view.h"
#include "ui/choices/radio_groups.h"
#include "ui/node_helpers.h"

namespace gm::Mall {
namespace {

constexpr double TAB_GAP = 120;
constexpr pf::Vec2 FIRST_TAB{50, 24};  // the centre of the first tab in its strip
// From this player level on the altar store has a tab.
constexpr int ALTAR_LEVEL = 2;

}  // namespace

UniversalShopPanel::UniversalShopPanel(ShopArgs args)
    : View(std::string(UNIVERSAL_SHOP_PANEL.name), FullScreen),
      _shopType(args.shopType),
      _isSceneOpen(args.isSceneOpen) {}

void UniversalShopPanel::initialize() {
    getState()->removeCommand(MallCommand::NAME);  // one of this name at a time, and this panel's own
    addCommand<MallCommand>();
    loadLayout("ui/new_universal_shop_panel.json");
    setModal(true);

    // Opened from a scene, the panel has no back button and its close button closes just the
    // panel. Otherwise the back button does that, and the close button closes the whole list of
    // main views.
    if (_isSceneOpen) {
        child("backBtn")->setVisible(false);
        onTap("closeBtn", &UniversalShopPanel::closeView);
    } else {
        onTap("backBtn", &UniversalShopPanel::closeView);
        onTap("closeBtn", [] { GlobalViewCtl::closeMainStateViewList(); });
    }
    // A separate target for the guide, because the close button itself may be bound to closing all
    // main views.
    _guidedClose = Util::addGuideTwin(*getCloseBtn(), makeHandle(&UniversalShopPanel::closeView));
    onTap("bg/searchBtn", &UniversalShopPanel::onSearch);
    child<pf::EditBox>("bg/inputBg/input")->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) onSearch();
    }));
    addEventHandler(MALL_EVENT.CLOSE_UNIVERSAL_SHOP_PANEL, &UniversalShopPanel::closeView);

    // The tabs must exist before the type can be turned into an index. onTab is then called
    // outright to open the store; setSelectIndex marks the tab.
    updatePageTable();
    const int first = getStoreIndexByType(_shopType);
    _radioTextGroup->setSelectIndex(first);
    onTab(first);
}

void UniversalShopPanel::finalize() {
    if (_currentView) _currentView->closeView();
    _currentView = nullptr;
}

// Gives one store type its title and its two openers. View has to offer GoodsList, a static
// searchItem and a constructor that takes the holder and an optional list, where nullopt stands
// for all goods.
template <class View>
UniversalShopPanel::Store UniversalShopPanel::storeOf(std::string title, int type) {
    const auto open = [this](std::optional<typename View::GoodsList> goods) -> std::shared_ptr<StoreTab> {
        return addChildView<View>(child("bg/store"), std::move(goods));
    };
    return {std::move(title), type, [open] { return open(std::nullopt); },
            [open](const std::string& name) -> Opener {
                auto found = View::searchItem(name);
                // A null Opener converts to false, which is how searchItem tells a store without
                // matches.
                if (found.empty()) return nullptr;
                // The matches are kept in the opener and copied at each call, so it can be called
                // more than once.
                return [open, found = std::move(found)] { return open(found); };
            }};
}

// The crystal and campaign stores are always listed, so _stores is never empty afterwards and
// index 1 is valid. Later indices depend on what is open: at level 2 with a guild and none of the
// three systems, altar is 3 and guild is 4.
void UniversalShopPanel::updatePageTable() {
    if (_radioTextGroup) _radioTextGroup->finalize();
    _stores = {storeOf<CrystalStoreView>("水晶商店", STORETYPE::CRYSTAL),
               storeOf<HuntersHallStoreView>("战役商店", STORETYPE::CAMPAIGN)};
    if (Util::getCharacterLevel() >= ALTAR_LEVEL)
        _stores.push_back(storeOf<AltarStoreView>("祭坛商店", STORETYPE::ALTAR));
    if (Util::isSystemOpened(SYSTEM_ID::BURNINGCRUSADE))
        _stores.push_back(storeOf<BurningCrusadeStoreView>("燃烧商店", STORETYPE::BURN));
    if (Util::isSystemOpened(SYSTEM_ID::APPLE_GARDEN))
        _stores.push_back(storeOf<AppleStoreView>("苹果园商店", STORETYPE::APPLE));
    if (Util::isSystemOpened(SYSTEM_ID::TEAM_DUN))
        _stores.push_back(storeOf<FriendShipStoreView>("好人商店", STORETYPE::FRIENDSHIP));
    if (fw::getDataProxy<Union::UnionDataProxy>().hasUnion())
        _stores.push_back(storeOf<UnionStoreView>("公会商店", STORETYPE::GROUP));

    RadioTextGroup::Texts titles;
    for (const Store& store : _stores) titles.push_back(store.title);
    _radioTextGroup = child("bg/tabs")->add<RadioTextGroup>(titles, makeHandle(&UniversalShopPanel::onTab),
                                                            RadioTextGroup::ORIENTATION::HORIZONTAL, TAB_GAP);
    _radioTextGroup->setPosition(FIRST_TAB);
}

int UniversalShopPanel::getStoreIndexByType(int shopType) const {
    for (std::size_t index = 0; index < _stores.size(); ++index) {
        if (_stores[index].type == shopType) return static_cast<int>(index) + 1;
    }
    return 1;
}

// An index outside the tabs is ignored; a valid one also clears the marks left by a search.
void UniversalShopPanel::onTab(int index) {
    if (index < 1 || index > std::ssize(_stores)) return;
    hideNotices();
    switchStore(index);
}

// Makes no range check: the index must lie between 1 and the number of stores.
void UniversalShopPanel::switchStore(int index) {
    show(index, _stores[index - 1].full);
}

// The old store is closed first, as all stores are put into the same holder. The pointer is
// cleared before the new one opens, so a closed store is not reached through it meanwhile.
void UniversalShopPanel::show(int index, const Opener& open) {
    if (_currentView) _currentView->closeView();
    _currentView = nullptr;
    _radioTextGroup->setSelectIndex(index);
    _currentView = open();
}

void UniversalShopPanel::hideNotices() {
    for (int index = 1; index <= std::ssize(_stores); ++index) _radioTextGroup->showNotice(index, false);
}

// The marks of the last search go even when the text turns out to be empty.
void UniversalShopPanel::onSearch() {
    hideNotices();
    const std::string text = child<pf::EditBox>("bg/inputBg/input")->text();
    if (text.empty()) return prompts().toast("请输入要查找的道具名称");
    searchItem(text);
}

// The store shown afterwards is the selected one when it has matches, else the crystal store when it has, else the
// first with matches in tab order; every other store with matches gets a notice mark.
void UniversalShopPanel::searchItem(const std::string& name) {
    std::vector<Opener> matches;
    for (const Store& store : _stores) matches.push_back(store.search(name));
    // With no match at all the shown store stays as it is.
    if (std::none_of(matches.begin(), matches.end(), [](const Opener& open) { return bool(open); }))
        return prompts().toast("输入的道具名称不存在，请重新输入");

    // Read before show() is called, since show() moves the selection.
    const int current = _radioTextGroup->selectIndex().value_or(1);
    const int crystal = getStoreIndexByType(STORETYPE::CRYSTAL);
    std::vector<int> found;
    if (matches[crystal - 1]) {
        show(crystal, matches[crystal - 1]);
        found.push_back(crystal);
    }
    for (int index = 1; index <= std::ssize(_stores); ++index) {
        if (index == crystal || !matches[index - 1]) continue;
        // A store may be opened and then replaced within one search. With tab 4 selected and
        // matches in 1 (crystal), 2 and 4, tab 1 opens, 2 is just noted, 4 takes over, and 1 and 2
        // get marks.
        if (index == current || found.empty()) show(index, matches[index - 1]);
        found.push_back(index);
    }
    const int shown = _radioTextGroup->selectIndex().value_or(1);
    for (const int index : found) {
        if (index != shown) _radioTextGroup->showNotice(index, true);
    }
}

// Only the targets that the step names are looked for: finding a store's item may scroll the store's list.
UniversalShopPanel::Targets UniversalShopPanel::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The one number serves two targets: a store type for 1 and an item template for 2.
    const int param = info.paramNumber();
    const auto target = [&](int index) -> pf::WidgetPtr {
        switch (index) {
            case 1: return _radioTextGroup ? _radioTextGroup->getBtnByIndex(getStoreIndexByType(param)) : nullptr;
            case 2: return _currentView ? _currentView->getTargetItemByIndex(param) : nullptr;
            case 3: return _guidedClose;
            case 4: return _currentView ? _currentView->getExchangeViewComponent("okBtn") : nullptr;
            default: return nullptr;
        }
    };
    Targets targets;
    for (const int index : info.indexList) {
        // Targets that are null are dropped, so the result can be shorter than indexList.
        if (pf::WidgetPtr found = target(index)) targets.push_back(std::move(found));
    }
    return targets;
}

pf::WidgetPtr UniversalShopPanel::getCurrentViewTargetItemByIndex(std::optional<int> index) {
    if (!_currentView || _currentView->name() != HuntersHallStoreView::NAME) return nullptr;
    return _currentView->getTargetItemByIndex(index);
}

}  // namespace gm::Mall
