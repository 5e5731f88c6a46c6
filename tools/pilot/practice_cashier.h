// The channel's payment service for a client that brings its own practice server: an order settles at once, so that
// journeys see crystals and VIP arrive as a player would after paying.
#pragma once

#include "platform/shell/shell.h"

namespace practice {
class Server;
}

namespace pilot {

class PracticeCashier : public pf::ChannelAccount {
public:
    explicit PracticeCashier(practice::Server& server) : _server(server) {}

    /// Reads the role and the price; an order for no known role or offer settles nothing.
    void excharge(const Payment& payment) override;

private:
    practice::Server& _server;
};

}  // namespace pilot
