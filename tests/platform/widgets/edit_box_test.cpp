/*
 * Drives one edit box by touches, keys, typed text and compositions, and compares its text, what
 * is shown and the events it sends. The fixture taps the box before each test, so editing has
 * already begun and the first event is recorded.
 */
#include "platform/widgets/edit_box.h"

#include "support/widget_rig.h"

namespace pf {
namespace {

using namespace pilot;
using Key = KeyEvent::Key;
using testing::ElementsAre;

class EditBoxTest : public test::WidgetRig {
protected:
    EditBoxTest() {
        box->setOnEdit([this](EditEvent event) { events.push_back(event); });
        tap("名字");
    }

    std::shared_ptr<EditBox> box = show(R"(["screen", "edit #name '名字' max=4"])")->child<EditBox>("name");
    std::vector<EditEvent> events;
};

TEST_F(EditBoxTest, EditsByCharactersWithinTheLimit) {
    // The tab and the invalid byte are dropped; four characters fit, so the last is refused.
    type("星a\t\xff岚奇谭");
    EXPECT_EQ(box->text(), "星a岚奇");
    // Left and Backspace remove 岚, Backspace after Home finds nothing, and Delete removes 星, which
    // leaves "a奇" with the caret in front.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) pressKey(key);
    type("雾\n");
    EXPECT_EQ(box->text(), "雾a奇");
    EXPECT_EQ(events.back(), EditEvent::Submitted);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ACompositionShowsButIsNoTextYet) {
    engine.dispatch(CompositionEvent{"xinglan"});
    // Enter does not submit while a composition is open.
    pressKey(Key::Enter);
    EXPECT_THAT(visibleTexts(), ElementsAre("xinglan"));
    EXPECT_EQ(box->text(), "");
    type("星岚");
    EXPECT_THAT(visibleTexts(), ElementsAre("星岚"));
}

TEST_F(EditBoxTest, ATouchElsewhereOrHidingEndsTheEditing) {
    tapAt({5, 5});
    tap("name");
    box->setVisible(false);
    engine.step();
    EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Returned, EditEvent::Began, EditEvent::Returned));
}

TEST_F(EditBoxTest, ModesFilterAndMask) {
    box->setMode(EditBox::Mode::Numeric);
    type("1a-2");
    box->setMode(EditBox::Mode::Password);
    EXPECT_EQ(box->text(), "12");
    EXPECT_THAT(visibleTexts(), ElementsAre("••"));
}

}  // namespace
}  // namespace pf
