// The two stores whose exchanges go through the dungeons command and come back as an answer: the expedition store,
// which sells for the four expedition currencies, and the campaign store, which sells for an item of the bag. Both
// answer the guide with the button of a goods and with the buttons of their number picker.
#pragma once

#include <vector>

#include "model/dungeons/crusade.h"
#include "screens/mall/exchange_store.h"

namespace p16 {
class sc_16016;
}

namespace gm::Dungeons {
struct CrusadeSale;
struct CampaignSale;
}  // namespace gm::Dungeons

namespace gm::Mall {

class BatchStoreView : public ExchangeStoreView {
public:
    using ExchangeStoreView::ExchangeStoreView;

    pf::WidgetPtr getExchangeViewComponent(std::string_view name) override;

protected:
    /// The exchange button of the slot on screen that shows that template, or null.
    pf::WidgetPtr buttonOnScreen(int templateId);
    /// Shows the picker on the store's own layer, so that it goes with the tab.
    void showBatchPicker(Picker picker);

private:
    std::shared_ptr<Common::NumberPicker> _numberPickerView;
};

class BurningCrusadeStoreView : public BatchStoreView {
public:
    static constexpr const char* NAME = "BurningCrusadeStoreView";
    using GoodsList = std::vector<Dungeons::CrusadeGoods>;

    BurningCrusadeStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> templateId) override;

private:
    int goodsCount() const override { return static_cast<int>(_itemList.size()); }
    void fillSlot(ExchangeSlot& slot, int position) override;
    void updateCoins();
    void characterInfoUpdate();
    void onSellBatch(const Dungeons::CrusadeSale& sale);
    void onSellBatchResponse(int code);

    GoodsList _itemList;
};

class HuntersHallStoreView : public BatchStoreView {
public:
    static constexpr const char* NAME = "HuntersHallStoreView";
    using GoodsList = std::vector<Dungeons::CampaignGoods>;

    HuntersHallStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> templateId) override;

private:
    int goodsCount() const override { return static_cast<int>(_itemList.size()); }
    void fillSlot(ExchangeSlot& slot, int position) override;
    void resetCost();
    void updateItem();
    void onSellBatch(const Dungeons::CampaignSale& sale);
    void onSellBatchResponse(const p16::sc_16016& answer);

    GoodsList _itemList;
};

}  // namespace gm::Mall
