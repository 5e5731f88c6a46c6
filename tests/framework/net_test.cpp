/*
 * Checks the path of a message between a command and the network: packing, sending, cutting the
 * incoming bytes into packets, parsing and calling handlers. Most tests push bytes into a
 * `PlainChannel` and read what `SaleCommand` noted. Bad input must be reported and passed over
 * without losing the packets behind it. Handlers may pause the network, replace or remove
 * themselves or drop the channel while packets are still waiting. The last test runs the same path
 * over a TCP socket on the local machine.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/net/net_plugin.h"
#include "framework/probes.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "support/plain_game.h"

namespace test {
namespace {

using namespace std::string_literals;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

struct SaleCommand : fw::Command {
    SaleCommand() : Command("Sale") {}
    void initialize() override {
        addProtocolHandler(&SaleCommand::onSold);
        // No id is given at either registration: the handler's parameter type says which message
        // it wants.
        addProtocolHandler([](const p10::sc_10001&) {});
    }
    void onSold(const p14::sc_14003& answer) { results.push_back(answer.result()); }

    std::vector<int> results;
};

std::string sold(int result) {
    return fw::Packer::pack(14003, message<p14::sc_14003>("result: " + std::to_string(result)));
}

struct NetTest : RuntimeTest {
    fw::NetPlugin& net = fw::NetPlugin::getInstance();
    SaleCommand& command = fw::globalCommand<SaleCommand>();
    // The cast is unchecked. It relies on the fixture having registered a `PlainChannel` for the
    // game server before these members are initialised.
    PlainChannel& channel = static_cast<PlainChannel&>(*net.getChannel(fw::CHANNEL_ID::GAME_SERVER));
};

TEST(Packer, FramesBigEndianAndRefusesWhatDoesNotFit) {
    // The length counts what follows it: one flag byte and two id bytes make 3 for an empty body.
    // The id 22010 is 0x55FA, high byte first. The `s` suffix is needed because a plain literal
    // would end at the first zero byte.
    EXPECT_EQ(fw::Packer::pack(22010, ""), "\x00\x03\x00\x55\xFA"s);
    // The largest body is 65532 bytes, which with the three header bytes gives 65535, all that a
    // two-byte length can say. One byte more is refused, as is the id 88001, which does not fit
    // into two bytes.
    EXPECT_EQ(fw::Packer::pack(10013, std::string(65532, 'x')).substr(0, 6), "\xFF\xFF\x00\x27\x1Dx"s);
    EXPECT_THROW(fw::Packer::pack(10013, std::string(65533, 'x')), fw::Error);
    EXPECT_THROW(fw::Packer::pack(88001, ""), fw::Error);
}

TEST(Packer, UnpacksTheIdAndEveryByteAfterTheHeaderWhateverTheLengthAndFlagSay) {
    // The length field claims 9 although only five bytes follow, and the flag is 7. Neither
    // matters to `unpack`, which takes the id and the rest as the body. Four bytes cannot hold the
    // header of five and give no packet.
    const std::string bytes = "\x00\x09\x07\x27\x1D\x08\x01"s;
    const auto packet = fw::Packer::unpack(bytes);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->id, 10013);
    EXPECT_EQ(packet->body, "\x08\x01");
    EXPECT_EQ(fw::Packer::unpack("\x00\x03\x00\x27"s), std::nullopt);
}

TEST(MessageId, IsTheNumberInTheSchemasNameOfTheTypeAndARecordHasNone) {
    EXPECT_EQ(fw::messageId(p14::cs_14003()), 14003);
    // Seen through the base class the message must still give its own id, so the number comes from
    // the object and not from the static type.
    EXPECT_EQ(fw::messageId(static_cast<const fw::Message&>(p10::sc_10001())), 10001);
    // A record used inside messages has no number in its name, and asking for one is an error
    // rather than a zero.
    EXPECT_THROW(fw::messageId(p14::bag_item_info()), fw::Error);
    EXPECT_THROW(fw::messageId(p10::train_attribute()), fw::Error);
    EXPECT_EQ(fw::messageName(p14::cs_14003()), p14::cs_14003().GetTypeName());
}

TEST_F(NetTest, RequestsGoOutUnderTheirOwnIdsOrAreReported) {
    command.send(message<p14::cs_14003>("num: 2"));
    command.sendNoDataCmd(14011);
    // An id the schema does not know throws at the call, while the two failures below are reported
    // and the caller goes on.
    EXPECT_THROW(command.sendNoDataCmd(14999), fw::Error);

    p14::cs_14002 huge;
    // Twenty thousand entries of several bytes each come to more than the 65532 bytes a packet can
    // carry.
    for (int count = 0; count < 20000; ++count) huge.add_id_list()->set_low(count);
    fw::send(huge);
    expectReport("does not fit");
    net.send(fw::CHANNEL_ID::RESOURCE_SERVER, 14011, p14::cs_14011());
    expectReport("NetPlugin:send 异常 ");

    // None of the failed requests may have reached the channel, not even in part.
    EXPECT_THAT(sentIds(), ElementsAre(14003, 14011));
    EXPECT_THAT(sentTexts<p14::cs_14003>(), ElementsAre("num: 2"));
}

TEST_F(NetTest, PacketsSplitOrJoinedAtAnyByteArriveWholeAndInOrder) {
    const std::string stream = sold(1) + sold(300) + sold(2);
    // Every piece size is tried, from single bytes to the whole stream at once. The cuts so fall
    // inside lengths, ids and bodies as well as between packets. The 300 needs two bytes as a
    // varint, which makes the packets differ in length.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        for (std::size_t start = 0; start < stream.size(); start += piece) pushBytes(stream.substr(start, piece));
        // The exchange empties the results, so each size starts from nothing.
        EXPECT_THAT(std::exchange(command.results, {}), ElementsAre(1, 300, 2)) << piece;
    }
}

TEST_F(NetTest, ABadPacketIsReportedAndTheNextIsHandled) {
    // All four arrive in one push: an unknown id, a body that does not parse, a known message that
    // nobody here handles, and a good one. The third is no fault and gets no report.
    pushBytes(fw::Packer::pack(14999, "") + fw::Packer::pack(14003, "\xFF\xFF") + fw::Packer::pack(14002, "") +
              sold(1));
    expectReport("unknown id 14999");
    expectReport("14003 does not parse");
    EXPECT_THAT(command.results, ElementsAre(1));
}

TEST_F(NetTest, MessagesOfKindsInTurnEachReachOnlyTheirOwnHandlers) {
    int signIns = 0;
    addProbeCommand().addProtocolHandler([&](const p10::sc_10001&) { ++signIns; });
    // Kinds alternate within one push and an unknown id stands among them, so a handler chosen for
    // one packet must not be carried over to the next.
    pushBytes(sold(1) + fw::Packer::pack(10001, "") + sold(2) + fw::Packer::pack(14999, "") + sold(3));
    expectReport("unknown id 14999");
    EXPECT_THAT(command.results, ElementsAre(1, 2, 3));
    EXPECT_EQ(signIns, 1);
}

TEST_F(NetTest, TheConsoleNamesEachRequestAndEachMessageHandledButNotABadOne) {
    testing::internal::CaptureStderr();
    command.sendNoDataCmd(14011);
    pushBytes(sold(1) + fw::Packer::pack(14002, "") + fw::Packer::pack(14999, ""));
    // The capture is closed before the checks, as their own messages would otherwise end up in the
    // captured text.
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_THAT(lines, HasSubstr("[NetPlugin:send] protocolId = 14011\n"));
    EXPECT_THAT(lines, HasSubstr("[NetPlugin:receive] protocolId = 14003\n"));
    EXPECT_THAT(lines, HasSubstr("[NetPlugin:receive] protocolId = 14002\n"));
    EXPECT_THAT(lines, Not(HasSubstr("protocolId = 14999")));
    expectReport("unknown id 14999");
}

TEST_F(NetTest, AFloodOfBadPacketsWritesAFewLines) {
    p10::sc_10001 notUtf8;
    notUtf8.set_msg("\xFF\xFE");
    testing::internal::CaptureStderr();
    for (int packet = 1; packet <= 50000; ++packet) {
        // The partial form of serializing does not insist on complete messages, so the test can
        // build a body with text that is not UTF-8. Together with the unknown id this makes 100000
        // bad packets.
        pushBytes(fw::Packer::pack(14999, "") + fw::Packer::pack(10001, notUtf8.SerializePartialAsString()));
    }
    // The pause lets lines that were held back be written before the capture ends, so they count
    // against the limit too.
    step(1.5);
    pushBytes(sold(1));
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_LT(std::ranges::count(lines, '\n'), 40) << lines;
    EXPECT_THAT(command.results, ElementsAre(1));
    // The reports are taken without being compared, since their number and wording are not the
    // subject here.
    takeReports();
}

TEST_F(NetTest, APacketTooShortForAHeaderIsDroppedAndTheConnectionGoesOn) {
    // The length field counts the bytes after it: 0, 1 or 2 of them leave no room for the flag and the id.
    for (const std::string& shortPacket : {"\x00\x00"s, "\x00\x01\x00"s, "\x00\x02\x00\x55"s}) {
        // The short packet sits between two good ones. The reader must skip exactly the bytes its
        // length field announces, or the second sale would be read from the wrong place.
        pushBytes(sold(1) + shortPacket + sold(2));
        expectReport("shorter than a header");
        EXPECT_THAT(std::exchange(command.results, {}), ElementsAre(1, 2)) << shortPacket.size();
    }
    EXPECT_TRUE(channel.connected());
    // An unchanged history shows that the connection was not dropped and opened again.
    EXPECT_THAT(channel.history, ElementsAre("connecting", "connectSuccess"));
}

TEST_F(NetTest, EachRegistrationCallsTheNewestHandlerUntilRemoved) {
    Trace trace;
    // The command now has two registrations for 14003, the one from its `initialize` and this one.
    // Both call the newest handler, so one packet gives "second" twice and `onSold` is not called
    // any more.
    command.addProtocolHandler([&](const p14::sc_14003&) { trace.push_back("second"); });
    // With `true` as the last argument the handler is dropped if the command already has one for
    // this message.
    command.addProtocolHandler<p14::sc_14003>([&] { trace.push_back("ignored"); }, true);
    addProbeCommand().addProtocolHandler<p14::sc_14003>([&] { trace.push_back("other"); });
    pushBytes(sold(1));
    // This removes both registrations of the command, so the second packet reaches "other" alone.
    // After its command is removed too, the third packet is noted by nobody.
    command.removeProtocolHandler(14003);
    pushBytes(sold(1));
    fw::GamePlugin::getInstance().removeCommand("Probe");
    pushBytes(sold(1));
    EXPECT_THAT(trace, ElementsAre("second", "second", "other", "other"));
}

TEST_F(NetTest, EveryRegistrationSeesTheSameMessageAndOneRemovedDuringTheDispatchIsNotCalled) {
    std::vector<const fw::Message*> seen;
    const auto note = [&](const p14::sc_14003& answer) { seen.push_back(&answer); };
    fw::Command& second = addProbeCommand("Second");
    addProbeCommand("First").addProtocolHandler([&](const p14::sc_14003& answer) {
        note(answer);
        // The two registrations of the second command come later in the same dispatch, so removing
        // them here must already spare them the current message.
        if (answer.result() == 1) second.removeProtocolHandler(14003);
    });
    second.addProtocolHandler(note);
    second.addProtocolHandler(note);
    pushBytes(sold(2) + sold(1) + sold(3));
    // The first packet is seen three times. During the next one the handler removes the other two,
    // so it is seen once, and so is the last.
    ASSERT_EQ(seen.size(), 3u + 1u + 1u);
    // The message is parsed once and shared. The addresses are only compared, never followed,
    // because the messages are gone by now.
    EXPECT_THAT(std::vector(seen.begin(), seen.begin() + 3), Each(seen[0]));
    EXPECT_THAT(command.results, ElementsAre(2, 1, 3));
}

TEST_F(NetTest, AHandlerMayReplaceOrRemoveItselfOrItsCommandAndFinishesItsRun) {
    // Each handler holds a string long enough to live on the heap, and reads it after its own end: the address
    // sanitizer fails the test if the handler was destroyed under it.
    Trace trace;
    const std::string words(40, 'w');
    fw::Command& probe = addProbeCommand();
    probe.addProtocolHandler([&, words](const p14::sc_14003&) {
        // Replacing from inside adds a second registration, so the next packet calls "replacement"
        // twice. The running handler still uses its captured string afterwards and must not be
        // destroyed yet.
        probe.addProtocolHandler([&](const p14::sc_14003&) { trace.push_back("replacement"); });
        trace.push_back(words);
    });
    pushBytes(sold(1) + sold(2));
    probe.addProtocolHandler([&, words](const p14::sc_14003&) {
        // Both registrations lead to this handler. The first call removes them, so the second is
        // skipped and one entry is noted for packet 3 and none for packet 4.
        probe.removeProtocolHandler(14003);
        trace.push_back(words);
    });
    pushBytes(sold(3) + sold(4));
    probe.addProtocolHandler([&, words](const p14::sc_14003&) {
        fw::GamePlugin::getInstance().removeCommand("Probe");
        trace.push_back(words);
    });
    pushBytes(sold(5) + sold(6));
    // Handlers whose destruction was put off get a frame in which to go.
    step();
    EXPECT_THAT(trace, ElementsAre(words, "replacement", "replacement", words, words));
    EXPECT_THAT(command.results, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(NetTest, APauseDuringTheResumeKeepsTheRestInOrder) {
    addProbeCommand().addProtocolHandler<p14::sc_14002>([&] { net.pause(); });
    net.pause();
    pushBytes(sold(1) + fw::Packer::pack(14002, "") + sold(2));
    // The queue holds sale 1, 14002 and sale 2. The handler of 14002 pauses again, so the resume
    // stops after the first sale. The third joins the end of the queue, and the next resume
    // delivers 2 before 3.
    net.resume();
    pushBytes(sold(3));
    EXPECT_THAT(command.results, ElementsAre(1));
    net.resume();
    EXPECT_THAT(command.results, ElementsAre(1, 2, 3));
}

// Like every other step of a connection, its start reaches the channel between frames, not inside `connect`.
TEST_F(NetTest, AConnectionsStartIsToldBetweenFramesAndASendWithoutOneIsReported) {
    channel.disconnect();
    // Whatever the fixture sent while connecting is cleared, so that the later checks see this
    // test's requests alone.
    clearSent();
    testing::internal::CaptureStderr();
    command.send(message<p14::cs_14003>("num: 2"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("[SocketChannel:send] 异常 \n"));
    EXPECT_THAT(sentIds(), testing::IsEmpty());

    channel.connect();
    EXPECT_THAT(channel.history, ElementsAre("connecting", "connectSuccess")) << "nothing yet";
    step();
    // The second start is told as "reconnecting", because the channel had been connected before.
    EXPECT_THAT(channel.history, ElementsAre("connecting", "connectSuccess", "reconnecting", "connectSuccess"));
    command.send(message<p14::cs_14003>("num: 2"));
    EXPECT_THAT(sentIds(), ElementsAre(14003));
}

TEST_F(NetTest, AHandlerMayDropTheChannelThatCalledIt) {
    // Unregistering lets go of the channel while it is still handing out the packets of this push.
    // It must survive until that call returns, and the second sale must not be delivered. The test
    // does not touch its `channel` reference afterwards.
    addProbeCommand().addProtocolHandler<p14::sc_14003>([&] { net.unregisterChannel(fw::CHANNEL_ID::GAME_SERVER); });
    pushBytes(sold(1) + sold(2));
    step();
    EXPECT_THAT(command.results, ElementsAre(1));
}

TEST_F(StrictTest, ACommandTalksOverARealSocket) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, and `getsockname` reads it back
    // for the client. Fixed ports could collide with other programs.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Listening before the client connects is what lets the connection complete while nobody has
    // accepted it yet. Everything runs on one thread, so `accept` can only follow later.
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    const auto network = pf::makeTcpNetwork();
    TestRuntime game({.network = network.get()});
    const auto waitFor = [&](const auto& condition) {
        // Each try runs a frame, since the game reads and writes its sockets there, then sleeps a
        // millisecond. After 5000 tries the loop gives up, so a broken connection fails the test
        // instead of hanging it.
        for (int tries = 0; tries < 5000 && !condition(); ++tries, usleep(1000)) game.step();
        return condition();
    };
    const auto channel = std::make_shared<PlainChannel>("127.0.0.1", ntohs(address.sin_port));
    fw::NetPlugin::getInstance().registerChannel(channel);
    channel->connect();
    EXPECT_THAT(channel->history, testing::IsEmpty());
    ASSERT_TRUE(waitFor([&] { return channel->connected(); }));
    EXPECT_THAT(channel->history, ElementsAre("connecting", "connectSuccess"));
    const int server = accept(listener, nullptr, nullptr);

    SaleCommand& command = fw::globalCommand<SaleCommand>();
    command.send(message<p14::cs_14003>("num: 2"));
    std::string request(7, '\0');
    // Peeking leaves the bytes in the socket, so a request that has arrived only in part is looked
    // at again in full on the next try. Without `MSG_DONTWAIT` the call would block and the game
    // could not step.
    ASSERT_TRUE(waitFor([&] { return recv(server, request.data(), request.size(), MSG_PEEK | MSG_DONTWAIT) == 7; }));
    // Length 5 covers the flag, the id and two bytes of body. The id 14003 is 0x36B3, and the body
    // 10 02 is field 2 with the value 2.
    EXPECT_EQ(request, "\x00\x05\x00\x36\xB3\x10\x02"s);

    const std::string answer = sold(1);
    ASSERT_EQ(write(server, answer.data(), answer.size()), std::ssize(answer));
    EXPECT_TRUE(waitFor([&] { return command.results == std::vector{1}; }));
    close(server);
    close(listener);
}

}  // namespace
}  // namespace test
