#include "ui/chat/chat_bar.h"
#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/texts.h"
#include "platform/base/utf8.h"
#include "platform/widgets/label.h"
#include "screens/chitchat/chat_item.h"
#include "support/model/model_test.h"
#include "tables/t_open_service_table.h"
#include "ui/text/rich_text_field.h"

namespace {

using gm::ChatPlugin;
using gm::Chitchat::ChatLine;
using testing::HasSubstr;
using testing::Not;
namespace WIRE = gm::Chitchat::WIRE_CHANNEL;

struct ChatBarTest : test::ModelTest {
    ChatBarTest() { step(); }

    std::shared_ptr<ChatPlugin> place(ChatPlugin::Options options) {
        return fw::currentState().getLayer(fw::Layer::Game)->add<ChatPlugin>(std::move(options));
    }
    void say(ChatLine line) {
        line.sendTime = ++_time;
        fw::getDataProxy<gm::Chitchat::ChitchatDataProxy>().pushRecentReceiveMsgList(
            std::make_shared<ChatLine>(std::move(line)));
    }
    void sayOnWorld(std::string words) {
        say({.type = WIRE::WORLD, .roleId = gm::Id64{1, 7}, .nickName = "林间风", .content = std::move(words)});
    }
    static std::string shown(const ChatPlugin& bar) {
        return bar.messageLabel() ? bar.messageLabel()->shownText() : "";
    }

    int _time = 1000;
};

TEST_F(ChatBarTest, ShowsTheNewestLinesFirstAsManyAsItsSizeHolds) {
    const auto full = place({.isMainView = true});
    const auto compact = place({});
    EXPECT_EQ(full->messageLabel(), nullptr) << "no line yet: only the background";
    for (const char* words : {"一", "二", "三", "四", "五"}) sayOnWorld(words);
    step(0.4);
    EXPECT_EQ(full->messageLabel(), nullptr) << "the proxy gathers lines for half a second";
    step(0.2);
    EXPECT_EQ(shown(*full), "[世界]林间风: 五\n[世界]林间风: 四\n[世界]林间风: 三\n[世界]林间风: 二");
    EXPECT_EQ(shown(*compact), "[世界]林间风: 五\n[世界]林间风: 四\n[世界]林间风: 三");

    sayOnWorld(std::string(120, 'w'));
    step(0.6);
    EXPECT_THAT(shown(*compact), Not(HasSubstr("三"))) << "a long newest line takes two of the three lines";
}

TEST_F(ChatBarTest, TagsEachLineByChannelAndShowsTheFacesOfNames) {
    const auto bar = place({.isMainView = true});
    say({.type = WIRE::WORLD, .content = "服务器将于今晚维护"});
    say({.type = WIRE::APPLE, .content = "果园开张"});
    say({.type = WIRE::UNION, .roleId = {0, 2}, .nickName = "#R红#01@U@1@@晓@e", .content = "好", .voiceId = 4});
    say({.type = WIRE::PRIVATE, .roleId = {0, 3}, .nickName = "小雨", .content = "在吗", .gmLv = 1});
    step(0.6);
    EXPECT_EQ(shown(*bar), "[私聊]小雨: 在吗\n[公会]#R红@U@1@@晓@e: 好\n[果园]果园开张\n[系统]服务器将于今晚维护")
        << "an unpaired colour or a link that a name still holds stays words";
    const std::string markup =
        ChatPlugin::composeLines(fw::getDataProxy<gm::Chitchat::ChitchatDataProxy>().getRecentReceiveMsgList());
    EXPECT_THAT(markup, HasSubstr("红#01@")) << "the face in a name is drawn";
    EXPECT_THAT(markup, HasSubstr("#29好")) << "the voice mark comes before the words";
}

TEST_F(ChatBarTest, AColourInANameHoldsUntilItsEndAndThenTheNamesOwnAgain) {
    const auto bar = place({.isMainView = true});
    say({.type = WIRE::WORLD, .roleId = {0, 2}, .nickName = "#G绿#n叶", .content = "早"});
    say({.type = WIRE::WORLD, .roleId = {0, 3}, .nickName = "霞#n", .content = "晚"});
    step(0.6);
    EXPECT_EQ(shown(*bar), "[世界]霞#n: 晚\n[世界]绿叶: 早\n");
    const auto colorOf = [&](std::string_view text) {
        for (const auto& child : bar->messageLabel()->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (label && label->text() == text) return label->textColor();
        }
        ADD_FAILURE() << "no piece " << text;
        return pf::Color();
    };
    using gm::Common::UIStyle::fontColorByRichText;
    EXPECT_EQ(colorOf("绿"), fontColorByRichText(gm::LCColor::GREEN));
    EXPECT_EQ(colorOf("叶"), fontColorByRichText(gm::LCColor::BLUE));
    EXPECT_EQ(colorOf(": 早"), fontColorByRichText(gm::LCColor::WHITE));
    EXPECT_EQ(colorOf("霞#n"), fontColorByRichText(gm::LCColor::BLUE)) << "an end that closes nothing stays words";
}

TEST_F(ChatBarTest, ATapOpensTheChatWindowOnTheHostsTabUnlessItIsOpen) {
    place({.tabIndex = gm::ChitchatConst::CHANNEL_TEAM});
    sayOnWorld("你好");
    step(0.6);
    tap("chat_bg");
    step();
    const auto openings = opened(gm::CHITCHAT_VIEW);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].tabIndex, gm::ChitchatConst::CHANNEL_TEAM);
    EXPECT_EQ(openings[0].chaterInfo, std::nullopt);
    tap("chat_bg");
    step();
    EXPECT_EQ(opened(gm::CHITCHAT_VIEW).size(), 1U);
}

// People's words are cut where the bar is full, but an entry's last line never holds only a character or two:
// "…黑暗深渊 / 吗？" read as a fault. The entry keeps its number of lines; words in markup break as they fall.
TEST_F(ChatBarTest, AnEntrysLastLineTakesAFewCharactersAlongRatherThanOneOrTwo) {
    struct Case {
        bool isMainView;
        const char* name;
        const char* words;
        const char* lastLine;
    };
    const Case cases[] = {
        {false, "晚风铃", "有人想去黑暗深渊吗？", "深渊吗？"},
        {true, "铁砧老陈", "强化到十级的武器谁见过？", "谁见过？"},
        {false, "白露未晞", "今天的苹果又熟了#16", "又熟了"},
        {false, "苍穹之翼", "苍穹之上，无人能及", "无人能及"},
        {true, "铁砧老陈", "强化到十级的武器谁见#R过？#n", "过？"},
        {true, "铁砧老陈", "强化到十级的武器someone?", "someone?"},
    };
    for (const Case& test : cases) {
        const auto bar = place({.isMainView = test.isMainView});
        say({.type = WIRE::WORLD, .roleId = gm::Id64{1, 9}, .nickName = test.name, .content = test.words});
        step(0.6);
        const std::vector<std::u32string> lines = bar->messageLabel()->lineTexts();
        ASSERT_GE(lines.size(), 2U) << test.words;
        EXPECT_EQ(pf::utf8::encode(lines[1]), test.lastLine) << test.words;
        bar->removeFromParent();
    }
}

// Faces at the end of an entry that the width puts on a line of their own take the words after the last phrase mark
// along ("好耶！终于升到二十级了 / 😀"); without a mark they stay where they fall. The entry keeps its lines.
TEST_F(ChatBarTest, FacesThatWouldStandAloneOnTheLastLineTakeTheLastPhraseAlong) {
    struct Case {
        bool isMainView;
        const char* name;
        const char* words;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {true, "青石小径", "好耶！终于升到二十级了#01", {"[世界]青石小径: 好耶！", "终于升到二十级了"}},
        {false, "铁砧老陈", "又砸坏一把锤子#13", {"[世界]铁砧老陈: 又砸坏一把锤子"}},
    };
    for (const Case& test : cases) {
        const auto bar = place({.isMainView = test.isMainView});
        say({.type = WIRE::WORLD, .roleId = gm::Id64{1, 9}, .nickName = test.name, .content = test.words});
        step(0.6);
        std::vector<std::string> lines;
        for (const std::u32string& line : bar->messageLabel()->lineTexts()) lines.push_back(pf::utf8::encode(line));
        lines.resize(std::min(lines.size(), test.lines.size()));  // the newest entry comes first
        EXPECT_EQ(lines, test.lines) << test.words;
        bar->removeFromParent();
    }
}

// Where the width cuts a line of people's words inside a word and a phrase mark stands earlier on it, the line ends
// after the mark, so long as the entry takes no more lines: "晚上好呀，大家吃 / 饭了吗" read 吃饭 split.
TEST_F(ChatBarTest, AWrappedLineEndsAfterItsLastPhraseMarkWhereTheEntryKeepsItsLines) {
    struct Case {
        bool isMainView;
        const char* words;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, "晚上好呀，大家吃饭了吗", {"[世界]晚风铃: 晚上好呀，", "大家吃饭了吗"}},
        {false, "打铁的手艺，越练越稳#05", {"[世界]晚风铃: 打铁的手艺，", "越练越稳"}},
        {true,
         "今天的苹果又熟了，大家快来苹果园一起偷果子吧",
         {"[世界]晚风铃: 今天的苹果又熟了，", "大家快来苹果园一起偷果子吧"}},
        // Ending after the mark would take a third line: the cut stays where the width put it.
        {false,
         "晚上好，大家今天都吃过晚饭了吗一起去苹果园",
         {"[世界]晚风铃: 晚上好，大家今天", "都吃过晚饭了吗一起去苹果园"}},
    };
    for (const Case& test : cases) {
        const auto bar = place({.isMainView = test.isMainView});
        say({.type = WIRE::WORLD, .roleId = gm::Id64{1, 9}, .nickName = "晚风铃", .content = test.words});
        step(0.6);
        std::vector<std::string> lines;
        for (const auto& line : bar->messageLabel()->lineTexts()) lines.push_back(pf::utf8::encode(line));
        lines.resize(std::min(lines.size(), test.lines.size()));  // the newest entry's, above the older ones
        EXPECT_EQ(lines, test.lines) << test.words;
        bar->removeFromParent();
    }
}

// Announcements are system lines of ours, colours and link and all: in both strips each of their lines ends between
// phrases ("开启公会BOSS活 / 动" and "提升燃烧征 / 途进度" split words). A contest's link may take a line of its own.
TEST_F(ChatBarTest, AnnouncementsEndTheirLinesBetweenPhrasesInBothStrips) {
    constexpr std::u32string_view PHRASE_ENDS = U"，。！？；：、…";
    std::vector<std::pair<int, std::string>> announcements = {
        {WIRE::WORLD, gm::Util::textWithUniqueID(40002, {"20:00"})},
        {WIRE::WORLD, gm::Util::textWithUniqueID(18101, {"追风的亚恩"})},
        {WIRE::APPLE, gm::Util::textWithUniqueID(18102)}};
    for (const int id : {40000, 40001, 40003, 40004, 40014, 50000, 50001}) {
        announcements.emplace_back(WIRE::WORLD, gm::Util::textWithUniqueID(id));
    }
    for (const tables::OpenService* day : tables::all<tables::OpenService>()) {
        announcements.emplace_back(WIRE::WORLD, day->act_broad_cast);
    }
    for (const double width : {ChatPlugin::COMPACT_WIDTH, ChatPlugin::MAIN_WIDTH}) {
        for (const auto& [channel, words] : announcements) {
            const auto line = std::make_shared<ChatLine>(ChatLine{.type = channel, .content = words});
            const auto field = pf::make<gm::RichTextField>();
            field->setText(ChatPlugin::composeLines({line}, width), width, ChatPlugin::FONT_SIZE, gm::LCColor::WHITE,
                           gm::RichTextField::ALL_LINES, ChatPlugin::LEADING);
            const std::vector<std::u32string> lines = field->lineTexts();
            EXPECT_LE(lines.size(), 2U + (width == ChatPlugin::COMPACT_WIDTH)) << words;
            for (std::size_t index = 0; index + 1 < lines.size() && lines[index + 1] != U"查看开服活动"; ++index) {
                EXPECT_NE(PHRASE_ENDS.find(lines[index].back()), std::u32string_view::npos)
                    << width << ": " << words << " after " << pf::utf8::encode(lines[index]);
            }
        }
    }
    // The chat window's rows, under their channel's tag, as the window writes them.
    for (const auto& [channel, words] : announcements) {
        const auto field = pf::make<gm::RichTextField>();
        const std::string tag = channel == WIRE::APPLE ? "#O【苹果园】#n：" : "#R【系统】#n：";
        field->setText(tag + words, gm::Chitchat::ChatItem::TEXT_WIDTH, gm::Chitchat::ChatItem::FONT_SIZE,
                       gm::LCColor::WHITE, gm::Chitchat::ChatItem::MAX_LINES, 0);
        const std::vector<std::u32string> lines = field->lineTexts();
        for (std::size_t index = 0; index + 1 < lines.size() && lines[index + 1] != U"查看开服活动"; ++index) {
            EXPECT_NE(PHRASE_ENDS.find(lines[index].back()), std::u32string_view::npos)
                << "the window: " << words << " after " << pf::utf8::encode(lines[index]);
        }
    }
}

}  // namespace
