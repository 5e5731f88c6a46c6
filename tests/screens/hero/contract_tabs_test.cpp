/*
 * Tests the contract tab, the list that picks a hero for a contract, and the view of a hero who is
 * bound to a holder. Rosters are pushed as text before a view opens, because the row states are
 * worked out from the owner, the roster and the owner's contract list. Signing and cancelling
 * leave the views as events carrying owner and contract ids, and the tests play the server by
 * pushing a new contract list and sending the respond events. Between a fresh signing and its
 * answer, heroes.newContractHeroId holds the hero whose seal is still to be played.
 */
#include <gmock/gmock.h>

#include "model/hero/hero_events.h"
#include "model/hero/hero_info_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p17.pb.h"
#include "screens/hero/be_contract_view.h"
#include "screens/hero/contract_list_view.h"
#include "screens/hero/contract_view.h"
#include "screens/hero/hero_screens.h"

namespace gm::Hero {
namespace {

using namespace testing;
using enum CONSTRACTSTATE;

constexpr int GREY = 601002;  // the protagonist's first contract: star 1, quality 3; then locks of star 2, 3 and 4
constexpr int CONTRACT_SYSTEM = 1015;
// High and low part of an id: these match the heroes pushed with entry(2, ...) and entry(3, ...).
constexpr Id64 FIRST{0, 2};
constexpr Id64 SECOND{0, 3};

struct ContractTab : test::HeroScreens {
    /// One hero of a roster push, of star 1 unless the fields say otherwise.
    static std::string entry(unsigned lowId, int templateId, const std::string& fields, int estimate = 100) {
        // Doubled braces come out as single ones. The extra fields stand last inside the block, so
        // a case can add star, quality or contract ids, and several entries can be joined with +
        // into one push.
        return fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: {} is_in_team: true lv: 10 {} }}", lowId,
            templateId, estimate, fields);
    }

    /// A real touch in the middle of a widget.
    static void touch(const pf::Node& widget) {
        // The touch goes by screen position and not to the widget itself, so it also shows that
        // the widget can be reached there.
        const pf::Rect box = widget.worldBox();
        pilot::tapAt(box.origin() + box.size().center());
    }

    // Looked up afresh on each call, so it follows the tab after it was opened again. The list
    // must have at least one row.
    pf::Widget& firstRow() const {
        const auto list = fw::findView<ContractView>()->child<pf::ListView>("frame/ListViewContract");
        return *std::dynamic_pointer_cast<pf::Widget>(list->item(0));
    }

    std::vector<CONSTRACTSTATE> states() const {
        std::vector<CONSTRACTSTATE> all;
        for (const ContractRow& row : fw::findView<ContractView>()->rows()) all.push_back(row.state);
        return all;
    }

    // Pairs of owner and contract id in the order sent, so a test can check who signs as well as
    // whom.
    std::vector<std::pair<Id64, Id64>> requests(const fw::Key<HeroContract>& key) const {
        std::vector<std::pair<Id64, Id64>> all;
        for (const HeroContract& each : events(key)) all.emplace_back(each.owner_id, each.contract_id);
        return all;
    }

    // Also used to open the tab again after a roster or contract change, so that the rows are
    // worked out from the new data.
    void openTab() {
        CONTRACT_VIEW.open({.index = PLAYER_INDEX});
        step();
    }
};

// The first contract asks for star 1 and quality 3. Star 1 with quality 2 falls short, star 1 with
// quality 3 just meets it, and star 2 with quality 1 passes because a higher star outweighs the
// missing quality. The other three rows stay locked whatever the candidate is.
TEST_F(ContractTab, WorksOutEachRowFromTheOwnerAndTheBestCandidate) {
    const std::pair<std::string, CONSTRACTSTATE> cases[] = {
        {"", NOHERO},
        {entry(2, GREY, "star: 1 quality: 2", 100), NEEDUPGRADE},
        {entry(2, GREY, "star: 2 quality: 1", 100), CANSIGNIN},
        {entry(2, GREY, "star: 1 quality: 3", 100), CANSIGNIN},
    };
    for (const auto& [roster, first] : cases) {
        if (!roster.empty()) pushHeroes(roster);
        openTab();
        EXPECT_THAT(states(), ElementsAre(first, LOCK, LOCK, LOCK)) << roster;
    }
    EXPECT_TRUE(showsText("英雄达到2星开启"));
    EXPECT_TRUE(showsText("可签约"));

    // A hero in the owner's contract list makes the row a signed one, whatever the candidate's own
    // star and quality would give.
    player().contractList = {FIRST};
    openTab();
    EXPECT_EQ(states().front(), ISCONSTRACT);
}

TEST_F(ContractTab, ALockedRowSaysWhatOpensItWhereverItIsTouched) {
    pushHeroes(entry(2, GREY, "star: 1 quality: 3"));
    openTab();
    ASSERT_EQ(states().at(1), LOCK);
    const auto list = fw::findView<ContractView>()->child<pf::ListView>("frame/ListViewContract");
    const auto& locked = *list->item(1);
    // The name and the lock picture are separate widgets in the row, and both must lead to the
    // same message. Taking the toasts empties them, so the second round sees its own toast alone.
    for (const char* part : {"LabelName", "ImageLock"}) {
        touch(*locked.child(part));
        EXPECT_THAT(shown.takeToasts(), ElementsAre("英雄达到2星开启")) << part;
    }
    EXPECT_FALSE(HERO_CONTRACT_LIST_VIEW.isOpen());
}

TEST_F(ContractTab, ALockNamesItsLastFailingConditionAndAStarAboveWaivesALaterQuality) {
    // Conditions are pairs of kind and value, tried against a hero of star 2 and quality 1. Row 1
    // asks for star 1, then quality 3: the star is above what is asked, so the later quality is
    // waived. Row 2 has the same pairs the other way round, so the quality is tested before any
    // star can waive it, and fails. Row 3 fails both star 5 and level 99, and names the last one.
    writeFile("res/tables/t_partner_contract_table.tsv",
              "id\ttarget_id\ttarget_star\ttarget_quality\tpos\topen_condition\teffect\teffect_name\t"
              "effect_detail\testimate\tbackground\n"
              "601001\t601002\t1\t1\t1\t[[1,1],[2,3]]\t[]\t\"甲\"\t\"乙\"\t0\t\"丙\"\n"
              "601001\t601003\t1\t1\t2\t[[2,3],[1,1]]\t[]\t\"甲\"\t\"乙\"\t0\t\"丙\"\n"
              "601001\t601004\t1\t1\t3\t[[1,5],[3,99]]\t[]\t\"甲\"\t\"乙\"\t0\t\"丙\"\n");
    pushHeroes(entry(2, RUZ, "star: 2 quality: 1"));
    // The index is looked up by id, since a hero's place in the list depends on the roster. The
    // hero must be in it, as the result is dereferenced unchecked.
    CONTRACT_VIEW.open({.index = *heroes.getHeroIndexById(FIRST)});
    EXPECT_THAT(states(), ElementsAre(NOHERO, LOCK, LOCK));
    const auto& rows = fw::findView<ContractView>()->rows();
    EXPECT_EQ(lockText(rows[1].lockKind, rows[1].lockValue), "英雄达到蓝色开启");
    EXPECT_TRUE(showsText("英雄达到99级开启"));
}

TEST_F(ContractTab, TheSignableTipFadesInAndOutInsideTheHeroScreen) {
    openSystems({CONTRACT_SYSTEM});
    pushHeroes(entry(2, GREY, "star: 2 quality: 1", 100));
    HERO_MAIN_PANEL.open({.index = PLAYER_INDEX});
    step(1);
    tap("契约");
    const auto tip = firstRow().child<pf::Label>("LabelTip");
    EXPECT_FALSE(showsText("可签约"));
    // The tip starts invisible, rises for one second and falls for one: 128 and 255 on the way up,
    // 128 and 0 on the way down, and 255 again a full second later. The tolerance of 10 leaves
    // room for where a frame falls.
    for (const auto& [seconds, opacity] : {std::pair(0.5, 128), {0.5, 255}, {0.5, 128}, {0.5, 0}, {1.0, 255}}) {
        step(seconds);
        EXPECT_NEAR(tip->opacity(), opacity, 10);
        // A label faded to 0 does not count as shown text, so the text check follows the opacity.
        EXPECT_EQ(showsText("可签约"), opacity > 0);
    }
}

// No hero leads to the view for getting one, and a hero too weak leads to the view of ways to
// improve it. The head picture opens the details instead. Each popup is closed before the next
// touch, which goes by screen position.
TEST_F(ContractTab, EachStateLeadsToItsPopup) {
    openTab();
    touch(*firstRow().child("labelClick"));
    EXPECT_TRUE(GET_HERO_VIEW.isOpen());
    GET_HERO_VIEW.close();

    pushHeroes(entry(2, GREY, "star: 1 quality: 2", 100));
    openTab();
    touch(*firstRow().child("labelClick"));
    EXPECT_TRUE(CONTRACT_GOTO_VIEW.isOpen());
    CONTRACT_GOTO_VIEW.close();
    touch(*firstRow().child("ImageHeadBg"));
    EXPECT_TRUE(CONTRACT_DETAIL_VIEW.isOpen());
}

TEST_F(ContractTab, SignsAFreshContractAndPlaysItsSeal) {
    pushHeroes(entry(2, GREY, "star: 1 quality: 3", 100) + entry(3, GREY, "star: 1 quality: 3", 200));
    openTab();
    tap("ImageAdd");
    step(1);
    ASSERT_TRUE(HERO_CONTRACT_LIST_VIEW.isOpen());
    // Both heroes meet the contract, and the one with the higher estimate, 200 against 100, is
    // selected in advance.
    EXPECT_EQ(fw::findView<ContractListView>()->selectedId(), SECOND);
    tap("签约");
    EXPECT_FALSE(HERO_CONTRACT_LIST_VIEW.isOpen());
    EXPECT_THAT(requests(HEROS_EVENT.HEROS_SIGN_CONTRACT), ElementsAre(Pair(PLAYER_AS_CONTRACT_OWNER, SECOND)));
    EXPECT_EQ(heroes.newContractHeroId, SECOND);

    // The new contract list comes before the answer, so the row already counts the hero as bound
    // when the answer is handled.
    push<p17::sc_17026>("contract_list { high: 0 low: 3 }");
    const auto answer = [](const std::string& ret) { return test::message<p17::sc_17025>(ret); };
    sendStateEvent(HEROS_EVENT.HEROS_SIGN_CONTRACT_RESPOND, answer("ret: 0"));
    EXPECT_EQ(states().front(), ISCONSTRACT);
    const auto list = fw::findView<ContractView>()->child<pf::ListView>("frame/ListViewContract");
    // No time has passed since the answer, so the seal is still larger than its final size. The
    // remembered id is cleared as soon as the seal starts.
    EXPECT_GT(list->item(0)->findChild("ImageQi")->scaleX(), 1);
    EXPECT_TRUE(heroes.newContractHeroId.isZero());

    // Failed answers each show their own message, and neither needs a signing to be under way.
    sendStateEvent(HEROS_EVENT.HEROS_SIGN_CONTRACT_RESPOND, answer("ret: 4"));
    sendStateEvent(HEROS_EVENT.HEROS_CANCEL_CONTRACT_RESPOND, test::message<p17::sc_17024>("ret: 1"));
    EXPECT_THAT(shown.toasts, ElementsAre("已签约了同类型英雄", "解约失败！"));
}

TEST_F(ContractTab, ReplacesCancelsAndRefusesWhatCannotBeBound) {
    pushHeroes(entry(2, GREY, "star: 1 quality: 3 contract_owner { high: 0 low: 1 }", 100) +
               entry(3, GREY, "star: 1 quality: 3", 900));
    player().contractList = {FIRST};
    // With boundHeroId set, the list opens to replace a contract and not to sign a first one.
    const HeroContractListArgs replace{.targetId = GREY,
                                       .targetStar = 1,
                                       .targetQuality = 3,
                                       .ownerId = PLAYER_AS_CONTRACT_OWNER,
                                       .boundHeroId = FIRST};
    HERO_CONTRACT_LIST_VIEW.open(replace);
    step(1);
    // The bound hero is still the selected one here, so replacing it by itself just closes the
    // list and sends nothing.
    tap("更换");
    EXPECT_FALSE(HERO_CONTRACT_LIST_VIEW.isOpen());
    EXPECT_EQ(eventCount(HEROS_EVENT.HEROS_SIGN_CONTRACT), 0);

    // A position other than 0 means the hero is deployed, which rules it out for a contract.
    heroes.getHeroById(SECOND)->position = 1;
    HERO_CONTRACT_LIST_VIEW.open(replace);
    step(1);
    // Selects the second hero by its estimate. Cancelling is then refused because this hero is not
    // the bound one, and replacing because it is deployed; the list stays open for another choice.
    tap("900");
    tap("解约");
    tap("更换");
    EXPECT_TRUE(HERO_CONTRACT_LIST_VIEW.isOpen());
    EXPECT_THAT(shown.toasts, ElementsAre("选中的解约英雄不是你签约的英雄，请重新选择",
                                          "该英雄已出战，请前往下阵英雄后再签订契约！"));

    // A hero bound elsewhere asks first, and then the old contract is replaced by the new one.
    heroes.getHeroById(SECOND)->position = 0;
    // An owner that is neither the player nor a hero of this roster.
    heroes.getHeroById(SECOND)->contractOwner = {0, 9};
    tap("更换");
    EXPECT_THAT(shown.boxText(), HasSubstr("确定解除原有契约"));
    shown.answer(1);
    // Both requests go out after the one confirmation: the old contract with FIRST is cancelled
    // and the new one with SECOND is signed. Unlike a fresh signing, this leaves no hero waiting
    // for its seal.
    EXPECT_THAT(requests(HEROS_EVENT.HEROS_CANCEL_CONTRACT), ElementsAre(Pair(PLAYER_AS_CONTRACT_OWNER, FIRST)));
    EXPECT_THAT(requests(HEROS_EVENT.HEROS_SIGN_CONTRACT), ElementsAre(Pair(PLAYER_AS_CONTRACT_OWNER, SECOND)));
    EXPECT_TRUE(heroes.newContractHeroId.isZero());
}

TEST_F(ContractTab, ABoundHeroShowsItsHolderAndGoesToIt) {
    // Hero 2 is held by the player, whose id is 1, and hero 4 by hero 3, which names it in its own
    // contract field as well.
    pushHeroes(entry(2, GREY, "star: 1 quality: 3 contract_owner { high: 0 low: 1 }", 100) +
               entry(3, RUZ, "star: 1 contract { high: 0 low: 4 } quality: 1", 900) +
               entry(4, GREY, "star: 1 quality: 3 contract_owner { high: 0 low: 3 }", 50));
    const int byPlayer = *heroes.getHeroIndexById(FIRST);
    BE_CONTRACT_VIEW.open({.index = byPlayer});
    EXPECT_TRUE(showsText("小岚"));
    EXPECT_TRUE(showsText("Lv.10"));
    EXPECT_TRUE(showsText("并肩作战"));
    tap("ImageOwner");

    // The same open view is moved to another hero, so the holder's name and level must be replaced
    // too.
    fw::findView<BeContractView>()->updateInfo(*heroes.getHeroIndexById({0, 4}));
    EXPECT_TRUE(showsText("ruz"));
    EXPECT_TRUE(showsText("Lv.10/20"));
    // Level 25 is above the cap of 20, so the number after the slash becomes 25.
    heroes.getHeroById(SECOND)->level = 25;
    fw::findView<BeContractView>()->updateInfo();
    EXPECT_TRUE(showsText("Lv.25/25")) << "a holder above its cap shows its own level after the slash, as elsewhere";
    tap("ImageHeadBg");
    // The first index comes from the tap on the player's picture earlier, the second from the tap
    // on the other holder.
    EXPECT_THAT(events(HEROS_EVENT.GOTO_HERO_INDEX), ElementsAre(PLAYER_INDEX, *heroes.getHeroIndexById({0, 3})));
}

}  // namespace
}  // namespace gm::Hero
