#include "app/bootstrap.h"

#include "app/celebrations.h"
#include "app/game_view_hooks.h"
#include "app/login/login_state.h"
#include "app/town/main_state.h"
#include "battle/flow/fight_manager.h"
#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/sprite_frame_cache.h"
#include "model/activity/activity_command.h"
#include "model/activity/world_boss_command.h"
#include "model/arena/arena_global_command.h"
#include "model/charge/charge_command.h"
#include "model/chitchat/chitchat_command.h"
#include "model/core/character_command.h"
#include "model/core/constants.h"
#include "model/dungeons/dungeons_command.h"
#include "model/email/email_global_command.h"
#include "model/equipment/equipment_command.h"
#include "model/friend/friend_command.h"
#include "model/game_server/game_server_command.h"
#include "model/gift/gift_command.h"
#include "model/hero/heros_command.h"
#include "model/hero_road/hero_road_command.h"
#include "model/level_pk/level_pk_command.h"
#include "model/marry/marry_command.h"
#include "model/pack/pack_global_command.h"
#include "model/star/star_commands.h"
#include "model/start_up/data_proxies.h"
#include "model/totem/totem_command.h"
#include "model/vip/vip_global_command.h"
#include "protocol/catalogue.h"
#include "screens/guide/fight_guide_manager.h"
#include "screens/screens.h"
#include "story/in_battle_story.h"
#include "story/world_story_manager.h"
#include "ui/toolkit_prompts.h"

namespace gm::Bootstrap {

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
    Celebrations::getInstance();
}

void fillPorts() {
    fw::Runtime::current().install<Prompts, ToolkitPrompts>();
    fw::Runtime::current().install<fw::ViewHooks, GameViewHooks>();
    fw::Runtime::current().install<BattleStories, FightPlugin::Stories>();
    using Catalogue::Direction;
    fw::NetPlugin::getInstance().setCatalogue({[](int id) { return Catalogue::contains(Direction::ToServer, id); },
                                               [](int id) { return Catalogue::contains(Direction::ToClient, id); }});
}

void registerStates() {
    auto& game = fw::GamePlugin::getInstance();
    game.registerState(STATE_NAME::STATE_LOGIN, [] { return std::make_shared<LoginState>(); });
    game.registerState(STATE_NAME::STATE_MAIN, [] { return std::make_shared<Main::MainState>(); });
}

void registerDataProxys() {
    StartUp::makeDataProxies();
}

void registerGlobalCommands() {
    fw::globalCommand<GameServer::GameServerCommand>();
    fw::globalCommand<Activity::ActivityGlobalCommand>();
    fw::globalCommand<Activity::ActivityCommand>();
    fw::globalCommand<Activity::WorldBossCommand>();
    fw::globalCommand<LevelPKCommand>();
    fw::globalCommand<Character::CharacterCommand>();
    FightManager::getInstance();
    WorldStoryManager::getInstance();
    fw::globalCommand<Chitchat::ChitchatCommand>();
    fw::globalCommand<Dungeons::DungeonsCommand>();
    fw::globalCommand<HeroRoadCommand>();
    fw::globalCommand<Pack::PackGlobalCommand>();
    fw::globalCommand<Heros::HerosCommand>();
    fw::globalCommand<Star::StarMapCommand>();
    fw::globalCommand<Equipment::EquipmentCommand>();
    fw::globalCommand<Vip::VipGlobalCommand>();
    fw::globalCommand<Friend::FriendCommand>();
    fw::globalCommand<Email::EmailGlobalCommand>();
    fw::globalCommand<Totem::TotemCommand>();
    fw::globalCommand<Gift::GiftCommand>();
    fw::globalCommand<Marry::MarryCommand>();
    fw::globalCommand<Charge::ChargeCommand>();
    fw::globalCommand<Arena::ArenaGlobalCommand>();
    fw::globalCommand<FightGuideViewManager>();
}

}  // namespace gm::Bootstrap
