/*
 * Passes the payment to the base channel, then answers with a one-button box.
 */
#include "app/desktop_channel.h"

#include "model/core/prompts.h"

namespace gm {

void DesktopChannel::excharge(const Payment& payment) {
    pf::ChannelAccount::excharge(payment);
    prompts().confirm({.text = NO_PAYMENT, .buttons = {BUTTON::OK}});
}

}  // namespace gm
