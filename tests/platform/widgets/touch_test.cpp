/*
 * Follows touches from the screen to the widgets that claim them, and on to their touch, tap,
 * toggle and change handlers. Most tests watch widgets that write each phase into one shared log
 * and compare it as a string, so the order between widgets is checked as well as the phases.
 */
#include <cmath>

#include "platform/base/error.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/slider.h"
#include "support/widget_rig.h"

namespace pf {
namespace {

using namespace pilot;
using testing::ElementsAre;
using testing::HasSubstr;

class TouchTest : public test::WidgetRig {
protected:
    /// Logs each phase as the widget's name and one of b, m, e, c.
    WidgetPtr watch(const WidgetPtr& root, const std::string& path) {
        const auto widget = root->child<Widget>(path);
        widget->setOnTouch([this, name = widget->name()](const Touch& touch) {
            // The phase's number picks the letter, so the phases must stay in the order began,
            // moved, ended, cancelled.
            log += name + "." + "bmec"[static_cast<int>(touch.phase)] + " ";
        });
        return widget;
    }

    std::string logOfTap() {
        // Clears first, so the result holds this tap alone; the log keeps it afterwards until the
        // next clearing.
        log.clear();
        tapAt(MIDDLE);
        return log;
    }

    static constexpr Vec2 MIDDLE = DESIGN_SIZE.center();
    std::string log;
};

TEST_F(TouchTest, ReleaseOutsideIsCancelled) {
    const auto button = watch(show(R"(["screen", "button #ok"])"), "ok");
    int taps = 0;
    button->setOnTap([&] { ++taps; });
    pressAt(MIDDLE);
    EXPECT_TRUE(button->isPressed());
    moveTo({0, 0});
    EXPECT_FALSE(button->isPressed());
    // The button gets a cancel instead of an end, and so no tap, because the finger is lifted
    // outside it.
    releaseAt({0, 0});
    EXPECT_EQ(log, "ok.b ok.m ok.c ");
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(logOfTap(), "ok.b ok.e ");
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, TheTopmostClaimsOrPassesOn) {
    const auto root = show(R"(["screen", "hit #top z=1", "hit #low"])");
    const auto top = watch(root, "top");
    watch(root, "low");
    EXPECT_EQ(logOfTap(), "top.b top.e ");
    top->setSwallowsTouches(false);
    // A widget that does not swallow still gets the whole touch, and gets each phase before the
    // one below.
    EXPECT_EQ(logOfTap(), "top.b low.b top.e low.e ");
    top->setTouchFilter([](const Touch&) { return false; });
    EXPECT_EQ(logOfTap(), "low.b low.e ");
    // At z 2 the layer lies over both widgets and takes the touch from them.
    root->addChild(make<TouchLayer>(), 2);
    EXPECT_EQ(logOfTap(), "");
}

TEST_F(TouchTest, TouchabilityIsApartFromVisibility) {
    const auto root = show(R"(["screen", "hit #a hidden"])");
    const auto widget = watch(root, "a");
    EXPECT_EQ(logOfTap(), "");
    widget->setTouchableWhenHidden(true);
    EXPECT_EQ(logOfTap(), "a.b a.e ");
    // The exemption covers the widget's own hiding, not that of its parent.
    root->setVisible(false);
    EXPECT_EQ(logOfTap(), "");
    root->setVisible(true);
    widget->setTouchEnabled(false);
    EXPECT_EQ(logOfTap(), "");
    // Activating sends an end with no begin before it, and works even while touches are disabled.
    widget->activate();
    EXPECT_EQ(log, "a.e ");
}

TEST_F(TouchTest, ClippedPartsTakeNoTouches) {
    // The widget reaches well past the middle of the screen, but the panel cuts it to 100 x 100 at
    // the corner, so only the tap at 50, 50 arrives.
    watch(show(R"(["screen", ["panel #hole 100x100 @0,0 clip", "hit #a 2000x2000"]])"), "hole/a");
    EXPECT_EQ(logOfTap(), "");
    tapAt({50, 50});
    EXPECT_EQ(log, "a.b a.e ");
}

TEST_F(TouchTest, HandlersMayRemoveTheirWidgetOrThrow) {
    // A plain pointer, since a shared one captured by a handler inside the tree would keep the
    // tree alive through itself.
    Widget* root = show(R"(["screen", "button #ok '好'"])").get();
    root->child<Widget>("ok")->setOnTap([root] {
        root->removeFromParent();
        throw Error("fault in handler");
    });
    tap("好");
    engine.step();
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("fault in handler")));
    // Throws because no such text is left to tap, which shows that the removal took effect before
    // the fault.
    EXPECT_THROW(tap("好"), Error);
}

TEST_F(TouchTest, AWidgetRemovedUnderTheFingerIsNotTapped) {
    const auto button = watch(show(R"(["screen", "button #ok"])"), "ok");
    pressAt(MIDDLE);
    // The widget still gets a cancel for the touch it had begun.
    button->removeFromParent();
    releaseAt(MIDDLE);
    EXPECT_EQ(log, "ok.b ok.c ");
}

TEST_F(TouchTest, ACheckBoxTogglesAfterItsHandlers) {
    const auto box = show(R"(["screen", "check #box '记住'"])")->child<CheckBox>("box");
    // The tap handler sees the state from before the toggle, so the first tap logs "tap:off" and
    // then "on". Activating takes the same path.
    box->setOnTap([&] { log += box->isSelected() ? "tap:on " : "tap:off "; });
    box->setOnToggle([&](bool selected) { log += selected ? "on " : "off "; });
    tap("记住");
    box->activate();
    EXPECT_EQ(log, "tap:off on tap:on off ");
}

TEST_F(TouchTest, ASliderKeepsItsDragInsideAScrollView) {
    const auto root = show(R"(["screen", ["scroll #view horizontal", "slider #s 200x"]])");
    const auto slider = root->child<Slider>("view/s");
    std::vector<int> values;
    slider->setOnChange([&](int percent) { values.push_back(percent); });
    pressAt(MIDDLE);
    // From the middle of a 200 wide slider, 41 to the left is 59 of 200, or 29.5 percent, reported
    // as 30.
    moveTo(MIDDLE + Vec2(-41, 0));
    moveTo({2000, 0});
    // Further out the value stays 100, and an unchanged value is not reported again.
    moveTo({2100, 0});
    releaseAt({2100, 0});
    EXPECT_THAT(values, ElementsAre(50, 30, 100));
    // Not a number is taken as 0.
    slider->setPercent(std::nan(""));
    EXPECT_EQ(slider->percent(), 0);
}

TEST_F(TouchTest, ACloneIsIndependentAndHasNoHandlers) {
    const auto root =
        show(R"(["card 400x200 col", "button #ok '好'", "label #name '甲'", "check #box", "edit #edit"])");
    watch(root, "ok");
    const auto copy = root->cloneAs<Widget>();
    copy->child<Button>("ok")->setTitle("行");
    copy->child<Label>("name")->setText("乙");
    scene->addChild(copy);
    EXPECT_THAT(visibleTexts(), ElementsAre("好", "甲", "行", "乙"));
    // The original's button is watched, but the copy's logs nothing, so handlers are not cloned.
    tap("行");
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace pf
