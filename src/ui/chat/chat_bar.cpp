#include "ui/chat/chat_bar.h"

#include <algorithm>
#include <ranges>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/texts.h"
#include "platform/base/utf8.h"
#include "platform/layout/layout.h"
#include "platform/text/line_breaks.h"
#include "ui/text/rich_phrase_lines.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

using Chitchat::ChatLine;
namespace WIRE = Chitchat::WIRE_CHANNEL;

// The compact box is lower than the full one by as much as the text starts lower, and holds three of its lines.
constexpr double COMPACT_WIDE = 0.85;
constexpr double COMPACT_HIGH = 0.75;
constexpr double COMPACT_Y_OFFSET = 1 - COMPACT_HIGH;
constexpr pf::Vec2 COMPACT_CORNER{0.82, 0.67};
constexpr pf::Vec2 TEXT_INSET{6, 3};
constexpr char NOVICE_GUIDE_MARK[] = "#28";
constexpr char VOICE_MARK[] = "#29";
/// Characters that an entry's last line holds at least, when it holds any, besides its marks.
constexpr std::ptrdiff_t LEAST_LAST_LINE = 3;
/// Characters more that an entry's last line may take along, so that the line before ends at a phrase.
constexpr std::size_t MORE_FOR_A_PHRASE = 3;

struct Tag {
    std::string_view textId;
    std::string_view color;
};

Tag tagOf(const ChatLine& line) {
    if (line.isSystem()) {
        return line.type == WIRE::APPLE ? Tag{"TEXT_CHITCHAT_CHANNEL_APPLE", "#O"}
                                        : Tag{"TEXT_CHITCHAT_CHANNEL_SYSTEM", "#R"};
    }
    switch (line.type) {
        case WIRE::UNION: return {"TEXT_CHITCHAT_CHANNEL_UNION", "#G"};
        case WIRE::PRIVATE: return {"TEXT_CHITCHAT_CHANNEL_PRIVATE", "#P"};
        case WIRE::TEAM: return {"TEXT_CHITCHAT_CHANNEL_TEAM", "#B"};
        case WIRE::APPLE: return {"TEXT_CHITCHAT_CHANNEL_APPLE", "#O"};
        default: return {"TEXT_CHITCHAT_CHANNEL_WORLD", "#W"};
    }
}

/// The channel's tag, the speaker and the voice mark that go before a line's words.
std::string headOf(const ChatLine& line) {
    const Tag tag = tagOf(line);
    std::string head = std::string(tag.color) + Util::textWithStringID(tag.textId) + "#n";
    if (line.isSystem()) {
        head += "#R#n";
    } else {
        head += "#B" + Chitchat::nameMarkup(line.nickName) + "#n" + (line.gmLv == 1 ? NOVICE_GUIDE_MARK : "") + ": ";
    }
    if (line.isVoice()) head += VOICE_MARK;
    return head;
}

bool isChineseWord(char32_t character) {
    return character >= 0x2E80 && !pf::mayNotBeginLine(character) && !pf::mayNotEndLine(character);
}

constexpr std::u32string_view PHRASE_MARKS = U"，。！？；：、…";

bool endsPhrase(char32_t character) {
    return PHRASE_MARKS.find(character) != std::u32string_view::npos;
}

/// How many characters the end of the line gives to the next: at least `least`, and up to a few more when that
/// makes the cut after a phrase mark ("苍穹之上， / 无人能及" rather than "苍穹之上，无 / 人能及").
std::size_t takenFrom(const std::u32string& line, std::size_t least) {
    for (std::size_t taken = least; taken <= least + MORE_FOR_A_PHRASE && taken < line.size(); ++taken) {
        if (endsPhrase(line[line.size() - taken - 1])) return taken;
    }
    return least;
}

/// The faces ("#01" to "#29") that end the words, drawn after their last characters.
std::size_t trailingFacesLength(std::string_view words) {
    std::size_t length = 0;
    while (words.size() >= length + 3) {
        const std::string_view face = words.substr(words.size() - length - 3, 3);
        if (face[0] != '#' || face[1] < '0' || face[1] > '2' || face[2] < '0' || face[2] > '9') break;
        length += 3;
    }
    return length;
}

/// The entry as the bar lays it out.
RichTextPtr laidOut(const std::string& head, const std::string& words, double width) {
    const auto field = pf::make<RichTextField>();
    field->setText(head + words, width, ChatPlugin::FONT_SIZE, LCColor::WHITE, RichTextField::ALL_LINES,
                   ChatPlugin::LEADING);
    return field;
}

/// The entry's lines as the bar lays them out, faces left out.
std::vector<std::u32string> linesOf(const std::string& head, const std::string& words, double width) {
    return laidOut(head, words, width)->lineTexts();
}

/// Where the bar's width would cut a line of the words inside a word, the line ends after its last phrase mark or
/// before an opening bracket instead ("晚上好呀，大家吃 / 饭了吗" becomes "晚上好呀， / 大家吃饭了吗"), if the words up
/// to it fill two fifths of the line and the entry keeps its number of lines, so that the bar shows as many entries.
std::string brokenAfterPhrases(const std::string& head, const std::string& words, double width) {
    const std::string broken = breakRichTextBetweenPhrases(head + words, width, ChatPlugin::FONT_SIZE);
    if (!broken.starts_with(head)) return words;
    const std::string rest = broken.substr(head.size());
    return linesOf(head, rest, width).size() > linesOf(head, words, width).size() ? words : rest;
}

/// How many lines the entry takes, counting a line that holds only the faces at its end.
std::size_t linesWithFaces(const std::string& head, const std::string& words, double width) {
    return static_cast<std::size_t>(laidOut(head, words, width)->getLineNum());
}

/// Faces at the end of the words that the width puts on a line of their own ("又砸坏一把锤子 / 😭") go down with the
/// words after the last phrase mark of the line before, when it has one ("好耶！ / 终于升到二十级了😀"); the entry
/// keeps its number of lines.
std::string facesBesideWords(const std::string& words, const std::u32string& lastWords) {
    const std::size_t faces = trailingFacesLength(words);
    const std::u32string text = pf::utf8::decode(std::string_view(words).substr(0, words.size() - faces));
    const std::size_t mark = text.find_last_of(PHRASE_MARKS);
    const std::u32string after = mark == std::u32string::npos ? std::u32string() : text.substr(mark + 1);
    if (faces == 0 || after.empty() || !lastWords.ends_with(after)) return words;
    return pf::utf8::encode(text.substr(0, mark + 1)) + "\n" + pf::utf8::encode(after) +
           words.substr(words.size() - faces);
}

/// People's words have no marks between their words, so a wrap at the bar's width may leave one or two characters
/// alone at an entry's end ("…黑暗深渊 / 吗？"): the line before gives enough of its end to make three. The entry keeps
/// its lines, so the bar shows as many entries as before; words in markup or of other scripts are left as they are,
/// but for faces at their end.
std::string keptTogetherAtTheEnd(const std::string& head, const std::string& words, double width) {
    const std::vector<std::u32string> lines = linesOf(head, words, width);
    const std::size_t drawn = linesWithFaces(head, words, width);
    if (!lines.empty() && lines.size() < drawn) {
        const std::string beside = facesBesideWords(words, lines.back());
        return linesWithFaces(head, beside, width) == drawn ? beside : words;
    }
    if (lines.size() < 2) return words;
    const std::u32string& last = lines.back();
    const auto alone = std::ranges::count_if(last, isChineseWord);
    if (alone == 0 || alone >= LEAST_LAST_LINE) return words;
    const std::u32string& before = lines[lines.size() - 2];
    if (endsPhrase(before.back())) return words;
    const std::size_t taken = takenFrom(before, static_cast<std::size_t>(LEAST_LAST_LINE - alone));
    if (before.size() < taken + 2) return words;
    const std::u32string moved = before.substr(before.size() - taken);
    if (!std::ranges::all_of(moved, isChineseWord)) return words;
    const std::string faces = words.substr(words.size() - trailingFacesLength(words));
    const std::string_view text = std::string_view(words).substr(0, words.size() - faces.size());
    const std::string tail = pf::utf8::encode(moved + last);
    if (!text.ends_with(tail) || pf::utf8::decode(text).size() < pf::utf8::decode(tail).size() + 2) return words;
    return std::string(text.substr(0, text.size() - tail.size())) + "\n" + tail + faces;
}

}  // namespace

void ChatPlugin::initialize() {
    const pf::WidgetPtr layer = pf::loadLayout("ui/new_chatplugin.json");
    addChild(layer);
    setSize(layer->size());
    _chatPanel = layer->child("panel/chatpanel");
    const auto background = _chatPanel->child("chat_bg");
    const pf::Size laidOut = background->size();
    double yOffset = 0;
    if (!_options.isMainView) {
        background->setScale(COMPACT_WIDE, COMPACT_HIGH);
        yOffset = COMPACT_Y_OFFSET * laidOut.height;
        _chatPanel->child("chat_jiao")
            ->setPosition(COMPACT_CORNER.x * laidOut.width, COMPACT_CORNER.y * laidOut.height);
    }
    _textOrigin = {background->x() + TEXT_INSET.x, background->y() + laidOut.height - yOffset - TEXT_INSET.y};
    _scope.bind(fw::getDataProxy<Chitchat::ChitchatDataProxy>().recentReceiveMsgList, [this] { updateChatView(); });
    _chatPanel->child<pf::Widget>("chat_bg")->setOnTap([this] { openChatWindow(); });
}

void ChatPlugin::openChatWindow() const {
    if (CHITCHAT_VIEW.isOpen()) return;
    CHITCHAT_VIEW.open({.tabIndex = _options.tabIndex, .chaterInfo = _options.chaterInfo});
}

std::string ChatPlugin::composeLines(const Chitchat::ChatLines& oldestFirst, double width) {
    std::string entries;
    for (const auto& line : oldestFirst | std::views::reverse) {
        const std::string head = headOf(*line);
        entries += head + keptTogetherAtTheEnd(head, brokenAfterPhrases(head, line->content, width), width) + "<br>";
    }
    return entries;
}

void ChatPlugin::updateChatView() {
    const auto& recent = fw::getDataProxy<Chitchat::ChitchatDataProxy>().getRecentReceiveMsgList();
    if (recent.empty()) return;
    if (_label) _label->removeFromParent();
    _label = _chatPanel->add<RichTextField>();
    _label->setPosition(_textOrigin);
    const double width = _options.isMainView ? MAIN_WIDTH : COMPACT_WIDTH;
    _label->setText(composeLines(recent, width), width, FONT_SIZE, LCColor::WHITE,
                    _options.isMainView ? MAIN_LINES : COMPACT_LINES, LEADING);
}

}  // namespace gm
