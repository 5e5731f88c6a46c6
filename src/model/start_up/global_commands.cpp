/*
 * Registers the models' global commands one by one, which also initializes them and so attaches
 * their event and protocol handlers. The caller may slip its own step in between the character
 * command and the chat command. That callback lets the battle's managers take their place in the
 * sequence without this code including their headers.
 */
#include "model/start_up/global_commands.h"

#include "framework/command.h"
#include "model/activity/activity_command.h"
#include "model/activity/world_boss_command.h"
#include "model/arena/arena_global_command.h"
#include "model/charge/charge_command.h"
#include "model/chitchat/chitchat_command.h"
#include "model/core/character_command.h"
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
#include "model/totem/totem_command.h"
#include "model/vip/vip_global_command.h"

namespace gm::StartUp {

void makeGlobalCommands(const std::function<void()>& makeBattleManagers) {
    fw::globalCommand<GameServer::GameServerCommand>();
    fw::globalCommand<Activity::ActivityGlobalCommand>();
    fw::globalCommand<Activity::ActivityCommand>();
    fw::globalCommand<Activity::WorldBossCommand>();
    fw::globalCommand<LevelPKCommand>();
    fw::globalCommand<Character::CharacterCommand>();
    // The default argument is an empty function, and calling one throws std::bad_function_call,
    // hence the test.
    if (makeBattleManagers) makeBattleManagers();
    fw::globalCommand<Chitchat::ChitchatCommand>();
    fw::globalCommand<Dungeons::DungeonsCommand>();
    fw::globalCommand<HeroRoadCommand>();
    fw::globalCommand<Pack::PackGlobalCommand>();
    fw::globalCommand<Heros::HerosCommand>();
    // From here on the line-up messages are handled for the whole run. StarPanelCommand from the
    // same header is absent on purpose: it is a state command that the line-up screen adds.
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
}

}  // namespace gm::StartUp
