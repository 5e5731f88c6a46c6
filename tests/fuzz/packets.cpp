#include <fmt/core.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "framework/net/packer.h"
#include "framework/view.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "model/core/character_vo.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "model/core/view_options.h"
#include "platform/base/error.h"
#include "protocol/catalogue.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "support/app/town_test.h"

namespace test::fuzz {

namespace {

/// A packet's body is made from at most this many of the input's bytes.
constexpr std::size_t MOST_BYTES_A_PACKET = 4096;
/// Inputs before the client starts afresh, so that one run's state does not drift without end.
constexpr int INPUTS_A_CLIENT = 20000;
/// The player's level under a kept screen, at which every tab of the welfare is listed.
constexpr int KEPT_SCREEN_LEVEL = 60;
/// Options that a screen is opened with, as tables and links give them.
constexpr int MOST_OPTIONS = 3;
/// How far ahead a kept screen's running activity or work ends, beyond the time that a client's inputs pass.
constexpr std::int64_t KEPT_ACTIVITY_SECONDS = 30 * 24 * 3600;

/// Up to a few options: numbers such as ids and indexes hold, now and then a text or a list.
gm::ViewOptions optionsFrom(Bytes& bytes) {
    std::vector<gm::ViewOption> options;
    for (int count = bytes.byte() % (MOST_OPTIONS + 1); count > 0; --count) {
        const std::uint8_t kind = bytes.byte();
        const auto number = [&] { return static_cast<int>(bytes.interestingNumber()); };
        if (kind % 8 == 7) {
            options.emplace_back(std::string(bytes.take(bytes.byte() % 16)));
        } else if (kind % 8 == 6) {
            options.emplace_back(std::vector<int>{number(), number()});
        } else {
            options.emplace_back(number());
        }
    }
    return gm::ViewOptions(std::move(options));
}

/// The number by which two bytes of an input name a screen: a hash of its view name, so that a kept input opens the
/// same screen however many others are registered (the first by name where two share one). Two bytes that make no
/// screen's number pick one by its place among the names.
std::uint16_t screenNumber(std::string_view viewName) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : viewName) hash = (hash ^ byte) * 16777619u;
    return static_cast<std::uint16_t>(hash ^ hash >> 16);
}

/// A screen that stays open under every input, so that its handlers hear every packet: `FUZZ_SCREEN` names it and
/// the numbers it opens with, as "Gift.GiftView 4". Unset, inputs open any registered screen now and then.
struct KeptScreen {
    std::string name;
    gm::ViewOptions options;
};

std::optional<KeptScreen> keptScreen() {
    const char* named = std::getenv("FUZZ_SCREEN");
    if (!named || !*named) return std::nullopt;
    std::istringstream words(named);
    KeptScreen screen;
    words >> screen.name;
    std::vector<gm::ViewOption> options;
    for (int number = 0; words >> number;) options.emplace_back(number);
    screen.options = gm::ViewOptions(std::move(options));
    return screen;
}

/// The whole game, signed in and standing in town, as the screens' tests have it. It lives across inputs: each input
/// opens at most one screen and pushes packets, and what it opened is closed after it.
class SignedInClient : public TownTest {
public:
    SignedInClient() : screenNames(gm::screens().viewNames()), _town(fw::GamePlugin::getInstance().getCurrentState()) {
        for (const auto& view : fw::openViews()) _townViews.insert(view.get());
        if (_kept) {
            // As a player who reaches that screen in play: every feature open, and every tab of its level.
            player().level = KEPT_SCREEN_LEVEL;
            openAllSystems();
            step();
        }
        keepScreenOpen();
        if (_kept && _keptViews.empty()) refuseKeptScreen();
        townIds = ids();
    }
    void TestBody() override {}

    /// Opens the screen that the next bytes name, so that the handlers of its own command wait as well. It takes
    /// options as a table or a link gives them, which a screen without options of its own meets with its defaults.
    void openScreen(Bytes& bytes) {
        const std::uint64_t number = bytes.number(2);
        const auto named = std::ranges::find(screenNames, number, screenNumber);
        const std::string& name = _kept                        ? _kept->name
                                  : named != screenNames.end() ? *named
                                                               : screenNames[number % screenNames.size()];
        const gm::ViewOptions options = optionsFrom(bytes);
        pf::guarded("opening " + name, [&] { gm::screens().open(name, options); });
        step();
    }

    /// Closes what the input opened and forgets what it sent, heard and reported.
    void tidy() {
        for (const auto& view : fw::openViews()) {
            if (!isStanding(*view)) pf::guarded("closing a view", [&] { view->closeView(); });
        }
        step();
        keepScreenOpen();
        clearSent();
        clearEvents();
        takeReports();
    }

    /// False once an input has taken the client out of town or off the line; then a new one is wanted.
    bool standsInTown() const { return isConnected() && fw::GamePlugin::getInstance().getCurrentState() == _town; }

    /// The server messages that some handler waits for now.
    static std::vector<int> ids() { return fw::NetPlugin::getInstance().registeredIds(); }

    const std::vector<std::string> screenNames;
    /// What `ids` answers in town, with the kept screen if any and no other open, which is most inputs: listing them
    /// costs as much as many packets.
    std::vector<int> townIds;

private:
    bool isStanding(const fw::View& view) const {
        if (_townViews.contains(&view)) return true;
        return std::ranges::any_of(_keptViews, [&](const auto& kept) { return kept.lock().get() == &view; });
    }

    /// Opens the kept screen again if an input closed it; its views stand like the town's.
    void keepScreenOpen() {
        if (!_kept || std::ranges::any_of(_keptViews, [](const auto& kept) { return !kept.expired(); })) return;
        prepareKeptScreen();
        pf::guarded("opening " + _kept->name, [&] { gm::screens().open(_kept->name, _kept->options); });
        step();
        _keptViews.clear();
        for (const auto& view : fw::openViews()) {
            if (!_townViews.contains(view.get())) _keptViews.push_back(view);
        }
    }

    /// What the server has told a player who reaches the kept screen, told again before each opening, since an
    /// input may have taken it back: a guild for the guild's screens, its battle or boss running, its work posts.
    void prepareKeptScreen() {
        const std::string& name = _kept->name;
        const bool guildBattle = name == "Union.UnionBattleMainView";
        const bool guildBoss = name == "UnionBossBattleView";
        const bool guildWork = name == "Union.WorkView";
        if (!guildBattle && !guildBoss && !guildWork) return;
        const gm::Id64 me = gm::Util::getCharacterVO().id;
        push<p33::sc_33000>(fmt::format(R"(has_join: 1
            union_info {{ base_info {{ id: 9 name: "星岚" short_name: "岚" lvl: 6 member_limit: 30 join_type: 1
                                      join_lvl: 27 icon_id: 3 }} }}
            member_list {{ id {{ high: {} low: {} }} nickname: "我" lvl: {} job: 8 join_time: 1 }}
            member_list {{ id {{ high: 0 low: 501 }} nickname: "长老" lvl: 40 job: 2 join_time: 1 }})",
                                        me.high, me.low, KEPT_SCREEN_LEVEL));
        const std::int64_t now = gm::Util::getServerTime();
        const std::int64_t end = now + KEPT_ACTIVITY_SECONDS;
        if (guildBattle) push<p30::sc_30101>(fmt::format("king_id: 8 flag: 1 start_time: {} end_time: {}", now, end));
        if (guildBoss) {
            push<p30::sc_30302>(fmt::format("act_open_time: {} act_close_time: {} act_state: 1", now, end));
        }
        if (guildWork) {
            push<p33::sc_33101>(fmt::format(
                "work_info {{ pos: 1 id: 101 status: 1 timestamp: {} }} work_info {{ pos: 2 id: 101 status: 0 }}",
                end));
        }
        step();
    }

    /// A kept screen that does not open would leave every input to the town alone, which looks like a sound run.
    [[noreturn]] void refuseKeptScreen() {
        std::fprintf(stderr, "FUZZ_SCREEN: %s does not open with those numbers\n", _kept->name.c_str());
        for (const std::string& report : takeReports()) std::fprintf(stderr, "  %s\n", report.c_str());
        std::exit(2);
    }

    const fw::State* _town;
    const std::optional<KeptScreen> _kept = keptScreen();
    std::set<const fw::View*> _townViews;
    std::vector<std::weak_ptr<fw::View>> _keptViews;
};

/// A message of the id that the next two bytes choose, filled from up to a few KB of the rest; or, if the kind byte
/// says so, a body of raw bytes that may not parse at all. Two bytes that make a waiting id name that message, so that
/// a kept input reaches the same handler however many others wait; any other number picks one by its place among the
/// sorted ids.
std::string nextPacket(Bytes& bytes, std::uint8_t kind, const std::vector<int>& ids) {
    const auto number = static_cast<int>(bytes.number(2));
    const int id = std::ranges::binary_search(ids, number) ? number : ids[number % ids.size()];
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
    const bool opens = bytes.byte() % 8 == 0;
    if (opens) client->openScreen(bytes);
    const std::vector<int> ids = opens ? SignedInClient::ids() : client->townIds;
    while (!bytes.empty() && client->isConnected()) {
        const std::uint8_t kind = bytes.byte();
        client->pushBytes(nextPacket(bytes, kind, ids));
        // Now and then time passes between packets, for what waits on a timer: in one frame, since the frames
        // between would cost most of the run.
        if ((kind & 0x38) == 0x38) client->stepOneFrame(((kind & 0x3) + 1) / 2.0);
    }
    client->tidy();
}

void endPackets() {
    clientOfThisProcess().client.reset();
}

}  // namespace test::fuzz
