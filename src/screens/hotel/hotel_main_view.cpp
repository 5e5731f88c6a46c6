/*
 * Frames the exchange of badges for heroes of one star: it hosts the tab with the cards and shows
 * how many of that star's badges are held. The tab steps the star and announces it by event, and
 * this screen then redraws its badge picture and count. A change in the bag refreshes both the
 * count and the cards' prices.
 */
#include "screens/hotel/hotel_main_view.h"

#include <fmt/core.h>

#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_events.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/hotel/hotel_tab_view.h"
#include "tables/t_partner_summon_altar_table.h"
#include "ui/tips/item_info_box.h"

namespace gm {
namespace {

// The star is added to this: star 2 has badge 306002.
constexpr int FIRST_BADGE = 306000;

HotelDataProxy& hotel() {
    return fw::getDataProxy<HotelDataProxy>();
}

/// A star that no altar has is not trusted: the highest open one stands in.
int starOrDefault(std::optional<int> star) {
    if (star && tables::find(&tables::PartnerSummonAltar::star, *star)) return *star;
    return hotel().getAltarPageNum();
}

}  // namespace

HotelMainView::HotelMainView(HotelArgs args)
    : View(std::string(HOTEL_MAIN_VIEW.name), FullScreen),
      _star(starOrDefault(args.star)),
      _closeCallback(std::move(args.closeCallback)) {}

// Defined here, where HotelTabView is complete, as the unique_ptr must be able to delete it.
HotelMainView::~HotelMainView() = default;

void HotelMainView::initialize() {
    // Set before the tab is built, since the tab's list asks the proxy for its offers.
    hotel().setExcHeroStar(_star);
    loadLayout("ui/new_hotel_view.json");
    setModal(true);
    child("frame/back")->setVisible(static_cast<bool>(_closeCallback));
    // Until this fires there is no tab, so finalize checks for one.
    _setUpTimer = after(0.2, &HotelMainView::setUp);
}

pf::NodePtr HotelMainView::getPopAnimationNode() {
    return child("frame");
}

void HotelMainView::setUp() {
    _tab = std::make_unique<HotelTabView>(*child("frame/content"), HotelTabView::VIEW_TYPE_EXCHANGE, _star);
    child<pf::Image>("frame/content/bg")->setPicture("bg_1.png");
    refreshResources();
    onTap("frame/close", &HotelMainView::closeView);
    onTap("frame/back", [this] {
        if (!_closeCallback) return;
        // Copied out, because it runs after the view that holds it has been closed.
        const auto callback = _closeCallback;
        closeView();
        callback();
    });
    onTap("frame/resources/slot2/picture",
          [this] { Common::ItemInfoBox::newpopup(FIRST_BADGE + _star, child("frame/resources/slot2/picture").get()); });
    addEventHandler(HOTEL_EVENT.CHANGE_STAR_LEVEL, [this](int star) {
        _star = star;
        refreshResources();
    });
    addEventHandler(HOTEL_EVENT.CHANGE_ALTAR_TAB, &HotelMainView::refreshResources);
    // The list itself stays as it is after an exchange; the cards' prices follow the badges spent.
    addEventHandler(PACK_EVENT.UPDATE_ITEM, [this] {
        refreshResources();
        _tab->showPurse();
    });
}

void HotelMainView::refreshResources() {
    child("frame/resources/slot1")->setVisible(false);
    const int badge = FIRST_BADGE + _star;
    child<pf::Image>("frame/resources/slot2/picture")->setPicture(fmt::format("huizhang{}.png", _star));
    child<pf::Label>("frame/resources/slot2/count")
        ->setText(std::to_string(fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(badge)));
}

void HotelMainView::finalize() {
    if (_tab) _tab->finalize();
    _tab.reset();
    // The next opening staggers its models from zero again.
    hotel().delTime = 0;
}

}  // namespace gm
