/*
 * Follows link strings and checks what each one does. The first number picks the kind: 1 a
 * redirect row, 2 joining a team, 3 a player, 4 heroes, 5 an item, 6 the trader and 7 a web page;
 * the parts after it, split at underscores, are its arguments. The tests replace the handlers with
 * lambdas that record their calls, and read refusals from the toasts.
 */
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/pack/pack_routes.h"
#include "support/model/model_test.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Links = test::ModelTest;

TEST_F(Links, MalformedOnesOnlyCloseTheHeroSourcesView) {
    for (const char* link :
         {"", "_", "x", "9_1", "1_999", "2_x", "3_1", "4_3_1_1", "4_1", "5_2_1", "6", "7_", "1e99"}) {
        // The view is opened afresh for each link and its opening taken off the record, so
        // whatever remains afterwards comes from the link alone.
        openView("GetHeroView");
        takeOpenings();
        followLink(link);
        EXPECT_THAT(viewNames(), IsEmpty()) << link;
        EXPECT_THAT(takeOpenings(), IsEmpty()) << link;
    }
    EXPECT_THAT(shown.toasts, IsEmpty());
    EXPECT_FALSE(shown.box);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 0);
}

TEST_F(Links, RedirectRowsOpenWalkOrGuide) {
    // The open_direct column decides what happens: 0 opens the panel with its options, 1 walks to
    // the npc and 2 starts the guide. The second row names a view as well, yet it only walks.
    writeFile("res/tables/t_underline_redirect_table.tsv",
              "id\topen_panel_name\toptions\topen_direct\tnpc_id\tguide_id\n"
              "\"1_1\"\t\"UniversalShopPanel\"\t[1]\t0\t0\t0\n"
              "\"1_2\"\t\"ArenaView\"\t[]\t1\t5\t0\n"
              "\"1_3\"\t\"\"\t[]\t2\t0\t77\n");
    std::vector<int> reached;
    world().actions.findPathToNpc = [&](int npcId, auto) { reached.push_back(npcId); };
    linkHandlers().startNavigationGuide = [&](int guideId) { reached.push_back(guideId); };
    followLink("1_1");
    EXPECT_THAT(takeOpenings(), ElementsAre("UniversalShopPanel(1)"));
    followLink("1_2");
    EXPECT_THAT(viewNames(), IsEmpty());
    followLink("1_3");
    EXPECT_THAT(reached, ElementsAre(5, 77));
}

TEST_F(Links, JoiningATeamIsCheckedAndConfirmed) {
    bool inTeam = true;
    std::vector<std::int64_t> joined;
    linkHandlers().isInTeam = [&] { return inTeam; };
    linkHandlers().joinTeam = [&](std::int64_t teamId) { joined.push_back(teamId); };
    auto& actState = fw::getDataProxy<Character::CharacterDataProxy>().actState;
    // Activity, battle and team membership all stand in the way at first, and each is lifted in
    // turn. One toast per try shows the order of the checks: activity, then battle, then team.
    actState = Character::STATE_TYPE::WORLD_BOSS;
    beginBattle();
    followLink("2_31");
    actState = Character::STATE_TYPE::NONE;
    followLink("2_31");
    endBattle();
    followLink("2_31");
    EXPECT_THAT(shown.toasts, ElementsAre("你在活动中，无法参加副本战斗。", "正在战斗中", "你已经在队伍中，无法申请"));

    inTeam = false;
    followLink("2_31");
    // Answer 2 declines and answer 1 agrees, so team 31 is never joined and team 32 is.
    shown.answer(2);
    followLink("2_32");
    shown.answer(1);
    EXPECT_THAT(joined, ElementsAre(32));
}

TEST_F(Links, PlayersHeroesAndItems) {
    // The player's id is too large for 32 bits, and the event carries the two numbers in the
    // reverse of the link's order. The trailing underscore does no harm.
    followLink("3_4000000000_2_");
    EXPECT_THAT(events(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), ElementsAre(Id64{2, 4000000000}));

    followLink("5_1_302009__4");
    const auto items = opened(ITEM_INFO_VIEW);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].templateId, 302009);
    EXPECT_THAT(items[0].buttons, ElementsAre(PackConst::BTN_SELL));
    followLink("5_2_302009");
    EXPECT_FALSE(ITEM_INFO_VIEW.isOpen());

    followLink("4_1_7_0");
    // This test sets no handler for the heroes of a player, so following the link ends in a report
    // that carries the handler's name.
    expectReport("showHeroesOfPlayer");
    std::vector<int> heroes;
    // Packs both arguments into one number: hero 200 with quality 3 is recorded as 2003. The link
    // followed in battle would add 2004, but it is refused with a toast.
    linkHandlers().showHeroTemplate = [&](int id, int quality) { heroes.push_back(id * 10 + quality); };
    followLink("4_2_200_3");
    beginBattle();
    followLink("4_2_200_4");
    EXPECT_THAT(heroes, ElementsAre(2003));
    EXPECT_THAT(shown.toasts, ElementsAre("战斗中无法进行此操作"));
}

TEST_F(Links, TheTraderIsWalkedToOnlyWhileOnTheMap) {
    int walks = 0;
    world().actions.findPathToNpc = [&](int, auto) { ++walks; };
    // With the trader absent the link only explains itself; once he is present it walks, and
    // during a story scene it is refused with a different toast.
    followLink("6_13");
    world().mysticalTraderPresent = true;
    followLink("6_13");
    world().sceneStatus = SceneStatus::STORY;
    followLink("6_13");
    EXPECT_EQ(walks, 1);
    EXPECT_THAT(shown.toasts, ElementsAre(StartsWith("神秘商人目前行踪不定"), "当前无法进行此操作"));
}

TEST_F(Links, OnlyWebAddressesAreOpened) {
    struct Phone : pf::PhoneShell {
        pf::PlatformId platformId() const override { return pf::PlatformId::IPhone; }
        void openURL(const std::string& url) override { pages.push_back(url); }
        std::vector<std::string> pages;
    };
    const auto phone = std::make_shared<Phone>();
    shell.phone = phone;
    // In the first link the bar stands for an underscore, since a real one ends the address and
    // drops the "z"; a missing scheme is filled in. The last two merely begin with "http" and are
    // not opened.
    for (const char* link : {"7_a.test/x|y_z", "7_https://b.test", "7_httpx://c", "7_http-app:run"}) followLink(link);
    EXPECT_THAT(phone->pages, ElementsAre("http://a.test/x_y", "https://b.test"));
}

}  // namespace
}  // namespace gm
