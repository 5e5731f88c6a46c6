/*
 * Drives the view of another player's heroes, from opening it by player id to the answers it
 * draws. Opening asks for the line-up with cs_10014; the answer fills the head list and makes the
 * view ask for the protagonist's detail with cs_10015. Attributes, skills and fashions are drawn
 * from the detail, so a test pushes the line-up first and the detail second. An answer names the
 * player it is about, and one about another player must change nothing.
 */
#include <fmt/format.h>

#include "model/core/global_events.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "screens/friend/friend_hero_info_view.h"
#include "support/app/town_test.h"
#include "ui/lists/circle_list_view.h"

namespace gm {
namespace {

using Friend::FriendHeroInfoView;

// The same player id that open() passes to the view; an answer with another id is ignored. The
// blank at the end separates it from the field appended next.
constexpr char SHOWN[] = "user_id { high: 0 low: 90 } ";

// Two heroes of template 601003, which attacks by magic.
std::string summary(const std::string& couple = "") {
    // Star 2 and quality 3 here select the protagonist's aptitudes. The couple is appended at the
    // end as a further field of the same message.
    return std::string(SHOWN) +
           R"(level: 44 name: "远方来客" career: 4 sex: 2 quality: 3 estimate: 5200 star: 2 result: 0
        partner_info { id { high: 0 low: 7 } template_id: 601003 estimate: 1800 lv: 40 quality: 2 star: 3 }
        partner_info { id { high: 0 low: 8 } template_id: 601003 estimate: 1700 lv: 39 quality: 2 star: 2 } )" +
           couple;
}

// The id 0/0 marks the protagonist, while the heroes have the ids 7 and 8. patk and matk differ,
// so a test can tell which of them is drawn.
std::string protagonistDetail(const std::string& extra = "") {
    return std::string(SHOWN) + R"(id { high: 0 low: 0 } star: 2 result: 0
        attr { patk: 321 matk: 12 hp: 4000 pdef: 88 mdef: 77 cri: 5 re_cri: 6 block: 7 re_block: 8 speed: 101 } )" +
           extra;
}

struct FriendHeroView : test::TownTest {
    FriendHeroView() { openAllSystems(); }

    // The view must be open before its answer is pushed. The detail is left to the test, so the
    // view comes back with the line-up drawn and the protagonist's detail still awaited.
    FriendHeroInfoView& open(const std::string& summaryText = summary()) {
        FRIEND_HERO_INFO_VIEW.open({0, 90});
        step(0.2);
        push<p10::sc_10014>(summaryText);
        step(0.5);
        return *fw::findView<FriendHeroInfoView>();
    }
    bool isShown(FriendHeroInfoView& view, const std::string& path) { return view.child(path)->isVisible(); }
};

TEST_F(FriendHeroView, AsksTheLineUpThenTheProtagonistAndShowsHisAttributes) {
    FriendHeroInfoView& view = open();
    ASSERT_EQ(sent<p10::cs_10014>().size(), 1U);
    EXPECT_EQ(sent<p10::cs_10014>()[0].user_id().low(), 90U);
    ASSERT_EQ(sent<p10::cs_10015>().size(), 1U);
    EXPECT_EQ(sent<p10::cs_10015>()[0].user_id().low(), 90U);
    EXPECT_EQ(sent<p10::cs_10015>()[0].partner_id().low(), 0U);
    EXPECT_EQ(view.heroRows().size(), 2U);
    // Two hero rows make three heads, because the protagonist stands first. The head list counts
    // from 1: index 2 is hero 7 and index 3 is hero 8.
    EXPECT_EQ(view.heads()->getItemNumber(), 3);
    EXPECT_FALSE(isShown(view, "bg/backBtn"));

    push<p10::sc_10015>(protagonistDetail());
    step(0.2);
    EXPECT_TRUE(showsText("远方来客"));
    EXPECT_TRUE(showsText("神选者"));
    EXPECT_TRUE(showsText("Lv.44"));
    EXPECT_TRUE(showsText("5200"));
    EXPECT_TRUE(showsText("物攻："));
    EXPECT_TRUE(showsText("321"));
    EXPECT_TRUE(showsText("慢(101)"));
    EXPECT_FALSE(view.showsPair());
}

// A drag of the head list that starts on a head neither selects it nor asks for it.
TEST_F(FriendHeroView, ADragOfTheHeadsSelectsNone) {
    FriendHeroInfoView& view = open();
    const auto second = view.heads()->getItemByIndex(2);
    ASSERT_TRUE(second);
    const pf::Vec2 from = second->worldBox().center();
    // The drag starts in the middle of hero 7's head and moves 120 to the left, with a step run
    // along the way so that the list sees a movement and not a tap.
    pilot::drag(from, from - pf::Vec2{120, 0}, [this] { step(); });
    step(0.5);
    EXPECT_EQ(view.selectedIndex(), 0);
    // The one request is that for the protagonist, sent on opening.
    EXPECT_EQ(sent<p10::cs_10015>().size(), 1U);
}

/// The aptitudes of another protagonist come from the first row of his star and quality, whatever its career.
TEST_F(FriendHeroView, AnotherProtagonistsAptitudesAreTheFirstRowOfHisStarAndQuality) {
    // Star 2 and quality 3, eighteen growth values, four aptitudes and four training caps.
    const auto row = [](int career, int aptitude) {
        // A row has 29 cells: 3 keys, 18 growth values, 4 aptitudes and 4 caps. The number and
        // order must match the header written below.
        std::string cells = fmt::format("{}\t2\t3", career);
        for (int i = 0; i < 18; ++i) cells += "\t0";
        for (int i = 0; i < 4; ++i) cells += fmt::format("\t{}", aptitude);
        return cells + "\t1\t1\t1\t1\n";
    };
    writeFile("res/tables/t_player_growup_table.tsv",
              "career\tstar_lev\tquality\tattack_ratio\tattack_const\tlife_ratio\tlife_const\tpdef_ratio\tpdef_const\t"
              "mdef_ratio\tmdef_const\tcri_ratio\tcri_const\tre_cri_ratio\tre_cri_const\tblock_ratio\tblock_const\t"
              "re_block_ratio\tre_block_const\tspeed_ratio\tspeed_const\tatk_aptitude\thp_aptitude\tpdef_aptitude\t"
              "mdef_aptitude\thp_train_limit\tatk_train_limit\tpdef_train_limit\tmdef_train_limit\n" +
                  row(1, 3) + row(4, 7));
    // The protagonist has career 4, so a search by career would find the second row and show 7.
    // The expected 3 comes from the row of career 1, which stands first with the same star and
    // quality.
    FriendHeroInfoView& view = open();
    push<p10::sc_10015>(protagonistDetail());
    step(0.2);
    const std::string details = "bg/frame/detail/frame/details/";
    EXPECT_EQ(view.child<pf::Label>(details + "attack_growth_value")->text(), "3");
}

TEST_F(FriendHeroView, ATappedHeroIsAskedForAndDrawnWithItsOwnGrade) {
    FriendHeroInfoView& view = open();
    const auto second = view.heads()->getItemByIndex(3);
    ASSERT_TRUE(second);
    // The touch goes to the head's background, a child of the list item.
    pilot::tap(*second->child("cellBg"));
    step(0.2);
    ASSERT_EQ(sent<p10::cs_10015>().size(), 2U);
    EXPECT_EQ(sent<p10::cs_10015>()[1].partner_id().low(), 8U);
    // The selected index counts from 0, so the head at list index 3 is number 2 here.
    EXPECT_EQ(view.selectedIndex(), 2);
    push<p10::sc_10015>(std::string(SHOWN) + R"(id { high: 0 low: 8 } star: 2 result: 0 attr { matk: 654 speed: 501 }
        skill_id: 1000101 skill_id: 1000101 skill_id: 1000101 skill_id: 1000101 skill_id: 1000101 skill_id: 1000101)");
    step(0.2);
    // The detail pushed above carries no level, so 39 must come from the hero's row in the
    // line-up.
    EXPECT_TRUE(showsText("Lv.39"));
    EXPECT_TRUE(showsText("法攻："));
    EXPECT_TRUE(showsText("654"));
    // Speed is shown as a word with the number behind it: 101 reads 慢 and 501 reads 极快.
    EXPECT_TRUE(showsText("极快(501)"));
    // Six skills do not fit on one page, so the button to the right appears; after the tap skill 6
    // shows and skill 1 is hidden.
    EXPECT_TRUE(isShown(view, "bg/frame/detail/frame/skillRightBtn"));
    tap("skillRightBtn");
    EXPECT_TRUE(isShown(view, "bg/frame/detail/frame/skillPanel/skill6"));
    EXPECT_FALSE(isShown(view, "bg/frame/detail/frame/skillPanel/skill1"));
}

// Player ids mostly have a high half of 0: only an id whose halves are both 0 is single.
TEST_F(FriendHeroView, ASpouseIdWithAnyHalfSetStandsThePairBeside) {
    // Neither a couple entry nor a name in it is enough: 0/0 with a name still means single. The
    // id 3/0 guards against a check of the low half alone, and 0/55 against one of the high half
    // alone.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {R"(couple { id { high: 0 low: 0 } name: "无" })", false},
        {R"(couple { id { high: 0 low: 55 } name: "良人" sex: 1 career: 4 star: 1 })", true},
        {R"(couple { id { high: 3 low: 0 } name: "良人" sex: 1 career: 4 star: 1 })", true},
        {R"(couple { id { high: 3 low: 55 } name: "良人" sex: 1 career: 4 star: 1 })", true},
    };
    for (const auto& [couple, married] : cases) {
        FriendHeroInfoView& view = open(summary(couple));
        push<p10::sc_10015>(protagonistDetail());
        step(0.2);
        EXPECT_EQ(view.showsPair(), married) << couple;
        EXPECT_EQ(showsText("良人"), married) << couple;
        // Closing ends the round, so a pair drawn for one case cannot still stand in the next.
        view.closeView();
        step(0.2);
    }
}

// Other features ask for other players' details; only the player shown is drawn.
TEST_F(FriendHeroView, AnswersAboutAnotherPlayerAreLeftAlone) {
    FRIEND_HERO_INFO_VIEW.open({0, 90});
    step(0.2);
    std::string stranger = summary();
    // The first match is the player's id, because SHOWN opens the text. Both strings are seven
    // characters long, so the rest stays as it was.
    stranger.replace(stranger.find("low: 90"), 7, "low: 91");
    push<p10::sc_10014>(stranger);
    step(0.2);
    // Without its own line-up the view must not go on to ask for a detail.
    EXPECT_TRUE(sent<p10::cs_10015>().empty());
    auto& view = *fw::findView<FriendHeroInfoView>();
    EXPECT_TRUE(view.heroRows().empty());

    open();
    std::string spouseDetail = protagonistDetail();
    spouseDetail.replace(spouseDetail.find("low: 90"), 7, "low: 91");
    push<p10::sc_10015>(spouseDetail);
    step(0.2);
    // The name came with the line-up but is drawn with the detail, so its absence shows that the
    // stranger's detail was ignored.
    EXPECT_FALSE(showsText("远方来客")) << "a detail of someone else draws nothing";
    push<p10::sc_10015>(protagonistDetail());
    step(0.2);
    EXPECT_TRUE(showsText("远方来客"));
}

// 901002 is a fashion suit, 900002 a wedding ring.
TEST_F(FriendHeroView, TheFashionTabShowsTheSuitAndRingAloneAndGivesTheListBack) {
    FriendHeroInfoView& view = open(summary(R"(couple { id { high: 1 low: 55 } name: "良人" sex: 1 career: 4 })"));
    // The detail has not arrived yet, so the tap on the tab must leave the mode unchanged.
    tap("时装");
    step(0.2);
    EXPECT_EQ(view.mode(), FriendHeroInfoView::Mode::Attributes) << "nothing to show yet";
    push<p10::sc_10015>(
        protagonistDetail("equip { template_id: 901002 quality: 5 id { high: 0 low: 301 } } "
                          "equip { template_id: 900002 quality: 5 id { high: 0 low: 302 } }"));
    step(0.2);
    // Cell 3 serves both tabs: it stays without an icon here and gets the suit's on the fashion
    // tab.
    EXPECT_FALSE(view.child("bg/info/ImgUp/ImgCell3")->childByName("icon")) << "no fashion on the attributes tab";
    tap("时装");
    step(0.2);
    EXPECT_EQ(view.mode(), FriendHeroInfoView::Mode::Fashion);
    // Of the six upper cells, 3 with the suit and 4 with the ring stay visible.
    for (int cell = 1; cell <= 6; ++cell) {
        EXPECT_EQ(isShown(view, "bg/info/ImgUp/ImgCell" + std::to_string(cell)), cell == 3 || cell == 4) << cell;
    }
    EXPECT_TRUE(view.child("bg/info/ImgUp/ImgCell3")->childByName("icon"));
    EXPECT_TRUE(view.child("bg/info/ImgUp/ImgCell4")->childByName("icon"));
    EXPECT_FALSE(isShown(view, "bg/info/ImgDown"));
    EXPECT_TRUE(view.showsPair()) << "the pair stands on both tabs";
    // The other player's pieces are held in the shared equipment proxy while the view is open,
    // where they can be found by id. Closing must remove them, as the last check shows.
    EXPECT_TRUE(fw::getDataProxy<Equipment::EquipmentDataProxy>().getOthersEquipping({0, 301}));

    pilot::tap(*view.child("bg/info/ImgUp/ImgCell3"));
    step(0.2);
    ASSERT_EQ(sent<p14::cs_14070>().size(), 1U);
    // A touch on the suit asks the server about that piece by its own id, 301, and not by its
    // template.
    EXPECT_EQ(sent<p14::cs_14070>()[0].item_id().low(), 301U);

    tap("属性");
    step(0.2);
    EXPECT_EQ(view.mode(), FriendHeroInfoView::Mode::Attributes);
    EXPECT_TRUE(isShown(view, "bg/info/ImgDown"));
    view.closeView();
    step(0.2);
    EXPECT_FALSE(fw::getDataProxy<Equipment::EquipmentDataProxy>().getOthersEquipping({0, 301}));
}

}  // namespace
}  // namespace gm
