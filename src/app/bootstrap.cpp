/*
 * Brings the game up inside the current fw::Runtime and ends in the log-in state. enterMain hands
 * registerGame to the framework as a callback, and the steps it runs install ports, state
 * factories, data proxies and commands. What they install belongs to that runtime, so a client
 * that builds a new runtime has to call enterMain again.
 */
#include "app/bootstrap.h"

#include "app/celebrations.h"
#include "app/game_view_hooks.h"
#include "app/login/login_state.h"
#include "app/town/main_state.h"
#include "battle/flow/fight_manager.h"
#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/sprite_frame_cache.h"
#include "model/core/constants.h"
#include "model/start_up/data_proxies.h"
#include "model/start_up/global_commands.h"
#include "protocol/catalogue.h"
#include "screens/guide/fight_guide_manager.h"
#include "screens/screens.h"
#include "story/in_battle_story.h"
#include "story/world_story_manager.h"
#include "ui/toolkit_prompts.h"

namespace gm::Bootstrap {

void enterMain() {
    // Registration comes first because changeState needs the log-in state's factory, which
    // registerStates supplies.
    registerPlugins();
    fw::Framework::getInstance().didFinishLaunching();
    fw::SpriteFrameCache::getInstance().init();
    fw::GamePlugin::getInstance().changeState(STATE_NAME::STATE_LOGIN);
}

void registerPlugins() {
    fw::Framework::getInstance().registerStandardPlugins(registerGame);
}

void registerGame() {
    // Ports go in before the screens, proxies and commands that may ask the runtime for them.
    fillPorts();
    registerScreens();
    registerStates();
    registerDataProxys();
    registerGlobalCommands();
    // Creating the singleton is what binds its effects, so the result is dropped. It binds to
    // signals of the marriage and gift proxies, hence its place after the data proxies.
    Celebrations::getInstance();
}

void fillPorts() {
    fw::Runtime::current().install<Prompts, ToolkitPrompts>();
    fw::Runtime::current().install<fw::ViewHooks, GameViewHooks>();
    fw::Runtime::current().install<BattleStories, FightPlugin::Stories>();
    using Catalogue::Direction;
    // The first test accepts message ids that go to the server, the second those that come to the
    // client.
    fw::NetPlugin::getInstance().setCatalogue({[](int id) { return Catalogue::contains(Direction::ToServer, id); },
                                               [](int id) { return Catalogue::contains(Direction::ToClient, id); }});
}

void registerStates() {
    auto& game = fw::GamePlugin::getInstance();
    // Only factories are stored here; a state object is made when its factory is called.
    game.registerState(STATE_NAME::STATE_LOGIN, [] { return std::make_shared<LoginState>(); });
    game.registerState(STATE_NAME::STATE_MAIN, [] { return std::make_shared<Main::MainState>(); });
}

void registerDataProxys() {
    StartUp::makeDataProxies();
}

void registerGlobalCommands() {
    // The two managers are made inside the callback, so makeGlobalCommands decides at which point
    // among its own commands they come into being.
    StartUp::makeGlobalCommands([] {
        FightManager::getInstance();
        WorldStoryManager::getInstance();
    });
    // The battle guide follows the battle manager for the whole run, so the game plugin holds it as one command more.
    fw::globalCommand<FightGuideViewManager>();
}

}  // namespace gm::Bootstrap
