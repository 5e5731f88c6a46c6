// The shop panel: a tab for each store open to the player, the shown store under it, and a search through every
// store. It owns the mall command while it is open.
#pragma once

#include <functional>
#include <optional>

#include "framework/view.h"
#include "model/mall/mall_routes.h"

namespace gm {
class RadioTextGroup;
}

namespace gm::Mall {

class StoreTab;

class UniversalShopPanel : public fw::View {
public:
    explicit UniversalShopPanel(ShopArgs args = {});
    void initialize() override;

    /// 1 the tab of a store type, 2 the shown store's target, 3 the close button (which, pressed by the guide, closes
    /// only the panel), 4 the OK of the store's picker.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("closeBtn"); }
    /// The shown store's target, while that is the campaign store.
    pf::WidgetPtr getCurrentViewTargetItemByIndex(std::optional<int> index);

    /// The store type it was asked for.
    int shopType() const { return _shopType; }
    /// The store shown now; null before the first tab is chosen.
    StoreTab* currentView() const { return _currentView.get(); }
    /// The first tab of that store type; 1 when none has it.
    int getStoreIndexByType(int shopType) const;
    /// Shows the store of that tab with all its goods.
    void switchStore(int index);
    void searchItem(const std::string& name);

private:
    /// Opens the store, with the goods of a search or with all.
    using Opener = std::function<std::shared_ptr<StoreTab>()>;
    struct Store {
        std::string title;
        int type;
        Opener full;
        std::function<Opener(const std::string& name)> search;  ///< null when the store has no match
    };

    template <class View>
    Store storeOf(std::string title, int type);
    void finalize() override;
    void updatePageTable();
    void onTab(int index);
    void onSearch();
    void hideNotices();
    void show(int index, const Opener& open);

    int _shopType;
    bool _isSceneOpen;
    std::vector<Store> _stores;
    std::shared_ptr<RadioTextGroup> _radioTextGroup;
    std::shared_ptr<StoreTab> _currentView;
    pf::WidgetPtr _guidedClose;  ///< what a guide presses for the close button
};

}  // namespace gm::Mall
