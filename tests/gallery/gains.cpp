#include "gallery/entry.h"
#include "model/core/prompts.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "model/gift/gift_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/hotel/hotel_routes.h"
#include "model/mall/mall_routes.h"
#include "model/task/task_routes.h"
#include "model/unlock/unlock_routes.h"
#include "protocol/p32.pb.h"

namespace gm {

namespace {

/// Gains as a reward brings them, one every 0.8 seconds, and the picture taken while the last pops up.
void floatGains(test::GalleryEntry& entry, std::initializer_list<int> items) {
    for (const int item : items) {
        if (item != *items.begin()) entry.step(0.8);
        prompts().gainedItem(item, 10);
    }
    entry.step(0.3);
}

}  // namespace

// The sign-in's cells fill the panel: the gains float over them, each on its plate.
GALLERY(GIFT_VIEW, "gains") {
    GIFT_VIEW.open();
    step(1);
    floatGains(*this, {317001, 3, 1});
    settleSeconds = 0;
}

// A gift bought in the mall opens its popup as its gain floats: the gains rise clear of the popup's title.
GALLERY(USE_GIFT_VIEW, "gains") {
    UNIVERSAL_SHOP_PANEL.open();
    step(1);
    USE_GIFT_VIEW.open({.templateId = 800017, .amount = 1});
    step(0.5);
    floatGains(*this, {800017, 1});
    settleSeconds = 0;
}

// A summoned hero's card and the fragments that came with him: the gains rise clear of the card's ribbon.
GALLERY(ACQUIRE_HERO_VIEW, "gains") {
    ACQUIRE_HERO_VIEW.open({.templateId = 601001, .quality = 3});
    step(1);
    floatGains(*this, {317001, 1});
    settleSeconds = 0;
}

// A single summon's soul stone: its gain floats as the title has risen, and the card is dealt into the middle.
GALLERY(EXTRACT_AWARD_VIEW, "gains") {
    EXTRACT_AWARD_VIEW.open({.summon = {1, SummonType::ST_ONCE}, .costValue = 250, .items = {{308001, 1}}});
    step(1.15);
    prompts().gainedItem(308001, 1);
    step(0.5);
    settleSeconds = 0;
}

// The welfare's level gifts: their rows of awards fill the panel as the gains of one taken float.
GALLERY(GIFT_VIEW, "level_gains") {
    GIFT_VIEW.open({.giftType = 8});
    step(1);
    floatGains(*this, {3, 1, 317001});
    settleSeconds = 0;
}

// A mail's attachment taken: its gold floats clear of the open mail's title and words.
GALLERY(EMAIL_VIEW, "gains") {
    await("the mails", [] { return fw::getDataProxy<Email::EmailDataProxy>().getEmailItemsTotal() > 0; });
    EMAIL_VIEW.open();
    step(1);
    floatGains(*this, {1, 317001});
    settleSeconds = 0;
}

// A branch task's reward taken: its gains float clear of the rows left.
GALLERY(TASK_BRANCH_VIEW, "gains") {
    push<p32::sc_32000>(R"(
        task_list {type: 2 taskid: 1901 name: "磨刀不误" obj_des: "强化装备" times: 3 times_cm: 1 award: 940101}
        task_list {type: 2 taskid: 1902 name: "结伴同行" obj_des: "召唤英雄" times: 1 times_cm: 1 award: 940102})");
    tap("branch_task");
    step(1);
    floatGains(*this, {1, 302001});
    settleSeconds = 0;
}

// The handbook's goals fill its page: the gains of one taken float clear of the rows' words and buttons.
GALLERY(TASK_RISK_VIEW, "gains") {
    push<p32::sc_32010>(R"(
        tasks {type: 3 taskid: 1 param: 4} tasks {type: 3 taskid: 3 param: 3 status: 1} tasks {type: 3 taskid: 4}
        tasks {type: 3 taskid: 6 param: 1} tasks {type: 4 taskid: 101 param: 30 status: 1})");
    tap("handbook");
    step(1);
    floatGains(*this, {3, 1, 302001});
    settleSeconds = 0;
}

// A task's reward opens a feature: its gold floats under the ceremony's dim, clear of its title and card and of the
// town's counters that show through the dim.
GALLERY(SYSTEM_OPEN_VIEW, "gains") {
    SYSTEM_OPEN_VIEW.open({501});
    step(0.5);
    floatGains(*this, {317001, 3, 1});
    settleSeconds = 0;
}

// The skill tab after the skills were raised at once: the power tip stands clear of the skills' circles and names.
GALLERY(HERO_MAIN_PANEL, "skill_power") {
    HERO_MAIN_PANEL.open({.index = Hero::PLAYER_INDEX, .tabName = "skill"});
    step(2);
    prompts().powerChange(893, 53);
    step(0.9);
    settleSeconds = 0;
}

}  // namespace gm
