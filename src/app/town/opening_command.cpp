/*
 * Sends one burst of requests, in five groups, from a timer that the command sets when it starts.
 * Some go out as global events for other code to act on, others through a data proxy or straight
 * to the server. Nothing here reads the answers, and no group waits for those of another.
 */
#include "app/town/opening_command.h"

#include "framework/net/message.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/email/email_events.h"
#include "model/gift/gift_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "model/open_service/open_service_command.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/target/target_data_proxy.h"
#include "model/task/task_command.h"
#include "model/task/task_data_proxy.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/union/union_data_proxy.h"
#include "protocol/p36.pb.h"

namespace gm::Main {
namespace {

void askForHeroes() {
    // A global event only does something if its listener is registered by the time the timer
    // fires; the same holds for the events in the other groups.
    sendGlobalEvent(HEROS_EVENT.INITIALIZE);
    sendGlobalEvent(GLOBAL_EVENT.STARMAP_GET_MATRIX_INFO);
    sendGlobalEvent(GLOBAL_EVENT.CHARACTER_REQUEST_FRAGMENT);
    sendGlobalEvent(GLOBAL_EVENT.WORLD_EXP_INFO);
    sendGlobalEvent(GLOBAL_EVENT.ASK_EQUIP_STRENGTHEN_TIME);
    // No screen asks how many bound-gold packs are left, which the offer on a gold shortage reads, so the opening does.
    p36::cs_36410 goldBag;
    // The request names a single item, so another pack's count would need a request of its own.
    goldBag.set_mall_item_id(GOLD_PACK::BOUND);
    fw::send(goldBag);
    fw::getDataProxy<HotelDataProxy>().askFreeTimes();
}

void askForProgress() {
    // Task changes come as pushes; the whole list is asked for once, so that the task button fills at once.
    TaskCommand::sendTaskInfoReq();
    fw::getDataProxy<Task::TaskDataProxy>().sendProto();
    fw::getDataProxy<TargetDataProxy>().reqInitInfo();
}

void askForActivities() {
    sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INIT);
    sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_TREASURE_INFO);
    sendGlobalEvent(GLOBAL_EVENT.REQ_RETRIEVE_EXP_INFO);
    sendGlobalEvent(ARENA.ASK_ARENA_DATA);
    fw::getDataProxy<OpenServiceDataProxy>().net().send39100();
}

void askForGuildAndTeam() {
    fw::getDataProxy<Union::UnionDataProxy>().sendProto();
    // Held by reference, so that all four requests go through the proxy's own command and not a
    // copy.
    TeamCommand2& team = fw::getDataProxy<Team::TeamDataProxy2>().net();
    team.send41000();
    team.send41100();
    team.send41200();
    team.send41201();
}

void askForSociety() {
    sendGlobalEvent(GLOBAL_EVENT.CHITCHAT_GET_OFF_LINE_MSG);
    sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_BLACK_LIST);
    sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_INVITE_LIST);
    sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
    sendGlobalEvent(EMAIL_EVENT.GET_EMAIL_MESSAGE);
    fw::getDataProxy<Gift::GiftDataProxy>().sendGiftData();
    fw::getDataProxy<AppleGarden::DataProxy>().appleGardenNet().send_24001();
    fw::getDataProxy<Marry::MarryDataProxy>().net().send38000();
}

}  // namespace

void OpeningCommand::initialize() {
    // Events are held while the state changes; timers are not.
    after(0, [] {
        // The groups run back to back in one timer call. A new group belongs in here too: an event
        // sent straight from initialize would be held with the state change.
        askForHeroes();
        askForProgress();
        askForActivities();
        askForGuildAndTeam();
        askForSociety();
    });
}

}  // namespace gm::Main
