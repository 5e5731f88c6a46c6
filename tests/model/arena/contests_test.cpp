// The arena, the soul temple and the level race.
#include "framework/cache_manager.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"
#include "model/arena/arena_global_command.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/level_pk/level_pk_command.h"
#include "model/level_pk/level_pk_routes.h"
#include "model/soul_temple/soul_temple_command.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/vip/vip_data_proxy.h"
#include "protocol/p23.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p39.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using Arena::ArenaDataProxy;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Fixture for three contests that share little but their form: a push goes in, and the proxy, the
// map notices, the toasts and the opened views are read back. The arena and level race commands
// are put in place by the constructor, while the temple is reached through its proxy.
class Contests : public test::ModelTest {
protected:
    Contests() {
        fw::globalCommand<Arena::ArenaGlobalCommand>();
        fw::globalCommand<LevelPKCommand>();
    }

    ArenaDataProxy& arena = fw::getDataProxy<ArenaDataProxy>();
    SoulTempleDataProxy& temple = fw::getDataProxy<SoulTempleDataProxy>();
};

// Walks the path from a cup count to its band, then to the band's name, its printed range and the
// score where the next band begins. The lower bound belongs to a band and the upper one does not:
// 899 is still in 600-900, while 900 opens 900-1500.
TEST_F(Contests, CupsFallIntoBands) {
    const struct {
        int cups;
        const char* name;
        const char* range;
        // The lowest score of the following band. The top band has none after it, so 175000 gives
        // 175000 again, and a count below zero falls into the lowest band.
        int nextBand;
    } cases[] = {{-5, "铜杯三级", "0-300", 300},
                 {899, "铜杯一级", "600-900", 900},
                 {900, "银杯三级", "900-1500", 1500},
                 {174999, "大师一级", "133000-175000", 175000},
                 {175000, "王座", "175000+", 175000}};
    for (const auto& each : cases) {
        const Arena::Grade band = arena.getGradeIdxByCupCount(each.cups);
        EXPECT_EQ(arena.getGradeName(band.grade, band.lvl), each.name);
        EXPECT_EQ(arena.getGradeCounts(each.cups), each.range);
        EXPECT_EQ(arena.getMinScoreByGradeData(arena.getNextGradeByCurrGrade(band)), each.nextBand);
    }
}

TEST_F(Contests, TheArenaCoolsDownUnlessTheVipLevelWaivesIt) {
    // The last challenge is set 298 seconds back so that the wait of about 300 seconds ends within
    // the test. It still holds after 2.5 seconds and is over one second later, when the map notice
    // lights without a new push.
    const std::string cooling = "challage_cnt: 2 time: " + std::to_string(Util::getServerTime() - 298);
    push<p23::sc_23001>("score: 450 " + cooling);
    step(2.5);
    EXPECT_FALSE(arena.canChallenge());
    step(1);
    EXPECT_TRUE(mapLinks().notices.arena());

    // No challenges are left now, so the arena stays shut whatever the time. The score before this
    // push, 450, is kept as the old one beside the new 480.
    push<p23::sc_23001>("score: 480 challage_cnt: 0");
    EXPECT_FALSE(arena.canChallenge());
    EXPECT_EQ(arena.oldArenaScore, 450);
    EXPECT_EQ(eventCount(ARENA.REFRESH_ARENA_DATA), 0);

    fw::getDataProxy<Vip::VipDataProxy>().update(1, 0);
    // The challenge is stamped with the present second, so the full wait would apply. It is
    // allowed because the VIP level was raised just before.
    push<p23::sc_23001>("challage_cnt: 1 time: " + std::to_string(Util::getServerTime()));
    EXPECT_TRUE(arena.canChallenge());
}

TEST_F(Contests, TheArenaRemembersANewRecordAndReportsRewards) {
    // The message has no fields; its arrival alone sets the record mark, which is kept in the
    // cache as the text "true".
    push<p23::sc_23007>();
    EXPECT_EQ(fw::CacheManager::getInstance().getData(Arena::NEW_RECORD_KEY), "true");
    push<p23::sc_23011>("result: 0");
    push<p23::sc_23008>("result: 9");
    EXPECT_THAT(shown.toasts, ElementsAre("领取成功！", "未知错误"));
}

TEST_F(Contests, TheTempleRaisesPowerByItsBonuses) {
    player().teamEstimate = 520;
    // Type 9 is not one of the four bonus types, and its 50 must not count. The others average 4,
    // and 520 raised by 4 percent is 540.8, which is cut to 540.
    push<p39::sc_39110>(R"(layer: 1 monster {star: 3} monster {star: 0} buff {att: 9 val: 50}
        buff {att: 1 val: 5} buff {att: 2 val: 4} buff {att: 3 val: 4} buff {att: 4 val: 3})");
    EXPECT_EQ(temple.getBuffTeamEstimate(), 540);
    // With the same 520 as the base, the first monster of layer 1 comes to a twentieth, 26, and
    // the third of layer 8 to 1.1 times, 572.
    EXPECT_EQ(temple.getBuffMonsterEstimate(1, 1, 520), 26);
    EXPECT_EQ(temple.getBuffMonsterEstimate(8, 3, 520), 572);
    // The second monster has no stars yet, so the layer is not passed.
    EXPECT_FALSE(temple.judgeMonsterAllPass());

    EXPECT_TRUE(mapLinks().notices.soulTemple());
    // Stands in for the dungeon side reporting its count of temple resets; the temple's notice on
    // the map goes out in response.
    fw::getDataProxy<Dungeons::DungeonsDataProxy>().soulTempleResetsCounted.notify(1);
    EXPECT_FALSE(mapLinks().notices.soulTemple());
}

// Listeners hear two values for each state message: an empty set first, then the bonuses it holds.
// A listener must therefore bear an empty set that lasts only a moment.
TEST_F(Contests, TheTempleAnnouncesItsBonusesClearedThenAsTheStateGivesThem) {
    std::vector<SoulTempleBuffVo::ByType> heard;
    const auto listening = temple.buffInfoList.observe([&](const auto& bonuses) { heard.push_back(bonuses); });
    push<p39::sc_39110>("layer: 2 buff {att: 2 val: 6}");
    push<p39::sc_39110>("layer: 2");
    using Bonuses = SoulTempleBuffVo::ByType;
    // Type 2 lands in the second slot. The last two entries come from the second message, which
    // has no bonuses: the clearing and the empty result are both announced, though they are equal.
    EXPECT_THAT(heard, ElementsAre(Bonuses{}, Bonuses{0, 6, 0, 0}, Bonuses{}, Bonuses{}));
}

TEST_F(Contests, TheTempleAllotsStarsAndShowsASweep) {
    SOUL_TEMPLE_NEXT_VIEW.open();
    temple.net().send39115({2, 0, 0, 7});
    // Places in the list count from 0 and types from 1, so the fourth value goes out as type 4.
    // The zeros before it are sent too, or the entry would not be at index 3.
    EXPECT_EQ(lastSent<p39::cs_39115>().att(3).ShortDebugString(), "att: 4 val: 7");
    // A refusal leaves the screen open for another try; only success closes it.
    push<p39::sc_39115>("ret: 14");
    EXPECT_TRUE(SOUL_TEMPLE_NEXT_VIEW.isOpen());
    push<p39::sc_39115>("ret: 0");
    EXPECT_FALSE(SOUL_TEMPLE_NEXT_VIEW.isOpen());

    push<p39::sc_39113>("from: 3 to: 7 award {item_id: 1 count: 50}");
    // The award panel waits until the sweep screen closes, so the test calls its close handler by
    // hand. The layers 3 and 7 from the message appear in the panel's text.
    opened(SOUL_TEMPLE_SWEEPING_VIEW).at(0).onClose();
    EXPECT_EQ(opened(AWARD_CONFIRM_PANEL).at(0).desc, "第3层至第7层扫荡完成，获得以下奖励");
}

TEST_F(Contests, ADecidedRaceOpensOnceAfterTheBattle) {
    beginBattle();
    // The decided race arrives in the middle of a battle, so the screen is held back until
    // endBattle.
    push<p36::sc_36400>("pk_result: 2");
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen());
    endBattle();
    // Two more results come once the screen has been shown. Neither opens it a second time, and
    // the update event has been raised just once over the three messages.
    push<p36::sc_36400>("pk_result: 3");
    push<p36::sc_36400>("result: 5 pk_result: 1");
    EXPECT_THAT(opened(LEVEL_PK_VIEW), SizeIs(1));
    EXPECT_EQ(eventCount(GLOBAL_EVENT.LEVEL_PK_INFO_UPDATE), 1);
}

TEST_F(Contests, ARunningRaceShowsOnTheMainScreenOnceTheStoryEnds) {
    // Story and battle both hold the race back. The battle ends first, which is not enough: the
    // events wait for endStory.
    world().inStory = true;
    beginBattle();
    push<p36::sc_36400>("pk_result: 0 end_time: 5000");
    endBattle();
    EXPECT_THAT(eventNames(), IsEmpty()) << "the battle ended inside the story";
    world().endStory();
    // The order is part of the check: the entry on the main screen is made visible before its
    // information is updated. A race still running does not open the race screen itself.
    EXPECT_THAT(eventNames(), ElementsAre("LEVEL_PK_VISIBLE", "LEVEL_PK_INFO_UPDATE"));
    EXPECT_EQ(events(MAIN_STATE_EVENT.LEVEL_PK_VISIBLE).at(0).time, 5000);
    EXPECT_THAT(opened(LEVEL_PK_VIEW), IsEmpty());

    // The successful claim passes without a toast; just the failed one tells the player.
    push<p36::sc_36401>("result: 0");
    push<p36::sc_36401>("result: 2");
    EXPECT_THAT(shown.toasts, ElementsAre("领取奖励失败"));
}

}  // namespace
}  // namespace gm
