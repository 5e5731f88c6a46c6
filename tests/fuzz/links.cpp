// Other players' chat lines, mails made of text ids and their parameters, and the links of rich text, as a signed-in
// client reads them: the chat screen shows the lines, and every link that a line or a mail shows is tapped.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/net/packer.h"
#include "framework/view.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "model/chitchat/chat_line.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/markup.h"
#include "model/core/player_links.h"
#include "model/email/email_vo.h"
#include "platform/base/error.h"
#include "protocol/p18.pb.h"
#include "protocol/p21.pb.h"
#include "support/app/town_test.h"
#include "tables/lookup.h"
#include "tables/t_lang_cn_table.h"
#include "tables/t_underline_redirect_table.h"
#include "ui/text/rich_text_links.h"
#include "ui/text/rich_text_markup.h"

namespace test::fuzz {

namespace {

constexpr int CHAT_MESSAGE = 18001;
/// Words are made of at most this many pieces.
constexpr int MOST_PIECES = 24;

/// The pieces that the markups and the links are made of, so that the fuzzer meets them without guessing them.
constexpr std::string_view PIECES[] = {
    "@U@", "@@", "@e", "<underline", ">",  "</underline>", "#G",         "#n",   "#T", "#",  "/#1#",    "/#2#", "/#9#",
    "%s",  "_",  "1_", "2_",         "3_", "4_1_",         "4_2_",       "5_1_", "6_", "7_", "http://", "\n",   "#01",
    "#28", "#r", "|",  "0",          "-1", "2147483647",   "4294967296", " ",    "名"};

/// Words in which the pieces of markup and links come up often, and any bytes now and then.
std::string wordsFrom(Bytes& bytes) {
    std::string words;
    for (int count = bytes.byte() % MOST_PIECES; count > 0 && !bytes.empty(); --count) {
        const std::uint8_t choice = bytes.byte();
        if (choice < std::size(PIECES)) {
            words += PIECES[choice];
        } else {
            words += bytes.take(choice % 8);
        }
    }
    return words;
}

/// A text of the text table, one that has slots more often than not; now and then an id that names none.
int textIdFrom(Bytes& bytes) {
    const auto rows = tables::all<tables::LangCn>();
    const std::uint8_t choice = bytes.byte();
    if (rows.empty() || choice % 8 == 0) return static_cast<int>(bytes.interestingNumber());
    return rows[bytes.number(2) % rows.size()]->unique_id;
}

/// The whole game, signed in and standing in town with the chat screen open. It lives across inputs, and closes
/// what an input opened after it.
class ReadingClient : public TownTest {
public:
    ReadingClient() {
        gm::CHITCHAT_VIEW.open({});
        step();
        for (const auto& view : fw::openViews()) _standingViews.insert(view);
    }
    void TestBody() override {}

    void tidy() {
        for (const auto& view : fw::openViews()) {
            if (!_standingViews.contains(view)) pf::guarded("closing a view", [&] { view->closeView(); });
        }
        step();
        clearSent();
        clearEvents();
        takeReports();
    }

private:
    std::set<std::shared_ptr<fw::View>> _standingViews;
};

/// Taps every link that the marked-up text shows.
void followEveryLink(std::string_view markup) {
    const std::string rewritten = gm::RichTextMarkup::rewrite(markup);
    for (const auto& run : gm::RichTextMarkup::split(rewritten)) {
        if (run.linkId) pf::guarded("following a link", [&] { gm::followLink(*run.linkId); });
    }
}

/// A chat line of another player, or of the system: the chat screen hears it, and its links are tapped.
void chatLine(ReadingClient& client, Bytes& bytes) {
    p18::sc_18001 message;
    message.set_channel(bytes.byte() % 6);
    p18::sc_18001::chatMessage& record = *message.add_chatmessage();
    fillMessage(record, bytes);
    record.set_name(wordsFrom(bytes));
    if (bytes.byte() % 2) record.set_msgid(textIdFrom(bytes));
    for (int count = bytes.byte() % 4; count > 0; --count) record.add_param(wordsFrom(bytes));
    client.pushBytes(fw::Packer::pack(CHAT_MESSAGE, message.SerializePartialAsString()));
    client.step();
    const auto line = gm::Chitchat::ChatLine::from(message.channel(), record);
    followEveryLink(gm::playerLink(line.roleId, line.nickName));
    followEveryLink(line.content);
}

/// A mail whose title and body name texts and fill their slots; its words are shown, and their links tapped.
void mail(Bytes& bytes) {
    p21::mail_info wire;
    fillMessage(wire, bytes);
    wire.set_is_msgid_type(bytes.byte() % 4 != 0);
    wire.set_titleid(textIdFrom(bytes));
    wire.set_contentid(textIdFrom(bytes));
    wire.set_content(wordsFrom(bytes));
    for (int count = bytes.byte() % 4; count > 0; --count) wire.add_titleparams(wordsFrom(bytes));
    for (int count = bytes.byte() % 6; count > 0; --count) wire.add_contentparams(wordsFrom(bytes));
    const auto read = gm::Email::Mail::from(wire);
    followEveryLink(read.titleText());
    followEveryLink(read.contentText());
}

/// A link id as a text or a table gives it: a kind and fields, or the id of a redirect row.
void link(Bytes& bytes) {
    const auto rows = tables::all<tables::UnderlineRedirect>();
    if (bytes.byte() % 4 == 0 && !rows.empty()) {
        gm::followLink(rows[bytes.number(2) % rows.size()]->id);
        return;
    }
    std::string id = std::to_string(bytes.byte() % 9);
    for (int count = bytes.byte() % 7; count > 0; --count) {
        id += "_";
        id += bytes.byte() % 4 == 0 ? wordsFrom(bytes) : std::to_string(bytes.interestingNumber());
    }
    gm::followLink(id);
}

std::unique_ptr<ReadingClient>& clientOfThisProcess() {
    static std::unique_ptr<ReadingClient> client;
    return client;
}

}  // namespace

void links(std::string_view input) {
    auto& client = clientOfThisProcess();
    if (!client || !client->isConnected()) client = std::make_unique<ReadingClient>();
    Bytes bytes(input);
    while (!bytes.empty()) {
        const std::uint8_t kind = bytes.byte() % 3;
        if (kind == 0) chatLine(*client, bytes);
        if (kind == 1) mail(bytes);
        if (kind == 2) link(bytes);
        client->step();
    }
    client->tidy();
}

void endLinks() {
    clientOfThisProcess().reset();
}

}  // namespace test::fuzz
