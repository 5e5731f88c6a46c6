// The popup from which the player picks a game server.
#pragma once

#include <vector>

#include "framework/view.h"
#include "model/core/character_vo.h"

namespace gm::Login {

class ServerListView : public fw::View {
public:
    explicit ServerListView(std::vector<SelectedServer> servers)
        : View("Login.ServerListView"), _servers(std::move(servers)) {}

    void initialize() override;

private:
    std::vector<SelectedServer> _servers;
};

/// Puts a server's name and state on a row of "ui/login_server_row.json".
void showServer(pf::Widget& row, const SelectedServer& server);

}  // namespace gm::Login
