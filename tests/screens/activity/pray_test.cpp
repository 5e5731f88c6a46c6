/*
 * Plays the prayer activity in a test town and checks its overlay, the reward pictures over the
 * player and the entry panel. The tests share one lever, the activity proxy's prayer record: they
 * write its fields or push a reward message, step the clock, and then read the texts, open views,
 * sent messages and the character's act state. The order matters, since the overlay closes itself
 * on a record that is not open and drops the rewards when it closes.
 */
#include <gmock/gmock.h>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "platform/widgets/image.h"
#include "protocol/p30.pb.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/pray_scene_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using Activity::PrayActVo;
using Character::STATE_TYPE;

// Returns a reference, so a test's writes land in the very record that the views read.
PrayActVo& prayer() {
    return fw::getDataProxy<Activity::ActivityDataProxy>().prayActVo;
}

/// Today's or tomorrow's local clock time, as a server time.
std::int64_t at(int hour, int minute, int daysLater = 0) {
    // Takes the server's present date and replaces only the clock part, then adds whole days of
    // 86400 seconds: at(8, 5, 1) is 8:05 today plus one day.
    pf::LocalTime local = Util::toLocalTime(Util::getServerTime());
    local.hour = hour;
    local.minute = minute;
    local.second = 0;
    return Util::fromLocalTime(local) + daysLater * 24 * 3600;
}

struct Prayer : test::TownTest {
    // The state is written before the view opens, because an overlay built on a closed record does
    // not stay open.
    void openScene(int state = ACTIVITY_STATE::OPEN) {
        prayer().state = state;
        PRAY_SCENE_VIEW.open();
        step(0.5);
    }

    // Each item goes in with amount 1, and the 0.6 s step gives the pictures time to appear before
    // a test counts them.
    void pushReward(Id64 roleId, std::initializer_list<int> itemIds) {
        p30::sc_30015 push;
        roleId.writeTo(*push.mutable_id());
        for (const int id : itemIds) {
            auto& award = *push.add_award();
            award.set_item_id(id);
            award.set_amount(1);
        }
        ScriptedPeer::push(push);
        step(0.6);
    }

    /// The pictures that pop over the own player's head.
    size_t picturesOverThePlayer() {
        const auto& player = SceneManager::getInstance().roleManager.player();
        // Counts only direct children that are images; other widgets over the head, and images
        // nested inside them, are left out.
        return std::ranges::count_if(player->ui()->children(),
                                     [](const auto& child) { return dynamic_cast<const pf::Image*>(child.get()); });
    }
};

TEST_F(Prayer, TheOverlayShowsTheRecordAndClosesWithIt) {
    prayer().playerNum = 5;
    prayer().day = 2;
    openScene();
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), STATE_TYPE::PRAY_ACT);
    EXPECT_TRUE(showsText("当前地图有 5人"));
    EXPECT_TRUE(showsText("水晶奖励哦 (2/3)"));
    prayer().vitalityTimes = 3;
    step();
    EXPECT_TRUE(showsText("3次"));
    prayer().state = ACTIVITY_STATE::CLOSED;
    step(0.5);
    EXPECT_THAT(viewNames(), testing::Not(testing::Contains(PRAY_SCENE_VIEW.name)));
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), STATE_TYPE::NONE);
}

TEST_F(Prayer, ARecordNotOpenClosesTheOverlayAsItIsBuilt) {
    openScene(ACTIVITY_STATE::CLOSED);
    EXPECT_THAT(viewNames(), testing::Not(testing::Contains(PRAY_SCENE_VIEW.name)));
    EXPECT_EQ(fw::getDataProxy<Character::CharacterDataProxy>().actState(), STATE_TYPE::NONE);
}

TEST_F(Prayer, HavingPrayedDimsTheButtonAndNamesTheNextOpening) {
    // A start on the next day is worded 明日, one later on the same day 下次. Minutes keep two digits
    // and hours do not, so 8:05.
    const struct {
        std::int64_t nextStart;
        const char* text;
    } cases[] = {
        {at(8, 5, 1), "已祈祷 明日8:05开启"},
        {at(23, 50), "已祈祷 下次23:50开启"},
    };
    openScene();
    EXPECT_FALSE(showsText("已祈祷"));
    // Drops whatever opening the scene sent, so the check below sees the two taps alone.
    clearSent();
    tap("panelpray/pray");
    tap("panelfanhui/fanhui");
    EXPECT_TRUE(sentIds().empty()) << "the prayer is closed on the server: its buttons send nothing";
    for (const auto& c : cases) {
        prayer().nextStartTime = c.nextStart;
        // The second round finds the state already at 1. Going back through 0 makes it a real
        // change again, after the new start time is in place.
        prayer().prayState = 0;
        prayer().prayState = 1;
        step();
        EXPECT_TRUE(showsText(c.text)) << c.text;
    }
    EXPECT_FALSE(fw::findView<Activity::PraySceneView>()->child("panelpray/pray")->isEnabled());
}

// The push names the pictures: only items of the item table show, each by its icon.
TEST_F(Prayer, OnlyKnownItemsPopOverTheRewardedPlayer) {
    openScene();
    // 999999 is not in the item table, so three ids leave two pictures.
    pushReward(Util::getCharacterVO().id, {302004, 999999, 3});
    EXPECT_EQ(picturesOverThePlayer(), 2U);
    pushReward(Id64{7, 7}, {302004});
    EXPECT_EQ(picturesOverThePlayer(), 2U) << "a player who is not on the map shows nothing";
    PRAY_SCENE_VIEW.close();
    step();
    // Closing the overlay also empties the reward list and the rewarded role in the record.
    EXPECT_TRUE(prayer().rewardInfoList().empty());
    EXPECT_FALSE(prayer().rewardRoleID);
}

TEST_F(Prayer, ASecondBroadcastOfTheSameItemsShowsAgain) {
    openScene();
    pushReward(Util::getCharacterVO().id, {302004});
    step(3);
    ASSERT_EQ(picturesOverThePlayer(), 0U) << "the first pictures have faded";
    // Role and items equal those of the first push, so showing them must not depend on the values
    // having changed.
    pushReward(Util::getCharacterVO().id, {302004});
    EXPECT_EQ(picturesOverThePlayer(), 1U);
}

TEST_F(Prayer, ARewardWithNoOverlayOnlyChangesTheRecord) {
    pushReward(Util::getCharacterVO().id, {302004});
    EXPECT_EQ(prayer().rewardInfoList().size(), 1U);
    EXPECT_EQ(picturesOverThePlayer(), 0U);
}

TEST_F(Prayer, TheEntryPanelShowsTheHoursUntilItOpens) {
    // The state is still unset here, so the panel shows the hours; opening the record swaps them
    // for the way in.
    prayer().startTime = at(20, 0);
    prayer().endTime = at(20, 30);
    ACTIVITY_VIEW.open();
    PRAY_INFO_VIEW.open();
    step(0.5);
    EXPECT_TRUE(showsText("20:00-20:30"));
    EXPECT_FALSE(showsText("前往"));
    prayer().state = ACTIVITY_STATE::OPEN;
    step();
    EXPECT_FALSE(showsText("20:00-20:30"));
    clearSent();
    tap("panel/enter");
    step(0.5);
    // Entering closes the activity window and sends nothing to the server.
    EXPECT_THAT(viewNames(), testing::Not(testing::Contains(ACTIVITY_VIEW.name)));
    EXPECT_TRUE(sentIds().empty());
}

}  // namespace
}  // namespace gm
