#include <google/protobuf/message.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/net/packer.h"
#include "framework/view.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "model/core/screen_registry.h"
#include "platform/base/error.h"
#include "protocol/catalogue.h"
#include "support/app/town_test.h"

namespace test::fuzz {

namespace {

/// A packet's body is made from at most this many of the input's bytes.
constexpr std::size_t MOST_BYTES_A_PACKET = 4096;
/// Inputs before the client starts afresh, so that one run's state does not drift without end.
constexpr int INPUTS_A_CLIENT = 20000;

/// The whole game, signed in and standing in town, as the screens' tests have it. It lives across inputs: each input
/// opens at most one screen and pushes packets, and what it opened is closed after it.
class SignedInClient : public TownTest {
public:
    SignedInClient() : screenNames(gm::screens().viewNames()), _town(fw::GamePlugin::getInstance().getCurrentState()) {
        for (const auto& view : fw::openViews()) _standingViews.insert(view.get());
    }
    void TestBody() override {}

    /// Opens the screen that the number names, so that the handlers of its own command wait as well.
    void openScreen(std::uint64_t choice) {
        const std::string& name = screenNames[choice % screenNames.size()];
        pf::guarded("opening " + name, [&] { gm::screens().open(name, {}); });
        step();
    }

    /// Closes what the input opened and forgets what it sent, heard and reported.
    void tidy() {
        for (const auto& view : fw::openViews()) {
            if (!_standingViews.contains(view.get())) pf::guarded("closing a view", [&] { view->closeView(); });
        }
        step();
        clearSent();
        clearEvents();
        takeReports();
    }

    /// False once an input has taken the client out of town or off the line; then a new one is wanted.
    bool standsInTown() const { return isConnected() && fw::GamePlugin::getInstance().getCurrentState() == _town; }

    /// The server messages that some handler waits for now.
    static std::vector<int> ids() { return fw::NetPlugin::getInstance().registeredIds(); }

    const std::vector<std::string> screenNames;

private:
    const fw::State* _town;
    std::set<const fw::View*> _standingViews;
};

/// A message of the id that the next two bytes choose, filled from up to a few KB of the rest; or, if the kind byte
/// says so, a body of raw bytes that may not parse at all.
std::string nextPacket(Bytes& bytes, std::uint8_t kind, const std::vector<int>& ids) {
    const int id = ids[bytes.number(2) % ids.size()];
    const std::size_t length = kind & 0x40 ? bytes.number(2) % (MOST_BYTES_A_PACKET + 1) : bytes.byte();
    Bytes source(bytes.take(length));
    if (kind & 0x80) return fw::Packer::pack(id, source.take(MOST_BYTES_A_PACKET));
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
    if (!client || !client->standsInTown() || ++inputs % INPUTS_A_CLIENT == 0) {
        client.reset();
        client = std::make_unique<SignedInClient>();
    }
    Bytes bytes(input);
    // Opening a screen costs as much as a hundred packets, so one input in eight does.
    if (bytes.byte() % 8 == 0) client->openScreen(bytes.number(2));
    const std::vector<int> ids = SignedInClient::ids();
    while (!bytes.empty() && client->isConnected()) {
        const std::uint8_t kind = bytes.byte();
        client->pushBytes(nextPacket(bytes, kind, ids));
        // Now and then time passes between packets, for what waits on a timer.
        if ((kind & 0x38) == 0x38) client->step((kind & 0x3) / 2.0);
    }
    client->tidy();
}

void endPackets() {
    clientOfThisProcess().client.reset();
}

}  // namespace test::fuzz
