/*
 * Checks the people of a map: other players, townsmen, monsters and the player's own figure. The
 * tests play the server by passing its messages to the role manager, and play the user by tapping
 * on the screen. They then step the scene and look at the roles, the events raised, the messages
 * sent and the dialogs opened. What a message lists need not be there at once, as players appear
 * over the following frames, so a step nearly always stands between a list and its check.
 */
#include <cmath>

#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "platform/render/pictures.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "protocol/p11.pb.h"
#include "scene/plugin/icon.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/role/role_npc.h"
#include "support/scene/scene_test.h"
#include "ui/dialogs/floating_text.h"
#include "ui/models/armature.h"
#include "ui/models/effect.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Also the id of the first player of a crowd, whose ids run {1, 1}, {1, 2} and so on.
constexpr Id64 OTHER{1, 1};
constexpr int GUILD_NPC = 7;
constexpr int MARRIAGE_NPC = 11;

struct MapRoles : test::SceneTest {
    static Character::CharacterDataProxy& character() { return fw::getDataProxy<Character::CharacterDataProxy>(); }
    // Aims 60 points above the role's origin, turned into screen coordinates, so the tap lands on
    // the figure wherever the map has scrolled.
    static void tapBody(const Role::RoleBase& role) { pilot::tapAt(role.ui()->toWorld({0, 60})); }

    // Lists one player with some further fields and waits until he has appeared. Calling it again
    // while he is on the map does not make a new one, so a test that needs other fields removes
    // him first. The reference is good only until he is removed.
    Role::RoleUser& meet(const std::string& fields) {
        roles().updateUserList(test::message<p11::sc_11002>(
            "user_list { user_id { high: 1 low: 1 } nick_name: '阿青' sex: 2 career: 4 " + fields + " }"));
        step(0.1);
        return *roles().userList().at(OTHER);
    }
    void placeMonsters(const std::string& list) { roles().updateMonsterList(test::message<p11::sc_11010>(list)); }
};

// Players of a list appear one after another; those that are due together, here after a long frame, appear a few a
// frame, so that a crowd spreads over frames.
TEST_F(MapRoles, PlayersDueTogetherAppearAFewAFrame) {
    enterMap();
    test::SceneDriver::addCrowd(20, 100, 900);
    step(0.031);
    EXPECT_EQ(roles().userList().size(), 1u);
    // One single frame that lasts a second: all nineteen left are due, yet only four come, which
    // makes 1 + 4 = 5. The four frames after it have room for sixteen, enough for the last
    // fifteen.
    stepOneFrame(1);
    EXPECT_EQ(roles().userList().size(), 5u) << "one, and four of the nineteen due since";
    for (int frame = 0; frame < 4; ++frame) step();
    EXPECT_EQ(roles().userList().size(), 20u);
    test::SceneDriver::addCrowd(3, 100, 300);
    // Player 2 is already shown and listed again just before he leaves. The new entry must neither
    // double anyone nor bring him back: 20 - 1 = 19.
    roles().removeUser({{1, 2}});
    step(0.2);
    EXPECT_EQ(roles().userList().size(), 19u) << "those listed again stay, and one who left does not come back";
}

// A hostile crowd of thousands would make every frame long: the map shows a few hundred others, far above a real
// town's crowd, and the rest wait for room in the order they came.
TEST_F(MapRoles, PlayersBeyondTheMostShownWaitForRoom) {
    enterMap();
    test::SceneDriver::addCrowd(305, 100, 900);
    step(12);
    EXPECT_EQ(roles().userList().size(), 300u);
    EXPECT_FALSE(roles().getUserById({1, 301}));
    // Two of the shown leave, and 302 leaves while still waiting. The two places go to 301 and
    // 303, so the count is 300 again and 304 waits on.
    roles().removeUser({{1, 1}, {1, 2}, {1, 302}});
    step(0.1);
    EXPECT_EQ(roles().userList().size(), 300u);
    EXPECT_TRUE(roles().getUserById({1, 301}));
    EXPECT_TRUE(roles().getUserById({1, 303})) << "one who left while waiting gives his turn to the next";
    EXPECT_FALSE(roles().getUserById({1, 304}));
}

// A hostile server may list the same players again and again, or new ids without end, while the map is full: each
// player waits once, with the record of its latest entry, a departure ends its wait, and the waiting list is bounded.
TEST_F(MapRoles, PlayersWaitOnceAndTheWaitIsBounded) {
    enterMap();
    test::SceneDriver::addCrowd(310, 100, 900);
    step(12);
    ASSERT_EQ(roles().userList().size(), 300u);
    // Twenty lists of 310 are 6200 entries, for players who are all shown or waiting already.
    for (int list = 0; list < 20; ++list) test::SceneDriver::addCrowd(310, 100, 900);
    EXPECT_EQ(roles().waitingCount(), 10u) << "the ten still to come, once each";

    roles().removeUser({{1, 301}, {1, 302}});
    EXPECT_EQ(roles().waitingCount(), 8u) << "one who leaves while waiting waits no more";

    p11::sc_11002 strangers = test::SceneDriver::crowd(3000, 100, 900);
    // Another high part makes these 3000 new players and not a repeat of the crowd. With the 8
    // still waiting they would be 3008, so the limit of 2000 cuts them off.
    for (auto& user : *strangers.mutable_user_list()) user.mutable_user_id()->set_high(2);
    roles().updateUserList(strangers);
    EXPECT_EQ(roles().waitingCount(), 2000u);

    auto renamed = test::SceneDriver::crowd(303, 100, 900);
    // Index 302 is player 303, the first in the queue. His new record replaces the old one without
    // costing him his turn, so the two places freed below go to him and to 304.
    renamed.mutable_user_list(302)->set_nick_name("改名者");
    roles().updateUserList(renamed);
    roles().removeUser({{1, 1}, {1, 2}});
    step(0.1);
    EXPECT_TRUE(roles().getUserById({1, 303}));
    EXPECT_TRUE(showsText("改名者")) << "the latest entry's record";
    EXPECT_FALSE(showsText("旅人303"));
    EXPECT_TRUE(roles().getUserById({1, 304})) << "the next in turn";
}

TEST_F(MapRoles, PlayersAppearOnceAndNotAfterTheyHaveLeft) {
    enterMap();
    test::SceneDriver::addCrowd(3, 100, 300);
    // The same three are listed twice and one leaves before anyone has appeared, so two are left:
    // no doubles, and nobody who comes after his own departure.
    test::SceneDriver::addCrowd(3, 100, 300);
    roles().removeUser({{1, 3}});
    step(0.2);
    EXPECT_EQ(roles().userList().size(), 2u);
    EXPECT_EQ(roles().getUsersByArea(200, 900).size(), 1u);

    // The second id belongs to nobody, and removing it has to be harmless.
    roles().removeUser({OTHER, {9, 9}});
    EXPECT_FALSE(showsText("旅人1"));
    EXPECT_TRUE(showsText("旅人2"));

    // This entry carries the player's own id, so it sets his own place and status and adds no
    // other player.
    roles().updateUserList(
        test::message<p11::sc_11002>("user_list { user_id { high: 0 low: 1001 } pos_x: 2048 status: 1 }"));
    // The map is shifted to put him at the middle of the screen: 568 - 2048 = -1480.
    EXPECT_EQ(scene().curPositionX(), -1480);
    EXPECT_EQ(me().battleEffect->position().y, me().plugArmature->height() + 20);
}

// A model that the files lack, as a server may name any, is the server's fault: the player keeps the career's model
// and the console tells of it; a career without a model leaves the player without one.
TEST_F(MapRoles, AModelThatTheFilesLackGivesWayToTheCareers) {
    enterMap();
    // Started before the player is listed, because the message about the model is written as he
    // appears.
    testing::internal::CaptureStderr();
    auto& user = meet("model: 2147483647");
    const std::string career = user.plugArmature->name();
    EXPECT_FALSE(career.empty());
    // A change to a second missing model must leave the present one alone, just as at his first
    // appearance.
    user.updateArmature(2147483646);
    EXPECT_EQ(user.plugArmature->name(), career);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("model 2147483647"));

    roles().updateUserList(test::message<p11::sc_11002>(
        "user_list { user_id { high: 1 low: 2 } nick_name: '无名' career: 2147483647 model: 2147483647 }"));
    step(0.1);
    EXPECT_EQ(roles().getUserById({1, 2})->plugArmature->name(), "");
}

TEST_F(MapRoles, AnIdlePlayerWandersAndComesBackToSpeak) {
    enterMap();
    auto& user = meet("pos_x: 400");
    step(11);
    EXPECT_NE(user.x(), 400);

    // He has wandered off by now, so he first walks back and the words wait.
    roles().addChatMsg(OTHER, "大家好");
    EXPECT_EQ(user.plugArmature->actionName(), "move");
    roles().otherCharacterMove(OTHER, 450);
    // The limit of 600 frames lets a player who never arrives fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 600 && user.moving(); ++i) step();
    EXPECT_EQ(user.x(), 450);
    // Now he stands where he belongs, so the words show without any step.
    roles().addChatMsg(OTHER, "回来了");
    EXPECT_TRUE(showsText("回来了"));
}

// A bubble's line ends after a phrase mark where its width would cut a word: "…终于开出好东 / 西了。" read as a fault.
TEST_F(MapRoles, ASpeakersBubbleEndsItsLinesBetweenPhrases) {
    enterMap();
    meet("pos_x: 400");
    roles().addChatMsg(OTHER, "地下城的宝箱，终于开出好东西了。");
    step(0.2);
    const auto bubble = pilot::findOnScreen("bubble");
    ASSERT_TRUE(bubble);
    std::shared_ptr<RichTextField> text;
    for (const auto& child : bubble->children()) {
        // Takes the first text field among the bubble's children; the others are its other parts.
        if (!text) text = std::dynamic_pointer_cast<RichTextField>(child);
    }
    ASSERT_TRUE(text);
    EXPECT_THAT(text->lineTexts(), testing::ElementsAre(U"地下城的宝箱，", U"终于开出好东西了。"));
}

/// The bubble is stretched in its columns 18 to 32 and rows 19 to 25 (from the top); anything drawn there but plain
/// paint, such as its tail, is smeared along a long message.
TEST_F(MapRoles, TheChatBubbleStretchesOnlyPlainPaint) {
    const pf::FramePtr frame = pf::Engine::current().pictures().get("73_64_shuohua.png");
    const pf::Size sheet = frame->texture->size();
    const int left = static_cast<int>(frame->uv.x * sheet.width);
    // The top edge is uv.y + uv.height, not uv.y: the frame's coordinates start from its bottom
    // edge, while the rows of the decoded image start from the top.
    const int top = static_cast<int>((frame->uv.y + frame->uv.height) * sheet.height);
    const pf::Pixels pixels = pf::decodeImage(pf::Engine::current().files().require("ui/scene.png"));
    // Gives the four colour bytes of one pixel, counted from the picture's top left corner within
    // the whole sheet.
    const auto at = [&](int x, int y) {
        const auto first = pixels.rgba.begin() + ((top + y) * pixels.width + left + x) * 4;
        return std::vector<int>(first, first + 4);
    };
    // Each column of the stretched part is compared with its first, 18, over the full height of
    // 64. The rows are then compared with row 19 over the full width of 73 in the same way.
    for (int y = 0; y < 64; ++y) {
        for (int x = 19; x < 33; ++x) ASSERT_EQ(at(x, y), at(18, y)) << "column " << x << ", row " << y;
    }
    for (int x = 0; x < 73; ++x) {
        for (int y = 20; y < 26; ++y) ASSERT_EQ(at(x, y), at(x, 19)) << "column " << x << ", row " << y;
    }
}

TEST_F(MapRoles, HiddenPlayersStayHiddenAndStill) {
    enterMap();
    // Set before the player arrives, so he has to be hidden from the start and not only when the
    // setting changes.
    character().setOtherCharacterVisible(false);
    auto& user = meet("pos_x: 400");
    // As long as the wait after which a visible idle player has wandered off, so standing still
    // here is due to his being hidden.
    step(11);
    EXPECT_FALSE(user.visible());
    EXPECT_EQ(user.x(), 400);

    character().setOtherCharacterVisible(true);
    // For players already on the map, the new setting is applied by this call.
    scene().hideOrShowUser();
    EXPECT_TRUE(user.visible());
}

TEST_F(MapRoles, MiningStopsTheWalkAndOnlyALeaderIsFullSize) {
    enterMap(SceneManager::MINE_WARFARE_MAPID);
    // Starts a walk, so that there is one for the new status to stop, together with its marker on
    // the ground.
    clickGround(1500);
    // The two statuses of this test are opposites in all six bits, so the second call turns every
    // flag over and shows that old effects go as new ones come.
    roles().updatePlayerStatus(player().id, 0b100101);
    EXPECT_FALSE(me().moving());
    EXPECT_EQ(me().plugArmature->actionName(), "mine");
    EXPECT_EQ(me().plugArmature->opacity(), 127);
    // A player who does not lead is drawn at 0.8 of full size, so the effect sits 20 points above
    // that smaller height.
    EXPECT_DOUBLE_EQ(me().collectEffect->position().y, 0.8 * me().plugArmature->height() + 20);
    EXPECT_FALSE(roles().layer()->childByName("click_marker"));

    roles().updatePlayerStatus(player().id, 0b011010);
    EXPECT_EQ(me().plugArmature->actionName(), "stand");
    EXPECT_EQ(me().plugArmature->scale(), 1);
    EXPECT_TRUE(me().inspireEffect && me().leaderEffect && me().protectEffect && !me().battleEffect);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.PLAYER_STATUS_CHANGE_EVENT), 2);
}

TEST_F(MapRoles, OnlyAFoeOfTheGuildBattleCanBeWalkedUpTo) {
    // Guild 5 is on the player's side and any other is a foe.
    mapLinks().judgeFriendSide = [](int guildId) { return guildId == 5; };
    enterMap(SceneManager::UNION_BATTLE_MAPID);
    tapBody(meet("pos_x: 900 guild: 5"));
    EXPECT_FALSE(me().moving());

    // Without this, listing the same id again would keep the friend and his guild.
    roles().removeUser({OTHER});
    auto& foe = meet("pos_x: 900 guild: 6");
    EXPECT_EQ(foe.plugNick->color(), pf::colors::Red);
    tapBody(foe);
    step(3);
    ASSERT_EQ(eventCount(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END), 1);
    // The event reports where the player stopped, which is near the foe but not exactly at 900.
    EXPECT_EQ(events(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END)[0].x, me().x());
    EXPECT_NEAR(me().x(), 900, 20);
}

TEST_F(MapRoles, ATappedNpcOpensItsFeatureOnArrivalUnlessTheMapIsLocked) {
    openSystems({SYSTEM_ID::CAMPAIGN});
    enterMap(TOWN, 1600);
    // Throws away what opened on entering, so that later checks see only what the tap opens.
    takeOpenings();
    step(2);
    const auto guide = roles().getNpcById(NPC_ID::TRANSFER);
    // On a locked map the tap is reported as an event and starts no walk.
    scene().setMapCanMove(false);
    tapBody(*guide);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT), 1);
    EXPECT_FALSE(me().moving());

    scene().setMapCanMove(true);
    // This time the icon over his head is tapped instead of his body, and it sends the player
    // there as well.
    tap("npc_3/icon");
    // Nothing may open at the tap itself; the feature waits for the arrival.
    EXPECT_THAT(takeOpenings(), IsEmpty());
    step(3);
    // Beside its swirl, not in front of it.
    EXPECT_GE(std::abs(me().x() - guide->x()), guide->clearance());
    EXPECT_THAT(takeOpenings(), ElementsAre(HasSubstr("Hunters")));
}

TEST_F(MapRoles, NpcsShowWithTheLevelAndTheTraderWhilePresent) {
    enterMap();
    step();
    const auto arena = roles().getNpcById(NPC_ID::ARENA);
    const auto trader = roles().getNpcById(NPC_ID::MYSTICAL_TRADER);
    EXPECT_FALSE(arena->visible() || trader->visible());
    // A hidden townsman must not catch taps at the place where he would stand.
    tapBody(*arena);
    EXPECT_FALSE(me().moving());

    // The arena's keeper comes with the notice of level 25, and the trader follows his flag at the
    // next step.
    character().levelReached.notify(25);
    world().mysticalTraderPresent = true;
    step();
    EXPECT_TRUE(arena->visible() && trader->visible());
    EXPECT_FALSE(roles().getNpcById(GUILD_NPC)->visible()) << "it is off the screen";
}

TEST_F(MapRoles, AnNpcCarriesItsMarkWhileAnyReasonHolds) {
    mapLinks().notices.unionWork = true;
    enterMap();
    // Looks for the mark under the townsman's icon. No step comes between a change and this look,
    // so the mark has to follow a notice at once.
    const auto marked = [this] {
        return roles().getNpcById(GUILD_NPC)->plugIcon->ui()->childByName(UiFactory::NOTICE_WIDGET_NAME) != nullptr;
    };
    EXPECT_TRUE(marked());
    // The second reason is raised before the first is dropped, so one of them holds throughout and
    // the mark must stay.
    mapLinks().notices.unionTrial = true;
    mapLinks().notices.unionWork = false;
    EXPECT_TRUE(marked());
    mapLinks().notices.unionTrial = false;
    EXPECT_FALSE(marked());
}

TEST_F(MapRoles, TheWayToAnNpcLeadsThroughTheTransferToItsTown) {
    enterMap(TOWN, 1900);
    featureLinks().chapterNameOfStage = [](int) { return "远航"; };
    // The townsman lives in another town that is still closed, so a toast names the stage that
    // opens it. The next call asks for an id that does not exist and gets a toast of its own.
    world().findPathToNpc(MARRIAGE_NPC);
    world().findPathToNpc(77);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("通关战役远航开启碧波港！", "NPC 不存在,id:77"));

    player().level = 60;
    featureLinks().isStagePassed = [](int) { return true; };
    int arrivals = 0;
    world().findPathToNpc(MARRIAGE_NPC, [&] { ++arrivals; });
    // Time to walk to the transfer. The last message sent is then the request to change maps, and
    // the test answers it by entering the town itself.
    step(3);
    EXPECT_EQ(sentIds().back(), 11013);

    enterMap(710002, 600);
    step(3);
    // The callback has been carried over the change of map and runs once, at the townsman and not
    // at the transfer.
    EXPECT_EQ(arrivals, 1);
    const auto townsman = roles().getNpcById(MARRIAGE_NPC);
    EXPECT_EQ(me().y(), std::max(townsman->place().y - 40, Role::RoleManager::LOWEST_FEET))
        << "40 below him, no lower than the HUD leaves him in view";
    EXPECT_GE(std::abs(me().x() - townsman->x()), townsman->clearance()) << "beside him, not on him";
    // Cleared after use, or the next change of map would send the player on the same errand again.
    EXPECT_FALSE(scene().transferCallBack);
}

TEST_F(MapRoles, TheHuntGoesForTheNearestFreeMonsterAndTheDeadStayAway) {
    enterMap(SceneManager::WORLDBOSS_MAPID, 120);
    character().actState = Character::STATE_TYPE::UNION_BOSS;
    std::vector<int> fought;
    const auto guild = mapLinks().unionBossFight.observe([&](int id) { fought.push_back(id); });
    // The player stands at 120. Monster 1 is nearest but has status 1 and is not free, so the hunt
    // goes to 2 at 400, before 3 at 900.
    const std::string list = R"(monster_list { monster_id: 1 template_id: 1 pos_x: 100 pos_y: 200 status: 1 }
                                monster_list { monster_id: 2 template_id: 2 pos_x: 400 pos_y: 200 }
                                monster_list { monster_id: 3 template_id: 18 pos_x: 900 pos_y: 200 })";
    placeMonsters(list);
    EXPECT_TRUE(roles().getMonsterById(1)->plugEffect);
    EXPECT_EQ(mapLinks().passStageNpc(), 3);
    EXPECT_TRUE(scene().aotuFightMonster());
    step(3);
    EXPECT_THAT(fought, ElementsAre(2));

    // The next list names 2 and 3 again, but they have been removed and must not return. Monster 4
    // is no target either, so with 1 still busy the hunt finds nothing.
    roles().removeMonster({2, 3});
    placeMonsters(list + "monster_list { monster_id: 4 template_id: 999 }");
    EXPECT_FALSE(scene().aotuFightMonster());
    EXPECT_FALSE(mapLinks().passStageNpc());
    // One event for each list, also for the one that brought no new target.
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.COMMAND_ADD_MONSTER_COMPLETE), 2);

    // Status 0 frees the monster: its effect goes, and the hunt has a target again.
    roles().updateMonsterStatus(1, 0);
    EXPECT_FALSE(roles().getMonsterById(1)->plugEffect);
    EXPECT_TRUE(scene().aotuFightMonster());
}

// The world boss is a dragon far wider than the rule's 40 points either side of its place: the hunt stops the player
// beside it, not inside its figure with his name across its head.
TEST_F(MapRoles, TheHuntStopsBesideAWideBoss) {
    constexpr int DRAGON = 19;
    enterMap(SceneManager::WORLDBOSS_MAPID, 120);
    character().actState = Character::STATE_TYPE::WORLD_BOSS;
    // The event below must carry this number, not the monster's id 1 or its template 19.
    featureLinks().worldBossId = [] { return 12; };
    placeMonsters("monster_list { monster_id: 1 template_id: " + std::to_string(DRAGON) + " pos_x: 700 }");
    ASSERT_TRUE(scene().aotuFightMonster());
    step(6);
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_START_BATTLE), ElementsAre(12));
    // Takes the box of what is drawn, in screen coordinates, so that figures with different scales
    // and places can be compared.
    const auto inkOf = [](const Role::RoleBase& role) {
        const auto& figure = *role.plugArmature->armature();
        return figure.worldTransform().apply(figure.inkBox());
    };
    const pf::Rect dragon = inkOf(*roles().getMonsterById(1));
    EXPECT_FALSE(inkOf(me()).intersects(dragon));
    // The name plate is wider than the figure may be, so it is checked by itself.
    EXPECT_FALSE(me().plugNick->ui()->worldBox().intersects(dragon));
}

TEST_F(MapRoles, ATappedMonsterStartsTheFightOfTheActivity) {
    using enum Character::STATE_TYPE;
    enterMap(SceneManager::MINE_WARFARE_MAPID, 400);
    // Puts the player level with the monster and 50 points away. He is already within reach, so
    // each tap below takes effect without a step.
    me().ui()->setY(200);
    featureLinks().worldBossId = [] { return 12; };
    placeMonsters("monster_list { monster_id: 8 template_id: 1001 pos_x: 450 pos_y: 200 }");
    // The same tap means something else in each activity. The four together raise one world boss
    // event with 12, one mine event with the monster's id 8, and one MOVE_TO_PLAYER_END.
    for (const auto activity : {NONE, WORLD_BOSS, MINE_WARFARE, UNION_BATTLE}) {
        character().actState = activity;
        tapBody(*roles().getMonsterById(8));
    }
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_START_BATTLE), ElementsAre(12));
    EXPECT_THAT(events(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT), ElementsAre(8));
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END), 1);
}

// A toast rises clear of the plates over a townsman's head, also where one stands over the start of its way.
TEST_F(MapRoles, AToastRisesClearOfATownsmansPlates) {
    openSystems({SYSTEM_ID::CAMPAIGN});
    enterMap(TOWN, 1600);
    step(4);
    pf::Node& figure = *roles().getNpcById(NPC_ID::TRANSFER)->ui();
    const auto title = figure.findChild<pf::Node>("icon_txt");
    ASSERT_TRUE(title && title->isShown());
    const pf::Node& map = *figure.parent();
    // Moves the townsman until the middle of his title lies at (568, 450) on the screen, in the
    // toast's way. Both points are first turned into the map's coordinates, because the figure's
    // position is counted in those.
    figure.setPosition(figure.position() + map.toLocal({568, 450}) - map.toLocal(title->worldBox().center()));
    Common::FloatingText::runText("获得金币x10");
    const auto toast = pilot::findOnScreen("获得金币x10");
    ASSERT_TRUE(toast);
    // Follows the toast for up to 1.4 seconds in steps of 0.1, and stops early once it has left
    // the screen.
    for (int moment = 0; moment < 14 && toast->parent(); ++moment) {
        for (const char* plate : {"icon", "icon_txt", "icon_desc"}) {
            const auto shown = figure.findChild<pf::Node>(plate);
            if (!shown || !shown->isShown()) continue;
            const pf::Rect common = toast->worldBox().intersection(shown->worldBox());
            // Boxes that only touch share no area and are allowed, so one side of zero or less is
            // enough.
            EXPECT_TRUE(common.width <= 0 || common.height <= 0) << plate << ", moment " << moment;
        }
        step(0.1);
    }
}

}  // namespace
}  // namespace gm
