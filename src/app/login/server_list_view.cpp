/*
 * Fills a popup with one row for each server; a tap on a row sends that server as an event and
 * closes the popup. LoginView listens for the event, and draws its own server button with
 * showServer() too.
 */
#include "app/login/server_list_view.h"

#include "app/login/login_events.h"
#include "model/game_server/game_server_command.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"

namespace gm::Login {

void ServerListView::initialize() {
    loadLayout("ui/login_server_list.json", Layer::Popup);
    setModal(true);
    onTap("frame/close", &ServerListView::closeView);
    const auto list = child<pf::ListView>("frame/servers");
    for (const SelectedServer& server : _servers) {
        const pf::WidgetPtr row = pf::loadLayout("ui/login_server_row.json");
        showServer(*row, server);
        // Each handler holds its own copy of the server, so it does not depend on _servers.
        onTap(row, [this, server] {
            sendStateEvent(LOGIN_EVENT.SERVER_CHOSEN, server);
            closeView();
        });
        list->addItem(row);
    }
}

void showServer(pf::Widget& row, const SelectedServer& server) {
    // A state other than MAINTAIN, even an unknown one, shows as working.
    const bool maintained = server.state == GameServer::GameServerState::MAINTAIN;
    row.child<pf::Label>("name")->setText(server.name);
    row.child("working")->setVisible(!maintained);
    row.child("maintained")->setVisible(maintained);
}

}  // namespace gm::Login
