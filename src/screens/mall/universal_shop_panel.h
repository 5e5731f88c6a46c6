// The shop panel: a tab for each store open to the player, the shown store under it, and a search through every
// store. It owns the mall command while it is open.
#pragma once

#include <functional>
#include <optional>

#include "framework/view.h"
#include "model/mall/mall_routes.h"
#include "screens/mall/crystal_store_rules.h"

namespace gm {
class RadioTextGroup;
}

namespace gm::Mall {

class CrystalStoreView;

class UniversalShopPanel : public fw::View {
public:
    explicit UniversalShopPanel(ShopArgs args = {});
    void initialize() override;

    /// 1 the tab of a store type, 2 the shown store's target, 3 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("closeBtn"); }

    /// The store type it was asked for.
    int shopType() const { return _shopType; }
    /// The first tab of that store type; 1 when none has it.
    int getStoreIndexByType(int shopType) const;
    void switchStore(int index, std::optional<MallRows> itemList = std::nullopt);
    void searchItem(const std::string& name);

private:
    struct Store {
        std::string title;
        int type;
    };

    void finalize() override;
    void updatePageTable();
    void onTab(int index);
    void onSearch();
    void hideNotices();

    int _shopType;
    bool _isSceneOpen;
    std::vector<Store> _stores;
    std::shared_ptr<RadioTextGroup> _radioTextGroup;
    std::shared_ptr<CrystalStoreView> _currentView;
};

}  // namespace gm::Mall
