// The window of the VIP gifts: the welfare screen lists no VIP category, so the VIP screen opens the page here.
#pragma once

#include "framework/view.h"

namespace gm::Gift {

class VipGiftView : public fw::View {
public:
    VipGiftView();
    void initialize() override;
};

}  // namespace gm::Gift
