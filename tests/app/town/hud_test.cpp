#include <fmt/format.h>

#include "app/town/hud/feature_entries.h"
#include "app/town/main_view.h"
#include "framework/game/state.h"
#include "framework/view.h"
#include "model/chitchat/chitchat_command.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_events.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/screen_registry.h"
#include "model/core/speech_plugin.h"
#include "model/core/system_data_proxy.h"
#include "model/core/town_links.h"
#include "model/core/world_status.h"
#include "model/equipment/equipment_routes.h"
#include "model/hotel/hotel_routes.h"
#include "model/task/task_routes.h"
#include "model/unlock/unlock_routes.h"
#include "pilot/driver/screen.h"
#include "platform/io/file_system.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p32.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"
#include "support/scripted_phone.h"
#include "support/task_table.h"
#include "support/ui/gain_watch.h"
#include "tables/t_item_template_table.h"
#include "tables/t_task_table.h"
#include "ui/dialogs/float_places.h"
#include "ui/dialogs/floating_text.h"

namespace gm {
namespace {

using namespace testing;

struct Hud : test::TownTest {
    /// From now on no screen opens; its name is noted instead.
    void recordOpenings() {
        runtime().install<ScreenRegistry>().setFallback(
            [this](std::string_view name, const std::any&) { openings.emplace_back(name); });
    }
    static bool shows(std::string_view what) { return pilot::findOnScreen(what) != nullptr; }

    /// The player's figure and name, where floats and tips leave them clear.
    static pf::Rect playersFigure() {
        const auto& player = *SceneManager::getInstance().roleManager.player();
        const pf::Vec2 feet = player.ui()->toWorld({});
        return pf::Rect(feet.x - 50, feet.y, 100, 140).united(player.plugNick->ui()->worldBox());
    }

    /// Runs 1.4 s in steps of 0.1 s, and expects the power tip's parts shown meanwhile to leave `kept` clear. Answers
    /// how many parts it met.
    int expectPowerTipClearOf(const test::Boxes& kept) {
        int parts = 0;
        for (int moment = 0; moment < 14; ++moment) {
            step(0.1);
            for (const pf::NodePtr& part : powerTipParts()) {
                ++parts;
                for (const auto& [what, box] : kept) {
                    EXPECT_FALSE(test::meet(part->worldBox(), box)) << "over " << what << ", moment " << moment;
                }
            }
        }
        return parts;
    }

    /// What the power tips showing draw: their captions, totals, changes and arrows, without the room they keep.
    static std::vector<pf::NodePtr> powerTipParts() {
        std::vector<pf::NodePtr> parts;
        for (const auto& display : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            if (!display->isVisible() || display->name() == "floating_text") continue;
            for (const auto& part : display->children()) {
                if (part->tag() != Common::FloatingText::KEEP_CLEAR_TAG) parts.push_back(part);
            }
        }
        return parts;
    }

    std::vector<std::string> openings;
    Main::MainView& hud = *fw::findView<Main::MainView>();
};

TEST_F(Hud, FollowsThePlayersRecord) {
    player().level = 42;
    player().teamEstimate = 31415;
    player().gold = 12'340'000;
    player().tradeGold = 10'000;
    player().rechargingDiamond = 77;
    player().boundDiamond = 88;
    player().exp = 1'000'000'000'000;
    EXPECT_THAT(texts(), IsSupersetOf({"小岚", "42", "31415", "1234万", "77", "88", "100%", "晨风镇"}));

    // The gold is the bound gold that the forge and the mall show too: the trade gold, shown where it is spent, is
    // not in it.
    player().tradeGold = 2'000'000;
    EXPECT_THAT(texts(), Contains("1234万"));
    player().gold = std::int64_t{1} << 62;
    EXPECT_THAT(texts(), Contains("46116860184亿"));
}

TEST_F(Hud, ButtonsAppearAsTheyUnlockAndLeaveNoGap) {
    EXPECT_FALSE(shows("英雄"));
    openSystems({SYSTEM_ID::HERO, SYSTEM_ID::UNION});
    fw::getDataProxy<System::SystemDataProxy>().notifySystemOpen();
    EXPECT_FALSE(shows("锻造"));
    EXPECT_EQ(hud.getSystemOpenViewTarget(11)->worldPosition().x - hud.getSystemOpenViewTarget(15)->worldPosition().x,
              80);

    // The announcement of a feature hides its button until the icon has landed.
    hud.getSystemOpenViewTarget(15)->setVisible(false);
    step(1.1);
    EXPECT_FALSE(shows("公会"));
}

TEST_F(Hud, EveryButtonOpensItsScreen) {
    signIn("lev: 60");
    openAllSystems();
    recordOpenings();
    for (const Main::FeatureEntry& entry : Main::featureEntries()) {
        if (entry.isOffered && !entry.isOffered()) continue;
        openings.clear();
        tap("slot/" + std::string(entry.name));
        EXPECT_THAT(openings, SizeIs(1)) << entry.name;
    }
    tap("背包");
    EXPECT_EQ(openings.back(), "Pack.PackView");
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.PLAYER_MOVE), 0);
    EXPECT_THAT(pilot::auditLayout(hud.getLayer().get()), IsEmpty());
}

TEST_F(Hud, MarksAndTheLevelRaceFollowTheirEvents) {
    openAllSystems();
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW, true);
    EXPECT_TRUE(shows("activities/mark"));
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW, false);
    EXPECT_FALSE(shows("activities/mark"));

    // An unread mail and a friend's invitation mark their buttons as they arrive, not at the next redraw.
    push<p21::sc_21001>("mail_list { mail_id { low: 5 } is_read: false }");
    EXPECT_TRUE(shows("mail/mark"));
    push<p25::sc_25003>("req_list { user_id { low: 71 } player_nick: '甲' }");
    EXPECT_TRUE(shows("friends/mark"));

    sendStateEvent(MAIN_STATE_EVENT.LEVEL_PK_VISIBLE, LevelPkVisible{true, Util::getServerTime() + 2});
    EXPECT_TRUE(showsText("00:00:02"));
    step(3);
    EXPECT_FALSE(shows("level_race"));
}

// The chat queues the voices of others for playing by themselves; the town plays them in turn, and does not wait
// for ever on one that the server never sends.
TEST_F(Hud, QueuedVoicesPlayInTurnAndOneThatNeverComesIsGivenUp) {
    const auto phone = std::make_shared<test::ScriptedPhone>();
    shell.phone = phone;
    const pf::TemporaryFolder storage;
    auto& speech = fw::SpeechPlugin::getInstance();
    speech.initStoragePath();
    phone->answer("initStoragePath", 0, storage.path());
    for (const int stored : {1, 3}) {
        const std::string name = Chitchat::voiceFileName({0, 7}, stored);
        speech.createSpeechFolder(name);
        ASSERT_TRUE(speech.writeRecordFileBinary(name, runtime().files().require("audio/effect/effect_hero_get.mp3")));
    }
    player().level = 25;
    auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    chat.currentNetworkStatus = Chitchat::NETWORK_STATUS_WIFI;
    sendGlobalEvent(GLOBAL_EVENT.CHITCHAT_GET_OFF_LINE_MSG);
    step(30.1);
    for (const int voice : {1, 2, 3}) {
        push<p18::sc_18001>(fmt::format(
            "channel: 1 chatmessage {{ id {{ low: 7 }} name: 'p7' voice_id: {} length: 2 param: 'hi' }}", voice));
    }
    EXPECT_TRUE(speech.isTalking()) << "the first at once";
    step(2.1);
    EXPECT_FALSE(speech.isTalking()) << "the second is asked of the server";
    EXPECT_THAT(sentIds(), Contains(18004));
    step(11.8);
    EXPECT_FALSE(speech.isTalking()) << "the second is given its length and ten seconds";
    step(0.2);
    EXPECT_TRUE(speech.isTalking()) << "the third, once the second is given up";
    step(2.1);
    EXPECT_FALSE(speech.isTalking());
    EXPECT_THAT(chat.voiceMessageList(), IsEmpty());
}

TEST_F(Hud, TheGuideFindsItsTargetsEvenInAFoldedBar) {
    openAllSystems();
    tap("toggle");
    EXPECT_FALSE(shows("锻造"));
    EXPECT_FALSE(MainButtonBar::getInstance().isExtend());
    const auto targets = hud.getGuideTargetByChildIndex({{4, 2}});
    ASSERT_THAT(targets, SizeIs(2));
    EXPECT_EQ(targets[0], hud.getSystemOpenGuideTargets().at(4));
    EXPECT_TRUE(targets[0]->isShown());
    EXPECT_EQ(targets[1]->name(), "main_task");
}

TEST_F(Hud, GivesWayToBattlesStoriesAndActivityMaps) {
    openAllSystems();
    fw::currentState().battleState = true;
    EXPECT_FALSE(shows("towns") || shows("toggle"));
    fw::currentState().battleState = false;
    world().sceneStatus = SceneStatus::STORY;
    EXPECT_FALSE(shows("towns") || shows("toggle"));
    world().sceneStatus = SceneStatus::MAP;

    auto& activity = fw::getDataProxy<Character::CharacterDataProxy>().actState;
    activity = Character::STATE_TYPE::WORLD_BOSS;
    EXPECT_FALSE(shows("towns") || shows("toggle"));
    activity = Character::STATE_TYPE::UNION_BOSS;
    EXPECT_TRUE(shows("toggle") && !shows("英雄") && !shows("towns"));
    activity = Character::STATE_TYPE::NONE;
    EXPECT_TRUE(shows("英雄") && shows("towns"));
}

TEST_F(Hud, TheMainTaskShowsItsProgressAndClaimsItsReward) {
    openAllSystems();
    push<p32::sc_32000>("task_list { type: 1 taskid: 999 times: 3 times_cm: 1 name: '低语' obj_des: '击退狼群' }");
    EXPECT_THAT(texts(), IsSupersetOf({"低语", "击退狼群", "1/3"}));
    EXPECT_FALSE(shows("branch_task"));
    push<p32::sc_32000>("task_list { type: 1 taskid: 999 times: 3 times_cm: 3 }");
    clearSent();
    // The tip announces the reward; the claim goes out as it leaves.
    tap("main_task");
    EXPECT_TRUE(fw::getViewByName("FloatFrameTipView"));
    tap("touch");
    step(0.5);
    EXPECT_FALSE(fw::getViewByName("FloatFrameTipView"));
    EXPECT_THAT(sentTexts<p32::cs_32001>(), ElementsAre("taskid: 999"));
}

// A growth goal whose go button walks nowhere leads, by its guide, through the hero screens to what it asks for: the
// raise of the protagonist's skills, or a hero's level-up with a potion.
TEST_F(Hud, AGrowthGoalsButtonLeadsThroughTheHeroScreensToItsDeed) {
    writeFile("res/tables/t_task_table.tsv", test::taskTableWithAHeroGoal(13, 19));  // the starter chain asks none
    openAllSystems();
    player().level = 20;
    player().skillpoint = 5;
    push<p17::sc_17017>("skill_list { skill_id: 10000101 } skill_bar { skill_id: 10000101 }");
    push<p17::sc_17000>(
        "info { id { high: 0 low: 2 } template_id: 601001 estimate: 100 is_in_team: true lv: 10 star: 1 quality: 1 }");
    p14::sc_14000 potions;
    auto& potion = *potions.add_item_lists() = test::message<p14::item_detail_info>("bag_type: 1 is_exist: 1");
    Id64{0, 11}.writeTo(*potion.mutable_id());
    potion.set_template_id(302002);
    potion.set_amount(10);
    push(potions);
    struct Goal {
        std::string action;
        std::vector<std::string> screens;
        std::function<std::size_t()> deeds;
    };
    const Goal goals[] = {
        {"skill_upgrade",
         {"HeroListView", "HeroMainPanel", "HeroMainPanel"},
         [this] { return sent<p17::cs_17012>().size(); }},
        {"hero_upgrade",
         {"HeroListView", "HeroMainPanel", "HeroMainPanel", "HeroMainPanel"},
         [this] { return sent<p17::cs_17003>().size(); }},
    };
    for (const auto& [action, screens, deeds] : goals) {
        SCOPED_TRACE(action);
        const int taskId = test::firstGrowthGoal(action).cfg_id;
        push<p32::sc_32000>(
            fmt::format("task_list {{ type: 1 taskid: {} times: 1 action: '{}' lv_limit: 1 }}", taskId, action));
        tap("main_task");
        for (const std::string& screen : screens) {
            step(1);
            ASSERT_TRUE(shows("guide_target")) << screen;
            tap("guide_target");
            step(1);
            EXPECT_TRUE(fw::getViewByName(screen)) << screen;
        }
        step(1);
        clearSent();
        ASSERT_TRUE(shows("guide_target"));
        tap("guide_target");
        if (!deeds()) tap("upgradeBtn");  // the level-up asks to be sure
        EXPECT_EQ(deeds(), 1u) << "the guide's last step is the deed";
        fw::getViewByName("HeroMainPanel")->closeView();
        step(1);
    }
}

TEST_F(Hud, NewEquipmentIsOfferedOnceTheTownIsClear) {
    recordOpenings();
    push<p14::sc_14000>();
    const auto panel = fw::addView<fw::View>("SomePanel");
    push<p14::sc_14000>(
        "item_lists { id { high: 0 low: 9 } template_id: 101002 amount: 1 quality: 1 bag_type: 1 is_exist: 1 }");
    step(1.1);
    EXPECT_THAT(openings, IsEmpty());
    panel->closeView();
    step(2.1);
    EXPECT_THAT(openings, ElementsAre(GET_EQUIP_TIP_VIEW.name));
}

TEST_F(Hud, StaysHiddenWhenOneChatWindowReplacesAnother) {
    for (const bool hide : {true, true, false}) sendStateEvent(ChitchatConst::STATE_EVENT.HIDE_MAIN_VIEW, hide);
    EXPECT_FALSE(shows("towns"));
    sendStateEvent(ChitchatConst::STATE_EVENT.HIDE_MAIN_VIEW, false);
    EXPECT_TRUE(shows("towns"));
}

TEST_F(Hud, BroadcastsShowInTurnWithTheirParametersAsTyped) {
    fw::globalCommand<Chitchat::ChitchatCommand>();
    for (const auto& [type, strip] : {std::pair{3, "scroll"}, {4, "tip"}}) {
        for (const char* name : {"#R甲#n", "乙"}) {
            push<p18::sc_18002>(fmt::format("type: {} msgid: 90001 params: '{}'", type, name));
        }
        const auto window = hud.child(fmt::format("broadcasts/{}/window", strip));
        std::vector<std::string> shown;
        for (int second = 0; second < 30 && window->isShown(); ++second) {
            const auto& text = *window->children().at(0)->children().at(0)->shared<pf::Widget>();
            if (shown.empty() || shown.back() != text.shownText()) shown.push_back(text.shownText());
            step(1);
        }
        EXPECT_THAT(shown, ElementsAre(HasSubstr("#R甲#n"), HasSubstr("乙")));
        EXPECT_FALSE(window->isShown());
    }
}

// Gains that follow each other in town, while the task panel's entries reach the start and a broadcast runs above
// it: each rises clear of the HUD's panels, counters, entries and buttons, and of the player's own figure and name.
TEST_F(Hud, GainsFloatBesideWhatTheHudShowsAndThePlayersFigure) {
    openAllSystems();
    fw::globalCommand<Chitchat::ChitchatCommand>();
    push<p32::sc_32000>("task_list { type: 1 taskid: 999 times: 3 times_cm: 1 name: '低语' obj_des: '击退狼群' }");
    push<p32::sc_32000>("task_list { type: 2 taskid: 998 times: 3 times_cm: 1 name: '支线' obj_des: '击退狼群' }");
    push<p18::sc_18002>("type: 3 msgid: 90001 params: '甲'");
    step(0.5);
    const auto kept = [&] {
        std::vector<std::pair<std::string, pf::Rect>> boxes;
        for (const char* path : {"town/player", "town/purse", "town/purse/recharge", "town/towns", "town/events",
                                 "town/tasks/main_task", "town/tasks/branch_task", "town/tasks/target", "town/services",
                                 "broadcasts/scroll", "broadcasts/tip", "bar/buttons"}) {
            if (hud.child(path)->isShown()) boxes.emplace_back(path, hud.child(path)->worldBox());
        }
        boxes.emplace_back("figure", playersFigure());
        return boxes;
    };
    ASSERT_TRUE(hud.child("broadcasts/scroll")->isShown());
    for (const int amount : {10, 20, 30, 40, 50}) {
        prompts().gainedItem(1, amount);
        for (int moment = 0; moment < 8; ++moment) {
            step(0.1);
            for (const auto& notice : fw::currentState().getLayer(fw::Layer::Float)->children()) {
                if (!notice->findDescendant("gain_label") || notice->opacity() == 0) continue;
                for (const auto& part : notice->children()) {
                    for (const auto& [what, box] : kept()) {
                        const pf::Rect common = part->worldBox().intersection(box);
                        EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                            << part->name() << " over " << what << ": " << amount << ", moment " << moment;
                    }
                }
            }
        }
    }
}

// Under a modal card, which dims the HUD, gains stand clear of the card's title, name and button, and of the HUD's
// counters and buttons beside it.
TEST_F(Hud, UnderAModalCardGainsStandClearOfItsWordsAndOfTheHud) {
    fw::globalCommand<Chitchat::ChitchatCommand>();
    push<p18::sc_18002>("type: 3 msgid: 90001 params: '甲'");
    step(0.5);
    ACQUIRE_HERO_VIEW.open({.templateId = 601001, .quality = 3});
    step(1);
    const fw::View& card = *fw::getViewByName(ACQUIRE_HERO_VIEW.name);
    ASSERT_TRUE(card.isModal());
    test::Boxes seen;
    for (const char* words : {"获得新英雄", "ruz", "确定"})
        seen.emplace_back(words, pilot::findOnScreen(words)->worldBox());
    // The broadcasts run behind the card's frame, which hides them.
    const pf::Rect frame = card.child("view/frame")->worldBox();
    ASSERT_TRUE(frame.contains(hud.child("broadcasts/scroll")->worldBox().center()));
    for (const char* path : {"town/player", "town/purse", "bar/buttons"}) {
        if (hud.child(path)->isShown()) seen.emplace_back(path, hud.child(path)->worldBox());
    }
    for (const int item : {1, 317001, 1}) {
        prompts().gainedItem(item, 10);
        test::expectGainsClearOf(
            *this, [&] { return seen; }, 0.8);
    }
}

// A task's reward raises the team's power in town, with no popup open: the tip's caption, total, change and arrow stand
// clear of the player's figure and name, which its place a fifth of the way up the middle would cover, and of the
// HUD's bar and panels.
TEST_F(Hud, ThePowerTipInTownStandsClearOfThePlayerAndTheHud) {
    openAllSystems();
    player().level = 20;
    push<p20::sc_12002>("estimate: 294");
    step(2);
    test::Boxes kept{{"figure", playersFigure()}};
    for (const char* path : {"town/player", "town/purse", "town/tasks/main_task", "bar/buttons", "bar/toggle"}) {
        if (hud.child(path)->isShown()) kept.emplace_back(path, hud.child(path)->worldBox());
    }
    ASSERT_TRUE(kept.front().second.intersects({568 - 120, 128, 240, 110}))
        << "the player stands under the tip's place";
    push<p20::sc_12002>("estimate: 312");
    EXPECT_GT(expectPowerTipClearOf(kept), 20) << "the caption and the total, and then the change and its arrow";
}

// A claimed task raises the level and the power: the level-up dialog fills the screen over the task's reward tip,
// which it hides with the HUD, and shows the town around it. What floats under it leaves the player's figure clear,
// and the power tip waits for both to close, as the gains do, and then rises clear of him as in town.
TEST_F(Hud, UnderTheLevelUpDialogFloatsLeaveThePlayerClearAndThePowerTipWaits) {
    openAllSystems();
    player().level = 20;
    push<p20::sc_12002>("estimate: 294");
    step(2);
    TASK_REWARD_TIP_VIEW.open();
    LEVELUP_DIALOG_VIEW.open({.oldLevel = 19});
    step(0.5);
    ASSERT_FALSE(TASK_REWARD_TIP_VIEW.find()->getLayer()->isVisible());
    const auto kept = Common::FloatPlaces::keptInView(*fw::currentState().getLayer(fw::Layer::Float));
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const auto& seen) {
        return seen.weight >= Common::FloatPlaces::WORDS_WEIGHT && seen.box.contains(playersFigure().center());
    }));
    push<p20::sc_12002>("estimate: 312");
    EXPECT_EQ(expectPowerTipClearOf({}), 0);
    LEVELUP_DIALOG_VIEW.close();
    TASK_REWARD_TIP_VIEW.close();
    EXPECT_GT(expectPowerTipClearOf({{"figure", playersFigure()}}), 20);
}

// After a fight the gains and the power change are released together, and a gain may float first: where the lanes
// about the tip's place are crowded, as by the townsmen after 8-1, the tip takes a place clear of the gain, which would
// otherwise stay under it for want of a better one.
TEST_F(Hud, APowerTipThatFollowsAGainStandsClearOfIt) {
    openAllSystems();
    player().level = 20;
    push<p20::sc_12002>("estimate: 294");
    step(2);
    const auto crowd = fw::currentState().getLayer(fw::Layer::Popup)->add<pf::Widget>();
    crowd->setAnchor(pf::anchor::BottomLeft);
    crowd->setSize({pf::DESIGN_SIZE.width, 380});
    crowd->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    prompts().gainedItem(RESOURCE::EXP, 3365);
    step(0.3);
    push<p20::sc_12002>("estimate: 312");
    int parts = 0;
    for (int moment = 0; moment < 14; ++moment) {
        step(0.1);
        for (const auto& [words, plate] : test::shownGains()) {
            for (const pf::NodePtr& part : powerTipParts()) {
                ++parts;
                EXPECT_FALSE(test::meet(part->worldBox(), plate)) << "over " << words << ", moment " << moment;
            }
        }
    }
    EXPECT_GT(parts, 0);
}

// A task opens a feature and raises the power: the power tip rises beside the ceremony's card, and the gains that
// follow stand clear of its caption, total and change, as of the card.
TEST_F(Hud, GainsUnderACeremonyStandClearOfThePowerTip) {
    openAllSystems();
    player().level = 20;
    push<p20::sc_12002>("estimate: 294");
    step(2);
    SYSTEM_OPEN_VIEW.open({501});
    // The player and a townsman beside him under the card, as after 神秘旅人: the tip rises beside the card.
    const auto crowd = fw::currentState().getLayer(fw::Layer::Popup)->add<pf::Widget>();
    crowd->setAnchor(pf::anchor::BottomLeft);
    crowd->setSize({pf::DESIGN_SIZE.width, 230});
    crowd->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    step(0.5);
    push<p20::sc_12002>("estimate: 312");
    step(0.3);
    const auto tipParts = [] {
        test::Boxes parts;
        for (const pf::NodePtr& part : powerTipParts()) {
            if (part->isVisible()) parts.emplace_back("the power tip", part->worldBox());
        }
        return parts;
    };
    ASSERT_FALSE(tipParts().empty());
    std::set<std::string> gains;
    for (const int item : {4, 9, 1}) {
        prompts().gainedItem(item, 80);
        gains.merge(test::expectGainsClearOf(*this, tipParts, 0.8));
    }
    EXPECT_THAT(gains, SizeIs(3));
}

// A gift pack used in town brings a sword, which the better-equipment box offers at once beside the gains that follow
// it, while the townsmen and their signs crowd every lane but those over the box: the gains keep to their lanes beside
// the townsmen, as they do when every lane meets one, rather than float over the box's title, name and buttons.
TEST_F(Hud, GainsFloatClearOfTheBetterEquipmentBox) {
    openAllSystems();
    for (const pf::Rect& crowd : {pf::Rect(0, 110, 780, 530), pf::Rect(780, 368, 356, 272)}) {
        const auto kept = fw::currentState().getLayer(fw::Layer::Popup)->add<pf::Widget>();
        kept->setAnchor(pf::anchor::BottomLeft);
        kept->setPosition(crowd.origin());
        kept->setSize(crowd.size());
        kept->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    }
    constexpr int SWORD = 101004;
    GET_EQUIP_TIP_VIEW.open({.equipId = {0, 999},
                             .equipTempInfo = tables::find(&tables::ItemTemplate::template_id, SWORD),
                             .heroEquipInfos = {{.heroId = {}, .heroType = 1, .heroName = "demo", .fighting = 0}},
                             .equipType = 1,
                             .equipFighting = 300});
    step(0.5);
    const auto box = [] { return test::wordsAndButtons(*GET_EQUIP_TIP_VIEW.find()->getLayer()); };
    ASSERT_THAT(box(), SizeIs(testing::Ge(4)));
    std::set<std::string> gains;
    for (const int item : {1, SWORD, 302003, 3}) {
        prompts().gainedItem(item, 200);
        gains.merge(test::expectGainsClearOf(*this, box, 0.8));
    }
    EXPECT_THAT(gains, SizeIs(4));
}

// Walking on to a stage's next fight the player shows "自动寻怪中" over his head, where the gains of the fight before
// start: they rise clear of it.
TEST_F(Hud, GainsRiseClearOfThePlayersWalkingTip) {
    auto& player = *SceneManager::getInstance().roleManager.player();
    player.setShowMoveTip(true);
    pf::NodePtr tip;
    for (const auto& child : player.ui()->children()) {
        const auto image = std::dynamic_pointer_cast<pf::Image>(child);
        if (image && image->picture() == "180_34_txt_zidongxuguanzhong.png") tip = image;
    }
    ASSERT_TRUE(tip);
    // A stage's ground lies higher than the town's: there the tip stands just under where the gains start.
    player.ui()->setY(player.ui()->y() + 400 - tip->worldBox().center().y);
    step();
    for (const int item : {4, 1}) {
        prompts().gainedItem(item, 115);
        const auto seen = [&] { return test::Boxes{{"自动寻怪中", tip->worldBox()}}; };
        EXPECT_THAT(test::expectGainsClearOf(*this, seen, 0.8), testing::Not(testing::IsEmpty()));
    }
}

// Claiming a task beside the townsman of the burning crusade: its gold, experience and potions rise clear of his
// figure, as of the player's.
TEST_F(Hud, GainsRiseClearOfTheTownsmenBesideThePlayer) {
    openAllSystems();
    auto& roles = SceneManager::getInstance().roleManager;
    const auto townsman = roles.getNpcById(NPC_ID::BURNING_CRUSADE);
    ASSERT_TRUE(townsman);
    // He stands right of the player, as the player stops beside him.
    townsman->ui()->setPosition(roles.player()->ui()->position() + pf::Vec2(180, 40));
    step(3);
    const auto figure = [&] {
        pf::Rect box;
        const auto visit = [&](const auto& self, const pf::Node& node) -> void {
            if (const auto* skeleton = dynamic_cast<const pf::Skeleton*>(&node)) {
                const pf::Rect pose = skeleton->worldTransform().apply(skeleton->poseBox());
                if (pose.width > 0) box = box.width > 0 ? box.united(pose) : pose;
            }
            for (const auto& child : node.children()) self(self, *child);
        };
        visit(visit, *townsman->ui());
        return box;
    };
    ASSERT_GT(figure().width, 0);
    ASSERT_TRUE(pf::Rect({}, pf::DESIGN_SIZE).contains(figure().center())) << "he stands in view";
    // Where others crowd the town, a gain would rather stand beside a fading one than on him, as on the player.
    const auto kept = Common::FloatPlaces::keptInView(*fw::currentState().getLayer(fw::Layer::Float));
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const auto& seen) {
        return seen.weight == Common::FloatPlaces::KEPT_WEIGHT && seen.box.contains(figure().center());
    }));
    for (const auto& [item, amount] : std::vector<std::pair<int, int>>{
             {4, 50}, {1, 2000}, {302001, 2}, {1, 18}, {302001, 4}, {4, 30}, {1, 1500}, {302001, 6}}) {
        prompts().gainedItem(item, amount);
        const auto seen = [&] { return test::Boxes{{"the townsman", figure()}}; };
        EXPECT_THAT(test::expectGainsClearOf(*this, seen, 0.4), testing::Not(testing::IsEmpty())) << item;
    }
    step(1.5);
}

TEST_F(Hud, LockedTownsOfferNoWayThere) {
    tap("towns");
    EXPECT_TRUE(showsText("主角达到40级"));
    EXPECT_FALSE(shows("前往"));
}

}  // namespace
}  // namespace gm
