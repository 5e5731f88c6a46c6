#include "screens/mall/universal_shop_panel.h"

#include "model/core/prompts.h"
#include "model/core/view_lists.h"
#include "model/mall/mall_events.h"
#include "platform/widgets/edit_box.h"
#include "screens/mall/crystal_store_view.h"
#include "screens/mall/mall_command.h"
#include "ui/choices/radio_groups.h"

namespace gm::Mall {
namespace {

constexpr double TAB_GAP = 120;
constexpr pf::Vec2 FIRST_TAB{64, 24};  // the centre of the first tab in its strip

}  // namespace

UniversalShopPanel::UniversalShopPanel(ShopArgs args)
    : View(std::string(UNIVERSAL_SHOP_PANEL.name), FullScreen),
      _shopType(args.shopType),
      _isSceneOpen(args.isSceneOpen) {}

void UniversalShopPanel::initialize() {
    addCommand<MallCommand>();
    loadLayout("ui/new_universal_shop_panel.json");
    setModal(true);

    if (_isSceneOpen) {
        child("backBtn")->setVisible(false);
        onTap("closeBtn", &UniversalShopPanel::closeView);
    } else {
        onTap("backBtn", &UniversalShopPanel::closeView);
        onTap("closeBtn", [] { GlobalViewCtl::closeMainStateViewList(); });
    }
    onTap("bg/searchBtn", &UniversalShopPanel::onSearch);
    child<pf::EditBox>("bg/inputBg/input")->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) onSearch();
    }));
    addEventHandler(MALL_EVENT.CLOSE_UNIVERSAL_SHOP_PANEL, &UniversalShopPanel::closeView);

    updatePageTable();
    const int first = getStoreIndexByType(_shopType);
    _radioTextGroup->setSelectIndex(first);
    onTab(first);
}

void UniversalShopPanel::finalize() {
    if (_currentView) _currentView->closeView();
    _currentView = nullptr;
}

// The exchange stores join this list as their views are built.
void UniversalShopPanel::updatePageTable() {
    if (_radioTextGroup) _radioTextGroup->finalize();
    _stores = {{"水晶商店", STORETYPE::CRYSTAL}};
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

void UniversalShopPanel::onTab(int index) {
    if (index < 1 || index > std::ssize(_stores)) return;
    hideNotices();
    switchStore(index);
}

void UniversalShopPanel::switchStore(int index, std::optional<MallRows> itemList) {
    if (_currentView) _currentView->closeView();
    _currentView = addChildView<CrystalStoreView>(child("bg/store"), std::move(itemList));
}

void UniversalShopPanel::hideNotices() {
    for (int index = 1; index <= std::ssize(_stores); ++index) _radioTextGroup->showNotice(index, false);
}

void UniversalShopPanel::onSearch() {
    hideNotices();
    const std::string text = child<pf::EditBox>("bg/inputBg/input")->text();
    if (text.empty()) return prompts().toast("请输入要查找的道具名称");
    searchItem(text);
}

void UniversalShopPanel::searchItem(const std::string& name) {
    MallRows crystal = CrystalStoreView::searchItem(name);
    if (crystal.empty()) return prompts().toast("输入的道具名称不存在，请重新输入");
    const int tab = getStoreIndexByType(STORETYPE::CRYSTAL);
    _radioTextGroup->setSelectIndex(tab);
    switchStore(tab, std::move(crystal));
}

UniversalShopPanel::Targets UniversalShopPanel::getGuideTargetByChildIndex(const GuideInfo& info) {
    const int param = info.paramNumber();
    pf::WidgetPtr tab = _radioTextGroup ? _radioTextGroup->getBtnByIndex(getStoreIndexByType(param)) : nullptr;
    pf::WidgetPtr item = _currentView ? _currentView->getTargetItemByIndex(param) : nullptr;
    return getTargetListByIndexList(info, {tab, item, getCloseBtn()});
}

}  // namespace gm::Mall
