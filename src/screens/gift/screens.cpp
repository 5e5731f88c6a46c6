// Fills the routes of the gifts.
#include "model/core/screen_registry.h"
#include "screens/gift/gift_view.h"
#include "screens/gift/use_gift_view.h"
#include "screens/gift/vip_gift_view.h"

namespace gm {

void registerGiftScreens() {
    screens().add<Gift::UseGiftView>(USE_GIFT_VIEW);
    screens().add<Gift::GiftView>(GIFT_VIEW);
    screens().add<Gift::VipGiftView>(VIP_GIFT_VIEW);
}

}  // namespace gm
