/*
 * Turns a task's action into a walk, a screen and a guide. handle stops at the level check or
 * passes the task to findPathGuide and directGuide in turn, each of which ignores the actions that
 * it does not know. tripOf names the NPC, what opens on arrival and whether a guide follows; the
 * walk then runs that as a callback. Guides of both ways go through excuteGuide, where the button
 * type decides which table is read.
 */
#include "model/task/task_deploy.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "framework/view.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "tables/t_task_risk_table.h"
#include "tables/t_task_table.h"

namespace gm::Task::TaskDeploy {
namespace {

using GlobalViewCtl::openViewByNameInCondition;

// Divides the battle actions by their object: 20000 is a campaign stage, 19999 belongs to the Dark
// Abyss.
constexpr int FIRST_CAMPAIGN_STAGE = 20000;
constexpr int TAVERN_NPC = 1;
constexpr int CAMPAIGN_NPC = 3;
constexpr int APPLE_GARDEN_NPC = 6;
constexpr int GUILD_NPC = 7;

/// Their guide starts without a walk, as does that of every action that contains "wear_equip".
// clang-format off
constexpr std::string_view DIRECT_GUIDE_ACTION_LIST[] = {
    "equip_exchange", "equip_own", "equip_strengthen", "equip_enchase", "dup_exchange", "hero_evolve", "hero_ready",
    "skill_upgrade", "hero_upgrade", "hero_star_rising", "fragment_comb", "mx_hero_quality", "mx_hero_upgrade",
    "mx_player_upgrade", "mx_skill_upgrade", "mx_give_vigour", "mx_gain_crystal", "mx_add_friend", "mx_equip_lv",
    "mx_lianjin", "mx_treasure_gulf", "mx_vigour_activity", "mx_world_boss", "mx_equip_strengthen_lv",
    "mx_equip_strengthen_cnt", "mx_battle_alliance", "mx_battle_race", "clean_strength_cd", "wear_equip",
    "consume_tili", "consume_lianjin", "hero_ready_cnt", "totem_wear", "partner_give", "partner_train",
    "consume_diamond", "partner_altar", "consume_hotel", "hero_lv_own", "hero_quality_own", "mx_partner_train",
    "player_skill_upgrade", "vip_gift_get", "sign_in", "alchemy_gold", "hero_resolve", "open_ui_skill"};
// clang-format on

/// A walk to an NPC, and what happens there.
struct Trip {
    int npcId;
    // Runs after the walk, when the task it was made from may be gone, so it must own copies of
    // all it needs.
    std::function<void()> onArrival;
    // Whether excuteGuide follows onArrival.
    bool withGuide;
};

/// The trips that only open the NPC's feature.
std::optional<Trip> featureTrip(std::string_view action) {
    struct Feature {
        int npcId;
        const char* alias;
        std::vector<std::string_view> actions;
    };
    static const Feature FEATURES[] = {
        {TAVERN_NPC, "HotelPanelView", {"hero_recruited", "mx_hero_gather"}},
        {NPC_ID::ARENA, "DueltemplePanelView", {"battle_pvp", "mx_battle_pvp", "bug_arena_times"}},
        {NPC_ID::BURNING_CRUSADE, "BurningCrusadeView", {"battle_rszt", "mx_battle_rszt", "consume_burn"}},
        {GUILD_NPC, "UnionPanelView", {"join_guild", "mx_guild_trial", "mx_guild_work"}},
        {APPLE_GARDEN_NPC,
         "SlavePanelView",
         {"mx_apple_garden", "apple_pick", "apple_capture", "apple_work", "mx_apple_pick", "mx_apple_capture",
          "buy_shield_once"}},
        {NPC_ID::TEAM_HALL,
         "TeamHallView",
         {"mx_battle_dungeon", "buy_team_dup_times", "battle_dungeon", OPEN_UI_TEAM}},
        {NPC_ID::SOUL_TEMPLE, "SoulTempleView", {"mx_battle_hlsd", "battle_hlsd"}},
    };
    // The action must match a listed name in full. An action found nowhere yields no trip, and
    // then no walk starts.
    for (const Feature& feature : FEATURES) {
        if (!fw::contains(feature.actions, action)) continue;
        // Copying the pointer is enough, since the alias is a string literal and lives as long as
        // the program.
        return Trip{feature.npcId, [alias = feature.alias] { openViewByNameInCondition(alias); }, true};
    }
    return std::nullopt;
}

/// Within the first two chapters the player is led past the unlock and battle checks, except to a chapter's start.
void openCampaignAt(int stageId) {
    // Chapter 2, position 3 opens at the stage directly. Chapter 2, position 1 and chapter 3,
    // position 3 both go through the conditions. A stage that has no place opens the hall without
    // a stage.
    const auto place = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getChapterIndexAndLevel(stageId);
    if (!place)
        HUNTERS_HALL_VIEW.open();
    else if (place->chapterIndex <= 2 && place->position != 1)
        HUNTERS_HALL_VIEW.open({.levelUID = stageId});
    else
        openViewByNameInCondition("HuntersHallView", stageId);
}

/// A positive whole number that a table or the server writes as a text.
std::optional<int> idIn(const std::string& text) {
    // A text that is no number becomes 0 and so counts as no id, just like "0" or "-5".
    const int id = fw::toInt(fw::toNumber(text).value_or(0));
    return id > 0 ? std::optional(id) : std::nullopt;
}

void talk(const std::string& plot) {
    if (const std::optional<int> plotId = idIn(plot))
        TASK_PLOT_DIALOG.open({.plotId = *plotId});
    else
        pf::report("TaskDeploy: a talk without a plot id: " + plot);
}

// The order of the tests matters, and the feature list comes last. The callbacks copy the object
// or the param and never refer to the task itself.
std::optional<Trip> tripOf(const TaskRecord& task) {
    const std::string& action = task.action;
    const int object = task.object;
    const bool isBattle = action == "battle" || action == "mx_battle_hasy";
    // A campaign battle's guide leads a newcomer through the first chapter, so it runs too; it starts on arrival,
    // since a guide waits only 3 s for its screen and the walk may take longer.
    if (action == "mx_battle_zy" || (isBattle && object >= FIRST_CAMPAIGN_STAGE))
        return Trip{CAMPAIGN_NPC, [=] { openCampaignAt(object); }, true};
    // Campaign stages have been dealt with above, so the object is below 20000 here.
    if (isBattle) return Trip{NPC_ID::DARK_ABYSS, [=] { openViewByNameInCondition("HeroRoadView", object); }, true};
    if (action == "pass_chapter_3star")
        return Trip{CAMPAIGN_NPC, [=] { HUNTERS_HALL_MAP.open({.guideChapterId = object}); }, false};
    if (action == "get_zy_box") return Trip{CAMPAIGN_NPC, [=] { HUNTERS_HALL_VIEW.open({.levelUID = object}); }, true};
    // Both actions lead to the same screen, but only player_upgrade has its guide started there.
    if (action == "consume_turnreward" || action == "player_upgrade")
        return Trip{CAMPAIGN_NPC, [] { openViewByNameInCondition("HuntersHallView"); }, action == "player_upgrade"};
    // For a talk the object is the NPC to walk to, while the actions above use it as a stage or
    // chapter.
    if (action == NPC_TALK) return Trip{object, [plot = task.param] { talk(plot); }, false};
    return featureTrip(action);
}

/// The full-screen views that are open now.
std::set<std::string> fullScreenViews() {
    std::set<std::string> names;
    for (const auto& view : fw::currentState().getViewsOrder()) {
        if (view->isFullScreen() && !view->viewHasFinal()) names.insert(view->name());
    }
    return names;
}

// Only a name that was not there before counts. If A was open, then A and B together give true,
// while A alone or nothing at all gives false: closing a screen does not stop the arrival.
bool screenOpenedSince(const std::set<std::string>& before) {
    for (const std::string& name : fullScreenViews()) {
        if (!before.contains(name)) return true;
    }
    return false;
}

void findPathGuide(const TaskRecord& task, GO_BTN_TYPE goBtnType) {
    const std::optional<Trip> trip = tripOf(task);
    if (!trip) return;
    // The names in before are gathered now, as the walk is ordered, and compared on arrival. The
    // trip and the task id are copied because the task is only a reference.
    worldStatus().findPathToNpc(trip->npcId,
                                [trip = *trip, taskId = task.taskid, goBtnType, before = fullScreenViews()] {
                                    // The player opened a screen of his own on the way, such as the mailbox: the
                                    // arrival does not cover it with the task's screen. The character stands at the
                                    // NPC, and the task's button leads on from there.
                                    if (screenOpenedSince(before)) return;
                                    // The screen opens first, so that the guide finds it when it
                                    // starts.
                                    trip.onArrival();
                                    if (trip.withGuide) excuteGuide(taskId, goBtnType);
                                });
}

void directGuide(const TaskRecord& task, GO_BTN_TYPE goBtnType) {
    // Listed names must match in full, while "wear_equip" may stand anywhere in the action. No
    // action here has a trip in tripOf as well; one that had both with a guide would start it
    // twice, at once and on arrival.
    const bool isListed =
        fw::contains(DIRECT_GUIDE_ACTION_LIST, task.action) || task.action.find("wear_equip") != std::string::npos;
    if (isListed) excuteGuide(task.taskid, goBtnType);
}

// The same number can be a task in either table, so the button type has to fit the id. The
// adventure table writes its guide as a text, which idIn checks; the story table holds a number,
// with 0 for none.
std::optional<int> guideOf(int taskId, GO_BTN_TYPE btnType) {
    if (btnType == GO_BTN_TYPE::RISK_BTN) {
        const auto* row = tables::find(&tables::TaskRisk::cfg_id, taskId);
        return row ? idIn(row->cfg_go_guide_id) : std::nullopt;
    }
    const auto* row = tables::find(&tables::Task::cfg_id, taskId);
    return row && row->cfg_task_btn_guide_id != 0 ? std::optional(row->cfg_task_btn_guide_id) : std::nullopt;
}

}  // namespace

void handle(const TaskRecord& taskInfo, GO_BTN_TYPE goBtnType) {
    // A limit of 30 stops a character of level 29 and lets one of level 30 through.
    if (Util::getCharacterLevel() < taskInfo.lv_limit) {
        prompts().confirm({.text = Util::textWithStringID("TEXT_TASK_MAIN_BTN_TIP", {taskInfo.lv_limit}),
                           .buttons = {BUTTON::OK, BUTTON::CANCEL},
                           .onClose =
                               [](const Answer& answer) {
                                   // Button 1 leads to the hero road; any other answer leaves the
                                   // player where he is.
                                   if (answer.button == 1) HERO_ROAD_VIEW.open();
                               },
                           .title = ""});
        // Neither the walk nor the guide may start for a task that is still locked.
        return;
    }
    findPathGuide(taskInfo, goBtnType);
    // Does not wait for the walk: a listed action has no trip, so its guide can open right away.
    directGuide(taskInfo, goBtnType);
}

void handle(const tables::TaskRisk& row) {
    // Puts the row into the form of a story task, with cfg_min_lv as the level limit, so that both
    // kinds share one path. RISK_BTN goes with it, because the id belongs to the adventure table.
    handle({.taskid = row.cfg_id, .object = row.cfg_object, .action = row.cfg_action, .lv_limit = row.cfg_min_lv},
           GO_BTN_TYPE::RISK_BTN);
}

void excuteGuide(int taskID, GO_BTN_TYPE btnType) {
    // No task id is handed to the guide, unlike in the script runner's showGuide: this one belongs
    // to a button and not to a script step.
    if (const auto guideId = guideOf(taskID, btnType))
        GUIDE_VIEW.open({.guideIDList = {*guideId}, .isNavigation = true});
}

std::optional<std::string> getMainTaskBtnPicByAction(const TaskRecord& taskInfo) {
    const auto* row = tables::find(&tables::Task::cfg_id, taskInfo.taskid);
    if (!row) return std::nullopt;
    // The table names the picture without its ending: "abc" becomes "abc.png", and an empty cell
    // gives the normal picture.
    return row->cfg_task_btn_img.empty() ? MAIN_TASK_BTN_PIC_NORMAL : row->cfg_task_btn_img + ".png";
}

}  // namespace gm::Task::TaskDeploy
