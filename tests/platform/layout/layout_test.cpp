/*
 * Builds widget trees from short JSON layouts and checks where the nodes land, how templates
 * expand, how long a parsed file is kept and what a faulty one reports. Most tests hand their JSON
 * to show() and look up nodes by name in the root it returns; those about kept files write them
 * and call loadLayout(). Faults raised inside guarded() are collected in errors, and take() reads
 * them, so a loop over many inputs can check them one at a time.
 */
#include <filesystem>

#include "platform/base/error.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "support/widget_rig.h"

namespace pf {

// Has to stay in the namespace of Rect, where GoogleTest finds it by argument-dependent lookup; a
// failed comparison then reads "150,75 100x50".
static void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTest = test::WidgetRig;

TEST_F(LayoutTest, ResolvesSizesAndPlaces) {
    // Boxes are x, y from the bottom left, then the size. Without a place a child is centred:
    // (400-100)/2 = 150. "free" ignores the padding, so 50% of 400 is 200, x is 400-5-200 = 195
    // and y is 200-6-180 = 14. A bare "@60,70" places the centre, so x is 60-50 = 10. In the row,
    // the space and the panel share 400-80-20 = 300, which puts the panel at 80+10+150+10 = 250.
    // The spread row leaves 342 for two gaps, so its middle image starts at 9+171 = 180.
    const std::pair<const char*, Rect> cases[] = {
        {R"(["panel 400x200", "image #a 100x50"])", {150, 75, 100, 50}},
        {R"(["panel 400x200 pad=10", "panel #a"])", {10, 10, 380, 180}},
        {R"(["panel 400x200 pad=10", "panel #a 50%x*-20 @tr:5,6 free"])", {195, 14, 200, 180}},
        {R"(["panel 400x200", "image #a 100x50 @b:20"])", {150, 20, 100, 50}},
        {R"(["panel 400x200", "image #a 100x50 @60,70"])", {10, 45, 100, 50}},
        {R"(["panel 400x200", "image #a 100x50 @tl scale=2"])", {0, 100, 200, 100}},
        {R"(["row 400x200 gap=10", "image 80x9", "space", "panel #a"])", {250, 0, 150, 200}},
        {R"(["row 400x200 justify=spread align=end", "image 9x9", "image #a 40x40", "image 9x9"])", {180, 0, 40, 40}},
        {R"(["col pad=5 gap=10 align=start", "image #a 20x20", "image 60x30"])", {5, 45, 20, 20}},
        {R"(["grid cols=2 gap=10", "image 40x40 repeat=3", "image #a 20x20"])", {60, 10, 20, 20}},
        {R"(["panel 400x200", ["well 100x100 @br", ["col @t", "image #a 20x20"]]])", {340, 72, 20, 20}},
    };
    for (const auto& [json, expected] : cases) {
        const NodePtr node = show(json)->childByName("a");
        ASSERT_TRUE(node) << json;
        EXPECT_EQ(node->boundingBox(), expected) << json;
    }
}

TEST_F(LayoutTest, ALabelGrowsAwayFromItsSideAndTakesTheInk) {
    const auto root = show(R"(["well 400x200", "label #left @l", "label #right @r", "label #fit 60x fit"])");
    // The text comes after the layout is built, so the labels have to grow then: one keeps its
    // left edge at 8, the other its right edge at 400-8 = 392, and the third shrinks its text to
    // 60.
    for (const auto& name : {"left", "right", "fit"}) root->child<Label>(name)->setText("很长很长的一句话");
    EXPECT_EQ(root->child("left")->boundingBox().x, 8);
    EXPECT_EQ(root->child("right")->boundingBox().right(), 392);
    EXPECT_NEAR(root->child<Label>("fit")->textSize().width, 60, 0.01);
    EXPECT_EQ(root->child<Label>("left")->textColor(), Color::hex(0xfff6d5));
}

TEST_F(LayoutTest, AScrollViewsContentHoldsItsGrid) {
    // Six cells in two columns make three rows, so each is 240/3 = 80 high. The content is taller
    // than the view's 100 and has to start at its top, where c1 is.
    const auto root = show(R"(["screen", ["scroll #view 200x100 grid cols=2 gap=0", "cell #c{i} repeat=6"]])");
    const auto view = root->child<ScrollView>("view");
    EXPECT_EQ(view->contentSize(), Size(200, 240));
    EXPECT_EQ(root->child("view/c1")->worldBox().top(), view->worldBox().top());
}

// A strip that is wider than its window starts at the window's left edge, not centred on it.
TEST_F(LayoutTest, AScrollViewsContentHoldsAStripThatDoesNotFlow) {
    // Three cells of 100 make 300 in a window of 200; centred, the first would start at -50.
    const auto root =
        show(R"(["screen", ["scroll #view horizontal 200x100", ["row gap=0", "cell #c{i} 100x100 repeat=3"]]])");
    const auto view = root->child<ScrollView>("view");
    EXPECT_EQ(view->contentSize(), Size(300, 100));
    EXPECT_EQ(root->child("view/c1")->worldBox().x, view->worldBox().x);
}

TEST_F(LayoutTest, ExpandsTemplatesFilesAndRepeats) {
    engine.files().write("row.json", R"(["row $unit=个", "label '{text} {unit}'"])");
    // "each" repeats the pair for 甲 and 乙 while {i} counts from 0. The first row of a pair keeps
    // the file's own unit, 个; the second gets {of}, which is that count. The apostrophe inside
    // 'it's' does not end the quoted text.
    const auto root = show(R"({"define": {"pair": ["col", "row.json '{text}'", "row.json 'it's' $unit={of}"]},
        "root": ["screen", ["page #frame '背包' $close=shut", "pair '{it}' $of={i} each=甲,乙 from=0"], "dialog #d"]})");
    EXPECT_THAT(pilot::visibleTexts(), ElementsAre("背包", "甲 个", "it's 0", "乙 个", "it's 1"));
    EXPECT_TRUE(root->findPath("frame/shut"));
    EXPECT_FALSE(root->findPath("d/close"));
}

TEST_F(LayoutTest, ParsesAFileOnce) {
    engine.files().write("once.json", R"("label 'first'")");
    // Held to the end, so that the second tree cannot reuse its address and compare equal. The
    // second load works without the file, yet builds a new widget.
    const auto first = loadLayout("once.json");
    engine.files().remove("once.json");
    EXPECT_NE(loadLayout("once.json"), first);
}

TEST_F(LayoutTest, APurgeLetsGoOfLayoutsThatNothingBuiltSinceThePurgeBefore) {
    const auto shown = [](const WidgetPtr& root) { return std::dynamic_pointer_cast<Label>(root)->text(); };
    engine.files().write("kept.json", R"("label 'first'")");
    EXPECT_EQ(shown(loadLayout("kept.json")), "first");
    // The changed text shows which parse a later load used: "first" while the old one is kept,
    // "second" once the file is read again.
    engine.files().write("kept.json", R"("label 'second'")");

    purgeUnusedLayouts();
    EXPECT_EQ(shown(loadLayout("kept.json")), "first") << "built since the purge before";
    purgeUnusedLayouts();
    EXPECT_EQ(shown(loadLayout("kept.json")), "first") << "built again since";
    purgeUnusedLayouts();
    // The purge just before still found a build since its predecessor; this one finds none, so the
    // layout goes.
    purgeUnusedLayouts();
    EXPECT_EQ(shown(loadLayout("kept.json")), "second");
}

TEST_F(LayoutTest, BadInputNamesTheFileAndTheFault) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(["screen", "lab)", "not valid"},
        {R"(["screen", 4])", "must be a string"},
        {R"({"define": {"a": "a"}, "root": "a"})", "uses itself"},
        {R"("lable")", "lable"},
        {R"("label.huge")", "label.huge"},
        {R"("label #name hiden")", R"("hiden" in "label #name")"},
        {R"("label 'open")", "quote"},
        {R"("label color=#12")", "not a colour"},
        {R"("label font=nan")", "not a number"},
        {R"("grid cols=0")", "column"},
        {R"(["row", "label repeat=99999999"])", "too many"},
        {R"("gone.json")", "gone.json"},
        {std::string(500, '[') + std::string(500, ']'), "must be a string"},
    };
    for (const auto& [json, fault] : cases) {
        // The binding is captured through a new name because some compilers refuse a structured
        // binding in a plain reference capture.
        guarded("test", [&, &json = json] { show(json); });
        // Exactly one report for each input, naming a file and the fault. The last input, 500
        // nested lists, must also end in a message.
        EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(fault)))) << json;
    }
}

TEST_F(LayoutTest, TheAuditFindsWhatCannotBeRead) {
    show(R"(["screen", "label '出界' @0,300", "label '放不下的一句话' 60x24 @t:100", "label '甲甲' @b", "label '乙' @b",
        ["panel #hole 30x30 clip", "label '被裁掉了'"], ["list 200x50 @r", "label '第{i}行' repeat=9"]])");
    // One finding for each kind of fault, in this order. The nine rows of the list do not fit its
    // height of 50 either, but must not be reported.
    EXPECT_THAT(pilot::auditLayout(), ElementsAre(HasSubstr("leaves the screen"), HasSubstr("outgrows"),
                                                  HasSubstr("overlaps"), HasSubstr("cut off")));
}

TEST_F(LayoutTest, EveryLayoutOfThePackLoads) {
    const std::filesystem::path res = packFolder() + "/res";
    if (!exists(res / "ui")) GTEST_SKIP() << "the pack has no layouts";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res / "ui")) {
        if (entry.path().extension() != ".json") continue;
        // loadLayout() takes paths relative to the resource folder, such as "ui/name.json".
        const std::string file = entry.path().lexically_relative(res);
        guarded("test", [&] { loadLayout(file); });
        EXPECT_THAT(errors.take(), testing::IsEmpty()) << file;
    }
}

}  // namespace
}  // namespace pf
