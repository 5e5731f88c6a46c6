/*
 * Checks what players learn of each other: mail, chat, friends, teams, rank lists, player cards
 * and marriage. Requests go through a client, and the answers are compared with the player and
 * resident records the server holds or with another list that must agree. Much of it depends on
 * time: residents reply and proposals are decided some seconds later, so a test advances the
 * clock, polls or settles, and then reads. A list is often asked for again after a push, to show
 * that the change was kept.
 */
#include <map>
#include <optional>
#include <set>

#include "practice_fixture.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p23.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p38.pb.h"
#include "protocol/p41.pb.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

using PracticeSocial = PracticeTest;

// A world told to start in the evening on a clock that reads noon runs its one clock ahead: the time told at sign-in
// and a world line read the evening that its timetable reads.
TEST_F(PracticeSocial, AWorldStartedInTheEveningStampsByTheClockItsTimetableReads) {
    // A server of this test's own, beside the fixture's. The clock is declared first and so
    // destroyed last, after the server and the client built upon it.
    const pf::SteppedClock noon;
    Server evening(noon, {.startsAt = EVENING});
    const auto network = pf::makeTcpNetwork();
    TestClient player(evening, *network);
    // Nothing advances the clock in this test, so the stamps below must equal this value to the
    // second.
    const int starts = evening.world().now();
    EXPECT_EQ(evening.world().todayAt(18, 58), starts);
    // From 12:00 to 18:58 it is 6 hours and 58 minutes, 25080 seconds, by which the world runs
    // ahead of the clock it was given.
    EXPECT_EQ(starts - static_cast<int>(noon.now()), (6 * 60 + 58) * 60);
    player.signIn("evening_player");
    EXPECT_EQ(player.last<p10::sc_10007>().server_now(), starts);
    player.send(18001, "channel: 1 msg: '几点了'");
    player.settle();
    EXPECT_EQ(player.last<p18::sc_18001>().chatmessage(0).send_time(), starts);
}

// The client reads how long ago someone was last seen against the device's clock: a world run ahead of it sends those
// stamps on that clock, or the friends, guild mates and arena rivals away for hours would read as just gone.
TEST_F(PracticeSocial, AWorldStartedInTheEveningTellsWhenOthersWereLastSeenByTheDevicesClock) {
    const pf::SteppedClock noon;
    Server evening(noon, {.startsAt = EVENING});
    const auto network = pf::makeTcpNetwork();
    TestClient player(evening, *network);
    player.signIn("demo");
    // The world's time is 25080 seconds later than this. Someone gone for an hour by the world's
    // clock would be stamped 21480 seconds in the device's future and fail the first check below.
    const int device = static_cast<int>(noon.now());
    std::vector<int> stamps;
    for (const auto& each : player.ask<p25::sc_25001>(25001).friend_list()) stamps.push_back(each.leave_time());
    for (const auto& each : player.ask<p33::sc_33011>(33011).member_list()) stamps.push_back(each.leave_time());
    for (const auto& each : player.ask<p23::sc_23006>(23006).reports()) stamps.push_back(each.time());
    // Players who are online carry 0 instead of a time and would fail the lower bound.
    std::erase(stamps, 0);  // online
    // Keeps the loop from passing on a handful of stamps or none at all.
    ASSERT_GT(stamps.size(), 10u);
    for (const int stamp : stamps) {
        EXPECT_LT(stamp, device - 60) << "gone a while ago, not just now";
        EXPECT_GT(stamp, device - 5 * World::SECONDS_A_DAY);
    }
}

TEST_F(PracticeSocial, ANewRoleCollectsItsWelcomeGoldOnceAndThenDeletesTheMail) {
    Player& player = client.signIn("mail_newcomer");
    const p21::sc_21001 list = client.ask<p21::sc_21001>(21001);
    ASSERT_EQ(list.mail_list_size(), 1);
    // A copy, as its id and attachment are needed after further mail requests have been answered.
    const p21::mail_info welcome = list.mail_list(0);
    ASSERT_EQ(welcome.attach_items_size(), 1);
    EXPECT_EQ(welcome.attach_items(0).count(), 1000);
    // A body in protobuf text form. The id is a message in braces, before which the format lets
    // the colon be left out; ids and numbers are set into requests in this way throughout the
    // tests.
    const std::string mail = "mail_ids " + text(gm::Id64::from(welcome.mail_id()));

    // The order matters: a mail with something in it cannot be deleted, so it is refused here,
    // emptied, and then deleted by the very same request.
    EXPECT_EQ(client.ask<p21::sc_21004>(21004, mail).fail_mail_ids_size(), 1) << "its gold is still in it";
    const int64_t before = countOf(player, GOLD);
    EXPECT_EQ(client.ask<p21::sc_21006>(21006, mail).suc_mail_ids_size(), 1);
    EXPECT_EQ(countOf(player, GOLD), before + 1000);
    EXPECT_EQ(client.ask<p21::sc_21006>(21006, mail).fail_mail_ids_size(), 1) << "taken already";
    EXPECT_EQ(client.ask<p21::sc_21004>(21004, mail).suc_mail_ids_size(), 1);

    // The deleted mail can no longer be read: the answer is a failure with reason 1, not an empty
    // mail.
    const p21::sc_21003 read = client.ask<p21::sc_21003>(21003, "mail_id " + text(gm::Id64::from(welcome.mail_id())));
    EXPECT_FALSE(read.result());
    EXPECT_EQ(read.reason(), 1);
}

// The world has one clock, which its timetable reads and by which it stamps: the time told at sign-in, a mail, a world
// line; the veteran's mails are dated hours before.
TEST_F(PracticeSocial, TheWorldStampsAndKeepsItsTimetableByOneClock) {
    // Reads the clock anew at each call, so the checks after the advance compare with the later
    // time.
    const auto now = [&] { return static_cast<int64_t>(clock.now()); };
    EXPECT_EQ(world.now(), now());
    EXPECT_EQ(world.todayAt(18, 58), now()) << "the tests' clock starts in the evening";
    // Ten minutes pass before anyone signs in. A stamp taken from the server's start would now be
    // 600 seconds too old and show up.
    clock.advance(600);
    client.signIn("mail_dates");
    EXPECT_EQ(client.last<p10::sc_10007>().server_now(), now());
    // The new role's one mail is its welcome, written at sign-in and so dated now.
    EXPECT_EQ(client.ask<p21::sc_21001>(21001).mail_list(0).send_date(), now());
    client.send(18001, "channel: 1 msg: '几点了'");
    client.settle();
    EXPECT_EQ(client.last<p18::sc_18001>().chatmessage(0).send_time(), now());

    TestClient& veteran = connect();
    veteran.signIn("demo");
    // The veteran signs in at the same moment, yet his mails have to lie in the past, at most 16
    // days back. The first of the list is exactly an hour old.
    for (const auto& mail : veteran.ask<p21::sc_21001>(21001).mail_list()) {
        EXPECT_LT(mail.send_date(), now());
        EXPECT_GT(mail.send_date(), now() - 16 * World::SECONDS_A_DAY);
    }
    EXPECT_EQ(veteran.last<p21::sc_21001>().mail_list(0).send_date(), now() - 3600);
}

TEST_F(PracticeSocial, AnEquipmentAttachmentCarriesItsQualityAndOtherGoodsNone) {
    client.signIn("demo");
    int equipment = 0;
    for (const auto& mail : client.ask<p21::sc_21001>(21001).mail_list()) {
        for (const auto& item : mail.attach_items()) {
            // The low half of the item id is the template's number, by which the row is found in
            // the item table.
            const auto* kind = world.data.find(&tables::ItemTemplate::template_id, int(item.item_id().low()));
            ASSERT_NE(kind, nullptr);
            const bool isEquipment = kind->category_id == EQUIPMENT;
            equipment += isEquipment ? 1 : 0;
            // The table may give other goods a quality too, but the mail must then still send 0.
            // Only equipment carries the table's value.
            EXPECT_EQ(item.quality(), isEquipment ? kind->quality : 0) << kind->template_id;
        }
    }
    // The count proves that the equipment branch was reached at all; with no such attachment the
    // loop would compare zeros alone.
    EXPECT_EQ(equipment, 2) << "the forge's necklace and the one of the compensation";
}

TEST_F(PracticeSocial, TwoPlayersSeeEachOthersWorldLinesAndAPrivateLineReachesItsReceiver) {
    TestClient& other = connect();
    Player& first = client.signIn("talker_one");
    Player& second = other.signIn("talker_two");
    // Both are signed in before the line is written, and what sign-in brought is dropped, so the
    // lines read below are the ones sent here.
    client.forget();
    other.forget();
    client.send(18001, "channel: 1 msg: '大家好'");
    client.settle();
    other.settle();
    EXPECT_EQ(client.last<p18::sc_18001>().chatmessage(0).param(0), "大家好") << "the sender too";
    EXPECT_EQ(other.last<p18::sc_18001>().chatmessage(0).name(), first.name);

    // Channel 3 is addressed: the receiver's id goes with the line. On channel 1 above none is
    // needed.
    other.send(18001, "channel: 3 msg: '在吗' user_id " + text(first.id));
    client.settle();
    EXPECT_EQ(client.last<p18::sc_18001>().channel(), 3);
    EXPECT_EQ(client.last<p18::sc_18001>().chatmessage(0).name(), second.name);
}

TEST_F(PracticeSocial, ALineNamesTheSendersGuildAndHisJobInIt) {
    TestClient& other = connect();
    client.signIn("demo");
    other.signIn("guildless_talker");
    client.forget();
    other.forget();
    client.send(18001, "channel: 1 msg: '星岚招人'");
    other.send(18001, "channel: 1 msg: '我也来'");
    client.settle();
    // Lines stand in the order they were sent, demo's first, since his was sent before the other
    // client's.
    const auto lines = client.all<p18::sc_18001>();
    ASSERT_EQ(lines.size(), 2U);
    const p18::sc_18001_chatMessage& leader = lines[0]->chatmessage(0);
    EXPECT_EQ(leader.short_name(), "岚");
    EXPECT_EQ(leader.icon_id(), 5);
    EXPECT_EQ(leader.job(), 8) << "demo leads 星岚";
    const p18::sc_18001_chatMessage& loner = lines[1]->chatmessage(0);
    // The fields are absent, not sent as zero or empty text, so the check asks for their presence
    // and not their values.
    EXPECT_FALSE(loner.has_short_name() || loner.has_icon_id() || loner.has_job()) << "in no guild";
}

TEST_F(PracticeSocial, AVoiceLineCarriesItsIdAndLengthAndItsRecordingIsThereToHear) {
    TestClient& other = connect();
    const Player& speaker = client.signIn("voice_speaker");
    other.signIn("voice_listener");
    other.forget();
    client.send(18001, "channel: 1 msg: '听我说' voice_id: 4242 voice_bytes: 'amr' length: 3");
    other.settle();
    const p18::sc_18001_chatMessage& line = other.last<p18::sc_18001>().chatmessage(0);
    EXPECT_EQ(line.voice_id(), 4242);
    EXPECT_EQ(line.length(), 3);
    // A recording is asked for by channel, speaker and voice id together. The text ends before the
    // number, so that the known 4242 and the unknown 7 can both be appended.
    const std::string voice = "channel: 1 user_id " + text(speaker.id) + " voice_id: ";
    // The listener asks, not the speaker: the recording has to be kept by the server under the
    // speaker's id.
    const auto heard = other.ask<p18::sc_18004>(18004, voice + "4242");
    EXPECT_EQ(heard.result(), 0);
    EXPECT_EQ(heard.voice_bytes(), "amr");
    EXPECT_EQ(other.ask<p18::sc_18004>(18004, voice + "7").result(), 1) << "no such recording";
}

TEST_F(PracticeSocial, ATeamLineReachesTheRestOfTheTeamOnly) {
    TestClient& mate = connect();
    TestClient& stranger = connect();
    client.signIn("demo");
    Player& second = mate.signIn("demo2");
    stranger.signIn("talker_three");
    const int teamId = client.ask<p41::sc_41001>(41001).team_info().team_id();
    // demo invites from the team he already leads or is given, and the second player accepts with
    // apply 1. The settling between the two lets the invitation arrive before it is answered.
    client.send(41005, "user_id " + text(second.id));
    mate.settle();
    mate.send(41006, "team_id: " + std::to_string(teamId) + " apply: 1");
    // Takes in the pushes of the joining before they are dropped; one that came later would mix
    // with the chat lines counted below.
    client.settle();
    client.forget();
    mate.forget();
    stranger.forget();

    mate.send(18001, "channel: 4 msg: '准备好了'");
    client.settle();
    stranger.settle();
    // Exactly one line for the mate, none for the stranger, and none for the writer, unlike the
    // world channel, which sends the writer his own line back.
    ASSERT_EQ(client.all<p18::sc_18001>().size(), 1U);
    EXPECT_EQ(client.last<p18::sc_18001>().channel(), 4);
    EXPECT_EQ(client.last<p18::sc_18001>().chatmessage(0).name(), second.name);
    EXPECT_TRUE(stranger.all<p18::sc_18001>().empty());
    EXPECT_TRUE(mate.all<p18::sc_18001>().empty()) << "the writer shows his own line";
}

TEST_F(PracticeSocial, ThreeSuggestionsADay) {
    client.signIn("suggester");
    EXPECT_EQ(client.ask<p36::sc_36000>(36000).left_complain_cnt(), 3U);
    // The refused one must not use up the day's three: the loop below still gets all three
    // accepted, and the fourth is refused with 1.
    EXPECT_EQ(client.ask<p36::sc_36001>(36001, "title: 'a'").result(), 2) << "no body";
    for (int sent = 1; sent <= 3; ++sent)
        EXPECT_EQ(client.ask<p36::sc_36001>(36001, "title: 'a' content: 'b'").result(), 0);
    EXPECT_EQ(client.ask<p36::sc_36001>(36001, "title: 'a' content: 'b'").result(), 1);
    EXPECT_EQ(client.ask<p36::sc_36000>(36000).left_complain_cnt(), 0U);
}

TEST_F(PracticeSocial, AnotherPlayersLineUpAndFightersComeFromHisRecord) {
    Player& player = client.signIn("onlooker");
    // The tests rely on the order of the residents: the first two are married to each other, and
    // the third is single.
    const auto& known = residents(player.world);
    const std::string bride = "user_id " + text(known[1]->id);
    const p10::sc_10014 lineUp = client.ask<p10::sc_10014>(10014, bride);
    ASSERT_EQ(lineUp.result(), 0);
    EXPECT_EQ(lineUp.name(), known[1]->name);
    EXPECT_EQ(lineUp.level(), known[1]->level());
    ASSERT_GT(lineUp.partner_info_size(), 0);
    // The bond is read from the wife's side here and has to lead back to the first resident.
    EXPECT_EQ(gm::Id64::from(lineUp.couple().id()), known[0]->id) << "the first two residents are married";
    EXPECT_GT(lineUp.couple().fashion_equip(), 0);

    // A partner id of zero asks for the player's own character, any other for one of his heroes.
    const p10::sc_10015 self = client.ask<p10::sc_10015>(10015, bride + " partner_id { high: 0 low: 0 }");
    ASSERT_EQ(self.result(), 0);
    EXPECT_GT(self.attr().hp(), 0);
    EXPECT_EQ(self.equip_size(), 2) << "a suit and a ring";
    // The hero's id comes from the line-up just answered. The same id is used again below with
    // another owner, where it must be refused.
    const std::string hero = text(gm::Id64::from(lineUp.partner_info(0).id()));
    const p10::sc_10015 first = client.ask<p10::sc_10015>(10015, bride + " partner_id " + hero);
    EXPECT_EQ(first.result(), 0);
    EXPECT_GT(first.skill_id_size(), 0);

    const std::string single = "user_id " + text(known[2]->id);
    // An unmarried player's card carries no partner, and an id that was not set reads as zero.
    EXPECT_TRUE(gm::Id64::from(client.ask<p10::sc_10014>(10014, single).couple().id()).isZero());
    EXPECT_EQ(client.ask<p10::sc_10015>(10015, single + " partner_id " + hero).result(), 1) << "not his hero";
    EXPECT_EQ(client.ask<p10::sc_10014>(10014, "user_id { high: 0 low: 999999 }").result(), 1) << "unknown";
}

TEST_F(PracticeSocial, AnotherPlayersHeroesForHireAreThoseOfHisLineUp) {
    Player& player = client.signIn("crusader");
    const Player& other = *residents(player.world)[1];
    const std::string who = "user_id " + text(other.id);
    const p10::sc_10014 lineUp = client.ask<p10::sc_10014>(10014, who);
    const p17::sc_17022 heroes = client.ask<p17::sc_17022>(17022, "friend_id " + text(other.id));
    // Checked first because the loop reads both lists by one index: the heroes for hire must be
    // the same in number and in order.
    ASSERT_EQ(heroes.fpinfo_size(), lineUp.partner_info_size());
    for (int index = 0; index < heroes.fpinfo_size(); ++index) {
        EXPECT_EQ(heroes.fpinfo(index).template_id(), lineUp.partner_info(index).template_id());
        EXPECT_EQ(heroes.fpinfo(index).estimate(), lineUp.partner_info(index).estimate());
    }
    // An unknown player gives an empty list here, where the line-up request answers him with an
    // error code.
    EXPECT_EQ(client.ask<p17::sc_17022>(17022, "friend_id { high: 0 low: 999999 }").fpinfo_size(), 0) << "unknown";
}

// Another player's card shows what his character and heroes wear: a piece is answered for the fighter wearing it only.
TEST_F(PracticeSocial, AnotherPlayersWornPieceIsShownForTheFighterWearingIt) {
    TestClient& other = connect();
    Player& owner = other.signIn("demo");
    client.signIn("onlooker");
    const auto wornBy = [&](ItemPlace place) {
        const auto found = std::ranges::find(owner.items, place, &Item::place);
        if (found == owner.items.end()) throw std::runtime_error("demo wears nothing there");
        // A copy, so the pieces stay as they were whatever becomes of the owner's items. The
        // exception above ends the test with its text if demo wears nothing of the kind.
        return *found;
    };
    const Item onHimself = wornBy(ItemPlace::WornByProtagonist);
    const Item onAHero = wornBy(ItemPlace::WornByHero);
    const auto asked = [&](Id64 user, Id64 partner, const Item& item) {
        return "user_id " + text(user) + " partner_id " + text(partner) + " item_id " + text(item.id);
    };
    // The character's own piece is asked for with a zero partner id, the hero's with the id of its
    // wearer. The owner in the answer has to be that same wearer.
    for (const auto& [partner, piece] : {std::pair{Id64{}, onHimself}, std::pair{onAHero.wearer, onAHero}}) {
        const p14::item_detail_info& shown =
            client.ask<p14::sc_14070>(14070, asked(owner.id, partner, piece)).item_info();
        EXPECT_EQ(shown.template_id(), piece.templateId);
        EXPECT_EQ(Id64::from(shown.owner()), piece.wearer);
    }
    const Item inTheBag = *std::ranges::find(owner.items, ItemPlace::Bag, &Item::place);
    // Wrong fighter, in both directions, then a piece that nobody wears, then an unknown player.
    // None gets an answer, so what arrived before has to be dropped for the emptiness to mean
    // anything.
    for (const std::string& refused :
         {asked(owner.id, onAHero.wearer, onHimself), asked(owner.id, Id64{}, onAHero),
          asked(owner.id, Id64{}, inTheBag), asked(Id64::fromNumber(999999), Id64{}, onHimself)}) {
        client.forget();
        client.send(14070, refused);
        EXPECT_TRUE(client.all<p14::sc_14070>().empty()) << refused;
    }
}

// Whoever a guild's member list shows stands in the rank lists too, at the power and level that it shows.
TEST_F(PracticeSocial, ThePowerAndLevelListsRankEveryPlayerAndGuildMemberBesideTheResidents) {
    TestClient& other = connect();
    client.signIn("demo");
    const Player& second = other.signIn("demo2");
    const auto members = client.ask<p33::sc_33011>(33011).member_list();
    ASSERT_GT(members.size(), 5);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        const auto ranks = client.ask<p36::sc_36010>(36010, "type: " + std::to_string(type)).ranks();
        const auto named = [&](const std::string& name) {
            // Exactly one row per name: a player must be neither missing nor listed twice.
            return std::ranges::count(ranks, name, &p36::Rank::user_name);
        };
        EXPECT_EQ(named(second.name), 1);
        EXPECT_EQ(named("星岚旅人"), 1);
        // demo is both one of the two players and a guild member, hence the 1 taken off. With 30
        // residents and 10 members that makes 30 + 2 + 10 - 1 = 41, and the list must be longer
        // still.
        EXPECT_GT(ranks.size(), static_cast<int>(residents(world).size()) + 2 + members.size() - 1);
        for (const auto& member : members) {
            // Rows are matched by id; power, level and guild are then compared with what the
            // member list told.
            const auto row = std::ranges::find_if(
                ranks, [&](const p36::Rank& each) { return Id64::from(each.user_id()) == Id64::from(member.id()); });
            ASSERT_NE(row, ranks.end()) << member.ShortDebugString();
            EXPECT_EQ(row->estimate(), member.estimate());
            EXPECT_EQ(row->level(), member.lvl());
            EXPECT_EQ(row->guild_name(), "星岚");
        }
        // List 1 is ordered by power and list 2 by level, from high to low. Equal neighbours are
        // allowed. Both getters must have the same type for this choice to compile.
        const auto order = type == 1 ? &p36::Rank::estimate : &p36::Rank::level;
        EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater{}, order));
    }
}

// A name in a list is one person: the guilds' made-up members, the residents and the players each have their own.
TEST_F(PracticeSocial, NoTwoInTheRankListsShareAName) {
    client.signIn("demo");
    for (const int type : {1, 2}) {
        const auto ranks = client.ask<p36::sc_36010>(36010, "type: " + std::to_string(type)).ranks();
        std::map<std::string, int> named;
        for (const auto& row : ranks) ++named[row.user_name()];
        // The map counts the rows of a name, so a shared name fails with the name itself and the
        // list it stands in.
        for (const auto& [name, count] : named) EXPECT_EQ(count, 1) << name << " in list " << type;
    }
}

TEST_F(PracticeSocial, AFriendWhoseMirrorIsHiredIsToldByAMailFromTheHirer) {
    TestClient& other = connect();
    Player& first = client.signIn("demo");
    Player& second = other.signIn("demo2");
    // The mirror of a friend is what gets hired, so the two befriend each other first: one asks,
    // the other agrees.
    other.send(25002, "user_id " + text(first.id));
    client.send(25004, "user_id " + text(second.id) + " is_agree: 1");
    const int teamId = other.ask<p41::sc_41001>(41001).team_info().team_id();
    // demo's earlier mails are dropped here, so the mail push read below is the one that the
    // hiring brings.
    client.forget();
    other.send(41025, "team_id: " + std::to_string(teamId) + " id " + text(first.id));
    // What joins the team is marked as a mirror: the friend himself is not drawn into it.
    EXPECT_EQ(other.last<p41::sc_41007>().user_list(0).is_mirror(), 1);
    client.settle();
    const p21::mail_info told = client.last<p21::sc_21001>().mail_list(0);
    EXPECT_EQ(told.sender_nick(), second.name);
    EXPECT_EQ(gm::Id64::from(told.sender_id()), second.id);
    EXPECT_EQ(told.type(), p21::mail_info::MT_PRIVATE);
    EXPECT_EQ(told.content(), "星岚旅伴雇佣了你的镜像，与你的镜像一同组队出征。");
    // The push alone would not outlast the session; asked for anew, the mailbox has the same mail
    // at its top.
    EXPECT_EQ(client.ask<p21::sc_21001>(21001).mail_list(0).mail_id().low(), told.mail_id().low()) << "kept";
}

// demo's friends hold two single women old enough to marry: 月下弦 refuses and her ring's price comes back by mail,
// 林间鹿 accepts, and from then on every card and friend list shows them as married.
// The answers to an add are those the client knows: 0 offline, 2 sent, 5 oneself.
TEST_F(PracticeSocial, AnAddIsAnsweredWithTheClientsCodesAndACardNamesTheRealGuild) {
    TestClient& other = connect();
    Player& first = client.signIn("demo");
    Player& second = other.signIn("demo2");
    EXPECT_EQ(other.ask<p25::sc_25002>(25002, "user_id { high: 0 low: 987654 }").type(), 0) << "nobody";
    EXPECT_EQ(other.ask<p25::sc_25002>(25002, "user_id " + text(second.id)).type(), 5);
    EXPECT_EQ(other.ask<p25::sc_25002>(25002, "user_id " + text(first.id)).type(), 2);
    client.send(25004, "user_id " + text(second.id) + " is_agree: 1");
    // Asking again for someone who is already a friend is no error: the answer is the same 2 as
    // for a fresh request.
    EXPECT_EQ(other.ask<p25::sc_25002>(25002, "user_id " + text(first.id)).type(), 2) << "a friend already";

    // Short and full name are compared with demo's real guild. The player without one gets an
    // empty name below, not an invented guild.
    const auto card = other.ask<p25::sc_25008>(25008, "user_id " + text(first.id));
    EXPECT_EQ(card.guild_name(), "星岚");
    EXPECT_EQ(card.short_name(), "岚");
    EXPECT_EQ(other.ask<p25::sc_25008>(25008, "user_id " + text(second.id)).guild_name(), "") << "in no guild";
}

TEST_F(PracticeSocial, AFriendOfTheListNamesHisGuild) {
    client.signIn("demo");
    const auto list = client.ask<p25::sc_25001>(25001);
    // The first resident must be both a friend of demo and a member of a guild; the two assertions
    // make sure of it before the row and the guild are read.
    Player& resident = *residents(world).front();
    const auto entry = std::ranges::find_if(
        list.friend_list(), [&](const auto& each) { return gm::Id64::from(each.friend_id()) == resident.id; });
    ASSERT_NE(entry, list.friend_list().end());
    const guild::Guild* guild = guild::guildOf(resident);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(entry->guild_name(), guild->name);
}

// A resident who talks in the world, has just answered, or plays in the player's team is about: the friend list and a
// search show him online, as the chat and the team show him playing.
TEST_F(PracticeSocial, AResidentWhoSpeaksOrPlaysInATeamShowsAsOnline) {
    client.signIn("demo");
    const auto isOnline = [&](const std::string& name) {
        const auto& found = client.ask<p10::sc_10016>(10016, "name: '" + name + "'").users();
        // The search must find exactly one person, so that a namesake cannot answer for him.
        return found.size() == 1 && found[0].online() == 1;
    };
    const auto leaveTimeOf = [&](Id64 id) {
        for (const auto& each : client.ask<p25::sc_25001>(25001).friend_list()) {
            if (Id64::from(each.friend_id()) == id) return std::optional(each.leave_time());
        }
        // No value means that the player is not in the friend list, while 0 means that he is in it
        // and online. Both returns must give the same optional type for the lambda to compile.
        return std::optional<int>();
    };
    clock.advance(120);
    client.send(18000);
    std::set<std::string> speakers;
    for (const auto* push : client.all<p18::sc_18001>()) {
        // Channel 1 is the world's. Lines of other channels say nothing about who is talking
        // there.
        if (push->channel() != 1) continue;
        for (const auto& line : push->chatmessage()) {
            if (!line.name().empty()) speakers.insert(line.name());  // not the system's news
        }
    }
    ASSERT_FALSE(speakers.empty());
    for (const std::string& speaker : speakers) EXPECT_TRUE(isOnline(speaker)) << speaker << " talks in the world";

    const auto absent =
        std::ranges::find_if(residents(world), [&](Player* each) { return leaveTimeOf(each->id).value_or(0) != 0; });
    ASSERT_NE(absent, residents(world).end()) << "some friend is away";
    const Player& friendAway = **absent;
    client.send(18001, "channel: 3 msg: '在吗' user_id " + text(friendAway.id));
    // The answer is not immediate: three seconds pass before the client looks for it.
    clock.advance(3);
    client.settle();
    ASSERT_EQ(client.last<p18::sc_18001>().chatmessage(0).name(), friendAway.name) << "he answers";
    EXPECT_EQ(leaveTimeOf(friendAway.id), 0);
    // Two hours of silence wear the presence off again, so an answer does not leave him online for
    // good.
    clock.advance(2 * 3600);
    EXPECT_NE(leaveTimeOf(friendAway.id), 0) << "and is away again after a while of silence";

    client.send(41002, "type: 2 in_auto_match: 1");
    // The search for a team needs a few seconds too before a mate is found, and the team push then
    // names him.
    clock.advance(3);
    client.settle();
    ASSERT_FALSE(client.all<p41::sc_41007>().empty());
    const std::string mate = client.last<p41::sc_41007>().user_list(0).nickname();
    EXPECT_TRUE(isOnline(mate)) << mate;
}

// A resident who answers a friend request greets the player at once: the list that the answer brings, and the list
// asked for after, show him online.
TEST_F(PracticeSocial, AResidentWhoHasJustAcceptedAndGreetedShowsAsOnline) {
    Player& player = client.signIn("demo");
    const auto& known = residents(world);
    // Looks for one who is neither online already nor a friend: with the first, being online later
    // would prove nothing, and with the second there would be nobody to add.
    const auto away = std::find_if(known.begin() + 8, known.end(), [&](Player* each) {
        return !seemsOnline(world, *each) &&
               std::ranges::none_of(friendsOf(player), [&](Player* friendOf) { return friendOf == each; });
    });
    ASSERT_NE(away, known.end());
    const Player& resident = **away;
    // 2 says that the request was sent, not that it was accepted. The acceptance and the greeting
    // come within the 15 seconds after it.
    EXPECT_EQ(client.ask<p25::sc_25002>(25002, "user_id " + text(resident.id)).type(), 2);
    clock.advance(15);
    client.settle();
    ASSERT_EQ(client.last<p18::sc_18001>().chatmessage(0).name(), resident.name) << "he greets the player";
    const auto added = client.last<p25::sc_25010>();
    // The push holds the new friend alone and not the whole list, which is asked for separately
    // below.
    ASSERT_EQ(added.friend_list_size(), 1);
    EXPECT_EQ(Id64::from(added.friend_list(0).friend_id()), resident.id);
    EXPECT_EQ(added.friend_list(0).leave_time(), 0) << "the friend who has joined the list";
    for (const auto& each : client.ask<p25::sc_25001>(25001).friend_list()) {
        if (Id64::from(each.friend_id()) == resident.id) EXPECT_EQ(each.leave_time(), 0) << "the list";
    }
}

TEST_F(PracticeSocial, ARefusedRingIsRefundedByMailAndTheNewWifeShowsAsMarried) {
    Player& groom = client.signIn("demo");
    const auto& known = residents(world);
    // Residents picked by their place in the list: the eighth turns the proposal down, the sixth
    // accepts. A change in the residents' order changes what this test does.
    Player& refusing = *known[7];
    Player& accepting = *known[5];
    const auto& friends = client.ask<p25::sc_25001>(25001);
    int singleWomen = 0;
    for (const auto& each : friends.friend_list()) {
        const bool single = gm::Id64::from(each.couple_id()) == gm::Id64{};
        // A zero couple id means unmarried. Sex 2 is a woman, and only those of level 40 and up
        // are counted.
        singleWomen += each.sex() == 2 && each.user_level() >= 40 && single;
    }
    EXPECT_EQ(singleWomen, 2);

    const auto propose = [&](const Player& bride) {
        return client.ask<p28::sc_38001>(38001, "friend_id " + text(bride.id) + " ring_templateId: 900001").result();
    };
    const int64_t before = countOf(groom, BOUND_CRYSTAL);
    ASSERT_EQ(propose(refusing), 0);
    // The price is measured and not written down, so the refund is checked against what was really
    // taken.
    const int64_t price = before - countOf(groom, BOUND_CRYSTAL);
    ASSERT_GT(price, 0);
    // Counted after the proposal and before its answer, so the refund is the one mail by which the
    // list may grow.
    const int mails = client.ask<p21::sc_21001>(21001).mail_list_size();
    client.forget();
    // Small steps with a poll after each, so that work due in any of the six seconds runs close to
    // its time and not all at once.
    for (int second = 0; second < 6; ++second) clock.advance(1), server.poll();
    client.settle();
    // The price is still missing from the purse at this point; the refund lies in the mail until
    // it is collected.
    EXPECT_EQ(countOf(groom, BOUND_CRYSTAL), before - price) << "nothing straight into the purse";
    const p21::mail_info refund = client.last<p21::sc_21001>().mail_list(0);
    ASSERT_EQ(refund.attach_items_size(), 1);
    EXPECT_EQ(refund.attach_items(0).count(), price);
    // The mail names the one who refused, so that a groom with several proposals can tell which of
    // them it is about.
    EXPECT_NE(refund.content().find(refusing.name), std::string::npos);
    EXPECT_EQ(client.ask<p21::sc_21001>(21001).mail_list_size(), mails + 1);

    ASSERT_EQ(propose(accepting), 0);
    for (int second = 0; second < 6; ++second) clock.advance(1), server.poll();
    client.settle();
    EXPECT_EQ(client.ask<p28::sc_38000>(38000).marriage_state(), 2);
    // The marriage has to show in three places: the state asked for above, the wife's row in this
    // list, and the card that a stranger reads.
    for (const auto& each : client.ask<p25::sc_25001>(25001).friend_list()) {
        if (gm::Id64::from(each.friend_id()) == accepting.id)
            EXPECT_EQ(gm::Id64::from(each.couple_id()), groom.id) << "her row in his list";
    }
    TestClient& onlooker = connect();
    onlooker.signIn("card_reader");
    const auto& card = onlooker.ask<p10::sc_10014>(10014, "user_id " + text(groom.id));
    EXPECT_EQ(gm::Id64::from(card.couple().id()), accepting.id);
    EXPECT_EQ(card.couple().name(), accepting.name);
}

// A ring's price comes from the bound crystals first and then the recharged ones; its refund puts each back.
TEST_F(PracticeSocial, ARefusedRingGoesBackIntoThePursesThatPaidForIt) {
    struct Case {
        int64_t bound, recharged;
        // What the refund mail must hold, by currency. The ring costs 99: with 500 bound it is
        // paid from them alone, with 40 bound the other 59 come from the recharged crystals.
        std::map<int, int64_t> refunded;
    };
    const Case cases[] = {{500, 0, {{BOUND_CRYSTAL, 99}}}, {40, 500, {{BOUND_CRYSTAL, 40}, {CRYSTAL, 59}}}};
    Player& groom = client.signIn("demo");
    const auto& known = residents(world);
    std::vector<Player*> refusing;  // the single women but the one who says yes, and the resident couple
    // Starts after the two married residents and leaves out index 5, who accepts and would bring
    // no refund.
    for (std::size_t index = 2; index < known.size(); ++index) {
        if (known[index]->sex == 2 && index != 5) refusing.push_back(known[index]);
    }
    ASSERT_GE(refusing.size(), std::size(cases));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bound);
        // The place of the case in the array picks the bride, so no two cases propose to the same
        // one. The assertion above makes sure that there are enough.
        const Player& bride = *refusing[static_cast<std::size_t>(&each - cases)];
        groom.purse[BOUND_CRYSTAL] = each.bound;
        groom.purse[CRYSTAL] = each.recharged;
        ASSERT_EQ(client.ask<p28::sc_38001>(38001, "friend_id " + text(bride.id) + " ring_templateId: 900001").result(),
                  0);
        for (int second = 0; second < 6; ++second) clock.advance(1), server.poll();
        // The newest mail stands first. The title is checked before the rest, as the first mail
        // would be another one if no refund had come.
        const p21::mail_info refund = client.ask<p21::sc_21001>(21001).mail_list(0);
        ASSERT_EQ(refund.title(), "求婚未果");
        // The text tells the whole price, 40 + 59 = 99 in the second case, though the attachments
        // keep the two currencies apart.
        EXPECT_NE(refund.content().find("99水晶已退还"), std::string::npos);
        std::map<int, int64_t> attached;
        // The low half of the item id is the currency's number here, and amounts of the same
        // currency are added up.
        for (const auto& item : refund.attach_items()) attached[int(item.item_id().low())] += item.count();
        EXPECT_EQ(attached, each.refunded);

        client.ask<p21::sc_21006>(21006, "mail_ids " + text(gm::Id64::from(refund.mail_id())));
        // With the mail collected, both purses are back at what they held before the proposal:
        // nothing is lost, and no bound crystal returns as a recharged one.
        EXPECT_EQ(groom.purse[BOUND_CRYSTAL], each.bound);
        EXPECT_EQ(groom.purse[CRYSTAL], each.recharged);
    }
}

// A proposal that a player leaves unanswered for a day lapses and is refunded like a refused one; one answered in
// time is refunded once.
TEST_F(PracticeSocial, AProposalLeftUnansweredForADayLapsesAndItsRingIsRefunded) {
    Player& groom = client.signIn("demo");
    TestClient& first = connect();
    TestClient& second = connect();
    Player& refusing = first.signIn("bride_one");
    Player& silent = second.signIn("bride_two");
    // Set by hand, so that the proposals do not depend on what a new role is given.
    refusing.sex = silent.sex = 2;
    const auto propose = [&](const Player& bride) {
        return client.ask<p28::sc_38001>(38001, "friend_id " + text(bride.id) + " ring_templateId: 900001").result();
    };
    // Asks for the mail list anew and counts the refunds by their title. The answer also becomes
    // the client's newest mail list, which is read further down.
    const auto refunds = [&] {
        const auto& mails = client.ask<p21::sc_21001>(21001).mail_list();
        return std::ranges::count(mails, std::string("求婚未果"), &p21::mail_info::title);
    };
    // Two proposals at the same moment, so both days end together: one will have been answered by
    // then, the other not.
    ASSERT_EQ(propose(refusing), 0);
    ASSERT_EQ(propose(silent), 0);
    ASSERT_EQ(second.last<p28::sc_38002>().req_size(), 1);

    clock.advance(3600);
    server.poll();
    // Refused after an hour, with agree 0: its refund comes at once and does not wait for the day
    // to end.
    EXPECT_EQ(first.ask<p28::sc_38003>(38003, "friend_id " + text(groom.id) + " agree: 0").result(), 0);
    EXPECT_EQ(refunds(), 1);
    // 3600 + 23 * 3600 - 1 = 86399 seconds since the proposal, one short of a day.
    clock.advance(23 * 3600 - 1);
    server.poll();
    EXPECT_EQ(second.ask<p28::sc_38000>(38000).reqlist_size(), 1) << "still waiting a second before the day is out";

    clock.advance(1);
    server.poll();
    // The day is now up for both proposals. A third refund would mean that the answered one had
    // lapsed as well.
    EXPECT_EQ(refunds(), 2) << "one refund each, the refused one once";
    const auto& mails = client.last<p21::sc_21001>().mail_list();
    // One of the refunds must name the bride who stayed silent; otherwise two for the refusing one
    // would pass as well.
    EXPECT_TRUE(std::ranges::any_of(mails, [&](const p21::mail_info& mail) {
        return mail.title() == "求婚未果" && mail.content().find(silent.name) != std::string::npos;
    }));
    // The lapse clears the request on the bride's side too, and her late yes is refused with 16
    // after the groom has got his refund.
    EXPECT_EQ(second.ask<p28::sc_38000>(38000).reqlist_size(), 0);
    EXPECT_EQ(second.ask<p28::sc_38003>(38003, "friend_id " + text(groom.id) + " agree: 1").result(), 16)
        << "a lapsed proposal cannot be taken";
}

}  // namespace
}  // namespace practice
