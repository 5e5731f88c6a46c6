#include "app/bootstrap.h"

#include "app/login/login_state.h"
#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/sprite_frame_cache.h"
#include "model/core/character_command.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/system_data_proxy.h"
#include "model/game_server/game_server_command.h"
#include "protocol/catalogue.h"
#include "screens/screens.h"
#include "ui/toolkit_prompts.h"

namespace gm::Bootstrap {
namespace {

template <class... Proxies>
void addDataProxies() {
    (fw::getDataProxy<Proxies>(), ...);
}

template <class... Commands>
void addGlobalCommands() {
    (fw::globalCommand<Commands>(), ...);
}

}  // namespace

void enterMain() {
    registerPlugins();
    fw::Framework::getInstance().didFinishLaunching();
    fw::SpriteFrameCache::getInstance().init();
    fw::GamePlugin::getInstance().changeState(STATE_NAME::STATE_LOGIN);
}

void registerPlugins() {
    fw::Framework::getInstance().registerStandardPlugins(registerGame);
}

void registerGame() {
    fillPorts();
    registerScreens();
    registerStates();
    registerDataProxys();
    registerGlobalCommands();
}

void fillPorts() {
    fw::Runtime::current().install<Prompts, ToolkitPrompts>();
    using Catalogue::Direction;
    fw::NetPlugin::getInstance().setCatalogue({[](int id) { return Catalogue::contains(Direction::ToServer, id); },
                                               [](int id) { return Catalogue::contains(Direction::ToClient, id); }});
}

void registerStates() {
    auto& game = fw::GamePlugin::getInstance();
    game.registerState(STATE_NAME::STATE_LOGIN, [] { return std::make_shared<LoginState>(); });
}

void registerDataProxys() {
    addDataProxies<GameServer::GameServerDataProxy, Character::CharacterDataProxy, System::SystemDataProxy>();
}

void registerGlobalCommands() {
    addGlobalCommands<GameServer::GameServerCommand, Character::CharacterCommand>();
}

}  // namespace gm::Bootstrap
