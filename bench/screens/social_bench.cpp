// The chat window with a full history and under a push of a whole frame of lines, the friend window with 65 friends,
// the mailbox with 150 mails, and a rebuild of the chat bar.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_command.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/email/email_global_command.h"
#include "model/email/email_routes.h"
#include "model/friend/friend_command.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "protocol/p18.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p25.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"
#include "ui/chat/chat_bar.h"

namespace {

// Times the chat, friend and mail screens with full lists, and the chat's handling of new lines.
// Game creates the three commands and then pushes a history into five channels, so every benchmark
// here starts with the same chat data. The window benchmarks repeat a visit that opens, steps and
// closes, after one untimed visit. The other two keep their bar or window as it is and time only
// the update or the push with its frame.
constexpr int LINES = 50;
constexpr int PARTNERS = 8;
constexpr int FRIENDS = 65;
constexpr int MAILS = 150;

// The text ends up between quotes in a protobuf text message, so it must hold no quote or
// backslash of its own. The number after #0 runs from 1 to 9.
std::string sixtyCharacters(int line) {
    return fmt::format("第{}句：今天的世界BOSS什么时候开打？我们公会准备好了，就等人齐了一起上，大家加油#0{}冲冲冲",
                       line, line % 9 + 1);
}

// Line numbers wrap at PARTNERS, so the 50 lines come from eight senders, firstSender to
// firstSender + 7. Send times rise by a second a line, from now - 49 to now, so the last line is
// the newest and none lies in the future.
std::string channelOf(int channel, int firstSender, int now) {
    std::string text = fmt::format("channel: {} ", channel);
    for (int line = 1; line <= LINES; ++line) {
        text += fmt::format(
            "chatmessage {{ id {{ high: 0 low: {} }} name: \"旅人{}\" lv: {} score: {} send_time: {} icon_id: {} "
            "short_name: \"星\" param: \"{}\" }} ",
            firstSender + line % PARTNERS, line, 10 + line, line * 1000, now - LINES + line, line % 3 ? 2 : 0,
            sixtyCharacters(line));
    }
    return text;
}

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        fw::globalCommand<gm::Chitchat::ChitchatCommand>();
        fw::globalCommand<gm::Friend::FriendCommand>();
        fw::globalCommand<gm::Email::EmailGlobalCommand>();
        const int now = static_cast<int>(gm::Util::getServerTime());
        for (const int channel : {1, 2, 4, 5}) push<p18::sc_18001>(channelOf(channel, 2000, now));
        // Channel 3 has senders of its own, 3000 to 3007, apart from the 2000 to 2007 that the
        // other four channels share. None of them is the player, whose id is 1001.
        push<p18::sc_18001>(channelOf(3, 3000, now));
        step(1);
    }
};

/// Opening on the world tab, the frames in which its rows appear, and the closing, taken together.
void openChatWindowWithFullHistory(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::CHITCHAT_VIEW.open();
        game.step(0.5);
        gm::CHITCHAT_VIEW.close();
        game.step();
    };
    visit();
    const auto& chat = fw::getDataProxy<gm::Chitchat::ChitchatDataProxy>();
    // The unread counts are kept per partner and not per line, so 50 private lines from eight
    // senders must give eight entries.
    if (chat.worldMessageList().size() != LINES || chat.privateUnreadMsgCount().size() != PARTNERS) {
        state.SkipWithError("the history is not full");
    }
    for (auto _ : state) visit();
}

void openFriendWindowWith65Friends(benchmark::State& state) {
    Game game;
    std::string friends;
    for (int one = 1; one <= FRIENDS; ++one) {
        friends += fmt::format(
            "friend_list {{ friend_id {{ high: 0 low: {} }} player_nick: \"好友{}\" user_level: {} leave_time: {} "
            "team_estimate: {} }} ",
            5000 + one, one, 10 + one % 50, one % 3 ? 0 : 7200, 1000 * one);
    }
    // The answer is pushed anew on each visit, so it is parsed from text just once, here, to keep
    // that work out of the time.
    const auto answer = test::message<p25::sc_25001>(friends);
    const auto visit = [&] {
        gm::FRIEND_VIEW.open();
        game.push(answer);
        game.step(0.5);
        gm::FRIEND_VIEW.close();
        game.step();
    };
    visit();
    if (fw::getDataProxy<gm::Friend::FriendDataProxy>().getFriendNumber() != FRIENDS) state.SkipWithError("no friends");
    for (auto _ : state) visit();
}

void openMailboxWith150Mails(benchmark::State& state) {
    Game game;
    std::string mails;
    const int now = static_cast<int>(gm::Util::getServerTime());
    // Mail 1 is ten minutes old and mail 150 is 25 hours old, so the list reaches back over more
    // than one day. Unlike the friends, the mails are pushed once and each visit shows what is
    // already held.
    for (int mail = 1; mail <= MAILS; ++mail) {
        mails += fmt::format(
            "mail_list {{ mail_id {{ high: 0 low: {} }} title: \"第{}封来信\" content: \"远方的朋友寄来的问候\" "
            "is_read: true send_date: {} attach_items {{ item_id {{ high: 0 low: 1 }} count: 500 }} }} ",
            mail, mail, now - mail * 600);
    }
    game.push<p21::sc_21001>(mails);
    const auto visit = [&] {
        gm::EMAIL_VIEW.open();
        game.step(0.5);
        gm::EMAIL_VIEW.close();
        game.step();
    };
    visit();
    for (auto _ : state) visit();
}

/// Five lines of sixty characters in the full bar, as the chat proxy asks for at most twice a second.
void rebuildChatBar(benchmark::State& state) {
    Game game;
    const auto bar =
        fw::currentState().getLayer(fw::Layer::Game)->add<gm::ChatPlugin>(gm::ChatPlugin::Options{.isMainView = true});
    game.step(1);
    // Game has pushed 250 lines by now, yet the recent list must hold exactly the five that the
    // bar shows.
    if (fw::getDataProxy<gm::Chitchat::ChitchatDataProxy>().getRecentReceiveMsgList().size() != 5) {
        state.SkipWithError("the bar has no five lines");
    }
    // No step follows, so the figure is the rebuild call alone, without a frame.
    for (auto _ : state) bar->updateChatView();
}

/// A hostile push of 9,370 world lines, what one frame of 64 KB holds, with the chat window open or closed: the frame
/// that takes it.
void pushAFrameOfWorldLines(benchmark::State& state, bool windowOpen) {
    Game game;
    std::string lines = "channel: 1 ";
    // Each line carries a one-letter text and no sender, name or time, which makes it small and
    // lets one push hold very many.
    for (int line = 1; line <= 9370; ++line) lines += "chatmessage { param: \"x\" } ";
    const auto push = test::message<p18::sc_18001>(lines);
    if (windowOpen) {
        gm::CHITCHAT_VIEW.open();
        game.step(0.5);
    }
    for (auto _ : state) {
        // The same message is pushed on every pass, on top of the history from Game and the lines
        // of earlier passes.
        game.push(push);
        game.step();
    }
}

BENCHMARK(openChatWindowWithFullHistory)->Unit(benchmark::kMillisecond);
// The capture binds windowOpen and adds its label to the name, so the two cases are reported
// apart.
BENCHMARK_CAPTURE(pushAFrameOfWorldLines, WindowClosed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pushAFrameOfWorldLines, WindowOpen, true)->Unit(benchmark::kMillisecond);
BENCHMARK(openFriendWindowWith65Friends)->Unit(benchmark::kMillisecond);
BENCHMARK(openMailboxWith150Mails)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildChatBar)->Unit(benchmark::kMillisecond);

}  // namespace
