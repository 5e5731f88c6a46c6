// The residents as people: each talks in words of his own, and answers a friend request in his own time.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/utf8.h"
#include "practice_fixture.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/voices.h"
#include "protocol/p18.pb.h"
#include "protocol/p25.pb.h"

namespace practice {
namespace {

struct Residents : PracticeTest {
    /// Runs the world a second at a time, giving each second to `each`.
    void runFor(int seconds, const std::function<void(int)>& each = {}, TestClient* listener = nullptr) {
        TestClient& hears = listener ? *listener : client;
        for (int second = 1; second <= seconds; ++second) {
            clock.advance(1);
            server.poll();
            hears.settle();
            if (each) each(second);
        }
    }

    /// When each resident said each of his world lines, as a client has heard them, the history included.
    static std::map<std::pair<std::string, std::string>, std::set<int>> worldTalkOf(const TestClient& listener) {
        std::map<std::pair<std::string, std::string>, std::set<int>> saidAt;
        for (const auto* push : listener.all<p18::sc_18001>()) {
            if (push->channel() != 1) continue;
            for (const auto& line : push->chatmessage()) {
                if (line.msgid() == 0 && line.name() != "星岚旅人")
                    saidAt[{line.name(), line.param(0)}].insert(line.send_time());
            }
        }
        return saidAt;
    }

    /// Who said each line that has come on that channel.
    std::map<std::string, std::set<std::string>> speakersOf(int channel) const {
        std::map<std::string, std::set<std::string>> speakers;
        for (const auto* push : client.all<p18::sc_18001>()) {
            if (push->channel() != channel) continue;
            for (const auto& line : push->chatmessage()) {
                if (line.msgid() == 0 && line.name() != "星岚旅人") speakers[line.param(0)].insert(line.name());
            }
        }
        return speakers;
    }
};

TEST_F(Residents, EachSpeaksInWordsOfHisOwnAndDoesNotRepeatHimselfAtOnce) {
    client.signIn("demo");
    runFor(30 * 60);
    const auto talk = speakersOf(1);
    EXPECT_GT(talk.size(), 10u) << "half an hour's talk";
    for (const auto& [line, speakers] : talk) EXPECT_EQ(speakers.size(), 1u) << line;

    client.forget();
    const auto& known = residents(world);
    for (const std::size_t index : {0, 5, 9}) {
        for (int asked = 0; asked < 2; ++asked) {
            client.send(18001, "channel: 3 msg: '在吗' user_id " + text(known[index]->id));
            runFor(5);
        }
    }
    const auto replies = speakersOf(3);
    EXPECT_EQ(replies.size(), 6u) << "two different answers from each of three";
    for (const auto& [line, speakers] : replies) EXPECT_EQ(speakers.size(), 1u) << line;
}

// Each line ends as a sentence does, with a closing mark or a face: some ended in "？" or "！" and the rest in nothing.
TEST_F(Residents, EndEachLineWithAClosingMarkOrAFace) {
    constexpr std::u32string_view CLOSING = U"。！？…~";
    for (Player* resident : residents(world)) {
        std::vector<std::string> said = worldLinesOf(world, *resident);
        for (int line = 0; line < 4; ++line) said.push_back(nextReply(world, *resident, Id64{}));
        said.push_back(greetingOf(world, *resident));
        for (const std::string& words : said) {
            const std::u32string text = pf::utf8::decode(words);
            ASSERT_FALSE(text.empty()) << resident->name;
            const bool face = text.size() >= 3 && text[text.size() - 3] == U'#';
            EXPECT_TRUE(face || CLOSING.find(text.back()) != std::u32string_view::npos)
                << resident->name << ": " << words;
        }
    }
}

// A person says something new each time he speaks and comes back to a thing he said only after a long while, across
// the player's battles, town switches and reconnects: not within half an hour, nor while the first time still shows in
// the chat's world list of 50. The town does not fall quiet for it.
TEST_F(Residents, NoneSaysAWorldLineAgainWithinHalfAnHourOrTheChatsListAndTheTownTalksAllHour) {
    constexpr std::ptrdiff_t LISTED_LINES = 50;
    client.signIn("demo");
    runFor(10 * 60);
    client.send(11013, "map_id: 710002 x: 1727");
    runFor(10 * 60);
    client.send(16003, "dup_id: 20101");
    runFor(10 * 60);
    TestClient& again = connect();
    again.signIn("demo");
    again.send(18000);
    runFor(50 * 60, {}, &again);

    for (const TestClient* listener : {&client, &again}) {
        std::map<int, std::pair<std::string, std::string>> byTime;
        for (const auto& [said, times] : worldTalkOf(*listener)) {
            for (const int at : times) byTime.emplace(at, said);
        }
        std::map<std::pair<std::string, std::string>, std::pair<int, std::ptrdiff_t>> last;
        std::ptrdiff_t position = 0;
        for (const auto& [at, said] : byTime) {
            if (const auto before = last.find(said); before != last.end()) {
                EXPECT_GE(at - before->second.first, LINE_REST_SECONDS) << said.first << ": " << said.second;
                EXPECT_GT(position - before->second.second, LISTED_LINES) << said.first << ": " << said.second;
            }
            last[said] = {at, position++};
        }
        // A line at least every 80 seconds: 30 minutes for the first, 50 and the history's ten for the second.
        EXPECT_GT(byTime.size(), listener == &client ? 22u : 47u) << "half an hour's talk, and more";
        for (auto at = byTime.begin(); std::next(at) != byTime.end(); ++at)
            EXPECT_LE(std::next(at)->first - at->first, 5 * 60) << "quiet from " << at->first;
    }
}

// A line of a time of day is said only then by the world's clock: no "晚上好" at seven in the morning, nor a morning's
// dew at seven in the evening. Each resident goes round his lines at that hour.
TEST_F(Residents, SayTheLinesOfATimeOfDayOnlyThen) {
    const auto saidAt = [&](int hour) {
        std::set<std::string> said;
        for (Player* resident : residents(world)) {
            for (std::size_t line = 0; line < worldLinesOf(world, *resident).size(); ++line)
                said.insert(nextWorldLine(world, *resident, world.todayAt(hour)));
        }
        return said;
    };
    const auto morning = saidAt(7);
    const auto evening = saidAt(19);
    for (const char* line : {"晚上好呀，大家吃饭了吗？", "星星出来了#22", "今天的晚霞，好美#22"}) {
        EXPECT_FALSE(morning.contains(line)) << line;
        EXPECT_TRUE(evening.contains(line)) << line;
    }
    EXPECT_TRUE(morning.contains("清晨时分，晨风镇最好看。"));
    EXPECT_FALSE(evening.contains("清晨时分，晨风镇最好看。"));
    EXPECT_GT(morning.size(), 12u * 15) << "the other lines go on";

    clock.advance(12 * 3600);  // the next morning, for the answers in private
    ASSERT_EQ(world.now(), world.todayAt(6, 58));
    Player& musician = *world.findByName("月下弦");
    std::set<std::string> answers;
    for (int line = 0; line < 6; ++line) answers.insert(nextReply(world, musician, Id64{}));
    EXPECT_FALSE(answers.contains("月亮出来了，你看到了吗？"));
    EXPECT_EQ(answers.size(), 3u) << "his hello and two others";
}

// The world channel reads like several people talking: no resident speaks twice running, the history included.
TEST_F(Residents, TakeTurnsInTheWorldChannel) {
    client.signIn("listener");
    runFor(30 * 60);
    std::map<int, std::string> speakerAt;
    for (const auto& [said, times] : worldTalkOf(client)) {
        for (const int at : times) speakerAt.emplace(at, said.first);
    }
    ASSERT_GT(speakerAt.size(), 20u);
    for (auto at = speakerAt.begin(); std::next(at) != speakerAt.end(); ++at)
        EXPECT_NE(std::next(at)->second, at->second) << "at " << std::next(at)->first;
}

// A player's first line to a resident, whatever it says, is answered with his hello ("谢谢你的提醒" answered a "hi
// there"), by every player's first line alike; then he goes round his other answers.
TEST_F(Residents, AnswerAPlayersFirstLineWithTheirHelloAndThenTheirOtherAnswers) {
    client.signIn("demo");
    TestClient& newcomer = connect();
    newcomer.signIn("newcomer");
    const auto answersTo = [&](TestClient& asker, Player& resident, int lines) {
        asker.forget();
        for (int line = 0; line < lines; ++line) {
            asker.send(18001, "channel: 3 msg: 'hi there' user_id " + text(resident.id));
            runFor(5, {}, &asker);
        }
        std::vector<std::string> answers;
        for (const auto* push : asker.all<p18::sc_18001>()) {
            for (const auto& line : push->chatmessage()) {
                if (push->channel() == 3 && line.name() == resident.name) answers.push_back(line.param(0));
            }
        }
        return answers;
    };
    for (Player* resident : residents(world)) {
        const auto toDemo = answersTo(client, *resident, 3);
        ASSERT_EQ(toDemo.size(), 3u) << resident->name;
        EXPECT_EQ(std::set(toDemo.begin(), toDemo.end()).size(), 3u) << resident->name << ": three answers";
        const auto toNewcomer = answersTo(newcomer, *resident, 1);
        ASSERT_EQ(toNewcomer.size(), 1u) << resident->name;
        EXPECT_EQ(toNewcomer.front(), toDemo.front()) << resident->name << ": the same hello for each first line";
    }
}

// A friend request is read a while after it is sent, after the client's "please wait" has gone, by each resident
// at a moment of his own; he then says hello.
TEST_F(Residents, AnswerAFriendRequestAWhileLaterEachInHisOwnTime) {
    client.signIn("demo");
    const auto& known = residents(world);
    std::map<Id64, int> acceptedAt;
    for (const std::size_t index : {9, 10, 11}) {  // those whom demo does not know yet
        const auto& sent = client.ask<p25::sc_25002>(25002, "user_id " + text(known[index]->id));
        ASSERT_EQ(sent.type(), 2) << "sent";
    }
    EXPECT_TRUE(client.all<p25::sc_25005>().empty()) << "nobody answers at once";
    runFor(20, [&](int second) {
        for (const auto* answer : client.all<p25::sc_25005>())
            acceptedAt.try_emplace(Id64::from(answer->user_id()), second);
    });
    ASSERT_EQ(acceptedAt.size(), 3u) << "all three within twenty seconds";
    std::set<int> moments;
    for (const auto& [id, second] : acceptedAt) {
        EXPECT_GE(second, 5) << "later than the client's notice lasts";
        moments.insert(second);
    }
    EXPECT_GT(moments.size(), 1u) << "not all at the same instant";
    EXPECT_EQ(speakersOf(3).size(), 3u) << "a hello from each new friend";
}

}  // namespace
}  // namespace practice
