// The bag screen: browsing the items by tab, using them, and selling one or a batch.
#pragma once

#include "framework/view.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "platform/widgets/widget.h"

namespace gm::Pack {

class PackGridView;

class PackView : public fw::View {
public:
    /// There is no temporary bag, so every pack state opens the normal one.
    PackView();
    void initialize() override;

    /// 1 is the cell of the item whose template the step names, and 2 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("frame_layer/button_close"); }
    pf::NodePtr getPopAnimationNode() override { return child("frame_layer"); }

private:
    void addEventHandlers();
    pf::WidgetPtr inFrame(std::string_view path) const;

    void selectTab(int tab);
    void showItems();
    void showCapacity();
    void refresh();

    void useItem(const ItemChoice& choice);
    void sellItem(Id64 itemId);
    template <class SaleAnswer>
    void showSaleResult(const SaleAnswer& answer);

    void setBatchSale(bool selling);
    void askToSellBatch();
    void sellBatch(const ItemList& items);

    PackDataProxy& _packProxy;
    std::shared_ptr<PackGridView> _grid;
    ITEM_TYPE _itemTab = ITEM_TYPE::ALL;
};

}  // namespace gm::Pack
