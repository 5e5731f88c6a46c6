/*
 * Exercises the tab on which a hero learns skills, together with the two small views for
 * milestones and proficiency. Most tests build a hero as text, push it, open the tab on it and
 * then compare the texts, icons and requests that follow from taps or pushed answers. Others call
 * the learning rules directly or open a small view with its own parameters. Several rely on the
 * star's cap on skill levels, so the star given to the hero decides whether learning is offered.
 */
#include <gmock/gmock.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/image.h"
#include "platform/widgets/list_view.h"
#include "protocol/p12.pb.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/partner_skill_view.h"
#include "screens/hero/skill_phase_view.h"
#include "screens/hero/skill_proficient_view.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/skill_icon.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int AIVY = 601003;
constexpr int SKILL_SYSTEM = 1014;
constexpr int GROUP_DISMISSAL = 6017;

// Aivy's first skill at level 5 needs 200 progress, with chance bands from 0 and 100 and milestones at 100 and 200.
constexpr int ATTACK_5 = 20030105;

/// The screen box of the paper on which a widget lies: its frame's child that holds it, of the paper's picture.
pf::Rect paperUnder(const pf::Node& widget) {
    // The match asks only that the paper hold the widget's centre, not its whole box. A widget
    // that runs over the paper's edge is therefore still matched to it, and the caller can measure
    // by how much.
    for (const auto& sibling : widget.parent()->children()) {
        const auto* image = dynamic_cast<const pf::Image*>(sibling.get());
        const pf::Rect box = sibling->worldBox();
        if (image && image->picture() == "theme_paper.png" && box.contains(widget.worldBox().center())) return box;
    }
    // Throws instead of returning an empty box, so that a changed picture or layout fails with the
    // widget's name and not with a puzzling distance.
    throw fw::Error("no paper under " + widget.name());
}

// The hero id 0_2 ties the helpers together: aivy() writes it, open() selects it, and the expected
// requests name it.
struct PartnerSkillTab : test::HeroScreens {
    // Writes its own roster entry because hero() fixes star and quality at 1, and these tests
    // depend on both.
    static std::string aivy(int star, int quality, const std::string& skills) {
        return fmt::format(
            "info {{ id {{ high: 0 low: 2 }} template_id: {} estimate: 100 is_in_team: true lv: 30 star: {} "
            "quality: {} {} }}",
            AIVY, star, quality, skills);
    }
    // Ends in a space so that several calls can be joined with + into the skills argument of
    // aivy().
    static std::string skill(int id, int exp = 0) {
        return fmt::format("skill {{ skill_id: {} skill_exp: {} }} ", id, exp);
    }

    // The system is opened and the hero pushed before the panel opens, since the route names both
    // the tab and the hero to show.
    PartnerSkillView& open(const std::string& hero) {
        openSystems({SKILL_SYSTEM});
        pushHeroes(hero);
        HERO_MAIN_PANEL.open({.tabName = "partnerSkill", .heroId = Id64{0, 2}});
        step(1);
        return *PARTNER_SKILL_VIEW.find<PartnerSkillView>();
    }

    /// The caption pictures that the tab's text effects show now.
    std::vector<std::string> effects(PartnerSkillView& tab) {
        // This local list hides the fixture's recorder of the same name inside the function.
        std::vector<std::string> shown;
        // Looks only at the direct children of the layer at this moment, so an effect that has
        // been removed no longer counts, and an image without a picture is passed over.
        for (const auto& node : tab.getLayer()->children()) {
            const auto image = std::dynamic_pointer_cast<pf::Image>(node);
            if (image && !image->picture().empty()) shown.push_back(image->picture());
        }
        return shown;
    }
};

// The cap's line lay on the paper's upper frame, and the icons reached its lower one.
TEST_F(PartnerSkillTab, TheCapAndTheIconsStandInsideTheirPapersFrame) {
    PartnerSkillView& tab = open(aivy(3, 3, skill(ATTACK_5)));
    const auto tip = tab.child("frame/tipText");
    const pf::Rect paper = paperUnder(*tip);
    constexpr double FRAME = 12;
    // Boxes are measured upward: y is the lower edge and top() the upper one. This is the gap
    // under the paper's upper edge; the loop checks the gap above its lower edge.
    EXPECT_GE(paper.top() - tip->worldBox().top(), FRAME);
    for (int cell = 1; cell <= PartnerSkillView::ICONS; ++cell) {
        const pf::Rect icon = tab.child("frame/skill" + std::to_string(cell))->worldBox();
        EXPECT_GE(icon.y - paper.y, FRAME) << "icon " << cell;
        // The icons must also end below the line of text, or the two would overlap.
        EXPECT_LE(icon.top(), tip->worldBox().y) << "icon " << cell;
    }
}

TEST_F(PartnerSkillTab, ShowsLearnedSkillsThenGreyedOnesAndTheStarsCap) {
    PartnerSkillView& tab = open(aivy(1, 3, skill(ATTACK_5, 120) + skill(20030201) + skill(20030401)));
    EXPECT_TRUE(showsText("1星英雄技能等级上限为5级"));
    EXPECT_EQ(tab.selectedCell(), 1);
    // Three learned, and of the four skills that the hero lacks at quality 5 two find a cell.
    std::vector<std::pair<int, bool>> cells;
    // Pairs each skill with its greyness so that one match checks order and state together:
    // learned skills first, greyed ones in the cells left over.
    for (int cell = 1; cell <= PartnerSkillView::ICONS; ++cell)
        cells.emplace_back(tab.icon(cell).skillId(), tab.icon(cell).iconGray());
    EXPECT_THAT(cells, ElementsAre(Pair(ATTACK_5, false), Pair(20030201, false), Pair(20030401, false),
                                   Pair(20030501, true), Pair(20030601, true)));
    EXPECT_TRUE(showsText("1星英雄的技能升级上限为5级，请前往升星。"));
    // Star 1 caps skills at level 5 and the selected skill is at level 5 already, so both learning
    // buttons hide although its progress is only 120 of 200.
    EXPECT_FALSE(tab.getLearnSkillBtn()->isVisible());
    EXPECT_FALSE(tab.child("frame/learnFiveBtn")->isVisible());
    EXPECT_TRUE(showsText("学习进度：120/200"));

    // A greyed skill tells the quality that opens it, and has no learning.
    pilot::tap(*tab.icon(5).icon());
    EXPECT_EQ(tab.selectedCell(), 5);
    EXPECT_TRUE(tab.icon(5).select());
    EXPECT_FALSE(tab.icon(1).select());
    EXPECT_TRUE(showsText("当前技能未开启"));
    // The line on the quality is expected at the end of the description, so the list is scrolled
    // there and given a moment before the text is looked for.
    tab.child<pf::ListView>("frame/desList")->scrollToEnd();
    step(0.1);
    EXPECT_TRUE(showsText("英雄达到橙色品质自动开启。"));
    EXPECT_FALSE(tab.child("frame/learnPanel")->isVisible());
}

TEST_F(PartnerSkillTab, ChanceBandsAndMilestonesFollowTheProgress) {
    const auto& row = *tables::find(&tables::SkillTemplate::id, ATTACK_5);
    // A band includes its lower bound: 99 still reads as the lower chance and 100 as the higher.
    // At 200 the progress equals what the level needs, and the text is the strongest one.
    const std::vector<std::pair<int, std::string>> chances = {
        {0, "较低概率"}, {99, "较低概率"}, {100, "较高概率"}, {200, "极大概率"}};
    for (const auto& [progress, text] : chances)
        EXPECT_EQ(SkillLearning::getUpgradeRateDes(row, progress), text) << progress;
    // Lists the milestones still ahead: at 50 both 100 and 200 remain, at 150 only 200.
    EXPECT_THAT(SkillLearning::getUnGetAwardList(row, 50), ElementsAre(100, 200));
    EXPECT_THAT(SkillLearning::getUnGetAwardList(row, 150), ElementsAre(200));
    // Stars 1, 2 and 3 cap skills at levels 5, 8 and 10. That is why the learning tests use a hero
    // of star 3, whose level 5 skill still has room to rise.
    EXPECT_THAT((std::vector{SkillLearning::getSkillLevelLimit(1), SkillLearning::getSkillLevelLimit(2),
                             SkillLearning::getSkillLevelLimit(3)}),
                ElementsAre(5, 8, 10));
    // Crit rates 2 and 4 share one effect, while 3 and 5 have their own; the playback tests below
    // look for these names.
    EXPECT_THAT((std::vector<std::string>{SkillLearning::getCriEffectId(2), SkillLearning::getCriEffectId(3),
                                          SkillLearning::getCriEffectId(4), SkillLearning::getCriEffectId(5)}),
                ElementsAre("50018_a", "50019", "50018_a", "50020"));

    PartnerSkillView& tab = open(aivy(3, 3, skill(ATTACK_5, 50)));
    EXPECT_TRUE(showsText("有较低概率直接升级哦"));
    ASSERT_EQ(tab.phaseMarkers().size(), 2u);
    // Offsets are taken from the middle of the bar, so the second marker, at 440 x 200 / 200 - 220
    // = 220, stands at its right end.
    const double centre = tab.child("frame/learnPanel/progressBar")->x();
    EXPECT_DOUBLE_EQ(tab.phaseMarkers()[0]->x() - centre, 0);  // 440 x 100 / 200 - 220
    EXPECT_DOUBLE_EQ(tab.phaseMarkers()[1]->x() - centre, 220);

    // Progress is 50 here, below the first milestone, so the view announces the bonus at 100 and
    // shows that none is held yet.
    pilot::tap(*tab.phaseMarkers()[0]);
    ASSERT_TRUE(SKILL_PHASE_VIEW.isOpen());
    EXPECT_TRUE(showsText("达到100进度时永久增加英雄 50生命"));
    EXPECT_TRUE(showsText("无"));
    // Closed and stepped before the next opening, so that the texts checked next come from the new
    // view.
    SKILL_PHASE_VIEW.close();
    step(1);

    // Past the first milestone its bonus is held, and the next one is announced.
    SKILL_PHASE_VIEW.open({.skillId = ATTACK_5, .progress = 150, .threshold = 200});
    // The 250 is what the hero holds in all, while the 50 in the next line is what the coming
    // milestone adds.
    EXPECT_TRUE(showsText("生命  +250"));
    EXPECT_TRUE(showsText("达到200进度时永久增加英雄 50生命"));
}

// A row without the progress that its next level needs must not divide by zero: the bar has no milestones.
TEST_F(PartnerSkillTab, ASkillWithoutUpgradeProgressShowsNoMilestones) {
    // The table is replaced before the tab opens. The row has upgrade_exp 0 and no chance bands
    // but keeps an award at 100, so there is a milestone whose place on the bar would be 440 x 100
    // / 0.
    writeFile(
        "res/tables/t_skill_template_table.tsv",
        "id\ttemplate_id\tshow_index\tis_combine\ticon\ticon_type\tname\tlevel\tcareer\treq_level\treq_skill\t"
        "desc\ttype\tcost_fury\tcold_down_round\teffect_script_id\tattack_type\ttarget_choose_fun\t"
        "target_count\ttarget_count_limit\tparam_percent\tparam_base\tgen_buff_id\testimate_calc\t"
        "upgrade_des\tupgrade_exp\tupgrade_rate_des\tupgrade_exp_award\n"
        "20030105\t200301\t1\t0\t\"skill_attack2\"\t1\t\"普通攻击\"\t5\t0\t0\t[]\t\"攻击\"\t\"active_skill\"\t0\t0\t"
        "\"800200\"\t2\t\"col_1234\"\t1\t1\t120\t0\t[110001]\t150\t[[\"伤害\",120,125]]\t0\t[]\t"
        "[[100,[[\"hp\",250,50]]]]\n");
    PartnerSkillView& tab = open(aivy(3, 3, skill(ATTACK_5, 50)));
    EXPECT_TRUE(tab.phaseMarkers().empty());
    EXPECT_TRUE(showsText("学习进度：50/0"));
    // With no band to choose from, the chance line falls back to a general text.
    EXPECT_TRUE(showsText("有小概率直接升级哦"));
}

// Walks the soul across both prices: 99 is too little for one lesson, 499 pays for one but not for
// five, and 500 pays for five.
TEST_F(PartnerSkillTab, LearningNeedsSoulAndSendsTheSelectedSkill) {
    open(aivy(3, 3, skill(ATTACK_5, 50)));
    player().setSoul(99);
    tap("learnBtn");
    EXPECT_EQ(shown.boxText(), "魂力不足，是否前往商城购买？");
    // The box is answered before the next try, so the refusal read later comes from a new box.
    shown.answer(2);
    player().setSoul(499);
    tap("learnBtn");
    tap("learnFiveBtn");
    EXPECT_EQ(shown.boxText(), "魂力不足，是否前往商城购买？");
    shown.answer(2);
    EXPECT_THAT(sentTexts<p20::cs_12200>(), ElementsAre("id { high: 0 low: 2 } skill_id: 20030105"));
    // Checked before the soul is raised, to show that the refused tap sent nothing.
    EXPECT_TRUE(sentTexts<p20::cs_12201>().empty());
    player().setSoul(500);
    tap("learnFiveBtn");
    EXPECT_THAT(sentTexts<p20::cs_12201>(), ElementsAre("id { high: 0 low: 2 } skill_id: 20030105"));
}

// The first result shows at once and each further step of 1.2 seconds brings in the next one.
// Taking the toasts empties the recorder, so every check sees a single result, and one arriving
// early or late would fail it.
TEST_F(PartnerSkillTab, FiveResultsPlayOneAfterAnotherWithTheirCritsAndRises) {
    PartnerSkillView& tab = open(aivy(3, 3, skill(ATTACK_5, 50)));
    push<p20::sc_12201>(
        "ret: 0 result { skill_exp: 10 cri_rate: 1 } result { skill_exp: 30 cri_rate: 3 upgrade: 1 } "
        "result { skill_exp: 10 cri_rate: 1 } result { skill_exp: 40 cri_rate: 4 } result { skill_exp: 10 }");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得10进度"));
    step(1.2);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得30进度"));
    EXPECT_THAT(effects(tab), Contains(HasSubstr("50019")));
    step(1.2);  // the crit has ended and the rise plays; the next result removes both
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得10进度"));
    step(1.2);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得40进度"));
    EXPECT_THAT(effects(tab), Contains(HasSubstr("50018_a")));
    step(1.2);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得10进度"));
    // A long wait after the fifth result shows that the queue has run out and nothing is repeated.
    step(5);
    EXPECT_TRUE(shown.takeToasts().empty());
}

TEST_F(PartnerSkillTab, ACritWithARiseShowsTheRiseAfterTheCrit) {
    PartnerSkillView& tab = open(aivy(3, 3, skill(ATTACK_5, 50)));
    push<p20::sc_12200>("ret: 0 result { skill_exp: 30 cri_rate: 3 upgrade: 1 }");
    // The match is exact: at first only the crit shows, and after 1.3 seconds only the rise, so
    // the two never stand on each other.
    EXPECT_THAT(effects(tab), ElementsAre(HasSubstr("50019")));
    EXPECT_THAT(shown.takeToasts(), ElementsAre("获得30进度"));
    step(1.3);
    EXPECT_THAT(effects(tab), ElementsAre(HasSubstr("50005_a")));
    EXPECT_THAT(shown.sounds, Contains("effect_skill_lvup"));
}

TEST_F(PartnerSkillTab, RefusalsAreNamedAndTheAddButtonNeedsTheDismissal) {
    open(aivy(3, 3, skill(ATTACK_5, 50)));
    for (const auto& [ret, text] : std::vector<std::pair<int, std::string>>{{4, "升级失败，技能点不足"},
                                                                            {6, "英雄技能正在升级中，请稍后"},
                                                                            {8, "技能不存在"},
                                                                            {9, "该技能已达等级上限，无法提升"}}) {
        push<p20::sc_12200>(fmt::format("ret: {}", ret));
        EXPECT_THAT(shown.takeToasts(), ElementsAre(text)) << ret;
    }
    // An answer without a text of its own stays silent.
    push<p20::sc_12200>("ret: 11");
    EXPECT_TRUE(shown.takeToasts().empty());

    tap("addSoulBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre(HasSubstr("开启")));
    // The same button that only gave a toast opens the panel once the dismissal system is open.
    openSystems({SKILL_SYSTEM, GROUP_DISMISSAL});
    tap("addSoulBtn");
    EXPECT_TRUE(HERO_EXTRACT_SOUL_PANEL.isOpen());
}

TEST_F(PartnerSkillTab, ProficiencyShowsTheNextLevelAndTheTop) {
    // At level 0 nothing has been reached, so the panel for the current level is hidden and only
    // level 1 is announced.
    SKILL_PROFICIENT_VIEW.open({.level = 0, .attackType = 1});
    EXPECT_FALSE(fw::findView<SkillProficientView>()->child("frame/curPanel")->isVisible());
    EXPECT_TRUE(showsText("1级技能精通者"));
    EXPECT_TRUE(showsText("（所有技能达到1级）"));
    EXPECT_TRUE(showsText("物攻  +100"));
    SKILL_PROFICIENT_VIEW.close();
    step(1);

    // A middle level shows both panels, here +300 now and +400 next. Attack type 2 must name the
    // magic attack alone, where type 1 named the physical one.
    SKILL_PROFICIENT_VIEW.open({.level = 3, .attackType = 2});
    EXPECT_TRUE(showsText("3级技能精通者"));
    EXPECT_TRUE(showsText("4级技能精通者"));
    EXPECT_TRUE(showsText("法攻  +300"));
    EXPECT_TRUE(showsText("法攻  +400"));
    EXPECT_FALSE(showsText("物攻"));
    EXPECT_FALSE(fw::findView<SkillProficientView>()->child("frame/topTip")->isVisible());
    SKILL_PROFICIENT_VIEW.close();
    step(1);

    // Level 10 is the top: the next panel gives way to the tip that says so.
    SKILL_PROFICIENT_VIEW.open({.level = 10, .attackType = 1});
    EXPECT_TRUE(fw::findView<SkillProficientView>()->child("frame/topTip")->isVisible());
    EXPECT_FALSE(fw::findView<SkillProficientView>()->child("frame/nextPanel")->isVisible());
}

}  // namespace
}  // namespace gm::Hero
