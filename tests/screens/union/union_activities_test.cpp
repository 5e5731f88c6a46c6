/*
 * Checks the guild's activity windows: the battle's introduction with its conditional entry, the
 * boss's introduction, and the boss rules with their reward rows and line breaks. The fixture
 * plays the server: joinGuild() and battleState() push the guild and the battle's times, and a
 * test of the entry calls them before openIntroduction() so that the window opens on that state.
 * rows() reads the list on screen while rowsOfStage() counts the table, so the expected number
 * follows the data.
 */
#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "pilot/driver/screen.h"
#include "platform/base/utf8.h"
#include "platform/nodes/text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p41.pb.h"
#include "screens/union/union_activity_introduce.h"
#include "support/app/town_test.h"
#include "tables/t_guild_boss_table.h"

namespace gm {
namespace {

using testing::IsEmpty;

struct UnionActivities : test::TownTest {
    UnionActivities() { openAllSystems(); }

    // The player's own id goes into the member list, so the pushed guild is one he belongs to.
    // Doubled braces are fmt's escape for the literal braces of the message text.
    void joinGuild(int level) {
        const Id64 id = Util::getCharacterVO().id;
        push<p33::sc_33000>(fmt::format(R"(has_join: 1
            union_info {{ base_info {{ id: 1234567 name: "星岚" short_name: "星" lvl: {} member_limit: 30
                                      join_type: 1 join_lvl: 27 icon_id: 3 }} }}
            member_list {{ id {{ high: {} low: {} }} nickname: "我" lvl: 60 job: 8 join_time: 1 }})",
                                        level, id.high, id.low));
        step(0.2);
    }
    // The times stay the same for both flags, so the flag alone tells whether the battle runs. The
    // end is 42900 s after the start, 11 hours 55 minutes, which makes 21:00 for a start at 9:05.
    void battleState(int flag) {
        push<p30::sc_30101>(fmt::format("flag: {} start_time: 1738544700 end_time: 1738587600", flag));
        step(0.2);
    }
    void openIntroduction() {
        UNION_BATTLE_INTRODUCE.open();
        step(0.5);
    }
    std::size_t rows() const {
        return std::dynamic_pointer_cast<pf::ListView>(pilot::findOnScreen("bg/ListViewReward"))->itemCount();
    }
    static std::size_t rowsOfStage(int stage) {
        std::size_t count = 0;
        for (const auto* row : tables::all<tables::GuildBoss>()) count += row->stage == stage ? 1 : 0;
        return count;
    }
};

// 9:05 on 3 February, in the zone of the game's clock.
TEST_F(UnionActivities, AnOpeningTimeHasTwoDigitsForEachNumber) {
    EXPECT_EQ(Union::activityOpenTimeText(1738544700), "02月03日09时05分");
}

// The boss's introduction is the Part's words in the tip box's width; its condition ends its first line before the
// bracket rather than in "开启 / 前达到".
TEST_F(UnionActivities, TheBossIntroductionEndsItsLinesBetweenPhrases) {
    Union::showUnionActivityIntroduce();
    step(0.5);
    EXPECT_TRUE(showsText("开启条件:公会等级达到3级时自动开启\n（需在活动开启前达到）"));
}

// The entry shows only while the battle runs, for a player of the battle's level in a guild of level 3.
TEST_F(UnionActivities, TheBattleIntroductionOffersTheEntryOnlyWhenAllThreeConditionsHold) {
    struct Case {
        int flag;
        int playerLevel;
        int guildLevel;
        bool entry;
    };
    const int level = fw::getDataProxy<Union::UnionDataProxy>().UNION_BATTLE_OEPN_LEVEL;
    // Each of the first three cases breaks one condition and keeps the other two: the flag is 0,
    // the player is one level short, or the guild has level 2. Only the last meets all three.
    for (const Case& c :
         {Case{0, level, 3, false}, Case{1, level - 1, 3, false}, Case{1, level, 2, false}, Case{1, level, 3, true}}) {
        player().level = c.playerLevel;
        joinGuild(c.guildLevel);
        battleState(c.flag);
        openIntroduction();
        EXPECT_TRUE(showsText("活动介绍"));
        EXPECT_TRUE(showsText("开启时间:02月03日09时05分。")) << "shown whether or not it runs";
        EXPECT_TRUE(showsText("参与条件:主角达到" + std::to_string(level) + "级才可以参加。"));
        EXPECT_TRUE(showsText("最终积分总和最高的公会获得王者公会的称号。"));
        // btn_cancel exists only when the entry is offered, and then it merely closes the box;
        // otherwise btn_ok does that. Neither tap asks to enter, which is why nothing may have
        // been sent after the loop.
        EXPECT_EQ(pilot::findOnScreen("btn_cancel") != nullptr, c.entry) << c.flag << " " << c.playerLevel;
        tap(c.entry ? "btn_cancel" : "btn_ok");
        step(0.5);
        EXPECT_FALSE(showsText("活动介绍"));
    }
    EXPECT_THAT(sent<p30::cs_30102>(), IsEmpty());
}

TEST_F(UnionActivities, EnteringTheBattleClosesTheGuildWindowAndIsRefusedInATeam) {
    player().level = 60;
    joinGuild(6);
    battleState(1);
    push<p41::sc_41000>(R"(team_info {team_id: 5 match_type: 2
        user_list {id {low: 1001} nickname: "小岚" site: "a" is_leader: 1 pos: 1 lvl: 60}})");
    UNION_MAIN_VIEW.open();
    step(1);
    openIntroduction();
    // With the entry offered, btn_ok is the button that enters. The guild window closes even
    // though the team then causes a refusal.
    tap("btn_ok");
    step(0.5);
    EXPECT_FALSE(UNION_MAIN_VIEW.isOpen());
    EXPECT_TRUE(showsText("组队状态无法进入活动地图"));
    EXPECT_THAT(sent<p30::cs_30102>(), IsEmpty());

    // Team id 0 takes the player out of the team, so the same tap now sends the request.
    push<p41::sc_41000>("team_info {team_id: 0}");
    step(0.5);
    openIntroduction();
    tap("btn_ok");
    step(0.5);
    EXPECT_EQ(sent<p30::cs_30102>().size(), 1U);
    push<p30::sc_30102>("ret: 1");
    step(0.5);
    EXPECT_TRUE(showsText("玩家等级不足"));
}

TEST_F(UnionActivities, TheBossRulesOpenOnTheFirstStageWithItsMapAndMonsters) {
    UNION_BOSS_RULE_VIEW.open();
    step(0.1);
    EXPECT_TRUE(showsText("第一关卡"));
    EXPECT_TRUE(showsText("奎尔丹那斯岛"));
    EXPECT_FALSE(showsText("太阳之井"));
    EXPECT_TRUE(showsText("150只小怪"));
    EXPECT_EQ(rows(), 0U) << "the rows wait for the list to be cleared";
    step(1);
    // Without this the comparison below could pass with no rows on either side.
    ASSERT_GT(rowsOfStage(1), 0U);
    EXPECT_EQ(rows(), rowsOfStage(1));
}

// Quick changes of tab load only the last one's rows, and closing while rows load stops the loading.
TEST_F(UnionActivities, TheBossRulesLoadOnlyTheLastChosenStage) {
    UNION_BOSS_RULE_VIEW.open({.stage = 2});
    step(0.3);
    EXPECT_TRUE(showsText("太阳之井"));
    EXPECT_TRUE(showsText("七个BOSS"));
    tap("第一关卡");
    step(0.1);
    tap("第二关卡");
    step(1);
    // Rows left from the first stage, or rows of the second loaded twice, would raise the count
    // above the table's.
    EXPECT_EQ(rows(), rowsOfStage(2));

    tap("第一关卡");
    step(0.3);
    EXPECT_GT(rows(), 0U);
    EXPECT_LT(rows(), rowsOfStage(1) + 1);
    // Closed while rows may still be loading; the second that follows gives a load that was not
    // stopped time to run.
    tap("bg/close");
    step(1);
    EXPECT_FALSE(UNION_BOSS_RULE_VIEW.isOpen());
}

// The rules are ours: each wrapped line ends where a phrase does ("…加成。强者先 / 行，" did not).
TEST_F(UnionActivities, TheBossRulesBreakTheirLinesBetweenPhrases) {
    for (const int stage : {1, 2}) {
        UNION_BOSS_RULE_VIEW.open({.stage = stage});
        step(0.3);
        const auto rule = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("bg/ruleDesc"));
        ASSERT_TRUE(rule);
        const auto laidOut = std::dynamic_pointer_cast<pf::Text>(rule->parts().front());
        ASSERT_TRUE(laidOut);
        // Decoded to one element per character, so that positions in it match the lengths of the
        // laid-out lines.
        const std::u32string words = pf::utf8::decode(rule->text());
        std::size_t at = 0;
        // The last line is left out, as it ends with the text itself. Writing index + 1 on the
        // left avoids an unsigned wrap if there are no lines.
        for (std::size_t index = 0; index + 1 < laidOut->lines().size(); ++index) {
            const std::u32string& line = laidOut->lines()[index].characters;
            at += line.size();
            // After a line's characters, at points to what follows them in the source. A newline
            // there belongs to no line and must be stepped over, or each later position would be
            // one too small. It also lets an empty line pass before back() is called on it.
            const bool textBreaks = at < words.size() && words[at] == U'\n';
            if (textBreaks) ++at;
            EXPECT_TRUE(textBreaks || std::u32string_view(U"，。！？；").find(line.back()) != std::u32string_view::npos)
                << pf::utf8::encode(line);
        }
        EXPECT_LE(laidOut->size().height, rule->height()) << "stage " << stage;
        UNION_BOSS_RULE_VIEW.close();
        step(0.5);
    }
}

}  // namespace
}  // namespace gm
