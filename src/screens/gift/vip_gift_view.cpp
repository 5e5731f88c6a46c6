/*
 * A modal full-screen shell: its layout is loaded first, because the gift page is then built
 * inside that layout's content widget.
 */
#include "screens/gift/vip_gift_view.h"

#include "model/gift/gift_routes.h"
#include "screens/gift/vip_view.h"

namespace gm::Gift {

VipGiftView::VipGiftView() : View(std::string(VIP_GIFT_VIEW.name), FullScreen) {}

void VipGiftView::initialize() {
    loadLayout("ui/new_vip_gift_window.json");
    setModal(true);
    onTap("frame/closeBtn", &VipGiftView::closeView);
    addChildView<VipView>(child("frame/content"), this);
}

}  // namespace gm::Gift
