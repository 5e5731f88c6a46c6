/*
 * Describes each feature button as one row of data, in three groups that are joined into a single
 * list. The rows hold plain function pointers, so the lambdas capture nothing and look their
 * proxies up when called, which gives the state of that moment. A row's values follow the field
 * order of FeatureEntry, with nullptr keeping the place of an unused field before a used one. A
 * name must match a button in the layout, or the lookup in FeatureButtons throws.
 */
#include "app/town/hud/feature_entries.h"

#include "model/armory/armory_data_proxy.h"
#include "model/armory/armory_routes.h"
#include "model/compound/compound_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/view_controller.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_events.h"
#include "model/email/email_routes.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_events.h"
#include "model/friend/friend_routes.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_routes.h"
#include "model/gm_mail/gm_mail_routes.h"
#include "model/hero/hero_routes.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "model/star/star_routes.h"
#include "model/task/task_data_proxy.h"
#include "model/task/task_routes.h"

namespace gm::Main {
namespace {

// The systems that unlock nothing but a button here.
namespace BUTTON_SYSTEM {
// FeatureButtons passes these to Util::isSystemOpened, so changing one ties its button to another
// unlock.
constexpr int BAG = 3;
constexpr int MAIL = 205;
constexpr int LINE_UP = 211;
constexpr int SETTINGS = 216;
constexpr int MALL = 221;
constexpr int FRIENDS = 500;
constexpr int COMPOUND = 6016;
constexpr int GIFTS = 6301;
constexpr int ACTIVITIES = 6302;
constexpr int TEAM = 6306;
}  // namespace BUTTON_SYSTEM

using fw::getDataProxy;
using GlobalViewCtl::openViewByName;
using GlobalViewCtl::openViewByNameInCondition;

// The armory has no hasNotice, so its mark follows the last event alone and stays off until a
// first one comes.
std::vector<FeatureEntry> growthEntries() {
    return {
        {"hero", SYSTEM_ID::HERO, [] { HERO_LIST_VIEW.open(); },
         [] { return getDataProxy<Character::CharacterDataProxy>().hasHeroNote(); }},
        {"bag", BUTTON_SYSTEM::BAG, [] { PACK_VIEW.open(); },
         [] {
             const auto& bag = getDataProxy<Pack::PackDataProxy>();
             // A total of 0 gives no mark, whatever isPackFull would say.
             return bag.getItemsTotal() > 0 && bag.isPackFull();
         }},
        {"line_up", BUTTON_SYSTEM::LINE_UP, [] { STAR_MAIN_VIEW.open(); }},
        {"forge", SYSTEM_ID::EQUIPMENT, [] { EQUIP_MAIN_VIEW.open(); },
         [] { return getDataProxy<Equipment::EquipmentDataProxy>().equipIconShowFlag(); }},
        {"compound", BUTTON_SYSTEM::COMPOUND, [] { COMPOUND_VIEW.open(); }},
        {"armory", SYSTEM_ID::HERO_BOARD, [] { ARMORY_VIEW.open(); }, nullptr, &MAIN_STATE_EVENT.NOTIC_ARMORY_UPDATE},
        {"guild", SYSTEM_ID::UNION, [] { openViewByNameInCondition("UnionPanelView"); }},
    };
}

// Gifts and the open service carry isOffered as well, so they can come and go while unlocked: the
// second has system id 0, which never locks it, and shows only while its proxy's state is OPEN.
std::vector<FeatureEntry> eventEntries() {
    return {
        {"gifts", BUTTON_SYSTEM::GIFTS, [] { openViewByName(GIFT_VIEW.name); },
         [] { return getDataProxy<Gift::GiftDataProxy>().giftNoticeAvailable(); }, nullptr,
         [] { return getDataProxy<Gift::GiftDataProxy>().giftAvailable(); }},
        {"activities", BUTTON_SYSTEM::ACTIVITIES, [] { openView("Activity.ActivityView"); }, nullptr,
         &GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW},
        {"handbook", SYSTEM_ID::HANDBOOK, [] { openViewByName(TASK_RISK_VIEW.name); },
         [] {
             const auto claimable = getDataProxy<Task::TaskDataProxy>().hasCanGetTask();
             // One claimable reward of either kind is enough for the mark.
             return claimable.daily || claimable.longTerm;
         }},
        {"mall", BUTTON_SYSTEM::MALL, [] { openViewByName("UniversalShopPanel", {STORETYPE::CRYSTAL}); }},
        {"ranks", SYSTEM_ID::RANK, [] { openViewByNameInCondition("RankList"); }},
        {"team", BUTTON_SYSTEM::TEAM, [] { openView("TeamPlatformView"); }},
        {"open_service", 0, [] { openViewByName("OpenServiceView"); }, nullptr,
         &MAIN_STATE_EVENT.NOTIC_OPEN_SERVICE_UPDATE,
         [] { return getDataProxy<OpenServiceDataProxy>().state() == OpenServiceDataProxy::OPEN; }},
    };
}

std::vector<FeatureEntry> serviceEntries() {
    return {
        // Their notes mark the button at once; the proxies are read too, for a screen made after the last note.
        {"friends", BUTTON_SYSTEM::FRIENDS, [] { openViewByName(FRIEND_VIEW.name); },
         [] { return getDataProxy<Friend::FriendDataProxy>().getFriendInviteNumber() > 0; },
         &Friend::FRIEND_EVENT.FRIEND_INVITE_NOTE},
        {"mail", BUTTON_SYSTEM::MAIL, [] { EMAIL_VIEW.open(); },
         [] { return getDataProxy<Email::EmailDataProxy>().hasUnread(); }, &EMAIL_EVENT.MAIL_INVITE_NOTE},
        {"feedback", 0, [] { GM_MAIL_VIEW.open(); }},
        {"settings", BUTTON_SYSTEM::SETTINGS, [] { openView("SystemOption.SystemOptionView"); }},
    };
}

}  // namespace

// Each call builds a new list. Names must be unique across the three groups, since FeatureButtons
// finds the buttons and keeps their notices by name.
std::vector<FeatureEntry> featureEntries() {
    std::vector<FeatureEntry> all;
    // The elements of a braced list are const, so the rows are copied, not moved; they hold only
    // views, numbers and pointers.
    for (const auto& group : {growthEntries(), eventEntries(), serviceEntries()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace gm::Main
