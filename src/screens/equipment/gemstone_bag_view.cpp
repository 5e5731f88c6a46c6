/*
 * Lays out the bag's gems in two columns when the view opens, accepted ones first, and hands a
 * tapped gem to the callback from the arguments. The list is built once from the bag as it is at
 * that moment, and the callback's return value decides whether the view closes.
 */
#include "screens/equipment/gemstone_bag_view.h"

#include <algorithm>
#include <cmath>

#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/scroll_view.h"
#include "screens/compound/stone_cells.h"

namespace gm::Equipment {

GemstoneBagView::GemstoneBagView(GemstoneBagArgs args)
    : View(std::string(GEMSTONE_BAG_VIEW.name)), _args(std::move(args)) {}

// Defined here because destroying _cells needs the full StoneItemII, which the header only
// declares.
GemstoneBagView::~GemstoneBagView() = default;

pf::NodePtr GemstoneBagView::getPopAnimationNode() {
    return child("View");
}

void GemstoneBagView::initialize() {
    loadLayout("ui/new_gemstone_bag_view.json");
    onTap("View/BtnBack", &GemstoneBagView::closeView);
    onTap("View/BtnClose", &GemstoneBagView::closeView);

    std::vector<GemPick> gems;
    for (const Pack::ItemPtr& gem : fw::getDataProxy<Pack::PackDataProxy>().getItemByType(Pack::CATEGORY::GEM))
        gems.push_back({gem->id, gem->templateId, gem->amount});
    std::ranges::stable_sort(gems, [](const GemPick& a, const GemPick& b) {
        return std::pair(a.templateId, a.id.toNumber()) < std::pair(b.templateId, b.id.toNumber());
    });
    const auto takes = [this](const GemPick& gem) { return !_args.takes || _args.takes(gem.templateId); };
    // Both parts keep the sorted order; refused points to the first gem turned down, or to the end
    // if there is none.
    const auto refused = std::ranges::stable_partition(gems, takes).begin();

    const auto list = child<pf::ScrollView>("View/ScrollView");
    const auto probe = std::make_unique<Compound::StoneItemII>();
    const pf::Size cell = probe->ui()->size();
    // Five gems give 2.5, rounded up to 3 rows.
    const double rows = std::ceil(gems.size() / 2.0);
    // At least the list's own height, so that a few gems start at its top edge.
    const double height = std::max(cell.height * rows, list->size().height);
    const double gap = list->size().width - 2 * cell.width;
    list->setContentSize({list->size().width, height});
    for (std::size_t index = 0; index < gems.size(); ++index) {
        auto stone = std::make_unique<Compound::StoneItemII>();
        stone->setData(Compound::StoneRecord{
            .id = gems[index].id, .templateId = gems[index].templateId, .count = gems[index].count});
        // The gem is copied into the handler because the gems vector ends with this method.
        stone->setOnClickEvent(
            [this, gem = gems[index]](const Compound::StoneData&, std::optional<int>) { onClickItem(gem); });
        const auto& widget = stone->ui();
        widget->setGrey(index >= static_cast<std::size_t>(refused - gems.begin()));  // a touch says why
        widget->setAnchor({0, 0});
        // Index 3 goes to the right column of the second row, its lower edge two cell heights
        // below the top.
        widget->setPosition(static_cast<double>(index % 2) * (cell.width + gap),
                            height - static_cast<double>(index / 2 + 1) * cell.height);
        list->content().addChild(widget);
        _cells.push_back(std::move(stone));
    }
}

void GemstoneBagView::onClickItem(const GemPick& gem) {
    // Without a callback a tap just closes the view; a callback that returns false keeps it open
    // for another pick.
    if (!_args.onClickItem || _args.onClickItem(gem)) closeView();
}

}  // namespace gm::Equipment
