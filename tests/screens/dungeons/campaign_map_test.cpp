/*
 * Drives the campaign's world map, a chapter's stages and the popup of one stage through a running
 * town, and reads the outcome from the screen and from counted events. Tests set the player's
 * level before anything is opened, and those of the map push a chapter list too, because what a
 * map shows on opening follows from both. Screens get time through step before they are read, and
 * a level changed between two openings is judged at the second.
 */
#include <cmath>

#include "framework/view.h"
#include "model/core/global_events.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p16.pb.h"
#include "support/app/town_test.h"
#include "tables/t_duplicate_exp_table.h"

namespace gm {
namespace {

using namespace testing;

/// The campaign's world map, its stages' markers and the popup of one stage.
struct CampaignMap : test::TownTest {
    // Chapters that come before openChapter in the table's order are sent with state 2,
    // openChapter with state 1, and the later ones are left out of the message. An id that is not
    // in the table would send the whole campaign as passed.
    void passChaptersUpTo(int openChapter) {
        std::string chapters;
        for (const int id : dungeons.chaptersKeyTable(Dungeons::DUNGEON_TYPE::CAMPAIGN)) {
            chapters += "chapter_list { chapter_id: " + std::to_string(id) +
                        (id == openChapter ? " state: 1 } " : " state: 2 } ");
            if (id == openChapter) break;
        }
        push<p16::sc_16001>(chapters);
    }

    pf::Node& chapterItem(int chapterId) const {
        return *HUNTERS_HALL_MAP.find()->child("frame/chapter_" + std::to_string(chapterId));
    }
    bool showsStars(int chapterId) const { return !chapterItem(chapterId).child("stars")->children().empty(); }

    bool toasts(std::string_view words) {
        step(0.5);
        return showsText(words);
    }

    Dungeons::DungeonsDataProxy& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
};

TEST_F(CampaignMap, TheLatestChapterBouncesOnlyOnceThePlayerIsOldEnoughAndOthersShowTheirStars) {
    player().level = 35;
    passChaptersUpTo(2905);  // entered from level 36
    HUNTERS_HALL_MAP.open();
    step(2);
    EXPECT_FALSE(chapterItem(2905).child("newOpen")->isVisible());
    EXPECT_TRUE(chapterItem(2905).child("picture")->isGrey());
    EXPECT_FALSE(showsStars(2905));
    EXPECT_TRUE(showsStars(2005));
    tap("chapter_2905");
    EXPECT_TRUE(toasts("36级可进入下一章节"));
    EXPECT_TRUE(HUNTERS_HALL_MAP.isOpen());
    HUNTERS_HALL_MAP.close();
    step(0.1);

    player().level = 36;
    HUNTERS_HALL_MAP.open();
    step(2);
    EXPECT_TRUE(chapterItem(2905).child("newOpen")->isVisible());
    EXPECT_FALSE(chapterItem(2905).child("picture")->isGrey());
    EXPECT_FALSE(showsStars(2905));
}

TEST_F(CampaignMap, AnOpenChapterOfATownStillLockedIsNotShown) {
    player().level = 45;
    passChaptersUpTo(2006);  // the second town asks for stage 29410, which is not passed
    // Two chapters are now open at once, so the test can tell a chapter hidden for its locked town
    // from one that stays on the map.
    push<p16::sc_16001>("chapter_list { chapter_id: 2905 state: 1 }");
    HUNTERS_HALL_MAP.open();
    step(2);
    EXPECT_FALSE(chapterItem(2006).isVisible());
    EXPECT_TRUE(chapterItem(2905).isVisible());
    EXPECT_TRUE(showsText("40级开启"));
    EXPECT_FALSE(pilot::findOnScreen("frame/map2Btn"));
    EXPECT_TRUE(pilot::findOnScreen("frame/map1Btn"));
}

TEST_F(CampaignMap, AChapterNamedByTheTaskAndByTheGuideGetsTwoHands) {
    player().level = 45;
    passChaptersUpTo(2005);
    // The map is closed inside the helper, so each case counts the hands of a newly opened map and
    // not those left by the arguments before.
    const auto handsOn = [this](HuntersHallMapArgs args, int chapterId) {
        HUNTERS_HALL_MAP.open(args);
        step(0.5);
        const std::size_t hands = chapterItem(chapterId).child("hands")->children().size();
        HUNTERS_HALL_MAP.close();
        step(0.1);
        return hands;
    };
    EXPECT_EQ(handsOn({}, 2005), 0u);
    // Task object 20401 points at chapter 2005. Alone it gives one hand; with the guide on the
    // same chapter there are two; with the guide on 2004, that chapter shows just the guide's.
    EXPECT_EQ(handsOn({.taskObjectId = 20401}, 2005), 1u);
    EXPECT_EQ(handsOn({.taskObjectId = 20401, .guideChapterId = 2005}, 2005), 2u);
    EXPECT_EQ(handsOn({.taskObjectId = 20401, .guideChapterId = 2004}, 2004), 1u);
}

TEST_F(CampaignMap, OnlyTheFirstLockedStageOfAChapterTellsItsLevel) {
    player().level = 2;
    HUNTERS_HALL_VIEW.open({.chapterUID = 2904});
    // At level 2 the first stage names the level it waits for, 3. The second is locked as well,
    // but its label stays empty and a tap on it speaks of the earlier stages instead.
    EXPECT_EQ(dynamic_cast<pf::Label&>(*pilot::findOnScreen("level_29301/locked")).text(), "3级开启");
    EXPECT_EQ(dynamic_cast<pf::Label&>(*pilot::findOnScreen("level_29302/locked")).text(), "");
    tap("level_29302/area");
    EXPECT_TRUE(toasts("副本未开启，请先通关前面副本"));
    EXPECT_FALSE(HUNTERS_HALL_FIGHT_VIEW.isOpen());
}

TEST_F(CampaignMap, ANoMoreRemindersTickTurnsOffOnlyItsOwnButtonsQuestionEvenOnCancel) {
    player().level = 45;
    push<p16::sc_16001>("chapter_list { chapter_id: 2002 state: 1 dup_list { dup_id: 20001 state: 2 stars: 3 } }");
    // At 50 challenges the popup asks before a fight. With a lower count there would be no box to
    // tick.
    dungeons.challengeCount = 50;
    HUNTERS_HALL_FIGHT_VIEW.open({20001});
    tap("fightBtn");
    step(0.5);
    ASSERT_TRUE(isBoxOpen());
    tap("不再提示");
    // Answer 2 cancels, so no challenge may follow, yet the tick made just before has to hold for
    // the second tap on fightBtn.
    answerBox(2);
    EXPECT_EQ(eventCount(HuntersHallConst::STATE_EVENT.ON_CHALLENGE), 0);

    tap("wipeBtn");
    step(0.5);
    EXPECT_TRUE(isBoxOpen()) << "the auto-battle button still asks";
    answerBox(2);
    tap("fightBtn");
    step(0.5);
    EXPECT_FALSE(isBoxOpen());
    EXPECT_EQ(eventCount(HuntersHallConst::STATE_EVENT.ON_CHALLENGE), 1);
}

TEST_F(CampaignMap, AStagesExperienceIsThatOfAFightAtThePlayersLevelWithTheWorldBonus) {
    player().level = 45;
    player().worldExpScale = 50;
    // A bonus of 50 means half as much again, with the fraction cut off: a table value of 1001
    // would show as 1501, from 1501.5.
    const double exp = tables::find(&tables::DuplicateExp::level, 45)->exp;
    HUNTERS_HALL_FIGHT_VIEW.open({20001});
    step(0.5);
    EXPECT_TRUE(showsText(std::to_string(static_cast<int>(std::floor(1.5 * exp)))));
}

}  // namespace
}  // namespace gm
