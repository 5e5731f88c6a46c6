/*
 * Brings the features' data proxies into being by asking the framework for them one by one. The
 * references returned are dropped, because the calls matter for making and initializing the
 * proxies. A proxy whose initialize() asks for another depends on that one as well, so the
 * sequence also settles what is already there when each initialize() runs. Keep a proxy below
 * those that it uses when adding or moving a line.
 */
#include "model/start_up/data_proxies.h"

#include "model/activity/activity_data_proxy.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/arena/arena_data_proxy.h"
#include "model/armory/armory_data_proxy.h"
#include "model/charge/charge_data_proxy.h"
#include "model/charge/pay_data_proxy.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/compound/compound_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/system_data_proxy.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/email/email_data_proxy.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/friend/friend_data_proxy.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gm_mail/gm_mail_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "model/moon/moon_data_proxy.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "model/rank/rank_data_proxy.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/star/star_map_data_proxy.h"
#include "model/system_option/system_option_data_proxy.h"
#include "model/target/target_data_proxy.h"
#include "model/task/task_data_proxy.h"
#include "model/team/team_data_proxy.h"
#include "model/totem/totem_data_proxy.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/union/union_data_proxy.h"
#include "model/vip/vip_data_proxy.h"

namespace gm::StartUp {

void makeDataProxies() {
    fw::getDataProxy<GameServer::GameServerDataProxy>();
    fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    fw::getDataProxy<Pack::PackDataProxy>();
    fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    fw::getDataProxy<HeroRoadDataProxy>();
    // Starts with an empty default line-up; StarMapCommand fills it when the server's line-ups
    // arrive.
    fw::getDataProxy<Star::StarMapDataProxy>();
    fw::getDataProxy<Character::CharacterDataProxy>();
    fw::getDataProxy<Hero::HeroDataProxy>();
    fw::getDataProxy<Equipment::EquipmentDataProxy>();
    fw::getDataProxy<Email::EmailDataProxy>();
    fw::getDataProxy<Vip::VipDataProxy>();
    fw::getDataProxy<Activity::ActivityDataProxy>();
    fw::getDataProxy<Friend::FriendDataProxy>();
    // Its initialize() binds the reminders to the character proxy's levelReached, and that proxy
    // is made above. It also loads the change log here, under a guard that lets the start-up go on
    // if the log is broken.
    fw::getDataProxy<SystemOption::SystemOptionDataProxy>();
    fw::getDataProxy<System::SystemDataProxy>();
    fw::getDataProxy<Arena::ArenaDataProxy>();
    fw::getDataProxy<Union::UnionDataProxy>();
    // Compound, Moon and AppleGarden each call their class plain DataProxy, so the namespace is
    // what selects the right one.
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
    // Its initialize() makes TargetCommand, which is why makeGlobalCommands() has no line for it.
    // Dropping this line would leave messages 32020 to 32022 without their handlers until
    // something else asked for the proxy.
    fw::getDataProxy<TargetDataProxy>();
    fw::getDataProxy<Undertown::UndertownDataProxy>();
}

}  // namespace gm::StartUp
