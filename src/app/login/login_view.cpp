/*
 * Reads the server list, restores the last account and server from the cache, and sends both as
 * SIGN_IN when the player enters. A server from the cache and one picked in ServerListView both go
 * through selectServer(), which keeps _server and the button in step. If the list cannot be read,
 * the screen still shows, with its two buttons disabled.
 */
#include "app/login/login_view.h"

#include <algorithm>

#include "app/launch_config.h"
#include "app/login/login_events.h"
#include "app/login/server_list_view.h"
#include "framework/cache_manager.h"
#include "framework/util/strings.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/game_server/game_server_command.h"
#include "platform/widgets/edit_box.h"

namespace gm::Login {
namespace {

constexpr char LAST_ACCOUNT[] = "LastAccount";
constexpr char LAST_SERVER[] = "LastServer";

}  // namespace

void LoginView::initialize() {
    loadLayout("ui/login_scene.json");
    _account = child<pf::EditBox>("account");
    _account->setOnEdit([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Submitted) signIn();
    });
    onTap("server", [this] { fw::addView<ServerListView>(_servers); });
    onTap("enter", &LoginView::signIn);
    addEventHandler(LOGIN_EVENT.SERVER_CHOSEN, &LoginView::selectServer);

    if (!pf::guarded("server list", [this] { _servers = readServerList(fw::Runtime::current().files()); })) {
        child("server")->setEnabled(false);
        child("enter")->setEnabled(false);
        return;
    }
    restoreLastChoices();
}

void LoginView::restoreLastChoices() {
    auto& cache = fw::CacheManager::getInstance();
    _account->setText(cache.getNoIdData(LAST_ACCOUNT).value_or(""));
    const auto last = std::ranges::find(_servers, cache.getNoIdData(LAST_SERVER).value_or(""), &SelectedServer::id);
    // A remembered server that is no longer listed gives way to the first one.
    selectServer(last == _servers.end() ? _servers.front() : *last);

    if (cache.getNoIdData(GameServer::AUTO_LOGIN_FLAG) != "true") return;
    // Deleted before it is acted on, so it works once, and a sign-in that fails is not repeated
    // when the screen next opens.
    cache.delNoIdData(GameServer::AUTO_LOGIN_FLAG);
    // Without this check, the player could be signed in to the fallback server without having
    // chosen it.
    if (last != _servers.end()) after(0, &LoginView::signIn);
}

void LoginView::selectServer(const SelectedServer& server) {
    _server = server;
    showServer(*child("server"), server);
}

void LoginView::signIn() {
    // The edit box can still submit after the list failed to load, although the button is
    // disabled.
    if (_servers.empty()) return;
    const std::string account(fw::trim(_account->text()));
    if (account.empty()) return prompts().toast(Util::textWithStringID("TEXT_LOGIN_NEED_ACCOUNT"));
    auto& cache = fw::CacheManager::getInstance();
    // Stored before the outcome is known, so the choices come back even after a refused sign-in.
    cache.setNoIdData(LAST_ACCOUNT, account);
    cache.setNoIdData(LAST_SERVER, _server.id);
    sendStateEvent(LOGIN_EVENT.SIGN_IN, _server, account);
}

}  // namespace gm::Login
