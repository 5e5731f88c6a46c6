// The boxes that hold a few words a line, laid out as the game lays them out: each of their lines ends where a phrase
// does, or where the text itself breaks, and never inside a word.
#include <fmt/core.h>
#include <regex>

#include "model/core/new_lang.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/texts.h"
#include "model/guide/fight_guide_config.h"
#include "model/marry/marry_data_proxy.h"
#include "pilot/driver/screen.h"
#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/nodes/text.h"
#include "platform/text/font.h"
#include "platform/widgets/label.h"
#include "support/ui/ui_test.h"
#include "tables/t_guide_table.h"
#include "tables/t_guide_task_special_table.h"
#include "tables/t_plot_all_table.h"
#include "tables/t_system_open_template_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/text/rich_phrase_lines.h"
#include "ui/text/rich_text_field.h"
#include "ui/tips/item_info_box.h"

namespace gm {
namespace {

struct Box {
    double width;
    double fontSize;
};

constexpr Box GUIDE_GIRL{250, 24};
constexpr Box WALKING_LESSON{350, 24};
constexpr Box NEW_FEATURE{220, 22};
constexpr Box PLOT_DIALOGUE{870, RichTextField::DEF_FONTSIZE};
constexpr Box TIP_BOX{450, 18};

class PhraseBreaks : public test::UiTest {
protected:
    /// The lines of the text laid out in the box.
    std::vector<std::u32string> linesIn(const Box& box, const std::string& text) {
        const auto field = stage().add<RichTextField>();
        field->setText(text, box.width, box.fontSize, LCColor::BLACK);
        std::vector<std::u32string> lines;
        std::optional<double> y;
        for (const auto& child : field->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(child);
            if (!label) continue;
            if (!y || *y != label->y()) lines.emplace_back();
            y = label->y();
            lines.back() += pf::utf8::decode(label->text());
        }
        field->removeFromParent();
        return lines;
    }

    /// The lines of the text as the tip box shows them; the box is closed again.
    std::vector<std::u32string> linesInTheTipBox(const std::string& text) {
        Common::TipBox::show({.text = text, .buttons = {BUTTON::CLOSE}});
        step(0.3);
        const auto scroll = pilot::findOnScreen("body_scroll");
        std::shared_ptr<RichTextField> body;
        const std::function<void(const pf::Node&)> look = [&](const pf::Node& node) {
            for (const auto& child : node.children()) {
                if (!body) body = std::dynamic_pointer_cast<RichTextField>(child);
                if (!body) look(*child);
            }
        };
        if (scroll) look(*scroll);
        std::vector<std::u32string> lines = body ? body->lineTexts() : std::vector<std::u32string>{};
        answerBox(1);
        return lines;
    }

    /// Empty when every line but the last ends a phrase or a line of the text; else the line that does not.
    std::string brokenInAWord(const Box& box, const std::string& text) {
        return brokenInAWord(linesIn(box, text), text);
    }

    static std::string brokenInAWord(const std::vector<std::u32string>& lines, const std::string& text) {
        static const std::u32string PHRASE_ENDS = U"，。！？；：、…）”";
        const std::u32string words = pf::utf8::decode(std::regex_replace(text, std::regex("#[A-Za-z]"), ""));
        std::size_t at = 0;
        for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
            at += lines[index].size();
            if (at < words.size() && words[at] == U'\n') {
                ++at;
                continue;
            }
            if (lines[index].empty() || PHRASE_ENDS.find(lines[index].back()) == std::u32string::npos) {
                return pf::utf8::encode(lines[index]);
            }
        }
        return {};
    }
};

TEST_F(PhraseBreaks, TheGuideGirlBreaksHerLinesBetweenPhrases) {
    for (const tables::Guide* step : tables::all<tables::Guide>()) {
        if (step->cfg_dialog_desc.empty()) continue;
        EXPECT_EQ(brokenInAWord(GUIDE_GIRL, step->cfg_dialog_desc), "") << step->cfg_dialog_desc;
    }
    // The line-up's drag lesson and the battle's slide lesson speak in her box too.
    for (const tables::GuideTaskSpecial* drag : tables::all<tables::GuideTaskSpecial>()) {
        EXPECT_EQ(brokenInAWord(GUIDE_GIRL, drag->cfg_desc), "") << drag->cfg_desc;
    }
    const std::string slide(FightGuide::FIGHT_SLIDE_GUIDE_DESC);
    EXPECT_EQ(brokenInAWord(GUIDE_GIRL, slide), "") << slide;
}

TEST_F(PhraseBreaks, TheWalkingLessonAndTheNewFeaturesBreakBetweenPhrases) {
    for (int line = 1; line <= 5; ++line) {
        const std::string text = Util::textWithStringID(fmt::format("TEXT_GUIDE_DESC_{}", line));
        EXPECT_EQ(brokenInAWord(WALKING_LESSON, text), "") << text;
    }
    for (const tables::SystemOpenTemplate* system : tables::all<tables::SystemOpenTemplate>()) {
        EXPECT_EQ(brokenInAWord(NEW_FEATURE, system->viewSystemDesc), "") << system->viewSystemDesc;
    }
}

// The box's body is a plain label, wrapped at its width: a question of one long line keeps its last words.
TEST_F(PhraseBreaks, TheMineWarsCallFitsTheMessageBoxOnOneLine) {
    const auto question = Common::NewLang::getInstance().getText("minewarfare", 28);
    ASSERT_TRUE(question);
    prompts().confirm({.text = *question, .buttons = {BUTTON::OK, BUTTON::CANCEL}});
    step(0.3);
    const auto body = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("lbl_text"));
    ASSERT_TRUE(body);
    EXPECT_LT(body->textSize().height, 2 * pf::Engine::current().font().lineHeight(body->fontSize())) << *question;
    answerBox(2);
}

// A plain body of a few lines ends a wrapped line after its last phrase mark rather than inside a word: "…或拒绝求 /
// 婚，" and "…阵营不会改变。是否 / 退出？" split words at the label's width. Its text stays the text asked for.
TEST_F(PhraseBreaks, TheMessageBoxEndsItsLinesBetweenPhrases) {
    const auto leaving = Common::NewLang::getInstance().getText("minewarfare", 12);
    ASSERT_TRUE(leaving);
    for (const std::string& text :
         {formatText(Marry::MarryDataProxy::langTxt(104), {"月下弦", 99}), *leaving,
          std::string("是否花费1250000个交易金币进行12次召唤？必出一个紫色英雄（可额外获得幸运值）")}) {
        prompts().confirm({.text = text, .buttons = {BUTTON::OK, BUTTON::CANCEL}});
        step(0.3);
        const auto body = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("lbl_text"));
        ASSERT_TRUE(body);
        EXPECT_EQ(body->text(), text);
        const auto laidOut = std::dynamic_pointer_cast<pf::Text>(body->parts().front());
        ASSERT_TRUE(laidOut);
        std::vector<std::u32string> lines;
        for (const pf::TextLine& line : laidOut->lines()) lines.push_back(line.characters);
        EXPECT_EQ(brokenInAWord(lines, text), "") << text;
        EXPECT_LE(laidOut->size().height, body->height()) << text;
        answerBox(2);
    }
}

// An item tip's description takes the box's width: the gold's "…都少 / 不了它。" split a word, and the box grows by the
// line that ending after "，" takes.
TEST_F(PhraseBreaks, AnItemTipEndsItsDescriptionsLinesBetweenPhrases) {
    const auto box = Common::ItemInfoBox::create(1);
    std::shared_ptr<pf::Label> description;
    for (const auto& child : box->children()) {
        if (const auto label = std::dynamic_pointer_cast<pf::Label>(child)) description = label;
    }
    ASSERT_TRUE(description);
    const auto laidOut = std::dynamic_pointer_cast<pf::Text>(description->parts().front());
    ASSERT_TRUE(laidOut);
    std::vector<std::u32string> lines;
    for (const pf::TextLine& line : laidOut->lines()) lines.push_back(line.characters);
    ASSERT_GE(lines.size(), 2u) << description->text();
    EXPECT_EQ(brokenInAWord(lines, description->text()), "") << description->text();
    EXPECT_GE(description->height(), laidOut->size().height) << "the label holds all its lines";
    box->removeFromParent();
}

// The plot dialogue's box is as wide as its Part has it; its lines end where a phrase does, with "$Playername" standing
// for a name of the longest kind, and every line fits in three lines.
TEST_F(PhraseBreaks, ThePlotDialoguesBreakBetweenPhrases) {
    for (const tables::PlotAll* line : tables::all<tables::PlotAll>()) {
        std::string text = line->cfg_context;
        for (auto at = text.find("$Playername"); at != text.npos; at = text.find("$Playername", at))
            text.replace(at, std::string_view("$Playername").size(), "晨风镇的旅人");
        const std::string broken = breakRichTextBetweenPhrases(text, PLOT_DIALOGUE.width, PLOT_DIALOGUE.fontSize);
        const std::vector<std::u32string> lines = linesIn(PLOT_DIALOGUE, broken);
        EXPECT_EQ(brokenInAWord(lines, broken), "") << line->cfg_plot_id << ": " << text;
        EXPECT_LE(lines.size(), 3U) << text;
    }
}

// A tip box's rules are as wide as a scrolled body: at 430 points the abyss's read "…可以获得好心 / 值，", where the
// line has no mark to end after. A clause that fits a line whole goes down whole after a mark early on the line
// before: the proposal's rules read "3.若求婚失败，系统将…所花 / 销的水晶。" and the guild battle's "…雇佣公会神兽增 /
// 加战斗中的属性。".
TEST_F(PhraseBreaks, TheRulesEndTheirLinesBetweenPhrasesInTheTipBox) {
    static const std::u32string PHRASE_ENDS = U"，。！？；：、…）”";
    for (const auto& [file, code] : {std::pair{"txtheroroad", 1}, {"txtmarry", 105}, {"txtunionbattle", 25}}) {
        const std::vector<std::u32string> lines = linesInTheTipBox(Util::fileText(file, code));
        ASSERT_GT(lines.size(), 2U) << file;
        for (const std::u32string& line : lines) {
            EXPECT_NE(PHRASE_ENDS.find(line.back()), std::u32string::npos) << file << ": " << pf::utf8::encode(line);
        }
    }
}

// Without a phrase mark on the line, it ends before an opening bracket, inside a colour span too; the tip box's body
// read "…自动开启（需在活动开启 / 前达到）".
TEST_F(PhraseBreaks, ALineWithoutAPhraseMarkEndsBeforeAnOpeningBracket) {
    const std::string condition = "开启条件:#O公会等级达到3级时自动开启（需在活动开启前达到）#n<br>";
    EXPECT_EQ(breakRichTextBetweenPhrases(condition, TIP_BOX.width, TIP_BOX.fontSize),
              "开启条件:#O公会等级达到3级时自动开启\n（需在活动开启前达到）#n<br>");
    EXPECT_EQ(brokenInAWord(TIP_BOX, breakRichTextBetweenPhrases(condition, TIP_BOX.width, TIP_BOX.fontSize)), "");
}

// A clause longer than the box has no mark to end after, but its last word stays whole: the training's rules read
// "…生命等四项属 / 性；" and the mine war's "…的其中一 / 方。" and "…及相应奖 / 励。", leaving one character
// before the mark.
TEST_F(PhraseBreaks, ARulesLastWordStaysWholeBeforeItsPhraseMark) {
    static const std::u32string PHRASE_MARKS = U"，。！？；：、…";
    for (const auto& [file, code] : {std::pair{"txthero", 1}, {"minewarfare", 1}}) {
        const std::vector<std::u32string> lines = linesInTheTipBox(Util::fileText(file, code));
        ASSERT_GT(lines.size(), 2U) << file;
        for (std::size_t index = 1; index < lines.size(); ++index) {
            const std::u32string& line = lines[index];
            const bool alone = line.size() > 1 && PHRASE_MARKS.find(line[1]) != std::u32string::npos &&
                               PHRASE_MARKS.find(lines[index - 1].back()) == std::u32string::npos;
            EXPECT_FALSE(alone) << file << ": " << pf::utf8::encode(lines[index - 1]) << " / "
                                << pf::utf8::encode(line);
        }
    }
}

}  // namespace
}  // namespace gm
