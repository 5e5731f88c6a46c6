#include "journeys/ways_to_open.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "framework/view.h"
#include "journeys/screens_with_numbers.h"
#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/constants.h"
#include "model/core/route.h"
#include "model/core/team_links.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "model/team/team_routes.h"
#include "model/world_story/world_story_routes.h"
#include "platform/base/error.h"
#include "platform/widgets/widget.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/hero/hero_tab_view.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_guide_table.h"
#include "tables/t_partner_contract_table.h"
#include "ui/dialogs/message_box.h"

namespace test {
namespace {

using namespace gm;

/// The hero screen's tabs, by the names with which it opens them, and the systems that open them to a touch.
struct HeroTab {
    std::string_view view;
    std::string_view tab;
    int system;
};

constexpr HeroTab HERO_TABS[] = {
    {Hero::DETAIL_VIEW.name, "info", 1011},
    {Hero::LEVEL_UP_VIEW.name, "levelup", 1012},
    {Hero::EVOLUTION_VIEW.name, "evolve", 1013},
    {Hero::CHARACTER_SKILL_VIEW.name, "skill", 1014},
    {Hero::PARTNER_SKILL_VIEW.name, "partnerSkill", 1014},
    {Hero::TRAIN_VIEW.name, "train", 1016},
    {Hero::CONTRACT_VIEW.name, "contract", 1015},
    {Hero::BE_CONTRACT_VIEW.name, "beContract", 1015},
};

/// The hero screen at that tab, as the hero list opens it and the tab's touch shows it: on the player, on a hero, and
/// on a hero whom a contract binds. The screen keeps the skills' tab to the player, the level's to heroes and the
/// bound hero's contract to such a hero, and shows a tab of its own choice for anyone else. While the tab's system
/// is shut a touch on the tab is refused, and the one way opens nothing.
std::vector<Opening> onEachKindOfHero(const HeroTab& tab) {
    if (!Util::isSystemOpened(tab.system)) return {[] {}};
    std::vector<HeroMainArgs> whom{{.index = Hero::PLAYER_INDEX, .heroId = Util::getCharacterVO().id}};
    const HeroList heroes = fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace();
    if (!heroes.empty()) whom.push_back({.heroId = heroes.front()->id});
    const auto bound = std::ranges::find_if(heroes, [](const HeroPtr& hero) { return hero->isUnderContract(); });
    if (bound != heroes.end()) whom.push_back({.heroId = (*bound)->id});
    std::vector<Opening> ways;
    for (HeroMainArgs args : whom) {
        args.tabName = std::string(tab.tab);
        ways.emplace_back([args] { HERO_MAIN_PANEL.open(args); });
    }
    return ways;
}

/// The town's HUD, over which the task scripts start their guides.
constexpr std::string_view TOWN_HUD = "MainView";

/// The first guide of the table whose first step points at a control of that view.
int firstGuideOn(std::string_view view) {
    const auto rows = tables::all<tables::Guide>();
    const auto found = std::ranges::find_if(
        rows, [&](const tables::Guide* row) { return row->cfg_step_id == 1 && row->cfg_view_name == view; });
    if (found == rows.end()) throw pf::Error(fmt::format("no guide begins on {}", view));
    return (*found)->cfg_guide_id;
}

/// A guide step started as the game starts it, over the screen that holds its target: the step guide and the log-in
/// guide over the town, the skill bar's guide and the slide guide in a battle fought by hand.
Opening guideOverItsTarget(Journey& journey, std::string_view view) {
    if (view == GUIDE_VIEW.name) return [] { GUIDE_VIEW.open({.guideIDList = {firstGuideOn(TOWN_HUD)}}); };
    if (view == GUIDE_ON_LINE_VIEW.name) {
        return [] { GUIDE_ON_LINE_VIEW.open({.guideIDList = {firstGuideOn(TOWN_HUD)}}); };
    }
    if (view == GUIDE_SKILL_BAR_VIEW.name) {
        return [&journey] {
            startGuidedBattle(journey);
            GUIDE_SKILL_BAR_VIEW.open({.guideIDList = {firstGuideOn(FIGHT_SKILL_BAR_VIEW_NAME)}});
        };
    }
    if (view == GUIDE_SLIDE_VIEW.name) {
        return [&journey] {
            startGuidedBattle(journey);
            // It follows the announcement of the third skill, which a new player has not learnt yet.
            if (theSlideGuidesDrag()) GUIDE_SLIDE_VIEW.open();
        };
    }
    return {};
}

/// A full bag refuses both a challenge and a sweep: the player sells a piece that fills a cell by itself, as the bag
/// sells it from its cell's card. Nothing when the bag has room or holds no such piece.
void makeRoomInTheBag(Journey& journey) {
    auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    if (!bag.isPackFull()) return;
    const Pack::ItemList items = bag.getItems();
    const auto single = std::ranges::find_if(items, [](const Pack::ItemPtr& item) {
        return item->amount == 1 && Pack::CheckItem::checkSellState(item->templateId);
    });
    if (single == items.end()) return;
    PACK_VIEW.open({});
    journey.step(1);
    ITEM_INFO_VIEW.open({.itemId = (*single)->id});
    journey.tap("出售");
    journey.step(0.5);
    journey.tap("btn_ok");
    journey.awaitText("出售成功");
}

/// The campaign's first stage, which holds a story scene.
constexpr int FIRST_STAGE = 20101;

/// The story scene of a stage, entered as the player challenges it from the hunters' hall.
Opening challengeTheFirstStage(Journey& journey) {
    return [&journey] {
        makeRoomInTheBag(journey);
        HUNTERS_HALL_VIEW.open({.levelUID = FIRST_STAGE});
        journey.step();
        HUNTERS_HALL_FIGHT_VIEW.open({FIRST_STAGE});
        journey.tap("挑战");
    };
}

/// The team platform, which a player in a team sees once he has left it.
Opening leaveTheTeam(Journey& journey) {
    return [&journey] {
        MY_TEAM_VIEW.open();
        journey.tap("btn_quit");
        journey.tap("btn_ok");
    };
}

/// A screen that only its caller opens, reached by the caller's route and then that of what the player does there,
/// with room in the bag for what it brings.
Opening byItsCaller(Journey& journey, std::string caller, std::string deed) {
    return [&journey, caller = std::move(caller), deed = std::move(deed)] {
        makeRoomInTheBag(journey);
        journey.open(caller);
        journey.step();
        journey.open(deed);
    };
}

/// The last stage of the campaign that the player has passed, which he may sweep.
std::optional<int> lastPassedStage() {
    auto& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    std::optional<int> passed;
    for (const int chapter : dungeons.chaptersKeyTable(Dungeons::DUNGEON_TYPE::CAMPAIGN)) {
        for (const int stage : tables::get(&tables::ChapterTemplate::chapter_id, chapter).dup_list) {
            const Dungeons::LevelVO* level = dungeons.getLevelWithUID(stage);
            if (level && level->isPassed()) passed = stage;
        }
    }
    return passed;
}

/// A sweep's awards, which the hunters' hall shows once the sweep is done: of the stage that its caller's numbers
/// name, or else of the last stage that the player has passed.
std::vector<Opening> sweeps(Journey& journey, const CalledRoute& route) {
    std::vector<Opening> ways{byItsCaller(journey, std::string(route.caller), std::string(route.deed))};
    if (const auto stage = lastPassedStage()) {
        ways.push_back(byItsCaller(journey, std::string(route.caller), fmt::format("HunterSweepingView {} 1", *stage)));
    }
    return ways;
}

/// The first contract of a hero's (the player's own are not on any hero's page).
const tables::PartnerContract& aContract() {
    constexpr int THE_PLAYERS = 1;
    const auto rows = tables::all<tables::PartnerContract>();
    const auto found = std::ranges::find_if(rows, [](const auto* row) { return row->id != THE_PLAYERS; });
    if (found == rows.end()) throw pf::Error("no hero's contract in the table");
    return **found;
}

/// A tap on the control where it shows; nothing where the player's level or state keeps it, or its screen, shut.
void tapWhereShown(Journey& journey, std::string_view control) {
    journey.step();
    if (pilot::findOnScreen(control)) journey.tap(control);
}

/// A hero's page, as the catalogue opens it from a hero's card.
void openTheHerosPage(Journey& journey, int templateId) {
    HERO_PREVIEW_PANEL.open({});
    journey.step();
    HERO_INFO_PANEL.open({.templateId = templateId, .quality = 1, .showBack = true});
    journey.step();
}

/// The screens that open over what their caller shows, for what it knows: a hero's page from the catalogue, its
/// portrait and its contract from that page, a piece of the bag from its cell, a stage from the hunters' hall, an
/// activity's entry from the activity list, and the campaign's map from the hunters' hall's way back.
Opening overItsCaller(Journey& journey, std::string_view view) {
    if (view == HERO_INFO_PANEL.name) return [&journey] { openTheHerosPage(journey, aContract().id); };
    if (view == HERO_DRAW_VIEW.name) {
        return [&journey] {
            openTheHerosPage(journey, aContract().id);
            tapWhereShown(journey, "bg/draw/drawImg");
        };
    }
    if (view == CONTRACT_DETAIL_VIEW.name) {
        return [&journey] {
            openTheHerosPage(journey, aContract().id);
            CONTRACT_DETAIL_VIEW.open({.contract = &aContract()});
        };
    }
    if (view == ITEM_INFO_VIEW.name) {
        return [&journey] {
            const Pack::ItemList items = fw::getDataProxy<Pack::PackDataProxy>().getItems();
            if (items.empty()) return;
            PACK_VIEW.open({});
            journey.step(1);
            ITEM_INFO_VIEW.open({.itemId = items.front()->id});
        };
    }
    if (view == HUNTERS_HALL_FIGHT_VIEW.name) {
        return [&journey] {
            HUNTERS_HALL_VIEW.open({.levelUID = FIRST_STAGE});
            journey.step();
            HUNTERS_HALL_FIGHT_VIEW.open({FIRST_STAGE});
        };
    }
    if (view == HUNTERS_HALL_MAP.name) {
        return [&journey] {
            HUNTERS_HALL_VIEW.open({});
            tapWhereShown(journey, "backBtn");
        };
    }
    if (view == ACTIVITY_INFO_VIEW.name) {
        return [&journey] {
            ACTIVITY_VIEW.open({});
            journey.step();
            ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS});
        };
    }
    return {};
}

/// The team's screens, which a player in a team sees: he makes one on the team platform first, unless he has one.
bool needsATeam(std::string_view view) {
    return view == MY_TEAM_VIEW.name || view == TEAM_APPLY_LIST_VIEW.name || view == TEAM_AUTO_MATCH_BOX.name ||
           view == TEAM_HIRE_MIRROR_VIEW.name || view == TEAM_INVITE_FRIEND_VIEW.name;
}

Opening inATeam(Journey& journey, std::string_view view) {
    return [&journey, view = std::string(view)] {
        if (!teamLinks().hasTeam()) {
            TEAM_PLATFORM_VIEW.open();
            tapWhereShown(journey, "frame_layer/btn_create");
            if (!journey.stepUntil([] { return teamLinks().hasTeam(); }, 5)) return;
        }
        if (view != MY_TEAM_VIEW.name) journey.open(view);
    };
}

}  // namespace

std::optional<Drag> theSlideGuidesDrag() {
    constexpr int SLIDING_SKILL = 3;
    fw::View* bar = findView(FIGHT_SKILL_BAR_VIEW_NAME);
    const auto skill =
        bar ? bar->getGuideTargetByChildIndex({{1}, std::to_string(SLIDING_SKILL)}) : fw::View::Targets{};
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    const auto& cells = FightViewManager::getInstance().rightSideRectList();
    if (skill.empty() || !skill.front() || std::ssize(cells) < row || std::ssize(cells[row - 1]) < col) {
        return std::nullopt;
    }
    return Drag{skill.front()->worldBox().center(), cells[row - 1][col - 1].center()};
}

bool openTheIntroduction(Journey& journey, std::string_view view) {
    constexpr std::string_view INTRODUCTION_TITLE = "活动介绍";
    try {
        journey.open(view);
    } catch (const std::exception&) {
        // No view of its name opens: its box is what shows.
    }
    const pf::NodePtr box = gm::Common::MessageBox::getLayer();
    return box && pilot::showsText(INTRODUCTION_TITLE, box.get());
}

std::vector<Opening> waysToOpen(Journey& journey, std::string_view view) {
    if (const auto tab = std::ranges::find(HERO_TABS, view, &HeroTab::view); tab != std::end(HERO_TABS)) {
        return onEachKindOfHero(*tab);
    }
    if (Opening guide = guideOverItsTarget(journey, view)) return {guide};
    if (view == WORLD_STORY_VIEW.name) return {challengeTheFirstStage(journey)};
    if (Opening over = overItsCaller(journey, view)) return {over};
    if (needsATeam(view)) return {inATeam(journey, view)};
    if (view == TEAM_PLATFORM_VIEW.name && teamLinks().hasTeam()) return {leaveTheTeam(journey)};
    if (const auto called = std::ranges::find(CALLED_ROUTES, view, &CalledRoute::view);
        called != std::end(CALLED_ROUTES)) {
        if (called->view == "HunterSweepAwardView") return sweeps(journey, *called);
        return {byItsCaller(journey, std::string(called->caller), std::string(called->deed))};
    }
    return {};
}

}  // namespace test
