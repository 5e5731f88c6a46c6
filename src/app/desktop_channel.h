// The distribution channel of the desktop game: it signs in whoever the player says, and takes no money.
#pragma once

#include "platform/shell/shell.h"

namespace gm {

/// Where a phone's channel would open its payment screen, tells the player in a box that this client cannot pay.
class DesktopChannel : public pf::ChannelAccount {
public:
    static constexpr char NO_PAYMENT[] = "此客户端没有支付渠道，无法充值。";

    void excharge(const Payment& payment) override;
};

}  // namespace gm
