// The one connection to the game server. It only turns the socket's progress into global events.
#pragma once

#include <string>

#include "framework/events/event.h"
#include "framework/net/channel.h"

namespace gm::GameServer {

class Channel : public fw::SocketChannel {
public:
    Channel(std::string ip, int port);

    /// Which channel of this run it is, from 1; for the console.
    const int instCnt;

protected:
    void connecting(const std::string& content) override;
    void reconnecting(const std::string& content) override;
    void connectSuccess(const std::string& content) override;
    void connectFailure(const std::string& content) override;
    void closed(const std::string& content) override;
    void error(const std::string& content) override;

private:
    void print(std::string_view step, std::string_view content) const;
};

}  // namespace gm::GameServer
