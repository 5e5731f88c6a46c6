#include <google/protobuf/message.h>

#include <memory>
#include <vector>

#include "framework/net/net_plugin.h"
#include "framework/net/packer.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "model/core/screen_registry.h"
#include "platform/base/error.h"
#include "protocol/catalogue.h"
#include "support/app/town_test.h"

namespace test::fuzz {

namespace {

/// A packet's body is made from at most this many of the input's bytes.
constexpr std::size_t MOST_BYTES_A_PACKET = 96;
/// Inputs before the client starts afresh, so that one run's state does not drift without end.
constexpr int INPUTS_A_CLIENT = 100;

/// The whole game, signed in and standing in town, as the screens' tests have it.
class SignedInClient : public TownTest {
public:
    SignedInClient() : screenNames(gm::screens().viewNames()) {}
    void TestBody() override {}

    /// Opens the screen that the byte names, if any, so that the handlers of its own command wait as well.
    void openScreen(std::uint8_t choice) {
        if (choice >= screenNames.size()) return;
        pf::guarded("opening " + screenNames[choice], [&] { gm::screens().open(screenNames[choice], {}); });
        step(0.5);
    }

    /// The server messages that some handler waits for now.
    static std::vector<int> ids() { return fw::NetPlugin::getInstance().registeredIds(); }

    const std::vector<std::string> screenNames;
};

/// A message of the id that the first two bytes choose, filled from the rest; or, if the length byte says so, a
/// body of raw bytes that may not parse at all.
std::string nextPacket(Bytes& bytes, const std::vector<int>& ids) {
    const int id = ids[bytes.number(2) % ids.size()];
    const std::uint8_t length = bytes.byte();
    Bytes source(bytes.take(length % MOST_BYTES_A_PACKET));
    if (length & 0x80) return fw::Packer::pack(id, source.take(MOST_BYTES_A_PACKET));
    const std::unique_ptr<google::protobuf::Message> message =
        gm::Catalogue::create(gm::Catalogue::Direction::ToClient, id);
    if (!message) return fw::Packer::pack(id, source.take(MOST_BYTES_A_PACKET));
    fillMessage(*message, source);
    return fw::Packer::pack(id, message->SerializePartialAsString());
}

struct Client {
    std::unique_ptr<SignedInClient> client;
    int inputs = 0;
};

Client& clientOfThisProcess() {
    static Client client;
    return client;
}

}  // namespace

void packets(std::string_view input) {
    auto& [client, inputs] = clientOfThisProcess();
    if (!client || ++inputs % INPUTS_A_CLIENT == 0) {
        client.reset();
        client = std::make_unique<SignedInClient>();
    }
    Bytes bytes(input);
    client->openScreen(bytes.byte());
    const std::vector<int> ids = SignedInClient::ids();
    while (!bytes.empty()) {
        client->pushBytes(nextPacket(bytes, ids));
        client->step(bytes.byte() % 4 / 2.0);
    }
    client->step(1);
    client->takeReports();
}

void endPackets() {
    clientOfThisProcess().client.reset();
}

}  // namespace test::fuzz
