// Notes that our layouts write in a narrow label: laid out at their label's width, each of their lines ends where a
// phrase does or where the note itself breaks, never inside a word ("…可以卸 / 下，").
#include <functional>

#include "platform/base/utf8.h"
#include "platform/layout/layout.h"
#include "platform/nodes/text.h"
#include "platform/widgets/label.h"
#include "support/ui/ui_test.h"

namespace gm {
namespace {

struct Note {
    const char* layout;
    const char* beginning;  ///< of the note's text, which finds its label
};

class LayoutNotes : public test::UiTest {
protected:
    /// The laid-out text of the layout's label whose text begins so; null when there is none.
    std::shared_ptr<pf::Text> noteIn(const pf::WidgetPtr& page, std::string_view beginning) {
        std::shared_ptr<pf::Text> found;
        const std::function<void(const pf::NodePtr&)> look = [&](const pf::NodePtr& node) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(node);
            if (label && label->text().starts_with(beginning)) {
                found = std::dynamic_pointer_cast<pf::Text>(label->parts().front());
            }
            for (const auto& child : node->children()) look(child);
        };
        look(page);
        return found;
    }
};

TEST_F(LayoutNotes, EndTheirLinesBetweenPhrases) {
    const Note notes[] = {
        {"ui/new_team_cheer_view.json", "组队战斗时"},
        {"ui/new_team_cheer_view.json", "把右侧的英雄"},
        {"ui/new_apple_garden_view.json", "采摘苹果"},
    };
    constexpr std::u32string_view PHRASE_ENDS = U"，。；：、！？";
    for (const Note& note : notes) {
        const pf::WidgetPtr page = pf::loadLayout(note.layout);
        stage().addChild(page);
        const auto text = noteIn(page, note.beginning);
        ASSERT_TRUE(text) << note.beginning;
        const auto& lines = text->lines();
        const std::u32string words = pf::utf8::decode(text->text());
        std::size_t at = 0;
        for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
            const std::u32string& line = lines[index].characters;
            at += line.size();
            const bool textBreaks = at < words.size() && words[at] == U'\n';
            if (textBreaks) ++at;
            EXPECT_TRUE(textBreaks || PHRASE_ENDS.find(line.back()) != PHRASE_ENDS.npos)
                << pf::utf8::encode(line) << " / " << pf::utf8::encode(lines[index + 1].characters);
        }
        page->removeFromParent();
    }
}

}  // namespace
}  // namespace gm
