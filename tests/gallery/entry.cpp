#include "gallery/entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "framework/command.h"
#include "framework/game/state.h"
#include "framework/net/net_plugin.h"
#include "framework/util/lists.h"
#include "framework/view.h"
#include "framework/views/view_preload_manager.h"
#include "model/core/screen_registry.h"
#include "platform/base/clock.h"
#include "platform/engine.h"
#include "platform/render/texture.h"
#include "platform/widgets/widget.h"
#include "support/app/whole_process.h"
#include "support/gallery.h"

namespace test {
namespace {

using Names = std::vector<std::string>;
using WeakNodes = std::vector<std::weak_ptr<pf::Node>>;
using testing::IsEmpty;

/// Long enough for a toast or a closing animation to end.
constexpr double CLOSING_SECONDS = 6;
/// Frames that the benchmark of every screen draws of each.
constexpr int MEASURED_FRAMES = 30;
/// More than a view that the game opens waits hidden for its pictures.
constexpr int MOST_FRAMES_HIDDEN = 8;

/// What the state holds at one moment, so that what came since can be told.
class Holdings {
public:
    Holdings() : _views(fw::openViews()), _commands(fw::currentState().commands().all()), _nodes(layerChildren()) {}

    std::vector<std::shared_ptr<fw::View>> newViews() const { return added(fw::openViews(), _views); }

    Names additions() const {
        Names names;
        for (const auto& view : newViews()) names.push_back("the view " + view->name());
        for (const auto& command : added(fw::currentState().commands().all(), _commands)) {
            names.push_back("the command " + command->name());
        }
        for (const auto& node : added(layerChildren(), _nodes)) names.push_back("the node '" + node->path() + "'");
        return names;
    }

private:
    template <class T>
    static std::vector<T> added(std::vector<T> now, const std::vector<T>& before) {
        std::erase_if(now, [&](const T& each) { return fw::contains(before, each); });
        return now;
    }

    static std::vector<pf::NodePtr> layerChildren() {
        std::vector<pf::NodePtr> nodes;
        for (const auto layer : {fw::Layer::Game, fw::Layer::Front, fw::Layer::Popup, fw::Layer::Float}) {
            for (const pf::NodePtr& node : fw::currentState().getLayer(layer)->children()) {
                if (!node->children().empty()) nodes.push_back(node);
            }
        }
        return nodes;
    }

    std::vector<std::shared_ptr<fw::View>> _views;
    std::vector<std::shared_ptr<fw::Command>> _commands;
    std::vector<pf::NodePtr> _nodes;
};

/// The nodes that carry a timer, binding or handler. Plain ones may go on living in a pool.
void collectActiveNodes(const pf::NodePtr& node, WeakNodes& nodes) {
    const auto* widget = dynamic_cast<const pf::Widget*>(node.get());
    if (dynamic_cast<const fw::Scope*>(node.get()) || (widget && widget->hasTapHandler())) nodes.push_back(node);
    for (const pf::NodePtr& child : node->children()) collectActiveNodes(child, nodes);
}

/// Closes the views, and remembers what has to end with them. A view's own timers, bindings and handlers end with it.
class Closing {
public:
    explicit Closing(const std::vector<std::shared_ptr<fw::View>>& views) : _views(views.begin(), views.end()) {
        for (const auto& view : views) {
            if (!view->getLayer()) continue;
            _nodes.push_back(view->getLayer());
            collectActiveNodes(view->getLayer(), _nodes);
        }
        for (const auto& view : views) view->closeView();
    }

    Names survivors() const {
        Names names;
        for (const auto& view : _views) {
            if (const auto held = view.lock()) names.push_back("the closed view " + held->name());
        }
        for (const auto& node : _nodes) {
            if (const auto held = node.lock()) names.push_back("the removed node '" + held->path() + "'");
        }
        return names;
    }

private:
    std::vector<std::weak_ptr<fw::View>> _views;
    WeakNodes _nodes;
};

Names layoutFaults(const Holdings& before, const std::string& viewName) {
    auto views = before.newViews();
    if (const auto own = fw::getViewByName(viewName); own && !fw::contains(views, own)) views.push_back(own);
    Names faults;
    for (const auto& view : views) {
        if (!view->getLayer()) continue;
        for (std::string& fault : pilot::auditLayout(view->getLayer().get())) faults.push_back(std::move(fault));
    }
    return faults;
}

/// With GALLERY_FRAME_COSTS naming a file, the gallery is the benchmark of every screen: it adds a line of JSON to the
/// file with the CPU time of the whole process and the real time of each of 30 frames stepped, drawn and presented.
/// The frames run after the picture and its audit; a screen that closes itself meanwhile is measured all the same.
const char* frameCostsFile() {
    const char* file = std::getenv("GALLERY_FRAME_COSTS");
    return file && *file ? file : nullptr;
}

void recordFrameCosts(pilot::Pilot& client, const std::string& pictureName, const char* file) {
    int drawCalls = 0;
    const CostMeter meter;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        client.step();
        drawCalls = client.draw();
    }
    std::ofstream(file, std::ios::app) << fmt::format(
        R"({{"view": "{}", "cpu_ms": {:.2f}, "wall_ms": {:.2f}, "draw_calls": {}}})"
        "\n",
        pictureName, meter.cpuMs() / MEASURED_FRAMES, meter.wallMs() / MEASURED_FRAMES, drawCalls);
}

/// With GALLERY_OPENING_COSTS naming a file, the gallery is also the benchmark of opening every screen: once its
/// picture is taken, what the entry opened is closed and the entry shown again, warm. A line of JSON gives the cost
/// of each showing, the entry's own deeds and the frame after them; an entry that does not close, or cannot be shown
/// twice, is timed cold only.
const char* openingCostsFile() {
    const char* file = std::getenv("GALLERY_OPENING_COSTS");
    return file && *file ? file : nullptr;
}

/// With GALLERY_FIRST_FRAME_COSTS naming a file, every frame is drawn and presented as the game does while the entry
/// brings its screen up, and a line of JSON gives the CPU time of the whole process and the real time of the first
/// frame in which the screen shows, beside the medians of the frames before it: what a player feels as a hitch.
const char* firstFrameCostsFile() {
    const char* file = std::getenv("GALLERY_FIRST_FRAME_COSTS");
    return file && *file ? file : nullptr;
}

/// The median of the last frames of the list, at most `MEASURED_FRAMES` of them; 0 for none.
double medianOfLast(std::vector<double> values) {
    constexpr auto MOST = static_cast<std::size_t>(MEASURED_FRAMES);
    if (values.size() > MOST) values.erase(values.begin(), values.end() - MOST);
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

double mainThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Gallery : Journey {};

TEST_F(Gallery, HasAnEntryForEveryScreen) {
    Names missing = gm::screens().viewNames();
    const auto enrolled = GalleryEntry::enrolledViews();
    std::erase_if(missing, [&](const std::string& name) { return enrolled.contains(name); });
    EXPECT_EQ(fmt::format("{}", fmt::join(missing, ", ")), "");
}

}  // namespace

GalleryEntry::GalleryEntry() : Journey({.draws = true}) {}

/// The cost of each frame in turn, from the end of the one before, or of the start for the first.
class GalleryEntry::FrameCosts {
public:
    FrameCosts() : _mainCpuAtStart(mainThreadCpuMs()) {}

    OpeningCost next(double gameSeconds) {
        const OpeningCost now = sinceStart(gameSeconds);
        const OpeningCost frame{now.cpuMs - _lastFrameEnd.cpuMs, now.wallMs - _lastFrameEnd.wallMs, gameSeconds,
                                now.mainCpuMs - _lastFrameEnd.mainCpuMs};
        _lastFrameEnd = now;
        return frame;
    }

    OpeningCost sinceStart(double gameSeconds) const {
        return {_meter.cpuMs(), _meter.wallMs(), gameSeconds, mainThreadCpuMs() - _mainCpuAtStart};
    }

private:
    CostMeter _meter;
    double _mainCpuAtStart;
    OpeningCost _lastFrameEnd{0, 0, 0};
};

// The view name travels as the test's value parameter, which makes GoogleTest's own list the only one.
bool GalleryEntry::enrol(const char* file, int line, const Subject& subject, GalleryEntry* (*make)()) {
    const std::string feature = std::filesystem::path(file).stem();
    testing::RegisterTest(feature.c_str(), subject.pictureName().c_str(), nullptr, subject.view.c_str(), file, line,
                          [subject, make] {
                              GalleryEntry* entry = make();
                              entry->_subject = subject;
                              return entry;
                          });
    return true;
}

std::set<std::string> GalleryEntry::enrolledViews() {
    std::set<std::string> views;
    const auto& program = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
        const auto& tests = *program.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            if (const char* view = tests.GetTestInfo(test)->value_param()) views.insert(view);
        }
    }
    return views;
}

void GalleryEntry::TestBody() {
    // A picture comes out the same from run to run only if what waits for a worker's decoding waits as long in each;
    // what is timed waits as the game does.
    pf::Texture::decodeAheadAtOnce(!frameCostsFile() && !openingCostsFile() && !firstFrameCostsFile());
    signIn("demo");
    step(1);
    const Holdings before;
    const OpeningCost cold = showTimed();
    step(settleSeconds);
    saveToGallery(_subject.pictureName());
    EXPECT_THAT(layoutFaults(before, _subject.view), IsEmpty());
    if (const char* file = frameCostsFile()) recordFrameCosts(*this, _subject.pictureName(), file);
    if (const char* file = openingCostsFile()) recordOpeningCosts(before.newViews(), cold, file);
    if (const char* file = firstFrameCostsFile()) recordFirstFrameCost(cold, file);
    if (frameCostsFile() || openingCostsFile() || firstFrameCostsFile() || !closes) return;

    ASSERT_THAT(views(), testing::Contains(_subject.view));
    const Closing closing(before.newViews());
    stepUntil([&] { return closing.survivors().empty() && before.additions().empty(); }, CLOSING_SECONDS);
    EXPECT_THAT(closing.survivors(), IsEmpty()) << "still held after closing";
    EXPECT_THAT(before.additions(), IsEmpty()) << "left behind after closing";
}

// The opening is the work since the last frame before the screen shows and the first frame in which it shows: the
// route, pushes and taps that bring it, and the frame that lays it out. The frames that lead to it, such as a battle's
// walk-in, are not counted; when the screen never shows by itself, the whole entry is. A screen that is no view,
// such as a battle's event, says by `shows` when it is up.
GalleryEntry::OpeningCost GalleryEntry::showTimed() {
    const bool drawsEachFrame = firstFrameCostsFile() != nullptr;
    _framesBeforeShown.clear();
    _framesWaiting.clear();
    // A player comes to a screen from frames already drawn: the window's first frame, which readies the driver and
    // uploads the town, is one of those before, not the screen's.
    if (drawsEachFrame) drawFramesBefore();
    const double startSeconds = clock().now();
    FrameCosts costs;
    std::optional<OpeningCost> shown;
    setAfterEachFrame([&] {
        if (drawsEachFrame) draw();
        const OpeningCost frame = costs.next(clock().now() - startSeconds);
        if (!shown && isShown()) {
            shown = frame;
        } else if (!shown) {
            _framesBeforeShown.push_back(frame);
            if (waitsForPictures()) _framesWaiting.push_back(frame);
        }
    });
    show();
    // A screen that the entry has opened may wait a few frames hidden for its pictures.
    step();
    for (int frame = 0; !shown && frame < MOST_FRAMES_HIDDEN && fw::getViewByName(_subject.view); ++frame) step();
    setAfterEachFrame({});
    _shownInAFrame = shown.has_value();
    return shown.value_or(costs.sinceStart(clock().now() - startSeconds));
}

bool GalleryEntry::isShown() const {
    if (shows) return shows();
    return fw::getViewByName(_subject.view) && !waitsForPictures();
}

bool GalleryEntry::waitsForPictures() const {
    const auto view = fw::getViewByName(_subject.view);
    return view && fw::ViewPreloadManager::getInstance().waitsForPictures(*view);
}

void GalleryEntry::drawFramesBefore() {
    FrameCosts costs;
    setAfterEachFrame([&] {
        draw();
        _framesBeforeShown.push_back(costs.next(0));
    });
    step(MEASURED_FRAMES * pf::FRAME_SECONDS);
    setAfterEachFrame({});
}

void GalleryEntry::recordOpeningCosts(const std::vector<std::shared_ptr<fw::View>>& opened, const OpeningCost& cold,
                                      const char* file) {
    std::string warm = "null";
    if (closes) {
        auto stillOpen = opened;
        std::erase_if(stillOpen, [](const auto& view) { return !fw::contains(fw::openViews(), view); });
        const Closing closing(stillOpen);
        stepUntil([&] { return closing.survivors().empty(); }, CLOSING_SECONDS);
        try {
            const OpeningCost again = showTimed();
            warm = fmt::format(R"({{"cpu_ms": {:.3f}, "wall_ms": {:.3f}, "game_seconds": {:.2f}}})", again.cpuMs,
                               again.wallMs, again.gameSeconds);
        } catch (const std::exception& fault) {
            // An entry that waits for what only a first showing brings, such as a list scrolled to its start.
            std::cerr << "timed cold only, as a second showing failed: " << fault.what() << "\n";
        }
    }
    std::ofstream(file, std::ios::app) << fmt::format(
        R"({{"view": "{}", "cold": {{"cpu_ms": {:.3f}, "wall_ms": {:.3f}, "game_seconds": {:.2f}}}, "warm": {}}})"
        "\n",
        _subject.pictureName(), cold.cpuMs, cold.wallMs, cold.gameSeconds, warm);
}

void GalleryEntry::recordFirstFrameCost(const OpeningCost& shown, const char* file) {
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> mainCpu;
    for (const OpeningCost& frame : _framesBeforeShown) {
        cpu.push_back(frame.cpuMs);
        wall.push_back(frame.wallMs);
        mainCpu.push_back(frame.mainCpuMs);
    }
    // What never shows by itself, such as a box that is no view, has no first frame: the entry's frames are all before.
    const std::string first = _shownInAFrame
                                  ? fmt::format(R"({{"cpu_ms": {:.2f}, "wall_ms": {:.2f}, "main_cpu_ms": {:.2f}}})",
                                                shown.cpuMs, shown.wallMs, shown.mainCpuMs)
                                  : "null";
    // The frames in which its view was open and waited for its pictures, by the costliest of each figure.
    OpeningCost waiting{0, 0, 0};
    for (const OpeningCost& frame : _framesWaiting) {
        waiting = {std::max(waiting.cpuMs, frame.cpuMs), std::max(waiting.wallMs, frame.wallMs), 0,
                   std::max(waiting.mainCpuMs, frame.mainCpuMs)};
    }
    std::ofstream(file, std::ios::app) << fmt::format(
        R"({{"view": "{}", "first": {}, "before": {{"cpu_ms": {:.2f}, "wall_ms": {:.2f}, "main_cpu_ms": {:.2f}, )"
        R"("frames": {}}}, "waiting": {{"cpu_ms": {:.2f}, "wall_ms": {:.2f}, "main_cpu_ms": {:.2f}, "frames": {}}}}})"
        "\n",
        _subject.pictureName(), first, medianOfLast(cpu), medianOfLast(wall), medianOfLast(mainCpu),
        _framesBeforeShown.size(), waiting.cpuMs, waiting.wallMs, waiting.mainCpuMs, _framesWaiting.size());
}

void GalleryEntry::deliver(const fw::Message& message) {
    fw::NetPlugin::getInstance().dispatchProtocol(fw::messageId(message), message);
}

}  // namespace test
