#include "ui/dialogs/power_change_tip.h"

#include <algorithm>
#include <deque>

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "framework/scope.h"
#include "framework/tween.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "ui/dialogs/float_places.h"
#include "ui/dialogs/floating_text.h"
#include "ui/pools/image_pools.h"
#include "ui/popup_layers.h"

namespace gm::Common::EstumateChangeTip {
namespace {

constexpr pf::Vec2 ORIGIN{pf::DESIGN_SIZE.width / 2, pf::DESIGN_SIZE.height / 5};
constexpr pf::Vec2 LOWER_RIGHT{1, 0};
constexpr double STEP_TIME = 0.2;
constexpr double DIGIT_WIDTH = 33;
constexpr double TOTAL_SCALE = 0.4;
constexpr double CHANGE_SCALE = 0.3;
constexpr double CAPTION_SCALE = 1.2;
/// How far the total rises into its place.
constexpr double TOTAL_RISE = 50;

struct Entry {
    int total;
    int add;
};

std::shared_ptr<pf::DigitLabel> digitsOf(int value, bool rise) {
    return fw::ImageNumPool::getImage(rise ? fw::ImageNumPool::PATH_GREEN : fw::ImageNumPool::PATH_BLUE, value);
}

double widthOf(std::int64_t number, double scale) {
    return static_cast<double>(std::to_string(number).size()) * DIGIT_WIDTH * scale;
}

void put(pf::Node& layer, const pf::NodePtr& node, pf::Vec2 position, pf::Vec2 anchor, double scale) {
    node->setPosition(position);
    node->setAnchor(anchor);
    node->setScale(scale);
    layer.addChild(node);
}

/// What a tip takes about its anchor point once settled: the caption and the total, a rise's change above them and a
/// fall's below.
pf::Rect roomOf(const pf::Node& caption, const pf::Node& digits, int total) {
    const double left = -5 - caption.width() * CAPTION_SCALE;
    const double top = std::max(TOTAL_RISE + caption.height() * CAPTION_SCALE, 100 + digits.height() * CHANGE_SCALE);
    constexpr double FALL_BOTTOM = 10;
    return {left, FALL_BOTTOM, 5 + widthOf(total, TOTAL_SCALE) - left, top - FALL_BOTTOM};
}

/// The anchor point: a fifth of the way up the middle, or, where that room would lie on what the screen keeps in view
/// (a popup's rows and buttons, the town's HUD and the player) or on a gain that still reads, the nearest place within
/// the parent of those where it hides least.
pf::Vec2 clearOrigin(const pf::Node& parent, const pf::Rect& room) {
    const std::vector<FloatPlaces::Seen> kept = FloatPlaces::keptInView(parent);
    const std::vector<pf::Rect> floats = FloatingText::readingWays(parent);
    const auto hiding = [&](pf::Vec2 at) -> std::optional<int> {
        const pf::Rect box(at + room.origin(), room.size());
        if (box.x < 0 || box.y < 0 || box.right() > parent.width() || box.top() > parent.height()) return std::nullopt;
        const int over = FloatPlaces::meetsAny(box, floats) ? FloatPlaces::FLOAT_WEIGHT : 0;
        return over + FloatPlaces::weightUnder(box, kept);
    };
    return FloatPlaces::leastHiding(parent, ORIGIN, hiding).value_or(ORIGIN);
}

/// Gives a display's pictures back to their pools, and removes it.
void dismantle(pf::Node& layer) {
    for (const pf::NodePtr& child : std::vector(layer.children())) {
        if (const auto digits = std::dynamic_pointer_cast<pf::DigitLabel>(child)) fw::ImageNumPool::freeImage(digits);
        if (const auto image = std::dynamic_pointer_cast<pf::Image>(child)) fw::ImagePool::freeImage(image);
    }
    layer.removeFromParent();
}

/// Departure for legibility: a change waits while a stage plays or the gains are held, as they are in a battle, under
/// its victory and cards and under the level-up dialog; on the battle's top layer it would lie under the victory
/// screen, after it on the story's words, and in town under a dialog that opens over it a moment later.
bool mustWait() {
    return fw::currentState().battleState || worldStatus().inStory() ||
           fw::getDataProxy<Pack::PackDataProxy>().tips().isHeld();
}

/// The node, unless it has gone with its battle or state.
pf::NodePtr onStage(const std::weak_ptr<pf::Node>& held) {
    auto node = held.lock();
    return node && node->isInside(*fw::currentState().getScene()) ? node : nullptr;
}

class Tips : public fw::Scope, public fw::Singleton<Tips> {
public:
    void pushDataToWaitList(Entry entry, const pf::NodePtr& parent) {
        _parent = parent;
        _queue.push_back(entry);
        if (!std::exchange(_popping, true)) _popTimer = every(STEP_TIME, &Tips::popDataAndShow);
    }

private:
    void popDataAndShow() {
        if (_queue.empty()) {
            _popping = false;
            return _popTimer.remove();
        }
        if (mustWait()) return;
        const Entry entry = _queue.front();
        _queue.pop_front();
        pf::NodePtr parent = onStage(_parent);
        if (!parent) parent = popupParent(fw::Layer::Float);
        createTotalUi(entry, *parent);
        createAddNumUi(entry, *parent);
    }

    void createTotalUi(const Entry& entry, pf::Node& parent) {
        pf::NodePtr layer = onStage(_totalLayer);
        const auto digits = digitsOf(entry.total, entry.add > 0);
        if (layer) {
            fw::ImageNumPool::freeImage(_totalDigits.lock());
        } else {
            _totalLayer = layer = parent.add();
            const auto caption = fw::ImagePool::getImage("txt_fight.png");
            // Its place, unless there it would hide what a player reads or taps, such as the level-up popup's button.
            const pf::Rect room = roomOf(*caption, *digits, entry.total);
            _origin = clearOrigin(parent, room);
            keepRoom(*layer, room);
            put(*layer, caption, _origin + pf::Vec2(-5, 0), LOWER_RIGHT, CAPTION_SCALE);
            fw::Tween::to(layer, STEP_TIME, {.y = TOTAL_RISE, .ease = pf::Ease::BackOut});
        }
        put(*layer, digits, _origin + pf::Vec2(5, 5), pf::anchor::BottomLeft, TOTAL_SCALE);
        _totalDigits = digits;
    }

    /// Gains that float while the tip shows leave its room clear: an empty node of it, kept in view, rises with the
    /// total and goes with it.
    void keepRoom(pf::Node& layer, const pf::Rect& room) const {
        const auto kept = layer.add<pf::Node>();
        kept->setAnchor(pf::anchor::BottomLeft);
        kept->setSize(room.size());
        kept->setPosition(_origin + room.origin() - pf::Vec2(0, TOTAL_RISE));
        kept->setTag(FloatingText::KEEP_CLEAR_TAG);
    }

    void createAddNumUi(const Entry& entry, pf::Node& parent) {
        const bool rise = entry.add > 0;
        const double right = widthOf(entry.total, TOTAL_SCALE);
        const double changeWidth = widthOf(std::abs(std::int64_t{entry.add}), CHANGE_SCALE);
        const auto layer = parent.add();
        put(*layer, digitsOf(entry.add, rise), _origin + pf::Vec2(right + 5, 80), LOWER_RIGHT, CHANGE_SCALE);
        put(*layer, fw::ImagePool::getImage(rise ? "up.png" : "down.png"), _origin + pf::Vec2(right - changeWidth, 80),
            LOWER_RIGHT, 0.6);
        layer->setVisible(false);
        layer->setY(rise ? 0 : -50);
        layer->runAction(pf::sequence(pf::delay(0.5), pf::show(), pf::moveBy(STEP_TIME, {0, rise ? 20 : -20}),
                                      pf::delay(0.4), pf::fadeOut(0.1),
                                      pf::callWithNode(makeHandle(&Tips::endChange))));
        _lastChange = layer;
    }

    void endChange(pf::Node& layer) {
        if (_lastChange.lock().get() == &layer) {
            if (const auto total = std::exchange(_totalLayer, {}).lock()) dismantle(*total);
        }
        dismantle(layer);
    }

    std::deque<Entry> _queue;
    fw::Timer _popTimer;
    bool _popping = false;
    /// The latest caller's; without one, the float layer when an entry shows.
    std::weak_ptr<pf::Node> _parent;
    std::weak_ptr<pf::Node> _totalLayer;
    std::weak_ptr<pf::DigitLabel> _totalDigits;
    std::weak_ptr<pf::Node> _lastChange;
    /// The anchor point of the total showing and of the changes under it.
    pf::Vec2 _origin = ORIGIN;
};

}  // namespace

int openLevel() {
    return Util::numberWithStringID("TEXT_ESTUMATE_CHANGE_TIPS_LVL");
}

void show(int total, int add, const pf::NodePtr& parent) {
    if (add == 0 || Util::getCharacterLevel() < openLevel()) return;
    Tips::getInstance().pushDataToWaitList({total, add}, parent);
}

}  // namespace gm::Common::EstumateChangeTip
