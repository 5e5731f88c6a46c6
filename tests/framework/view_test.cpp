/*
 * Opens views in the test runtime and checks how they close, replace, cover and hide one another,
 * and when unlock tips appear. ShopView and ShopCommand talk through events: a tap sends PING, the
 * command turns it into message 14003, and the reply comes back as SAY, which the view writes to
 * its label. Hooks answers what views ask of the game and keeps a trace; tests change its fields
 * while views are open, then call step to let time pass.
 */
#include "framework/cache_manager.h"
#include "framework/probes.h"
#include "framework/views/view_hooks.h"
#include "pilot/driver/hand.h"
#include "platform/render/renderer.h"
#include "platform/widgets/label.h"
#include "protocol/id64.h"
#include "protocol/p14.pb.h"

namespace test {
namespace {

using ::testing::HasSubstr;

// ShopView finds its nodes by the names after #, joined by slashes, such as frame/count; a layout
// without one of them makes its initialize fail.
constexpr auto LAYOUT = R"(["screen", "panel #PanelGray",
    ["panel #frame 300x200 touch col", "label #count 100x", "panel #sell 80x40", "panel #close 80x40"]])";

struct ShopCommand : fw::Command {
    ShopCommand() : Command("Shop.ShopCommand") {}
    void initialize() override {
        addEventHandler(PROBE_EVENT.PING, [this] { sendNoDataCmd(14003); });
        addProtocolHandler<p14::sc_14003>([] { sendStateEvent(PROBE_EVENT.SAY, "sold"); });
    }
};

class ShopView : public fw::View {
public:
    explicit ShopView(const fw::Property<int>& count) : View("Shop.ShopView"), _count(count) {}

    void initialize() override {
        loadLayout("shop.json");
        setModal(true);
        // Registered before frame/count is looked up, so an open that fails on that lookup has a
        // command to take back; AViewThatFailsToBuildIsClosedAndNamesWhatWasMissing checks that
        // none stays.
        addCommand<ShopCommand>();
        _label = child<pf::Label>("frame/count");
        onTap("frame/sell", [] { sendStateEvent(PROBE_EVENT.PING); });
        onTap("frame/close", &ShopView::closeAndGoOn);
        bind(_count, [this](int count) { show(std::to_string(count)); });
        addEventHandler(PROBE_EVENT.SAY, &ShopView::show);
    }

private:
    void show(const std::string& text) { _label->setText(text); }
    // Uses the label after closing the view. The test holds the view weakly, so the framework must
    // keep it alive until this handler returns.
    void closeAndGoOn() {
        closeView();
        show("closed");
    }

    const fw::Property<int>& _count;
    std::shared_ptr<pf::Label> _label;
};

struct Tip : fw::OpenTip {
    bool isAlive() const override { return alive; }
    void enable(bool) override {}
    void finalize() override { alive = false; }

    bool alive = true;
};

struct Hooks : fw::ViewHooks {
    void didOpen(fw::View& view) override { trace.push_back("open " + view.name()); }
    void didClose(fw::View& view) override { trace.push_back("close " + view.name()); }
    bool closesOnBackdrop(const fw::View&) override { return backdropCloses; }
    const fw::Signal<>* systemOpenNotice(const fw::View&) override { return &notice; }
    std::vector<fw::OpenTipRow> openTipRows(const fw::View&) override { return rows; }
    // The level that the rows' third value is weighed against: at 11, opened rows with 10 are due
    // and one with 9 is not.
    int characterLevel() override { return 11; }
    std::shared_ptr<fw::OpenTip> makeOpenTip(int systemId, fw::View&, const fw::View::TipTargets&) override {
        shownTips.push_back(systemId);
        return tip = std::make_shared<Tip>();
    }

    Trace trace;
    bool backdropCloses = true;
    fw::Signal<> notice;
    std::vector<fw::OpenTipRow> rows;
    std::vector<int> shownTips;
    std::shared_ptr<Tip> tip;
};

struct ViewTest : RuntimeTest {
    ViewTest() { writeFile("shop.json", LAYOUT); }

    void tapCorner() { pilot::tapAt({5, 5}); }

    Hooks& hooks = runtime().install<fw::ViewHooks, Hooks>();
    fw::Property<int> count = 3;
};

TEST_F(ViewTest, OpensFromALayoutAndClosesItselfInItsOwnHandler) {
    const std::weak_ptr view = fw::addView<ShopView>(count);
    count = 4;
    EXPECT_THAT(texts(), ElementsAre("4"));
    tap("frame/sell");
    EXPECT_THAT(sentIds(), ElementsAre(14003));
    push<p14::sc_14003>();
    EXPECT_THAT(texts(), ElementsAre("sold"));

    tap("frame/close");
    EXPECT_THAT(texts(), IsEmpty());
    // The command went with its view, so a second reply raises no further SAY and the count stays
    // at 1.
    push<p14::sc_14003>();
    EXPECT_EQ(eventCount(PROBE_EVENT.SAY), 1);
    step();
    EXPECT_TRUE(view.expired());
}

TEST_F(ViewTest, AViewReplacesItsNamesakeAndTakesItsChildrenWithIt) {
    const auto first = fw::addView<ProbeView>("A");
    first->addChildView<ProbeView>("Child");
    // Adding a view that is already open changes nothing, so the trace has no second "open A"
    // before the replacement.
    fw::addView(first);
    const auto second = fw::addView<ProbeView>("A");
    first->closeView();
    EXPECT_THAT(hooks.trace, ElementsAre("open A", "open Child", "close Child", "close A", "open A"));
    EXPECT_EQ(first->timesFinalized, 1);
    EXPECT_EQ(fw::findView<ProbeView>(), second);
}

TEST_F(ViewTest, AViewThatFailsToBuildIsClosedAndNamesWhatWasMissing) {
    writeFile("shop.json", R"(["screen", "panel #frame"])");
    fw::guarded("open", [&] { fw::addView<ShopView>(count); });
    expectReport("frame/count (missing in shop.json of Shop.ShopView)");
    EXPECT_THAT(viewNames(), IsEmpty());
    EXPECT_EQ(fw::findCommand<ShopCommand>(), nullptr);
}

TEST_F(ViewTest, TheBackdropClosesUnlessExcludedOrCoveredByAModalView) {
    hooks.backdropCloses = false;
    const auto kept = fw::addView<ShopView>(count);
    tapCorner();
    EXPECT_FALSE(kept->viewHasFinal());

    hooks.backdropCloses = true;
    fw::addView<ShopView>(count);
    const auto cover = fw::addView<ProbeView>("Cover");
    cover->setModal(true);
    // Modality is a state, not a count: the one setModal(false) below undoes both calls.
    cover->setModal(true);
    tapCorner();
    EXPECT_THAT(viewNames(), ElementsAre("Cover", "Shop.ShopView"));
    cover->setModal(false);
    tapCorner();
    EXPECT_THAT(viewNames(), ElementsAre("Cover"));
}

TEST_F(ViewTest, AFullScreenViewHidesWhatLiesUnderIt) {
    const auto main = fw::addView<ProbeView>("MainView");
    const auto guide = fw::addView<ProbeView>("GuideView");
    const auto full = fw::addView<ProbeView>("Full", fw::View::FullScreen);
    const auto popup = fw::addView<ProbeView>("Popup");
    const auto shown = [&] {
        return std::vector{main->isShown(), guide->isShown(), full->isShown(), popup->isShown()};
    };
    // Popup stands above Full and stays; of the two views below, MainView is hidden but GuideView
    // is exempt.
    EXPECT_THAT(shown(), ElementsAre(false, true, true, true));

    const auto opened = std::make_shared<ProbeView>("SystemOpenView", fw::View::FullScreen);
    opened->setSystemOpen(true);
    testing::internal::CaptureStderr();
    fw::addView(opened);
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
    // The lines run from the top view down. GuideView is logged as false although it stays shown,
    // and MainView is shown even under the full-screen SystemOpenView.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("[State:updateViewsVisiable] SystemOpenView true\n"
                                                                  "[State:updateViewsVisiable] Popup false\n"
                                                                  "[State:updateViewsVisiable] Full false\n"
                                                                  "[State:updateViewsVisiable] GuideView false\n"
                                                                  "[State:updateViewsVisiable] MainView true\n"));

    // The lock keeps Full from being shown again when the view over it closes, yet Full still
    // covers MainView until it is closed itself.
    full->visibleLock = true;
    opened->closeView();
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
    full->closeView();
    EXPECT_TRUE(main->isShown());
}

/// A full-screen page: the layout's root on its backdrop.
struct PageView : fw::View {
    explicit PageView(std::string layout) : View("Page", FullScreen), _layout(std::move(layout)) {}
    void initialize() override { loadLayout(_layout); }

private:
    std::string _layout;
};

/// Counts the frames that draw it.
struct DrawnCount : pf::Node {
    explicit DrawnCount(int& count) : _count(count) {}
    void draw(pf::Renderer& /*renderer*/, const pf::DrawState& /*state*/) override { ++_count; }

private:
    int& _count;
};

TEST_F(ViewTest, TheMapIsNotDrawnWhileAShownPageCoversTheScreenWithItsOpaqueBackdrop) {
    writeFile("page.json", R"(["screen", "backdrop", "label 'x'"])");
    writeFile("clear_page.json", R"(["screen", "panel theme_frame.png *x*"])");
    int drawn = 0;
    fw::currentState().addToLayer(fw::Layer::Background, pf::make<DrawnCount>(drawn));
    const auto drawsTheMap = [&] {
        const int before = drawn;
        pf::Renderer renderer(nullptr);
        fw::currentState().getScene()->visit(renderer, {});
        renderer.endFrame();
        return drawn > before;
    };
    EXPECT_TRUE(drawsTheMap());

    const auto page = fw::addView<PageView>("page.json");
    const auto popup = fw::addView<ProbeView>("Popup");
    EXPECT_FALSE(drawsTheMap()) << "a popup over the page changes nothing";
    // Scaled to 0.9, the page leaves the screen's edges open; at opacity 128 the map shines
    // through. Either way the map has to be drawn.
    page->getLayer()->setScale(0.9);  // as in an opening motion
    EXPECT_TRUE(drawsTheMap());
    page->getLayer()->setScale(1);
    page->getLayer()->setOpacity(128);
    EXPECT_TRUE(drawsTheMap());
    page->getLayer()->setOpacity(255);
    // Hiding the game layer hides the page with it, and a page that is open but not shown must not
    // hold the map back.
    fw::currentState().setLayerVisible(fw::Layer::Game, false);  // as a battle does
    EXPECT_TRUE(drawsTheMap());
    fw::currentState().setLayerVisible(fw::Layer::Game, true);
    EXPECT_FALSE(drawsTheMap());

    page->closeView();
    EXPECT_TRUE(drawsTheMap());
    fw::addView<PageView>("clear_page.json");
    EXPECT_TRUE(drawsTheMap()) << "a picture that may let the map through";
}

TEST_F(ViewTest, AnEntryStandsAtTheBottomAndIsNotClosedWithTheViews) {
    fw::State& state = fw::currentState();
    fw::addView<ProbeView>("A");
    // viewNames lists from the top down, so the entry, though added after A, stands under it.
    const auto entry = state.appendEntry("MessageBox");
    EXPECT_THAT(viewNames(), ElementsAre("A", "MessageBox"));
    state.removeAllViews();
    EXPECT_THAT(viewNames(), ElementsAre("MessageBox"));
    state.removeEntry(entry);
    EXPECT_THAT(viewNames(), IsEmpty());
}

TEST_F(ViewTest, TheLastDueUnlockTipShowsOnceAfterASecond) {
    fw::CacheManager::getInstance().init(gm::Id64{0, 5});
    // Rows 1 and 2 are both due: the later one is shown, but both are marked, so neither comes
    // back when A is opened again. Row 3 is too low with its 9, and row 4 is not opened yet.
    hooks.rows = {{1, true, 10}, {2, true, 10}, {3, true, 9}, {4, false, 11}};
    const auto view = fw::addView<ProbeView>("A");
    step(0.9);
    EXPECT_THAT(hooks.shownTips, IsEmpty());
    step(0.1);
    EXPECT_EQ(fw::CacheManager::getInstance().getData("View@A_SystemId@1_Opened"), "1");
    view->closeView();
    EXPECT_FALSE(hooks.tip->alive);

    const auto again = fw::addView<ProbeView>("A");
    step(2);
    hooks.rows[3].isOpened = true;
    // Row 4 has opened meanwhile; the notice makes the open view look at the rows again, and the
    // tip follows within a second.
    hooks.notice.notify();
    step(1);
    EXPECT_THAT(hooks.shownTips, ElementsAre(2, 4));

    // With the old tip gone, row 5 would be next; closing the view before its second is over must
    // cancel it.
    hooks.tip->finalize();
    hooks.rows.push_back({5, true, 11});
    hooks.notice.notify();
    again->closeView();
    step(2);
    EXPECT_THAT(hooks.shownTips, ElementsAre(2, 4));
}

TEST_F(ViewTest, GuideTargetsComeInTheStepsOrderWithoutTheMissing) {
    const auto a = pf::make<pf::Widget>(), c = pf::make<pf::Widget>();
    // Indexes count from 1: 3 gives c, 2 names the null entry, 9 and 0 lie outside the list, and 1
    // gives a, which leaves c, a.
    EXPECT_THAT(fw::View::getTargetListByIndexList({{3, 2, 9, 0, 1}}, {a, nullptr, c}), ElementsAre(c, a));
}

}  // namespace
}  // namespace test
