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
#include "model/activity/activity_data_proxy.h"
#include "model/activity/world_boss_command.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_global_command.h"
#include "model/armory/armory_data_proxy.h"
#include "model/charge/charge_data_proxy.h"
#include "model/charge/pay_data_proxy.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/compound/compound_data_proxy.h"
#include "model/core/character_command.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/system_data_proxy.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_global_command.h"
#include "model/equipment/equipment_command.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/friend/friend_command.h"
#include "model/friend/friend_data_proxy.h"
#include "model/game_server/game_server_command.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gm_mail/gm_mail_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/heros_command.h"
#include "model/hero_road/hero_road_command.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/level_pk/level_pk_command.h"
#include "model/marry/marry_data_proxy.h"
#include "model/moon/moon_data_proxy.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_global_command.h"
#include "model/rank/rank_data_proxy.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/star/star_commands.h"
#include "model/star/star_map_data_proxy.h"
#include "model/system_option/system_option_data_proxy.h"
#include "model/target/target_data_proxy.h"
#include "model/task/task_data_proxy.h"
#include "model/team/team_data_proxy.h"
#include "model/totem/totem_command.h"
#include "model/totem/totem_data_proxy.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/union/union_data_proxy.h"
#include "model/vip/vip_data_proxy.h"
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
    fw::getDataProxy<GameServer::GameServerDataProxy>();
    fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    fw::getDataProxy<Pack::PackDataProxy>();
    fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    fw::getDataProxy<HeroRoadDataProxy>();
    fw::getDataProxy<Star::StarMapDataProxy>();
    fw::getDataProxy<Character::CharacterDataProxy>();
    fw::getDataProxy<Hero::HeroDataProxy>();
    fw::getDataProxy<Equipment::EquipmentDataProxy>();
    fw::getDataProxy<Email::EmailDataProxy>();
    fw::getDataProxy<Vip::VipDataProxy>();
    fw::getDataProxy<Activity::ActivityDataProxy>();
    fw::getDataProxy<Friend::FriendDataProxy>();
    fw::getDataProxy<SystemOption::SystemOptionDataProxy>();
    fw::getDataProxy<System::SystemDataProxy>();
    fw::getDataProxy<Arena::ArenaDataProxy>();
    fw::getDataProxy<Union::UnionDataProxy>();
    fw::getDataProxy<Compound::DataProxy>();
    fw::getDataProxy<Totem::TotemDataProxy>();
    fw::getDataProxy<Moon::DataProxy>();
    fw::getDataProxy<Gift::GiftDataProxy>();
    fw::getDataProxy<Marry::MarryDataProxy>();
    fw::getDataProxy<Charge::ChargeDataProxy>();
    fw::getDataProxy<Task::TaskDataProxy>();
    fw::getDataProxy<AppleGarden::DataProxy>();
    fw::getDataProxy<HotelDataProxy>();
    fw::getDataProxy<Team::TeamDataProxy2>();
    fw::getDataProxy<GMMail::GMMailDataProxy>();
    fw::getDataProxy<PayDataProxy>();
    fw::getDataProxy<Rank::RankDataProxy>();
    fw::getDataProxy<Armory::ArmoryDataProxy>();
    fw::getDataProxy<OpenServiceDataProxy>();
    fw::getDataProxy<SoulTempleDataProxy>();
    fw::getDataProxy<TargetDataProxy>();
    fw::getDataProxy<Undertown::UndertownDataProxy>();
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
