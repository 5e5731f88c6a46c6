// The two stores whose exchanges go through the dungeons command and come back as an answer: the expedition store,
// which sells for the four expedition currencies, and the campaign store, which sells for an item of the bag. Both
// answer the guide with the button of a goods and with the buttons of their number picker.
#pragma once

#include <optional>
#include <string>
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

/// A batch store over one kind of goods: the goods it was opened with, or else all that `Store::allGoods` lists.
template <class Store, class Goods>
class BatchStoreOf : public BatchStoreView {
public:
    using GoodsList = std::vector<Goods>;

    BatchStoreOf(pf::WidgetPtr holder, std::optional<GoodsList> itemList)
        : BatchStoreView(Store::NAME, std::move(holder)),
          _itemList(itemList ? std::move(*itemList) : Store::allGoods()) {}

    /// The goods whose names hold `name`.
    static GoodsList searchItem(const std::string& name) {
        auto goods = Store::allGoods();
        std::erase_if(goods, [&](const Goods& each) { return !nameHolds(each.templateId, name); });
        return goods;
    }

protected:
    int goodsCount() const override { return static_cast<int>(_itemList.size()); }

    GoodsList _itemList;
};

class BurningCrusadeStoreView : public BatchStoreOf<BurningCrusadeStoreView, Dungeons::CrusadeGoods> {
public:
    static constexpr const char* NAME = "BurningCrusadeStoreView";
    static GoodsList allGoods();

    using BatchStoreOf::BatchStoreOf;
    void initialize() override;
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> templateId) override;

private:
    void fillSlot(ExchangeSlot& slot, int position) override;
    void updateCoins();
    void characterInfoUpdate();
    void onSellBatch(const Dungeons::CrusadeSale& sale);
    void onSellBatchResponse(int code);
};

class HuntersHallStoreView : public BatchStoreOf<HuntersHallStoreView, Dungeons::CampaignGoods> {
public:
    static constexpr const char* NAME = "HuntersHallStoreView";
    static GoodsList allGoods();

    using BatchStoreOf::BatchStoreOf;
    void initialize() override;
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> templateId) override;

private:
    void fillSlot(ExchangeSlot& slot, int position) override;
    void resetCost();
    void updateItem();
    void onSellBatch(const Dungeons::CampaignSale& sale);
    void onSellBatchResponse(const p16::sc_16016& answer);
};

}  // namespace gm::Mall
